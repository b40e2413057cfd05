-- Demo stores, packages and stock.
INSERT INTO tbInvLocation (LocationID, Description, InventoryType) VALUES ('20', 'PHARMACY', 'P');
INSERT INTO tbInvLocation (LocationID, Description, InventoryType) VALUES ('21', 'CENTRAL SUPPLY', 'C');
INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('PK01', 'SUTURE SET', 1500, 1600, 1700, 1800, 1900);
INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) VALUES ('PK02', 'IV START KIT', 350, 370, 390, 410, 430);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH0001', 250);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH0002', 0);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'CS0001', 80);
