-- The ER mark-up types a charge line may take: Operation "*" adds Markup as a fraction of the unit price, "+" adds
-- Markup as an amount; Status "A" active, "I" inactive.
CREATE TABLE tbERMarkUp (
    MarkupID INTEGER PRIMARY KEY AUTOINCREMENT,
    Markup NUMERIC(12, 4) DEFAULT 0,
    Description VARCHAR(50),
    Status VARCHAR(1) DEFAULT 'A',
    Operation VARCHAR(1)
);
-- Oxygen given through a pipe by the hour: one row per pipe opened for a visit; STATUS 1 while it is open.
CREATE TABLE tbopenclosetank (
    TankID INTEGER PRIMARY KEY AUTOINCREMENT,
    StationCode VARCHAR(10),
    HospNum VARCHAR(10),
    IDNUM VARCHAR(10) NOT NULL,
    ItemID VARCHAR(10),
    STATUS INTEGER DEFAULT 1,
    openingtime DATETIME,
    closingtime DATETIME,
    UserID VARCHAR(10),
    Remarks VARCHAR(100),
    Amount NUMERIC(12, 2)
);
CREATE INDEX ix_tbopenclosetank_IDNUM ON tbopenclosetank (IDNUM, STATUS);
