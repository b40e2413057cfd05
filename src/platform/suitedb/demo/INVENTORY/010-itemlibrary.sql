-- The items the pharmacy (20) and the central supply (21) issue, with their in- and out-patient prices, and the
-- oxygen tanks' history (tank 101 is in use at 1500; tank 102 was used up).
INSERT INTO tbInvMaster (ItemID, DrugName, GenericName, Dosage, ItemType) VALUES
 ('PH0005', 'AMOXIL', 'AMOXICILLIN', '500 MG CAPSULE', 'M'),
 ('CS0002', 'SYRINGE 5 CC', NULL, 'DISPOSABLE', 'S'),
 ('CS0003', 'GAUZE PAD 4X4', NULL, 'STERILE', 'S'),
 ('CS0004', 'FOLEY CATHETER FR16', NULL, NULL, 'S');
INSERT INTO tbInvItemLocation (ItemLocationID, ItemID, Status, SellingPriceIn, SellingPriceOut) VALUES
 ('20', 'PH0001', 0, 5.00, 6.00),
 ('20', 'PH0002', 0, 45.00, 50.00),
 ('20', 'PH0003', 0, 95.00, 105.00),
 ('20', 'PH0004', 0, 35.00, 38.50),
 ('20', 'PH0005', 1, 12.00, 14.00),
 ('21', 'CS0001', 0, 45.00, 50.00),
 ('21', 'CS0002', NULL, 8.00, 10.00),
 ('21', 'CS0003', 0, 15.00, 18.00),
 ('21', 'CS0004', 0, 250.00, 275.00);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES
 ('20', 'PH0003', 40), ('20', 'PH0004', 120), ('20', 'PH0005', 60),
 ('21', 'CS0002', 500), ('21', 'CS0003', 300), ('21', 'CS0004', 1);
INSERT INTO tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR) VALUES
 ('5940', '101', '2024-11-19 08:00:00', 2000, 1800),
 ('5940', '101', '2024-11-20 10:00:00', 1800, 1500),
 ('5940', '102', '2024-11-18 09:00:00', 2000, 0);
