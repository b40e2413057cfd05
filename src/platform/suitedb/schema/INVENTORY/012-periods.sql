-- The consumption reports read the stock card lines of a day, month or year by their date.
CREATE INDEX IF NOT EXISTS ix_tbInvStockcard_TransDate ON tbInvStockcard (TransDate);
