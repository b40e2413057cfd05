-- One notification to the hemodialysis unit, pending until the unit or the sending station acts on it. It belongs
-- to the station of the user who sent it (the ward sent when the user has no station).
CREATE PROCEDURE sp_Save_Hemodialysis_Request @HospNum, @IdNum, @Transdate, @WardID, @RoomID, @PatientClass,
    @HemoDate, @Duration, @AccessType, @DialyzerID, @ConsultantID, @ResidentID, @Diagnosis, @Dialyzate, @Heparin,
    @Others, @ProtamineSulfate, @TransactionType, @PatientType, @TreatmentType, @PriorityLevel, @BFR, @DFR, @UserID
AS
INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, idnum, Transdate, WardID, RoomID, PatientClass, HemoDate,
    Duration, AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialyzate, Heparin, Others,
    ProtamineSulfate, TransactionType, PatientType, TreatmentType, PriorityLevel, BFR, DFR, UserID, StationID,
    recordstatus)
VALUES (LTRIM(RTRIM(@HospNum)), LTRIM(RTRIM(@IdNum)), @Transdate, @WardID, @RoomID, @PatientClass, @HemoDate,
    @Duration, @AccessType, LTRIM(RTRIM(@DialyzerID)), LTRIM(RTRIM(@ConsultantID)), LTRIM(RTRIM(@ResidentID)),
    @Diagnosis, @Dialyzate, @Heparin, @Others, @ProtamineSulfate, @TransactionType, @PatientType, @TreatmentType,
    @PriorityLevel, @BFR, @DFR, @UserID,
    ISNULL((SELECT TOP 1 u.Station FROM Password..tbPasswordMaster u WHERE u.EmployeeID = LTRIM(RTRIM(@UserID))),
           LTRIM(RTRIM(@WardID))),
    NULL);
GO

-- The notifications a station sent, the newest first; the second column is the notification's number, which the
-- revoke takes.
CREATE PROCEDURE sp_Get_Hemodialysis_Request @StationID
AS
SELECT h.HospNum AS [Hospital No.], h.NotificationID AS [Request No.],
       RTRIM(CONCAT(ISNULL(m.LastName, ''), ', ', ISNULL(m.FirstName, ''), ' ', ISNULL(m.MiddleName, ''))) AS [Patient Name],
       h.Transdate AS [Date Sent], h.HemoDate AS [Hemodialysis Date], h.Duration AS [Hours],
       CASE h.PriorityLevel WHEN '0' THEN 'A' WHEN '1' THEN 'B' WHEN '2' THEN 'C' ELSE '' END AS [Priority],
       h.AccessType AS [Access], ISNULL(d.Description, h.DialyzerID) AS [Dialyzer],
       CASE WHEN ISNULL(h.recordstatus, '') = '' THEN 'PENDING' WHEN h.recordstatus = 'R' THEN 'REVOKED'
            ELSE 'DONE' END AS [Status]
  FROM HEMODIALYSIS..tbHemo_Communication h
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.HospNum
  LEFT JOIN HEMODIALYSIS..tbHemoDialyzer d ON d.DialyzerID = h.DialyzerID
 WHERE h.StationID = LTRIM(RTRIM(@StationID))
 ORDER BY h.Transdate DESC, h.NotificationID DESC;
GO
