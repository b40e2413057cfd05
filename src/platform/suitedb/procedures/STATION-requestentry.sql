-- The price of a requested exam.

-- The exam's price for the price class (the patient's room class, "A" to "I") in the department's exam table of the
-- build file: one row with Amount, or no row when the department, the exam or its price for that class is unknown.
CREATE PROCEDURE Nurse_GetExamAmount @RevenueID, @RoomClass, @ExamID
AS
SELECT Amount FROM (
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'H' THEN RateH WHEN 'I' THEN RateI END AS Amount
      FROM BUILD_FILE..tbCoLabExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'LB' AND LabExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoXrayExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'XR' AND XrayExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbcoUltraExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'US' AND UltraExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoPTExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'PT' AND PTExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoCTExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'CT' AND CtExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoRTSExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'PA' AND rtsExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoAudioExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'AU' AND AudioExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoHSExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'HS' AND HSExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoNeuroExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'NE' AND NeuroExamID = LTRIM(RTRIM(@ExamID))
    UNION ALL
    SELECT CASE UPPER(LTRIM(RTRIM(@RoomClass)))
             WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD WHEN 'E' THEN RateE
             WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH WHEN 'I' THEN RateI END
      FROM BUILD_FILE..tbCoNucExam
     WHERE UPPER(LTRIM(RTRIM(@RevenueID))) = 'NU' AND NucExamID = LTRIM(RTRIM(@ExamID))
) prices
 WHERE Amount IS NOT NULL;
GO
