-- Request checks, exam look-ups and the charging look-ups of the station.

-- The pending request of the same item of the visit in the same department, if any.
CREATE PROCEDURE Nurse_CheckExamStatus @IdNum, @ItemID, @RevenueID
AS
SELECT RequestDate AS Requestdate FROM STATION..tbNurseCommunicationFile
 WHERE IDNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID
   AND ISNULL(LTRIM(RTRIM(RecordStatus)), '') = ''
 ORDER BY RequestDate DESC;
GO

-- The item processed (a request) or posted (a bill line) today for the visit in the department, the latest first.
CREATE PROCEDURE Nurse_CheckExam_Posted @IdNum, @ItemID, @RevenueID
AS
SELECT ProcessDate FROM (
    SELECT ProcessDate FROM STATION..tbNurseCommunicationFile
     WHERE IDNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND RecordStatus = 'X'
       AND DATEDIFF(dd, ProcessDate, GETDATE()) = 0
    UNION ALL
    SELECT TransDate AS ProcessDate FROM BILLING..tbBillDailyBill
     WHERE IdNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND DATEDIFF(dd, TransDate, GETDATE()) = 0
    UNION ALL
    SELECT TransDate AS ProcessDate FROM BILLING..tbBillOPDailyOut
     WHERE IdNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND DATEDIFF(dd, TransDate, GETDATE()) = 0
) posted
 ORDER BY ProcessDate DESC;
GO

CREATE PROCEDURE sp_Nurse_GetLabExam_Specimen @LabExamID
AS
SELECT Code, Description FROM BUILD_FILE..tbCoLabExamSpecimen WHERE LabExamID = @LabExamID ORDER BY Code;
GO

CREATE PROCEDURE sp_Nurse_Check_Request @RequestNum
AS
SELECT StationID, RecordStatus, RevokeBy, RevokeDate, ProcessBy, ProcessDate FROM STATION..tbNurseCommunicationFile
 WHERE RequestNum = @RequestNum;
GO

CREATE PROCEDURE sp_Nurse_Get_PatientType @IdNum, @PatientKind
AS
SELECT isSpecial FROM STATION..tbNursePatientType WHERE IdNum = @IdNum AND PatientKind = @PatientKind;
GO

-- The member exams of a laboratory profile; no row for an exam that is no profile.
CREATE PROCEDURE sp_Nurse_Get_ProfileList @ExamID
AS
SELECT p.ExamID AS ExamID, e.LabExam AS ExamName, p.ProfileID AS ProfileID, f.LabExam AS ProfileName
  FROM BUILD_FILE..tbCoLabProfile p
  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = p.ExamID
  LEFT JOIN BUILD_FILE..tbCoLabExam f ON f.LabExamID = p.ProfileID
 WHERE p.ProfileID = @ExamID
 ORDER BY p.SortOrder, p.ExamID;
GO

CREATE PROCEDURE sp_Get_ARCodes @RevenueID, @CodeFamily, @TypeCode
AS
SELECT ARCode FROM STATION..tbNurseARCode WHERE RevenueID = @RevenueID AND CodeFamily = @CodeFamily AND TypeCode = @TypeCode;
GO

CREATE PROCEDURE sp_Nurse_Get_RoomClassification @RoomID
AS
SELECT RoomClassID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID;
GO

CREATE PROCEDURE sp_Nurse_Get_Doctors_Rate @DoctorID, @RateClass
AS
SELECT Amount FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = @DoctorID AND RateClass = @RateClass;
GO

CREATE PROCEDURE Nurse_GetHMORateByClass @RevenueID, @ItemID, @RateClass
AS
SELECT HMORate FROM STATION..tbNurseHMORate WHERE RevenueID = @RevenueID AND ItemID = @ItemID AND RateClass = @RateClass;
GO

-- A row when the patient (hospital or visit number) is under the PD First Z-package.
CREATE PROCEDURE CheckZFirstPackagePx @Patient
AS
SELECT LastPDTransaction FROM capd..tbcapdZFirstPackage WHERE HospNum = @Patient OR IdNum = @Patient;
GO
