-- The result lists of the departments that write into the station's database (the chart's rehabilitation, nuclear,
-- pulmonary and neurology tabs). Each takes the visit number as the chart shows it and lists the visit's results,
-- oldest first; dates come as text "MM/dd/yyyy hh:mm:ss" (none: Null).

-- Rehabilitation medicine: the reference and request numbers, the exam, the result date and the three texts.
CREATE PROCEDURE Nurse_GetPT @IdNum
AS
SELECT r.RefNum AS [REF. NO], r.RequestNum AS [REQ. NO], r.ExamName AS [EXAM. NAME],
       CASE WHEN r.ResultDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.ResultDate, 101), ' ', CONVERT(varchar(8), r.ResultDate, 108)) END AS [RESULT DATE],
       r.Result AS result, r.InitialEvaluation AS INITIALEVALUATION, r.Endorsement AS Endorsement
  FROM STATION..tbPTResult r
 WHERE r.IDNum = LTRIM(RTRIM(@IdNum))
 ORDER BY r.ResultDate, r.PTResultID;
GO

-- Nuclear medicine: the transaction, the exam, when done and read, the reading doctor and the interpretation.
CREATE PROCEDURE Nurse_GetNuclear @IdNum
AS
SELECT r.TransNum AS [TRANS. NO.], r.ExamName AS [EXAM. NAME],
       CASE WHEN r.TransDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.TransDate, 101), ' ', CONVERT(varchar(8), r.TransDate, 108)) END AS [TRANS. DATE],
       CASE WHEN r.ResultDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.ResultDate, 101), ' ', CONVERT(varchar(8), r.ResultDate, 108)) END AS [RESULT DATE],
       r.DrLastName AS [DR. LASTNAME], r.DrFirstName AS [DR. FIRSTNAME], r.DrMiddleName AS [Dr. MiddleName],
       r.Interpretation AS Interpretation
  FROM STATION..tbNuclearResult r
 WHERE r.IDNum = LTRIM(RTRIM(@IdNum))
 ORDER BY r.TransDate, r.NuclearResultID;
GO

-- The pulmonary laboratory: as the nuclear list, with the form type of the result's report.
CREATE PROCEDURE Nurse_GetPulmo @IdNum
AS
SELECT r.TransNum AS [TRANS. NO.], r.ExamName AS [EXAM. NAME],
       CASE WHEN r.TransDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.TransDate, 101), ' ', CONVERT(varchar(8), r.TransDate, 108)) END AS [TRANS. DATE],
       CASE WHEN r.ResultDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.ResultDate, 101), ' ', CONVERT(varchar(8), r.ResultDate, 108)) END AS [RESULT DATE],
       r.DrLastName AS [DR. LASTNAME], r.DrFirstName AS [DR. FIRSTNAME], r.DrMiddleName AS [Dr. MiddleName],
       r.Interpretation AS Interpretation, r.FormType AS FormType
  FROM STATION..tbPulmoResult r
 WHERE r.IDNum = LTRIM(RTRIM(@IdNum))
 ORDER BY r.TransDate, r.PulmoResultID;
GO

-- Neurology: the exam's code and name, when requested, the charge slip, the request, the section and the file
-- number of the result.
CREATE PROCEDURE Nurse_GetNeuro @IdNum
AS
SELECT r.ExamCode AS Code, r.ExamName AS Description,
       CASE WHEN r.RequestDate IS NULL THEN NULL
            ELSE CONCAT(CONVERT(varchar(10), r.RequestDate, 101), ' ', CONVERT(varchar(8), r.RequestDate, 108)) END
           AS [Request Date/Time],
       r.ChargeSlip AS [Charge Slip], r.RequestNum AS [Request No.], r.Section AS Section,
       r.FileNum AS [File Number]
  FROM STATION..tbNeuroResult r
 WHERE r.IdNum = LTRIM(RTRIM(@IdNum))
 ORDER BY r.RequestDate, r.NeuroResultID;
GO
