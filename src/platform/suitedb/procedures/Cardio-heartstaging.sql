-- The heart station's report staging: the measurements of an ECG ("E") or pulmonary ("R") result, and the rows
-- its ECG and pulmonary reports print from. The station calls them by their bare names.

CREATE PROCEDURE sp_hrtsearchresult @Kind, @RequestNum
AS
SELECT s.rhythm, s.atrial, s.ventric, s.pwave, s.pr_inter, s.qrs, s.st_seg, s.twave, s.qt_inter, s.interpret,
       s.ExamTime, s.ResidentId, s.bp, s.WT, s.Transtime, s.Height, s.result
  FROM Cardio..tbHrtSearchResult s
 WHERE s.Kind = @Kind AND s.RequestNum = @RequestNum;
GO

CREATE PROCEDURE Nurse_addecg_rep @Rhythm, @Atrial, @Ventric, @PWave, @PRInter, @QRS, @STSeg, @TWave, @QTInter,
    @Interpret, @PatientName, @IdNum, @Age, @ResultDate, @ExamTime, @Room, @AttendingDoctor, @Cardiologist,
    @ResidentId, @BP, @WT
AS
INSERT INTO Cardio..tbHrtECGReport (Rhythm, Atrial, Ventric, PWave, PRInter, QRS, STSeg, TWave, QTInter, Interpret,
    PatientName, IdNum, Age, ResultDate, ExamTime, Room, AttendingDoctor, Cardiologist, ResidentId, BP, WT)
VALUES (@Rhythm, @Atrial, @Ventric, @PWave, @PRInter, @QRS, @STSeg, @TWave, @QTInter, @Interpret, @PatientName,
    @IdNum, @Age, @ResultDate, @ExamTime, @Room, @AttendingDoctor, @Cardiologist, @ResidentId, @BP, @WT);
GO

CREATE PROCEDURE Nurse_addpulmo_rep @PatientName, @Age, @HospNum, @Room, @Sex, @AttendingDoctor, @TransTime,
    @Height, @ResultDate, @Result, @Cardiologist, @IdNum
AS
INSERT INTO Cardio..tbHrtPulmoReport (PatientName, Age, HospNum, Room, Sex, AttendingDoctor, TransTime, Height,
    ResultDate, Result, Cardiologist, IdNum)
VALUES (@PatientName, @Age, @HospNum, @Room, @Sex, @AttendingDoctor, @TransTime, @Height, @ResultDate, @Result,
    @Cardiologist, @IdNum);
GO
