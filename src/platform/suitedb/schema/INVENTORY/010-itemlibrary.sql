-- The items each stock location carries, with their selling prices: the item library finds an item of a location
-- here (with its name in tbInvMaster and its stock in tbInvOnHand). Status 1 marks an item the location no longer
-- issues; Null reads as active.
CREATE TABLE tbInvItemLocation (
    ItemLocationID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    Status INTEGER,
    SellingPriceIn NUMERIC(12, 2) DEFAULT 0,
    SellingPriceOut NUMERIC(12, 2) DEFAULT 0,
    PRIMARY KEY (ItemLocationID, ItemID)
);
CREATE INDEX ix_tbInvItemLocation_ItemID ON tbInvItemLocation (ItemID);
-- What a stock-card row of a charge carries beside the item: the patient's room, the issuing department ("CS" or
-- "PH") and whether the patient is an in-patient ("I") or an out-patient ("O").
ALTER TABLE tbInvStockcard ADD COLUMN RoomID VARCHAR(10);
ALTER TABLE tbInvStockcard ADD COLUMN RevenueID VARCHAR(2);
ALTER TABLE tbInvStockcard ADD COLUMN InOutPatient VARCHAR(1);
-- The oxygen tanks' history: one row per recorded use of a tank, with the readings (PSI) before and after it.
CREATE TABLE tbCSROxygen (
    OxygenID INTEGER PRIMARY KEY AUTOINCREMENT,
    ItemID VARCHAR(20) NOT NULL,
    TankNum VARCHAR(20) NOT NULL,
    TransDate DATETIME NOT NULL,
    InitialR NUMERIC(10, 2),
    LastR NUMERIC(10, 2)
);
CREATE INDEX ix_tbCSROxygen ON tbCSROxygen (ItemID, TankNum, TransDate);
