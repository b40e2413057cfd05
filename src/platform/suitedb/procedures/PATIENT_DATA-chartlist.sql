-- The census of a station and day for the census-by-station report (tbCensusByStation).

-- Prepares the census of the station (@StationCode) on the day @ReportDate (its time of day is not used): the ER
-- visits that were in the station at some time that day, each with its group (1 came in that day and still in at
-- its end, 2 came in before and still in, 3 left that day), the patient, the ER number, the attending doctor and
-- the chief complaint. The rows belong to the calling connection: its earlier rows go, other connections' stay.
CREATE PROCEDURE sp_Adm_CensusByStation @ReportDate, @StationCode
AS
SET @Day = CONVERT(DATETIME, @ReportDate);
SET @NextDay = DATEADD(day, 1, CONVERT(DATETIME, @ReportDate));
DELETE FROM PATIENT_DATA..tbCensusByStation WHERE SessionID = @@SPID;
INSERT INTO PATIENT_DATA..tbCensusByStation (SessionID, StationID, ReportDate, CensusGroup, CensusStatus, IdNum,
    HospNum, ERNum, PatientName, Sex, AdmDate, DcrDate, Doctor, Complaint)
SELECT @@SPID, LTRIM(RTRIM(@StationCode)), @Day,
       CASE WHEN o.DcrDate < @NextDay THEN 3 ELSE 1 END,
       CASE WHEN o.DcrDate < @NextDay THEN 'DISCHARGED' ELSE 'NEW PATIENTS' END,
       o.IdNum, o.HospNum, e.ERNum, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)), m.Sex,
       o.AdmDate, o.DcrDate,
       CASE WHEN d.DoctorID IS NULL THEN NULL ELSE RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END,
       h.ChiefComplaint
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1
  LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = o.IdNum
 WHERE o.AdmDate >= @Day AND o.AdmDate < @NextDay;
INSERT INTO PATIENT_DATA..tbCensusByStation (SessionID, StationID, ReportDate, CensusGroup, CensusStatus, IdNum,
    HospNum, ERNum, PatientName, Sex, AdmDate, DcrDate, Doctor, Complaint)
SELECT @@SPID, LTRIM(RTRIM(@StationCode)), @Day,
       CASE WHEN o.DcrDate < @NextDay THEN 3 ELSE 2 END,
       CASE WHEN o.DcrDate < @NextDay THEN 'DISCHARGED' ELSE 'CARRIED OVER' END,
       o.IdNum, o.HospNum, e.ERNum, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)), m.Sex,
       o.AdmDate, o.DcrDate,
       CASE WHEN d.DoctorID IS NULL THEN NULL ELSE RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END,
       h.ChiefComplaint
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1
  LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = o.IdNum
 WHERE o.DcrDate >= @Day AND o.AdmDate < @Day;
INSERT INTO PATIENT_DATA..tbCensusByStation (SessionID, StationID, ReportDate, CensusGroup, CensusStatus, IdNum,
    HospNum, ERNum, PatientName, Sex, AdmDate, DcrDate, Doctor, Complaint)
SELECT @@SPID, LTRIM(RTRIM(@StationCode)), @Day, 2, 'CARRIED OVER',
       o.IdNum, o.HospNum, e.ERNum, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)), m.Sex,
       o.AdmDate, o.DcrDate,
       CASE WHEN d.DoctorID IS NULL THEN NULL ELSE RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END,
       h.ChiefComplaint
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1
  LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = o.IdNum
 WHERE o.DcrDate IS NULL AND o.AdmDate < @Day;
GO
