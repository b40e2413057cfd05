-- Company prices of stock items.
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('PH0001', '20', 7.5);
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('CS0001', '21', 55);
