-- Bill lines of in-patients (tbBillDailyBill) and out-patients (tbBillOPDailyOut); RefNum is the charge slip.
CREATE TABLE tbBillDailyBill (
    BillID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(10),
    IdNum VARCHAR(10),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(100),
    RefNum VARCHAR(10),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    TransDate DATETIME,
    UserID VARCHAR(10)
);
CREATE INDEX ix_tbBillDailyBill_RefNum ON tbBillDailyBill (RefNum);
CREATE INDEX ix_tbBillDailyBill_IdNum ON tbBillDailyBill (IdNum);
CREATE TABLE tbBillOPDailyOut (
    BillID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(10),
    IdNum VARCHAR(10),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(100),
    RefNum VARCHAR(10),
    Quantity NUMERIC(10, 2),
    Amount NUMERIC(12, 2),
    TransDate DATETIME,
    UserID VARCHAR(10)
);
CREATE INDEX ix_tbBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum);
CREATE INDEX ix_tbBillOPDailyOut_IdNum ON tbBillOPDailyOut (IdNum);
