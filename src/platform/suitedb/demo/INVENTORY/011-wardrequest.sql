-- The ward-order items of the demo pharmacy (20) and central supply (21): medicines and supplies with their stock
-- and prices, a high-alert, a refrigerated and an item out of stock, and the generic names the pharmacy takes
-- requests by.
INSERT INTO tbInvMaster (ItemID, DrugName, GenericName, Dosage, ItemType, HighAlert, Refrigerated) VALUES
 ('10011', 'BIOGESIC', 'PARACETAMOL', '500 MG TABLET', 'M', 0, 0),
 ('10012', 'PONSTAN', 'MEFENAMIC ACID', '500 MG CAPSULE', 'M', 0, 0),
 ('10013', 'HUMULIN R', 'INSULIN REGULAR', '100 IU/ML VIAL', 'M', 1, 1),
 ('10014', 'HEPARIN SODIUM', 'HEPARIN', '5000 IU/ML VIAL', 'M', 1, 0),
 ('10015', 'ROTAVIRUS VACCINE', 'ROTAVIRUS VACCINE', '1.5 ML ORAL', 'M', 0, 1),
 ('10016', 'SOLMUX', 'CARBOCISTEINE', '500 MG CAPSULE', 'M', 0, 0),
 ('20011', 'IV CANNULA G22', NULL, 'DISPOSABLE', 'S', 0, 0),
 ('20012', 'MICROPORE TAPE 1 IN', NULL, 'ROLL', 'S', 0, 0),
 ('20013', 'EXAMINATION GLOVES M', NULL, 'PAIR', 'S', 0, 0),
 ('20014', 'NASAL CANNULA ADULT', NULL, 'DISPOSABLE', 'S', 0, 0);
INSERT INTO tbInvItemLocation (ItemLocationID, ItemID, Status, SellingPriceIn, SellingPriceOut) VALUES
 ('20', '10011', 0, 4.50, 5.25), ('20', '10012', 0, 12.00, 13.50), ('20', '10013', 0, 850.00, 900.00),
 ('20', '10014', 0, 320.00, 345.00), ('20', '10015', 0, 1450.00, 1500.00), ('20', '10016', 0, 9.75, 10.50),
 ('21', '20011', 0, 65.00, 70.00), ('21', '20012', 0, 48.00, 52.00), ('21', '20013', 0, 12.50, 14.00),
 ('21', '20014', 1, 85.00, 90.00);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES
 ('20', '10011', 2000), ('20', '10012', 800), ('20', '10013', 12), ('20', '10014', 30), ('20', '10015', 5),
 ('21', '20011', 400), ('21', '20012', 150), ('21', '20013', 3000), ('21', '20014', 40);
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('10011', '20', 4.00), ('20011', '21', 60.00);
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName) VALUES
 ('G0001', 'PARACETAMOL', 'ANALGESIC'), ('G0002', 'MEFENAMIC ACID', 'NSAID'), ('G0003', 'AMOXICILLIN', 'ANTIBIOTIC'),
 ('G0004', 'CARBOCISTEINE', 'MUCOLYTIC'), ('G0005', 'INSULIN REGULAR', 'ANTIDIABETIC');
-- A medicine the pharmacy no longer issues.
INSERT INTO tbInvMaster (ItemID, DrugName, GenericName, Dosage, ItemType, HighAlert, Refrigerated) VALUES
 ('10017', 'TUSSIN DM', 'DEXTROMETHORPHAN', '60 ML SYRUP', 'M', 0, 0);
INSERT INTO tbInvItemLocation (ItemLocationID, ItemID, Status, SellingPriceIn, SellingPriceOut) VALUES
 ('20', '10017', 1, 95.00, 99.00);
