-- What a posted service line records beside the bill line itself: the charging station, the room, the requesting
-- doctor, the accounts-receivable code, the package and the mark-up.
ALTER TABLE tbBillOPDailyOut ADD COLUMN StationID VARCHAR(10);
ALTER TABLE tbBillOPDailyOut ADD COLUMN RoomID VARCHAR(20);
ALTER TABLE tbBillOPDailyOut ADD COLUMN DoctorID VARCHAR(20);
ALTER TABLE tbBillOPDailyOut ADD COLUMN DoctorName VARCHAR(150);
ALTER TABLE tbBillOPDailyOut ADD COLUMN ARCode VARCHAR(20);
ALTER TABLE tbBillOPDailyOut ADD COLUMN PackageID VARCHAR(20);
ALTER TABLE tbBillOPDailyOut ADD COLUMN MarkUp NUMERIC(10, 2);
ALTER TABLE tbBillDailyBill ADD COLUMN StationID VARCHAR(10);
ALTER TABLE tbBillDailyBill ADD COLUMN RoomID VARCHAR(20);
ALTER TABLE tbBillDailyBill ADD COLUMN DoctorID VARCHAR(20);
ALTER TABLE tbBillDailyBill ADD COLUMN DoctorName VARCHAR(150);
ALTER TABLE tbBillDailyBill ADD COLUMN ARCode VARCHAR(20);
ALTER TABLE tbBillDailyBill ADD COLUMN PackageID VARCHAR(20);
ALTER TABLE tbBillDailyBill ADD COLUMN MarkUp NUMERIC(10, 2);

-- The accounts billing has closed, with what was billed and what was paid. An account whose payments fall short of
-- its bill still carries an unpaid balance.
CREATE TABLE tbBillAccountBalance (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    BillingDate DATETIME,
    TotalBill NUMERIC(14, 2) NOT NULL DEFAULT 0,
    TotalPayment NUMERIC(14, 2) NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbBillAccountBalance_HospNum ON tbBillAccountBalance (HospNum);
