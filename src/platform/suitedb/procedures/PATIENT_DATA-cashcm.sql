-- The items a visit paid under one official receipt, with their credit-memo state.

-- Columns: the state picture's column (empty), item, department, description, quantity, amount, credit-memo state
-- ("0" open, "1" processed by the cashier, "2" pending advise), selection mark (empty), advise number.
CREATE PROCEDURE sp_Get_Patient_CashCM @IdNum, @StationID, @ORNumber
AS
SELECT '' AS CM, a.ItemID, a.RevenueID, ISNULL(o.OtherRevenue, a.ItemID) AS Description, a.Quantity, a.Amount,
       CASE WHEN m.Processed > 0 THEN '1' WHEN m.AdviseNum IS NOT NULL THEN '2' ELSE '0' END AS CMStatus,
       '' AS Selected, ISNULL(m.AdviseNum, '') AS AdviseNum
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue o ON o.OtherSectionID = a.RevenueID AND o.OtherRevenueID = a.ItemID
  LEFT JOIN (SELECT ORNumber, RevenueID, ItemID, MAX(AdviseNum) AS AdviseNum,
                    SUM(CASE WHEN Status = 'P' THEN 1 ELSE 0 END) AS Processed
               FROM BILLING..tbCashCMAdvise
              GROUP BY ORNumber, RevenueID, ItemID) m
    ON m.ORNumber = a.ORNumber AND m.RevenueID = a.RevenueID AND m.ItemID = a.ItemID
 WHERE a.IdNum = @IdNum AND a.ORNumber = @ORNumber AND a.RecordStatus = 'P'
   AND ISNULL(a.StationID, @StationID) = @StationID
 ORDER BY a.AssessNum, a.AssessLineID;
GO
