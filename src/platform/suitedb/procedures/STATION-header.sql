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

-- The assessments entered for a visit, one row per assessed item, oldest first: the line key, item, department,
-- quantity, description, assessment number, amount, user, date and time, requesting doctor, status ("Given" once the
-- cashier has processed the line, "REVOKED" after a revoke, blank while it waits) and the laboratory remarks. With a
-- station ("ER"), only the lines that station entered.
CREATE PROCEDURE sp_Nurse_Clinical_AssessmentStatus @IdNum, @StationID = NULL
AS
SELECT a.AssessLineID, a.ItemID, a.RevenueID AS Dept, a.Quantity AS Qty,
       COALESCE(r.OtherRevenue, l.LabExam, x.XrayExam, u.UltraExam, ct.CTExam, hs.HSExam, nu.NucExam, pt.PTExam,
                rts.RTSExam, i.DrugName,
                CASE WHEN d.DoctorID IS NULL THEN NULL ELSE CONCAT(RTRIM(d.LastName), ', ', RTRIM(d.FirstName)) END,
                a.ItemID) AS Description,
       a.AssessNum, a.Amount, a.UserID, a.TransDate, a.RequestDocName,
       CASE WHEN a.RecordStatus = 'P' THEN 'Given' WHEN a.RecordStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status,
       ISNULL(a.LabRemarks, '') AS Remarks
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue r ON r.OtherSectionID = a.RevenueID AND r.OtherRevenueID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoLabExam l ON a.RevenueID = 'LB' AND l.LabExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoXrayExam x ON a.RevenueID = 'XR' AND x.XrayExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbcoUltraExam u ON a.RevenueID = 'US' AND u.UltraExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoCTExam ct ON a.RevenueID = 'CT' AND ct.CtExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoHSExam hs ON a.RevenueID = 'HS' AND hs.HSExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoNucExam nu ON a.RevenueID = 'NU' AND nu.NucExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoPTExam pt ON a.RevenueID = 'PT' AND pt.PTExamID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoRTSExam rts ON a.RevenueID = 'PA' AND rts.rtsExamID = a.ItemID
  LEFT JOIN INVENTORY..tbInvMaster i ON i.ItemID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON a.RevenueID = 'MD' AND d.DoctorID = a.ItemID
 WHERE a.IdNum = @IdNum AND (@StationID IS NULL OR a.StationID = @StationID)
 ORDER BY a.TransDate, a.AssessNum, a.AssessLineID;
GO
