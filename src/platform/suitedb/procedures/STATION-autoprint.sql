-- The verified results waiting to be printed at a station, the department's result a radiology print stages, and
-- the mark a print leaves. Radiology types: 1 X-ray (tbXRResult), 2 CT (tbCTResult), 3 ultrasound (tbUlResult).

-- The station's verified laboratory results not printed yet, oldest first. Columns by position: patient's name,
-- exam, verification date, charge-slip number, request number, visit number.
CREATE PROCEDURE sp_Nurse_Get_LabAutoPrint @StationCode
AS
SELECT RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName,
       ISNULL(x.LabExam, r.LabExamID) AS Examination, r.VerifiedDate AS DateVerified, r.RefNum AS ChargeSlip,
       r.RequestNum, r.IdNum
  FROM LABORATORY..tbLBResultMaster r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabExamID = r.LabExamID
 WHERE r.Status = 'V' AND r.PrintedDate IS NULL
   AND r.StationID = LTRIM(RTRIM(@StationCode))
 ORDER BY r.VerifiedDate, r.RequestNum;
GO

-- The station's verified radiology results of one type not printed yet, oldest first. Columns by position:
-- patient's name, exam, verification date, film number, request number, visit number, hospital number, room
-- ("ER" for an ER visit), sex, age, address, civil status, attending doctor, and the reading radiologist written
-- "LAST, FIRST MIDDLE".
CREATE PROCEDURE sp_Nurse_Get_RadiologyAutoPrint @StationCode, @Type
AS
SELECT RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName,
       r.Description AS Examination, r.VerifiedDate AS DateVerified, r.XrayNum AS FilmNum, r.RequestNum, r.IdNum,
       r.HospNum,
       CASE WHEN ISNULL(a.RoomID, '') <> '' THEN a.RoomID ELSE 'ER' END AS Room,
       CASE WHEN m.Sex = 'M' THEN 'MALE' WHEN m.Sex = 'F' THEN 'FEMALE' ELSE '' END AS Sex,
       CASE WHEN m.BirthDate IS NULL THEN ISNULL(m.Age, '')
            ELSE CAST(DATEDIFF(year, m.BirthDate, GETDATE())
                      - CASE WHEN DATEADD(year, DATEDIFF(year, m.BirthDate, GETDATE()), m.BirthDate) > GETDATE()
                             THEN 1 ELSE 0 END AS VARCHAR(10)) END AS Age,
       LTRIM(RTRIM(CONCAT(m.HouseStreet, ' ', m.Barangay))) AS Address,
       ISNULL(c.CivilStatus, '') AS CivilStatus,
       RTRIM(CONCAT(ad.FirstName, ' ', ad.MiddleName, ' ', ad.LastName)) AS AttendingDoctor,
       RTRIM(CONCAT(rd.LastName, ', ', rd.FirstName, ' ', rd.MiddleName)) AS Radiologist
  FROM (SELECT RequestNum, IdNum, HospNum, Description, VerifiedDate, XrayNum, Radiologist
          FROM RADIOLOGY..tbXRResult
         WHERE CONVERT(INT, @Type) = 1 AND Status = 'V' AND PrintedDate IS NULL
           AND StationID = LTRIM(RTRIM(@StationCode))
        UNION ALL
        SELECT RequestNum, IdNum, HospNum, Description, VerifiedDate, XrayNum, Radiologist
          FROM RADIOLOGY..tbCTResult
         WHERE CONVERT(INT, @Type) = 2 AND Status = 'V' AND PrintedDate IS NULL
           AND StationID = LTRIM(RTRIM(@StationCode))
        UNION ALL
        SELECT RequestNum, IdNum, HospNum, Description, VerifiedDate, XrayNum, Radiologist
          FROM RADIOLOGY..tbUlResult
         WHERE CONVERT(INT, @Type) = 3 AND Status = 'V' AND PrintedDate IS NULL
           AND StationID = LTRIM(RTRIM(@StationCode))) r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient a ON a.IDNum = r.IdNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = r.IdNum
  LEFT JOIN BUILD_FILE..tbCoCivilStatus c ON c.CivilStatusID = m.CivilStatus
  LEFT JOIN BUILD_FILE..tbCoDoctor ad ON ad.DoctorID = ISNULL(a.AttendingDoctor1, o.Doctor1)
  LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = r.Radiologist
 ORDER BY r.VerifiedDate, r.RequestNum;
GO

-- The department's verified result of one radiology request: film number, interpretation (rich text), the
-- patient's telephone number, control number, further signatories, remarks and the radiologist's code. No row for
-- a request the department has not released.
CREATE PROCEDURE sp_Nurse_Get_RadiologyResults @RequestNum, @Type
AS
SELECT r.XrayNum, r.Interpretation, m.TelNum, r.ControlNum, r.Radiologist2, r.Remarks,
       ISNULL(r.RadCode, r.Radiologist) AS RadCode, r.Radiologist3, r.Radiologist4
  FROM (SELECT RequestNum, HospNum, XrayNum, Interpretation, ControlNum, Radiologist, Radiologist2, Radiologist3,
               Radiologist4, Remarks, RadCode FROM RADIOLOGY..tbXRResult
         WHERE CONVERT(INT, @Type) = 1 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V'
        UNION ALL
        SELECT RequestNum, HospNum, XrayNum, Interpretation, ControlNum, Radiologist, Radiologist2, Radiologist3,
               Radiologist4, Remarks, RadCode FROM RADIOLOGY..tbCTResult
         WHERE CONVERT(INT, @Type) = 2 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V'
        UNION ALL
        SELECT RequestNum, HospNum, XrayNum, Interpretation, ControlNum, Radiologist, Radiologist2, Radiologist3,
               Radiologist4, Remarks, RadCode FROM RADIOLOGY..tbUlResult
         WHERE CONVERT(INT, @Type) = 3 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V') r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum;
GO

-- Marks a verified result printed by its station ("LB" laboratory, "XR" X-ray, "CT", "US" ultrasound): it leaves
-- the station's lists and the main window's poll. A result printed already keeps its first print date.
CREATE PROCEDURE sp_Comm_UpdateMasterFile @RequestNum, @DepartmentID
AS
UPDATE LABORATORY..tbLBResultMaster SET PrintedDate = GETDATE()
 WHERE LTRIM(RTRIM(@DepartmentID)) = 'LB' AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND PrintedDate IS NULL;
UPDATE RADIOLOGY..tbXRResult SET PrintedDate = GETDATE()
 WHERE LTRIM(RTRIM(@DepartmentID)) = 'XR' AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND PrintedDate IS NULL;
UPDATE RADIOLOGY..tbCTResult SET PrintedDate = GETDATE()
 WHERE LTRIM(RTRIM(@DepartmentID)) = 'CT' AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND PrintedDate IS NULL;
UPDATE RADIOLOGY..tbUlResult SET PrintedDate = GETDATE()
 WHERE LTRIM(RTRIM(@DepartmentID)) = 'US' AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND PrintedDate IS NULL;
GO
