-- The stock issued and credited in a period (the income reports' stock lines) as an index range.
CREATE INDEX IF NOT EXISTS ix_tbInvStockcard_TransDate ON tbInvStockcard (TransDate);
