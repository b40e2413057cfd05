-- The main window's alert polls: panic values and verified results waiting to be printed.

-- The ER's laboratory panic values nobody has acknowledged yet: one row per result line flagged as a panic value
-- on a verified result the ER requested, newest result first. The columns in this order: hospital number, visit
-- number, last, first and middle name, reference (charge-slip) number, exam, the panic limit crossed, result, unit,
-- result date, request number.
CREATE PROCEDURE GetLBAbnormalResult
AS
SELECT r.HospNum, r.IdNum, m.LastName, m.FirstName, m.MiddleName, r.RefNum,
       CASE WHEN ISNULL(x.LabExam, '') = '' OR x.LabExam = d.ItemName THEN d.ItemName
            ELSE CONCAT(x.LabExam, ' - ', d.ItemName) END AS Exam,
       d.PanicValue, d.Result, d.Unit, r.ResultDate, r.RequestNum
  FROM LABORATORY..tbLBResultDetail d
  JOIN LABORATORY..tbLBResultMaster r ON r.RequestNum = d.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabExamID = r.LabExamID
 WHERE d.IsPanic = 1 AND d.PanicSeenDate IS NULL
   AND r.Status = 'V' AND r.StationID = 'ER'
 ORDER BY r.ResultDate DESC, r.RequestNum, d.LineNum;
GO

-- The verified results of the station's requests that the station has not printed yet, oldest first: laboratory,
-- X-ray, CT and ultrasound. Columns: department ("LB", "XR", "CT", "US"), request number, visit number, hospital
-- number, patient's name, exam, verification date.
CREATE PROCEDURE sp_Nurse_Get_ResultsAutoPrint @StationCode
AS
SELECT 'LB' AS DepartmentID, r.RequestNum, r.IdNum, r.HospNum,
       RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName,
       ISNULL(x.LabExam, r.LabExamID) AS Exam, r.VerifiedDate
  FROM LABORATORY..tbLBResultMaster r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabExamID = r.LabExamID
 WHERE r.Status = 'V' AND r.PrintedDate IS NULL
   AND r.StationID = LTRIM(RTRIM(@StationCode))
UNION ALL
SELECT x.DepartmentID, x.RequestNum, x.IdNum, x.HospNum,
       RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)), x.Description, x.VerifiedDate
  FROM (SELECT 'XR' AS DepartmentID, RequestNum, IdNum, HospNum, Description, VerifiedDate FROM RADIOLOGY..tbXRResult
         WHERE Status = 'V' AND PrintedDate IS NULL AND StationID = LTRIM(RTRIM(@StationCode))
        UNION ALL
        SELECT 'CT', RequestNum, IdNum, HospNum, Description, VerifiedDate FROM RADIOLOGY..tbCTResult
         WHERE Status = 'V' AND PrintedDate IS NULL AND StationID = LTRIM(RTRIM(@StationCode))
        UNION ALL
        SELECT 'US', RequestNum, IdNum, HospNum, Description, VerifiedDate FROM RADIOLOGY..tbUlResult
         WHERE Status = 'V' AND PrintedDate IS NULL AND StationID = LTRIM(RTRIM(@StationCode))) x
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = x.HospNum
 ORDER BY 7, 2;
GO
