-- The item checks of the ward orders.

-- The handling tags of an item: one row with HighAlert and Refrigerated (1 or 0); no row for an unknown item.
CREATE PROCEDURE CheckHAlertRefrigerated @ItemID
AS
SELECT ISNULL(HighAlert, 0) AS HighAlert, ISNULL(Refrigerated, 0) AS Refrigerated
  FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
GO
