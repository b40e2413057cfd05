-- Users of a station whose code or last name begins with the typed text (all of them for an empty text; wildcards
-- in the text are taken as they are).
CREATE PROCEDURE spNurse_SearchNurseUsers @StationCode, @EmployeeID
AS
SELECT m.EmployeeID AS [Employee Code],
       RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS [Employee Name],
       ISNULL(p.Position, '') AS [Position]
FROM Password..tbPasswordMaster m
LEFT JOIN STATION..tbNurseUserPositions p ON p.EmployeeID = m.EmployeeID
WHERE ISNULL(m.Status, 'A') = 'A'
  AND (m.Station = LTRIM(RTRIM(@StationCode)) OR m.Station = 'ALL')
  AND (m.EmployeeID LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(LTRIM(RTRIM(ISNULL(@EmployeeID, ''))), '!', '!!'),
                                                         '%', '!%'), '_', '!_'), '[', '!['), '%') ESCAPE '!'
       OR m.LastName LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(LTRIM(RTRIM(ISNULL(@EmployeeID, ''))), '!', '!!'),
                                                       '%', '!%'), '_', '!_'), '[', '!['), '%') ESCAPE '!')
ORDER BY m.EmployeeID;
GO

-- Stores an employee's rights text, with the user who changed it and when.
CREATE PROCEDURE spNurse_SaveUserRights @EmployeeID, @EmployeeRights, @UserID
AS
UPDATE STATION..tbNurseUserRights
   SET EmployeeRights = @EmployeeRights, UpdatedBy = @UserID, UpdatedDate = GETDATE()
 WHERE EmployeeID = @EmployeeID;
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate)
SELECT @EmployeeID, @EmployeeRights, @UserID, GETDATE()
 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID = @EmployeeID);
GO

-- The station-log rows of one transaction type (tbStationLogTypes), of one day or of every day (empty date). The
-- patient is named from the visit, or from the record a revoked registration leaves.
CREATE PROCEDURE GetLogsByTransaction @TransType, @TransDate
AS
SELECT CASE WHEN pm.HospNum IS NULL THEN ''
            ELSE RTRIM(CONCAT(pm.LastName, ', ', pm.FirstName, ' ', pm.MiddleName)) END AS [Patient Name],
       l.Idnum AS [Adm. #],
       l.Remarks AS [Details],
       CASE WHEN u.EmployeeID IS NULL THEN ISNULL(l.UserID, '')
            ELSE RTRIM(CONCAT(u.LastName, ', ', u.FirstName, ' ', u.MiddleName)) END AS [Employee],
       CONCAT(CONVERT(varchar(10), l.Transdate, 101), ' ', CONVERT(varchar(8), l.Transdate, 108)) AS [Transaction Date],
       l.Hostname AS [Hostname]
FROM STATION..tbStationLogs l
LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = l.Idnum
LEFT JOIN PATIENT_DATA..tbERRevokedRegistration rv ON rv.IDNum = l.Idnum
LEFT JOIN PATIENT_DATA..tbMaster pm ON pm.HospNum = ISNULL(o.HospNum, rv.HospNum)
LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = l.UserID
WHERE EXISTS (SELECT 1 FROM STATION..tbStationLogTypes t
               WHERE t.TransType = @TransType AND l.Remarks LIKE t.RemarksPattern)
  AND CASE WHEN ISNULL(@TransDate, '') = '' THEN 1
           WHEN DATEDIFF(day, l.Transdate, @TransDate) = 0 THEN 1
           ELSE 0 END = 1
ORDER BY l.Transdate, l.LogID;
GO

-- Everything one user did at the station, of one day or of every day (empty date).
CREATE PROCEDURE GetLogsByUser @EmployeeID, @TransDate
AS
SELECT CASE WHEN pm.HospNum IS NULL THEN ''
            ELSE RTRIM(CONCAT(pm.LastName, ', ', pm.FirstName, ' ', pm.MiddleName)) END AS [Patient Name],
       l.Idnum AS [Adm. #],
       l.Remarks AS [Details],
       CONCAT(CONVERT(varchar(10), l.Transdate, 101), ' ', CONVERT(varchar(8), l.Transdate, 108)) AS [Transaction Date],
       l.Hostname AS [Hostname]
FROM STATION..tbStationLogs l
LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = l.Idnum
LEFT JOIN PATIENT_DATA..tbERRevokedRegistration rv ON rv.IDNum = l.Idnum
LEFT JOIN PATIENT_DATA..tbMaster pm ON pm.HospNum = ISNULL(o.HospNum, rv.HospNum)
WHERE l.UserID = LTRIM(RTRIM(@EmployeeID))
  AND CASE WHEN ISNULL(@TransDate, '') = '' THEN 1
           WHEN DATEDIFF(day, l.Transdate, @TransDate) = 0 THEN 1
           ELSE 0 END = 1
ORDER BY l.Transdate, l.LogID;
GO

-- Pairs a doctor with a resident; saving a pair again refreshes its names, user and date.
CREATE PROCEDURE spERSave @DoctorID, @DoctorName, @ResidentID, @ResidentName, @UserID
AS
UPDATE STATION..tbERBuildFile
   SET DoctorName = @DoctorName, ResidentName = @ResidentName, UserID = @UserID, TransDate = GETDATE()
 WHERE DoctorID = @DoctorID AND ResidentID = @ResidentID;
INSERT INTO STATION..tbERBuildFile (DoctorID, DoctorName, ResidentID, ResidentName, UserID, TransDate)
SELECT @DoctorID, @DoctorName, @ResidentID, @ResidentName, @UserID, GETDATE()
 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbERBuildFile WHERE DoctorID = @DoctorID AND ResidentID = @ResidentID);
GO
