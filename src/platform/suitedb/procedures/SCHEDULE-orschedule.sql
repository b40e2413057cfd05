-- The operating room's schedule as the stations see it: the rooms, the bookings of a day, and the requests for an
-- operation slot a station sends, lists and withdraws.

-- The rooms in use, in the schedule's order.
CREATE PROCEDURE sp_List_ORRooms
AS
SELECT RoomName AS [Room Name]
  FROM SCHEDULE..tbORRoom
 WHERE ISNULL(Status, 'A') = 'A'
 ORDER BY SortOrder, RoomID;
GO

-- The bookings of one day (the day as a date text, "mm/dd/yyyy "), in each room by their start.
CREATE PROCEDURE sp_Get_ORSCHEDULE @Day
AS
SELECT r.RoomName, s.StartTime, s.Length, s.Description, ISNULL(c.CategoryName, '') AS CategoryName
  FROM SCHEDULE..tbORSchedule s
  JOIN SCHEDULE..tbORRoom r ON r.RoomID = s.RoomID
  LEFT JOIN SCHEDULE..tbORCategory c ON c.CategoryID = s.CategoryID
 WHERE DATEDIFF(day, s.ScheduleDate, CONVERT(datetime, LTRIM(RTRIM(@Day)))) = 0
 ORDER BY r.SortOrder, s.StartTime;
GO

-- A station's request for an operation slot. The schedule date and time come as text ("mm/dd/yyyy h:mm:ss AM", or
-- "mm/dd/yyyy 00:00:00" with the time word "On Call AM", "On Call PM" or "Emergency" last); the clearances as
-- "0" (not given), "1" (+) or "2" (-).
CREATE PROCEDURE sp_Save_RequestORSchedule @ScheduleDate, @Description, @ScheduleTime, @IdNum, @UserID,
    @ProcedureCode, @SurgeonCode, @AnesthesiologistCode, @HospNum, @StationCode, @Remarks, @Reserved1, @Reserved2,
    @Reserved3, @CoSurgeon1Code, @CoSurgeon2Code, @Reserved4, @Reserved5, @CoSurgeon3Code, @CONClearance,
    @BOClearance, @BloodClearance, @CPPClearance, @BloodClearanceRemarks, @BOClearanceRemarks, @ProcedureText,
    @TimeWord
AS
INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, ScheduleTime, IdNum, UserID, ProcedureCode,
       SurgeonCode, AnesthesiologistCode, HospNum, StationCode, Remarks, Reserved1, Reserved2, Reserved3,
       CoSurgeon1Code, CoSurgeon2Code, Reserved4, Reserved5, CoSurgeon3Code, CONClearance, BOClearance,
       BloodClearance, CPPClearance, BloodClearanceRemarks, BOClearanceRemarks, ProcedureText, TimeWord, RequestDate,
       Status)
VALUES (CONVERT(datetime, LTRIM(RTRIM(@ScheduleDate))), @Description, CONVERT(datetime, LTRIM(RTRIM(@ScheduleTime))),
       LTRIM(RTRIM(@IdNum)), LTRIM(RTRIM(@UserID)), LTRIM(RTRIM(@ProcedureCode)), LTRIM(RTRIM(@SurgeonCode)),
       LTRIM(RTRIM(@AnesthesiologistCode)), LTRIM(RTRIM(@HospNum)), LTRIM(RTRIM(@StationCode)), @Remarks,
       @Reserved1, @Reserved2, @Reserved3, LTRIM(RTRIM(@CoSurgeon1Code)), LTRIM(RTRIM(@CoSurgeon2Code)), @Reserved4,
       @Reserved5, LTRIM(RTRIM(@CoSurgeon3Code)), @CONClearance, @BOClearance, @BloodClearance, @CPPClearance,
       @BloodClearanceRemarks, @BOClearanceRemarks, @ProcedureText, @TimeWord, GETDATE(), '');
GO

-- The station's requests, the newest first: the patient, the procedure, the surgeon, the anesthesiologist, the
-- schedule date and time, the visit number, the procedure code, the status, the request number (which the revoke
-- takes back) and the time the request was sent.
CREATE PROCEDURE sp_ListORSchedule_Request @StationCode
AS
SELECT RTRIM(CONCAT(RTRIM(ISNULL(m.LastName, '')), ', ', RTRIM(ISNULL(m.FirstName, '')), ' ',
                    RTRIM(ISNULL(m.MiddleName, '')))) AS PatientName,
       CASE WHEN ISNULL(q.ProcedureText, '') <> '' THEN q.ProcedureText ELSE ISNULL(o.OtherRevenue, '') END AS Operation,
       CASE WHEN s.DoctorID IS NULL THEN ISNULL(q.SurgeonCode, '')
            ELSE CONCAT(LTRIM(RTRIM(ISNULL(s.LastName, ''))), ', ', LTRIM(RTRIM(ISNULL(s.FirstName, '')))) END AS Surgeon,
       CASE WHEN a.DoctorID IS NULL THEN ISNULL(q.AnesthesiologistCode, '')
            ELSE CONCAT(LTRIM(RTRIM(ISNULL(a.LastName, ''))), ', ', LTRIM(RTRIM(ISNULL(a.FirstName, '')))) END AS Anesthesiologist,
       CONCAT(CONVERT(varchar(10), q.ScheduleDate, 101), ' ',
              CASE WHEN ISNULL(q.TimeWord, '') <> '' THEN q.TimeWord
                   ELSE LTRIM(RIGHT(CONVERT(varchar(20), q.ScheduleDate, 100), 7)) END) AS ScheduleDateTime,
       q.IdNum, ISNULL(q.ProcedureCode, '') AS Code, ISNULL(q.Status, '') AS Status, q.RequestID,
       q.RequestDate
  FROM SCHEDULE..tbORScheduleRequest q
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = q.HospNum
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue o ON o.OtherSectionID = 'OR' AND o.OtherRevenueID = q.ProcedureCode
  LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = q.SurgeonCode
  LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = q.AnesthesiologistCode
 WHERE q.StationCode = LTRIM(RTRIM(@StationCode))
 ORDER BY q.RequestID DESC;
GO

-- Withdraws a station's request: the visit number, the procedure code, the user who signed in and the request
-- number. A request the operating room has confirmed, one already withdrawn and one that is not there are refused
-- with an error, so that the station never reports a withdrawal that did not happen.
CREATE PROCEDURE sp_Revoke_ORSchedule_Request @IdNum, @Code, @UserID, @RequestID
AS
SET @Current = ISNULL((SELECT ISNULL(Status, '') FROM SCHEDULE..tbORScheduleRequest
                        WHERE RequestID = CONVERT(INT, @RequestID) AND IdNum = LTRIM(RTRIM(@IdNum))
                          AND ISNULL(ProcedureCode, '') = LTRIM(RTRIM(ISNULL(@Code, '')))), 'Missing');
SELECT CONVERT(INT, CASE WHEN @Current IN ('Confirmed', 'Revoked', 'Missing')
                         THEN 'The OR schedule request can no longer be revoked: it is confirmed, revoked or gone.'
                         ELSE '1' END) AS Allowed;
UPDATE SCHEDULE..tbORScheduleRequest
   SET Status = 'Revoked', RevokedBy = LTRIM(RTRIM(@UserID)), RevokedDate = GETDATE()
 WHERE RequestID = CONVERT(INT, @RequestID) AND IdNum = LTRIM(RTRIM(@IdNum));
GO
