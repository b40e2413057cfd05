-- What the CDF balance reads of a bill row beside its department and amount: the stock location that issued it,
-- whether it was an item of a hemodialysis request, its debit/credit mark ("P" a professional fee) and its ledger
-- group ("D" a deduction).
ALTER TABLE tbBillDailyBill ADD COLUMN LocationID VARCHAR(10);
ALTER TABLE tbBillDailyBill ADD COLUMN hemorequest INTEGER DEFAULT 0;
ALTER TABLE tbBillDailyBill ADD COLUMN DrCr VARCHAR(1);
ALTER TABLE tbBillDailyBill ADD COLUMN LGRP VARCHAR(1);
ALTER TABLE tbBillOPDailyOut ADD COLUMN LocationID VARCHAR(10);
ALTER TABLE tbBillOPDailyOut ADD COLUMN hemorequest INTEGER DEFAULT 0;
ALTER TABLE tbBillOPDailyOut ADD COLUMN DrCr VARCHAR(1);
ALTER TABLE tbBillOPDailyOut ADD COLUMN LGRP VARCHAR(1);
-- The CDF credited to a patient (one row per credit) and what was used of it.
CREATE TABLE tbParsCDFTransaction (
    TransID INTEGER PRIMARY KEY AUTOINCREMENT,
    hospnum VARCHAR(10) NOT NULL,
    Amount NUMERIC(12, 2),
    TransDate DATETIME
);
CREATE INDEX ix_tbParsCDFTransaction ON tbParsCDFTransaction (hospnum);
CREATE TABLE tbParsCDFUtilized (
    UtilizedID INTEGER PRIMARY KEY AUTOINCREMENT,
    hospnum VARCHAR(10) NOT NULL,
    IdNum VARCHAR(10),
    Amount NUMERIC(12, 2),
    TransDate DATETIME
);
CREATE INDEX ix_tbParsCDFUtilized ON tbParsCDFUtilized (hospnum);
