-- Demo charge entry: departments of the ER slip (oxygen, heart station, nursing service), services priced at every
-- rate class A to I, and two ER packages with their items.
INSERT INTO tbCoRevenueCode (RevenueID, Revenue, LocationID) VALUES ('OX', 'OXYGEN', NULL);
INSERT INTO tbCoRevenueCode (RevenueID, Revenue, LocationID) VALUES ('HS', 'HEART STATION', NULL);
INSERT INTO tbCoRevenueCode (RevenueID, Revenue, LocationID) VALUES ('SN', 'SPECIAL NURSE', NULL);
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, SectionID, IsOpenCLose) VALUES ('ER', '5940', 'NEBULIZATION', 300, 310, 320, 330, 340, 280, 350, 360, 370, 'ER', '0');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, SectionID, IsOpenCLose) VALUES ('ER', '5950', 'WOUND DRESSING', 250, 260, 270, 280, 290, 230, 300, 310, 320, 'ER', '0');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, SectionID, IsOpenCLose) VALUES ('OX', 'OX01', 'OXYGEN (PER 100 PSI)', 40, 42, 44, 46, 48, 38, 50, 52, 54, 'OX', '0');
INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status) VALUES ('ERP01', 'ER SUTURE PACKAGE', 1250, 'A');
INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status) VALUES ('ERP02', 'ER NEBULIZATION PACKAGE', 560, 'A');
INSERT INTO tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, State, SortOrder) VALUES ('ERP01', '5920', 'ER', 'SUTURING', 1, 800, NULL, '1', 1);
INSERT INTO tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, State, SortOrder) VALUES ('ERP01', 'CS0001', 'CS', 'IV CANNULA G18', 2, 90, '21', '1', 2);
INSERT INTO tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, State, SortOrder) VALUES ('ERP01', 'PH0001', 'PH', 'BIOGESIC', 10, 60, '20', '1', 3);
INSERT INTO tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, State, SortOrder) VALUES ('ERP02', '5940', 'ER', 'NEBULIZATION', 2, 600, NULL, '1', 1);
INSERT INTO tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, State, SortOrder) VALUES ('ERP02', 'PH0002', 'PH', 'VENTOLIN NEBULES', 2, 90, '20', '1', 2);
