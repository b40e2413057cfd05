-- The radiology result inquiry and the heart-station package list of the chart's result prints.

-- One released radiology result by its request number (trimmed). Type: "1" CT (tbCTResult), "2" X-ray
-- (tbXRResult), "3" ultrasound (tbUlResult). Transdate is the request's date as text "MM/dd/yyyy hh:mm:ss";
-- Radiologist the reading doctor's name; Filenum the film number; RoomID the admission's room (none for an
-- out-patient visit).
CREATE PROCEDURE spNurse_Get_RadioResultInquiry @Type, @RequestNum
AS
SELECT r.Description AS Examination, p.RoomID AS RoomID,
       CASE WHEN c.RequestDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), c.RequestDate, 101), ' ', CONVERT(varchar(8), c.RequestDate, 108)) END AS Transdate,
       RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) AS Radiologist,
       r.XrayNum AS Filenum, r.Radiologist2, r.Remarks, r.XraySectionID, r.TranscribedBy, r.VerifiedBy
  FROM (SELECT RequestNum, IdNum, Description, Radiologist, XrayNum, Radiologist2, Remarks, XraySectionID,
               TranscribedBy, VerifiedBy FROM RADIOLOGY..tbCTResult
         WHERE CONVERT(INT, @Type) = 1 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V'
        UNION ALL
        SELECT RequestNum, IdNum, Description, Radiologist, XrayNum, Radiologist2, Remarks, XraySectionID,
               TranscribedBy, VerifiedBy FROM RADIOLOGY..tbXRResult
         WHERE CONVERT(INT, @Type) = 2 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V'
        UNION ALL
        SELECT RequestNum, IdNum, Description, Radiologist, XrayNum, Radiologist2, Remarks, XraySectionID,
               TranscribedBy, VerifiedBy FROM RADIOLOGY..tbUlResult
         WHERE CONVERT(INT, @Type) = 3 AND RequestNum = LTRIM(RTRIM(@RequestNum)) AND Status = 'V') r
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IdNum = r.IdNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.Radiologist
  LEFT JOIN (SELECT RequestNum, MIN(RequestDate) AS RequestDate FROM STATION..TBNURSECOMMUNICATIONFILE
              GROUP BY RequestNum) c ON c.RequestNum = r.RequestNum;
GO
