-- The main window's census and discharge-notice polls and the departments the ER charges.

-- The number of current ER patients: ER visits not yet discharged, or discharged and not yet billed. The same
-- visits as the patient list's out-patients without a search criterion.
CREATE PROCEDURE GetTotalERCount
AS
SELECT COUNT(*) AS TotalCount
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
 WHERE o.DcrDate IS NULL OR o.BillingDate IS NULL;
GO

-- The number of discharge notices waiting for the ER: a final notice sent ("F") or being processed by billing ("P")
-- whose visit the ER has not cleared yet (no clearance of department "ER" with a clear date).
CREATE PROCEDURE spER_LoadDischargeNoticeCount
AS
SELECT COUNT(*) AS RecCount
  FROM STATION..TBNURSEDISCHARGENOTICE n
 WHERE n.RECORDSTATUS IN ('F', 'P')
   AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseDepartmentClearance c
                    WHERE c.IDNum = n.IDNUM AND c.DepartmentID = 'ER' AND c.ClearDate IS NOT NULL);
GO

-- The departments the ER charge and assessment windows offer, in their fixed order.
CREATE PROCEDURE sp_ER_ChargingCodes
AS
SELECT RevenueID, ItemName
  FROM PATIENT_DATA..tbERChargingCode
 WHERE Status = 'A'
 ORDER BY SortOrder, RevenueID;
GO
