-- A patient's ledger lists the visit's bill lines by department and date.
CREATE INDEX ix_tbBillOPDailyOut_Ledger ON tbBillOPDailyOut (IdNum, RevenueID, TransDate);
CREATE INDEX ix_tbBillDailyBill_Ledger ON tbBillDailyBill (IdNum, RevenueID, TransDate);
