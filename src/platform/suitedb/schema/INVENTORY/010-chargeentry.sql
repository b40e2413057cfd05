-- The price a stock item has for company (account) patients at a location.
CREATE TABLE tbInvCompanyPrice (
    ItemID VARCHAR(20) NOT NULL,
    LocationID VARCHAR(10) NOT NULL,
    CompanyPrice NUMERIC(12, 2),
    PRIMARY KEY (ItemID, LocationID)
);
