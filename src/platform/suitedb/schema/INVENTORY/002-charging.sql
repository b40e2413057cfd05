-- Packages with their prices, inventory locations, the stock card, stock on hand and the credit-memo print lines.
CREATE TABLE tbInvPackage (
    PackageID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2)
);
-- InventoryType "C" is a central-supply location; any other value a pharmacy.
CREATE TABLE tbInvLocation (
    LocationID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    InventoryType VARCHAR(1)
);
CREATE TABLE tbInvStockcard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(10),
    IDNum VARCHAR(10),
    ItemID VARCHAR(20),
    LocationID VARCHAR(10),
    RefNum VARCHAR(10),
    PackageID VARCHAR(10),
    CreditMemoNum VARCHAR(10),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    TransType VARCHAR(1),
    TransDate DATETIME,
    UserID VARCHAR(10),
    Remarks VARCHAR(255)
);
CREATE INDEX ix_tbInvStockcard_RefNum ON tbInvStockcard (RefNum);
CREATE INDEX ix_tbInvStockcard_CreditMemoNum ON tbInvStockcard (CreditMemoNum);
CREATE INDEX ix_tbInvStockcard_IDNum ON tbInvStockcard (IDNum, ItemID);
CREATE TABLE tbInvOnHand (
    LocationID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    OnHand NUMERIC(12, 2) DEFAULT 0,
    PRIMARY KEY (LocationID, ItemID)
);
-- The lines of a credit memo as its slip prints them, kept per user, visit and reference number.
CREATE TABLE tbInvCreditMemoPrint (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID VARCHAR(10),
    RefNum VARCHAR(10),
    Description VARCHAR(90),
    Quantity FLOAT,
    Amount NUMERIC(19, 4),
    ChargeSlip VARCHAR(10),
    QtyIssued INTEGER,
    IdNum VARCHAR(10)
);
CREATE INDEX ix_tbInvCreditMemoPrint ON tbInvCreditMemoPrint (UserID, IdNum, RefNum);
