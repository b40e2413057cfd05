-- The statement of account reads a visit's bill lines by department and date, from both bill files at once: these
-- indexes give them in that order, so the two files merge without a sort. They lead with IdNum and so take over
-- every look-up by visit from the indexes of IdNum alone.
CREATE INDEX ix_tbBillOPDailyOut_Ledger ON tbBillOPDailyOut (IdNum, RevenueID, TransDate);
CREATE INDEX ix_tbBillDailyBill_Ledger ON tbBillDailyBill (IdNum, RevenueID, TransDate);
DROP INDEX ix_tbBillOPDailyOut_IdNum;
DROP INDEX ix_tbBillDailyBill_IdNum;
