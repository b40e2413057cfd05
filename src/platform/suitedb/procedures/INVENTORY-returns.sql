-- The amounts and print rows of returned items.

-- The unit amount actually charged for the item on the charge slip (the issue's row of the nurse log book).
CREATE PROCEDURE Pharma_GetActualAmount @ChargeSlip, @ItemID
AS
SELECT TOP 1 Amount FROM STATION..tbNurseLogBook
 WHERE ReferenceNum = LTRIM(RTRIM(@ChargeSlip)) AND ItemID = LTRIM(RTRIM(@ItemID)) AND RevenueID IN ('PH', 'CS')
 ORDER BY LogID;
GO

-- The returned lines of one credit memo of a visit, from the stock card: the item, its quantity (negative, a credit),
-- the amount, the charge slip it returns to (REFNUM), who posted it (Encoder) and that user's name (DispenserName).
CREATE PROCEDURE Pharma_GetCMPrint @IdNum, @RefNum
AS
SELECT s.ItemID, s.Quantity, s.Amount, s.RefNum AS REFNUM, s.QtyIssued,
       CASE WHEN p.EmployeeID IS NULL THEN s.UserID ELSE CONCAT(p.LastName, ', ', p.FirstName) END AS DispenserName,
       s.UserID AS Encoder
  FROM INVENTORY..tbInvStockcard s
  LEFT JOIN Password..tbPasswordMaster p ON p.EmployeeID = s.UserID
 WHERE s.IDNum = LTRIM(RTRIM(@IdNum)) AND s.CreditMemoNum = LTRIM(RTRIM(@RefNum))
 ORDER BY s.SequenceNumber;
GO
