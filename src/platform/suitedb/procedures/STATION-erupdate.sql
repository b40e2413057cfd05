-- The discharge order of a visit to billing: read, sent.

-- The visit's discharge order (one row per visit in TBNURSEDISCHARGENOTICE), the newest first.
CREATE PROCEDURE Nurse_CheckDcrNotice @IdNum
AS
SELECT RECORDSTATUS AS RecordStatus, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees,
       Remarks, Noticedate
  FROM STATION..TBNURSEDISCHARGENOTICE
 WHERE IDNUM = LTRIM(RTRIM(@IdNum))
 ORDER BY Noticedate DESC;
GO

-- Sends the visit's discharge order: the visit's one row is written afresh with the entries and the status given
-- (a repeated send replaces the earlier entries); its hospital number comes from the visit.
CREATE PROCEDURE Nurse_SendDcrNotice @IdNum, @UserID, @NoticeDate, @OrderedDate, @BillUpTo, @OperationDate,
    @FinalDiagnosis, @Procedures, @MedicalFees, @Remarks, @Status, @PatientName, @PatientType
AS
DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = LTRIM(RTRIM(@IdNum));
INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, HospNum, PatientName, PatientType, RECORDSTATUS, OrderedDate,
    BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, Noticedate, UserID)
VALUES (LTRIM(RTRIM(@IdNum)),
    ISNULL((SELECT TOP 1 HospNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = LTRIM(RTRIM(@IdNum))),
           (SELECT TOP 1 HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = LTRIM(RTRIM(@IdNum)))),
    @PatientName, @PatientType, @Status, @OrderedDate, @BillUpTo, @OperationDate, @Procedures, @FinalDiagnosis,
    @MedicalFees, @Remarks, @NoticeDate, @UserID);
GO
