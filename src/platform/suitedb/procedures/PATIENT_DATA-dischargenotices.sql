-- The discharge notices the ER answers and the ER's clearance of a visit for discharge.
--
-- A notice is a discharge order of TBNURSEDISCHARGENOTICE that billing has not finished with: sent ("F") or being
-- processed ("P"). The ER clears a visit with its row of department "ER" in tbNurseDepartmentClearance; a clear date
-- there marks the notice cleared (the same test as the main window's notice count).

-- Every notice: the patient's name (the notice's, else the patient master's), the room of an admission, the visit,
-- the nurse who sent it (the name when the user is on file, else the user ID), the notice time and the ER's clear
-- date (NULL while not cleared). Notices still to clear come first, newest first within each group.
CREATE PROCEDURE spER_LoadDischargeNotice
AS
SELECT ISNULL(n.PatientName, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName))) AS PatientName,
       p.RoomID AS RoomID,
       n.IDNUM AS IdNum,
       CASE WHEN u.EmployeeID IS NULL THEN n.UserID
            ELSE RTRIM(CONCAT(u.LastName, ', ', u.FirstName, ' ', u.MiddleName)) END AS DischargeNurse,
       n.Noticedate AS Noticedate,
       c.ClearDate AS ClearDate
  FROM STATION..TBNURSEDISCHARGENOTICE n
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNUM
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = n.IDNUM
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = ISNULL(p.HospNum, o.HospNum)
  LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = n.UserID
  LEFT JOIN STATION..tbNurseDepartmentClearance c ON c.IDNum = n.IDNUM AND c.DepartmentID = 'ER'
 WHERE n.RECORDSTATUS IN ('F', 'P')
 ORDER BY CASE WHEN c.ClearDate IS NULL THEN 0 ELSE 1 END, n.Noticedate DESC, n.IDNUM;
GO

-- The notice of one visit with the patient, the visit's admission date, room and attending doctor, the order's
-- dates and remarks, and the ER's clearance: UserID is who cleared it, "(ID) name" when the user is on file (NULL
-- while not cleared), with the clear date and remarks.
CREATE PROCEDURE spER_LoadDischargeNoticePatient @IdNum
AS
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       ISNULL(p.HospNum, ISNULL(o.HospNum, n.HospNum)) AS HospNum,
       n.IDNUM AS IdNum,
       ISNULL(p.AdmDate, o.AdmDate) AS AdmDate,
       CASE WHEN d.DoctorID IS NULL THEN NULL
            ELSE RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END AS Doctor,
       p.RoomID AS RoomID,
       n.Noticedate AS Noticedate,
       n.OrderedDate AS OrderedDate,
       CASE WHEN u.EmployeeID IS NULL THEN n.UserID
            ELSE RTRIM(CONCAT(u.LastName, ', ', u.FirstName, ' ', u.MiddleName)) END AS DischargeNurse,
       n.Remarks AS Remarks,
       CASE WHEN c.ClearDate IS NULL THEN NULL
            WHEN k.EmployeeID IS NULL THEN c.ClearedBy
            ELSE RTRIM(CONCAT('(', c.ClearedBy, ') ', k.LastName, ', ', k.FirstName, ' ', k.MiddleName)) END AS UserID,
       c.ClearDate AS ClearDate,
       CASE WHEN c.ClearDate IS NULL THEN NULL ELSE c.Remarks END AS ClearRemarks
  FROM STATION..TBNURSEDISCHARGENOTICE n
  LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNUM
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = n.IDNUM
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = ISNULL(p.HospNum, ISNULL(o.HospNum, n.HospNum))
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = ISNULL(p.AttendingDoctor1, o.Doctor1)
  LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = n.UserID
  LEFT JOIN STATION..tbNurseDepartmentClearance c ON c.IDNum = n.IDNUM AND c.DepartmentID = 'ER'
  LEFT JOIN Password..tbPasswordMaster k ON k.EmployeeID = c.ClearedBy
 WHERE n.IDNUM = LTRIM(RTRIM(@IdNum)) AND n.RECORDSTATUS IN ('F', 'P')
 ORDER BY n.Noticedate DESC;
GO

-- Clears a visit for discharge in the ER: the clearing user, the server's date and time and the remarks. Only a
-- visit with a notice is cleared, and a clearance once given is never overwritten (a second call changes nothing).
CREATE PROCEDURE spER_ClearPatientForDischarge @IdNum, @UserID, @Remarks
AS
UPDATE STATION..tbNurseDepartmentClearance
   SET ClearDate = GETDATE(), ClearedBy = LTRIM(RTRIM(@UserID)), Remarks = @Remarks
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND DepartmentID = 'ER' AND ClearDate IS NULL
   AND EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE n
                WHERE n.IDNUM = LTRIM(RTRIM(@IdNum)) AND n.RECORDSTATUS IN ('F', 'P'));
INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate, ClearedBy, Remarks)
SELECT DISTINCT n.IDNUM, 'ER', GETDATE(), LTRIM(RTRIM(@UserID)), @Remarks
  FROM STATION..TBNURSEDISCHARGENOTICE n
 WHERE n.IDNUM = LTRIM(RTRIM(@IdNum)) AND n.RECORDSTATUS IN ('F', 'P')
   AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseDepartmentClearance c
                    WHERE c.IDNum = n.IDNUM AND c.DepartmentID = 'ER');
GO
