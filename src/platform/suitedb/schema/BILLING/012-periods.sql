-- The period reports read the out-patient bill lines of a day, month or year by their date.
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut_TransDate ON tbBillOPDailyOut (TransDate);
