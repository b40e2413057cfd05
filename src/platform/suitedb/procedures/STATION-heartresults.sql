-- The chart's heart-station tab: the visit's results and the exams of a package.

-- One row per result of the visit (a package's exams are listed through their package), oldest first; dates as
-- text "MM/dd/yyyy hh:mm:ss" (none: Null). Form is the report form, Null for a package.
CREATE PROCEDURE Nurse_GetHrt @IdNum
AS
SELECT h.RequestNum AS [Request No.], h.Examination AS [EXAMINATION NAME],
       CASE WHEN h.ExamDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), h.ExamDate, 101), ' ', CONVERT(varchar(8), h.ExamDate, 108)) END AS [TRANS. DATE],
       CASE WHEN h.ResultDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), h.ResultDate, 101), ' ', CONVERT(varchar(8), h.ResultDate, 108)) END AS [RESULT DATE],
       h.ResultForm AS Form, h.AttendingDoctor AS [ATTN. DOCTOR], h.Cardiologist AS CARDIOLOGIST
  FROM Cardio..tbHrtLogBook h
 WHERE h.IdNum = LTRIM(RTRIM(@IdNum)) AND h.PackageRequestNum IS NULL
 ORDER BY h.ExamDate, h.RequestNum;
GO

-- The exams of a package of the visit, in the order they were done: each exam's report form and request number.
CREATE PROCEDURE sp_Nurse_HS_Result_PackageExams @IdNum, @RequestNum
AS
SELECT h.ResultForm AS FormType, h.RequestNum AS RequestNum
  FROM Cardio..tbHrtLogBook h
 WHERE h.IdNum = @IdNum AND h.PackageRequestNum = @RequestNum
 ORDER BY h.ExamDate, h.RequestNum;
GO
