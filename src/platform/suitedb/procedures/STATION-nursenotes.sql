-- The nurses' notes of a visit.

-- Stores a new note of the visit: the date and time the nurse gave it, its text, the shift, the author (the user who
-- signed in for the save) and the station. TransNum is drawn by the insert itself, inside the caller's write.
CREATE PROCEDURE Nurse_SaveNursingNotes @IdNum, @TransDate, @Notes, @DayShift, @UserID, @StationID
AS
INSERT INTO STATION..tbNurseNotes (IdNum, Transdate, Dayshift, Notes, UserID, StationID, EntryDate)
VALUES (LTRIM(RTRIM(@IdNum)), CONVERT(datetime, @TransDate), @DayShift, @Notes, LTRIM(RTRIM(@UserID)),
        LTRIM(RTRIM(@StationID)), GETDATE());
GO

-- Rewrites the shift, date and time and text of one stored note, found by its TransNum.
CREATE PROCEDURE sp_Nurse_Update_NurseNotes_New @DayShift, @TransDate, @Notes, @TransNum
AS
UPDATE STATION..tbNurseNotes
   SET Dayshift = @DayShift, Transdate = CONVERT(datetime, @TransDate), Notes = @Notes
 WHERE TransNum = @TransNum;
GO

-- The notes of a visit, newest first: the date and time, the shift, the author's name (the user ID when the user is
-- not on file), the author's user ID and the note's TransNum.
CREATE PROCEDURE Nurse_GetNotes @IdNum
AS
SELECT CONCAT(CONVERT(varchar(10), n.Transdate, 101), ' ', CONVERT(varchar(8), n.Transdate, 108)) AS [Date / Time],
       n.Dayshift AS [Day Shift],
       CASE WHEN u.EmployeeID IS NULL THEN ISNULL(n.UserID, '')
            ELSE RTRIM(CONCAT(u.LastName, ', ', u.FirstName, ' ', u.MiddleName)) END AS [Entered By],
       n.UserID AS [User ID],
       n.TransNum AS TransNum
FROM STATION..tbNurseNotes n
LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = n.UserID
WHERE n.IdNum = LTRIM(RTRIM(@IdNum))
ORDER BY n.Transdate DESC, n.TransNum DESC;
GO
