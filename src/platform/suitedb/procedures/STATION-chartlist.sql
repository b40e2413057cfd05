-- The discharges of a station and day for the discharged-list report (tbNurseDischargeList).

-- Prepares the list of the station's (@StationCode) ER visits discharged on the day @ReportDate (its time of day is
-- not used): the patient, the ER number, the admission and discharge times, the disposition spelled out from the
-- visit's status letter, the attending doctor and the diagnosis. The rows belong to the calling connection: its
-- earlier rows go, other connections' stay.
CREATE PROCEDURE Nurse_dischargeList @StationCode, @ReportDate
AS
SET @Day = CONVERT(DATETIME, @ReportDate);
SET @NextDay = DATEADD(day, 1, CONVERT(DATETIME, @ReportDate));
DELETE FROM STATION..tbNurseDischargeList WHERE SessionID = @@SPID;
INSERT INTO STATION..tbNurseDischargeList (SessionID, StationID, ReportDate, IdNum, HospNum, ERNum, PatientName, Sex,
    AdmDate, DcrDate, Disposition, Doctor, Diagnosis)
SELECT @@SPID, LTRIM(RTRIM(@StationCode)), @Day, o.IdNum, o.HospNum, e.ERNum,
       RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)), m.Sex, o.AdmDate, o.DcrDate,
       CASE o.OPDStatus WHEN 'E' THEN 'SENT HOME' WHEN 'D' THEN 'D.O.A. / DIED' WHEN 'X' THEN 'EXPIRED'
                        WHEN 'A' THEN 'ADMITTED' WHEN 'M' THEN 'DAMA / HAMA' WHEN 'S' THEN 'ABSCONDED'
                        WHEN 'F' THEN 'ABSCONDED' WHEN 'R' THEN 'REFERRED / TRANSFERRED'
                        WHEN 'K' THEN 'DIALYSIS PROGRAM' ELSE 'OTHERS' END,
       CASE WHEN d.DoctorID IS NULL THEN NULL ELSE RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END,
       CASE WHEN ISNULL(h.DiagnosisDesc1, '') <> '' THEN h.DiagnosisDesc1 ELSE h.AdmDiagnosis END
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1
  LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = o.IdNum
 WHERE o.DcrDate >= @Day AND o.DcrDate < @NextDay;
GO
