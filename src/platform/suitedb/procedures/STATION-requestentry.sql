-- The price of a requested exam.

-- The exam's price for the price class in the department's exam table of the build file: one row with Amount, or
-- no row when the department, the exam or its price for that class is unknown. The class is a rate letter ("A" to
-- "I") or a room class, which prices at the rate letter its room class names (tbCoRoomClass.ExamRate).
CREATE PROCEDURE Nurse_GetExamAmount @RevenueID, @RoomClass, @ExamID
AS
SELECT Amount FROM (
SELECT CASE k.Rate WHEN 'A' THEN x.RateA WHEN 'B' THEN x.RateB WHEN 'C' THEN x.RateC WHEN 'D' THEN x.RateD
                   WHEN 'E' THEN x.RateE WHEN 'F' THEN x.RateF WHEN 'G' THEN x.RateG WHEN 'H' THEN x.RateH
                   WHEN 'I' THEN x.RateI END AS Amount
  FROM (SELECT UPPER(ISNULL(MAX(LTRIM(RTRIM(ExamRate))), LTRIM(RTRIM(@RoomClass)))) AS Rate
          FROM BUILD_FILE..tbCoRoomClass WHERE RoomClassID = LTRIM(RTRIM(@RoomClass))) k,
       (
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoLabExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'LB' AND LabExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoXrayExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'XR' AND XrayExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbcoUltraExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'US' AND UltraExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoPTExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'PT' AND PTExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoCTExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'CT' AND CtExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoRTSExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'PA' AND rtsExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoAudioExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'AU' AND AudioExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoHSExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'HS' AND HSExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoNeuroExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'NE' AND NeuroExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI FROM BUILD_FILE..tbCoNucExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'NU' AND NucExamID = LTRIM(RTRIM(@ExamID))
       ) x
) prices
 WHERE Amount IS NOT NULL;
GO
