-- The ward-order credit-memo counter that every station shares: LastNumber is the current credit-memo number (a
-- number is used once a stock-card row carries it in CreditMemoNum), raised by one on each advance.
CREATE TABLE tbInvCreditMemoCounter (
    CounterID INTEGER NOT NULL PRIMARY KEY,
    LastNumber INTEGER NOT NULL
);
INSERT INTO tbInvCreditMemoCounter (CounterID, LastNumber) VALUES (1, 50001);
-- A credit's stock-card row keeps the quantity that had been issued on the charge slip it returns to.
ALTER TABLE tbInvStockcard ADD COLUMN QtyIssued NUMERIC(10, 2);
