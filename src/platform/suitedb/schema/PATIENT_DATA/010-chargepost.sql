-- The charge slip's print buffer: the lines of the slips being printed, each tagged with its slip number, so that
-- stations printing at the same moment never blank or mix each other's slips. A post or a reprint replaces only the
-- lines of its own slip (and drops lines left over for more than a day).
CREATE TABLE tbERChargePrint (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    SlipNumber VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20),
    Description VARCHAR(100),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    RevenueID VARCHAR(10),
    PrintDate DATETIME
);
CREATE INDEX ix_tbERChargePrint_Slip ON tbERChargePrint (SlipNumber);
CREATE INDEX ix_tbERChargePrint_Date ON tbERChargePrint (PrintDate);
