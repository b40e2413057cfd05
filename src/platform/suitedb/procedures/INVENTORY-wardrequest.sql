-- The item checks of the ward orders.

-- The handling tags of an item: one row with HighAlert and Refrigerated (1 or 0); no row for an unknown item.
CREATE PROCEDURE CheckHAlertRefrigerated @ItemID
AS
SELECT ISNULL(HighAlert, 0) AS HighAlert, ISNULL(Refrigerated, 0) AS Refrigerated
  FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
GO

-- The unit amount actually charged for the item on the charge slip: the issue's amount over its quantity; no row
-- when the slip issued no such item.
CREATE PROCEDURE Pharma_GetActualAmount @ChargeSlip, @ItemID
AS
SELECT TOP 1 CASE WHEN Quantity = 0 THEN 0 ELSE Amount * 1.0 / Quantity END AS Amount
  FROM INVENTORY..tbInvStockcard
 WHERE RefNum = @ChargeSlip AND ItemID = @ItemID AND TransType = 'I'
 ORDER BY SequenceNumber;
GO
