-- The station's charges of a period: the income and charge reports read the bill lines of one charging station
-- between two dates, and the charges of every station between two dates, as index ranges.
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut_StationID_TransDate ON tbBillOPDailyOut (StationID, TransDate);
CREATE INDEX IF NOT EXISTS ix_tbBillDailyBill_StationID_TransDate ON tbBillDailyBill (StationID, TransDate);
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut_TransDate ON tbBillOPDailyOut (TransDate);
CREATE INDEX IF NOT EXISTS ix_tbBillDailyBill_TransDate ON tbBillDailyBill (TransDate);
