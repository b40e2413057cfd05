-- The station that posted a charge slip's medicines and supplies. A stock-card row carries no station of its own, so
-- a slip of medicines and supplies only (no bill line to name a station) is counted by its station's income
-- reports through this row, written by the post together with the slip's stock lines.
CREATE TABLE tbInvStockcardStation (
    RefNum VARCHAR(10) NOT NULL PRIMARY KEY,
    StationID VARCHAR(10) NOT NULL,
    TransDate DATETIME
);
CREATE INDEX ix_tbInvStockcardStation_StationID ON tbInvStockcardStation (StationID, RefNum);
-- Slips posted before this step: a number "C...T" comes from the emergency room's own charge-slip counter, so its
-- stock lines are the ER station's.
INSERT INTO tbInvStockcardStation (RefNum, StationID, TransDate)
SELECT RefNum, 'ER', MIN(TransDate) FROM tbInvStockcard
WHERE RefNum LIKE 'C%T' AND COALESCE(CreditMemoNum, '') = ''
GROUP BY RefNum;
