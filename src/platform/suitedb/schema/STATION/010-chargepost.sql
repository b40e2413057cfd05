-- Oxygen charged from a tank: one row per oxygen line of a charge slip that was read from a tank (its first and last
-- readings and the tank).
CREATE TABLE tbNurseOxygenMonitoring (
    OxygenID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    RefNum VARCHAR(10),
    ItemID VARCHAR(20),
    InitialReading NUMERIC(12, 2),
    LastReading NUMERIC(12, 2),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    TankNo INTEGER,
    UserID VARCHAR(10),
    StationID VARCHAR(10),
    TransDate DATETIME
);
CREATE INDEX ix_tbNurseOxygenMonitoring_IdNum ON tbNurseOxygenMonitoring (IdNum);
-- The items of an ER package that a charge slip did not charge: one row per item left out, under the slip.
CREATE TABLE tbNursePackageItemsUnused (
    UnusedID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    PackageID VARCHAR(10),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    LocationID VARCHAR(10),
    UserID VARCHAR(10),
    RefNum VARCHAR(10),
    TransDate DATETIME
);
CREATE INDEX ix_tbNursePackageItemsUnused_IdNum ON tbNursePackageItemsUnused (IdNum);
