-- The station's period reports read the bill lines by the date they were posted.
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut_TransDate ON tbBillOPDailyOut (TransDate);
CREATE INDEX IF NOT EXISTS ix_tbBillDailyBill_TransDate ON tbBillDailyBill (TransDate);
