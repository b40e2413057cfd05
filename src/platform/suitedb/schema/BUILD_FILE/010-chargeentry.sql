-- The items of the admission and ER packages: fixed quantities and amounts for the whole quantity; State "1" an item
-- selected when the package is offered, "2" one left out.
CREATE TABLE tbCoADmPackageItem (
    PackageID VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    Description VARCHAR(150),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    LocationID VARCHAR(10),
    State VARCHAR(1) DEFAULT '1',
    SortOrder INTEGER DEFAULT 0,
    PRIMARY KEY (PackageID, RevenueID, ItemID)
);
