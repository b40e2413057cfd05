-- What the chart's header and its request status tab read.

-- The PhilHealth membership and the admission type of a visit (admission or out-patient visit). No row for a
-- number that is neither.
CREATE PROCEDURE sp_Get_Patient_ADMTypeMembership @IdNum
AS
SELECT v.IDNum, ISNULL(m.Membership, '') AS Membership, ISNULL(v.AdmType, '') AS ADMType
  FROM (SELECT IDNum, AdmType FROM PATIENT_DATA..tbPatient WHERE IDNum = LTRIM(RTRIM(@IdNum))
        UNION ALL
        SELECT IdNum, AdmType FROM PATIENT_DATA..tbOutPatient WHERE IdNum = LTRIM(RTRIM(@IdNum))) v
  LEFT JOIN PATIENT_DATA..tbPatientMembership m ON m.IDNum = v.IDNum;
GO

-- The assessments entered for a visit, one row per assessed item, oldest first. Status "Given" once the cashier has
-- processed the line, "REVOKED" after a revoke, blank while it waits.
CREATE PROCEDURE sp_Nurse_Clinical_AssessmentStatus @IdNum
AS
SELECT a.AssessNum, a.IdNum, a.RevenueID AS Dept, a.TransDate, a.Amount, a.ItemID, a.StationID,
       a.ItemID AS Item, a.Quantity AS Qty, a.ORNumber,
       CASE WHEN a.RecordStatus = 'P' THEN 'Given' WHEN a.RecordStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status
  FROM BILLING..tbCashAssessment a
 WHERE a.IdNum = @IdNum
 ORDER BY a.TransDate, a.AssessNum;
GO
