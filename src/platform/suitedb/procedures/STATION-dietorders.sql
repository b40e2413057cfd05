-- Posts a diet order for an admission and makes it the admission's current diet (PATIENT_DATA..tbPatient2, whose
-- row is made when the admission has none yet). The visit and hospital numbers are trimmed; the order's date comes
-- from the station, the nurse who signed for it by name.
CREATE PROCEDURE Nurse_AppendDiet @IdNum, @HospNum, @DietID, @DietDate, @Remarks, @UserName, @ExtraMeal
AS
INSERT INTO STATION..tbNurseDietOrder (IdNum, HospNum, DietID, DietDate, Remarks, OrderedBy, ExtraMeal, TransDate)
VALUES (LTRIM(RTRIM(@IdNum)), LTRIM(RTRIM(@HospNum)), LTRIM(RTRIM(@DietID)), @DietDate, @Remarks, @UserName,
        @ExtraMeal, GETDATE());
UPDATE PATIENT_DATA..tbPatient2 SET DietID = LTRIM(RTRIM(@DietID)), DietRemarks = @Remarks
 WHERE IDNum = LTRIM(RTRIM(@IdNum));
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, DietRemarks)
SELECT LTRIM(RTRIM(@IdNum)), LTRIM(RTRIM(@DietID)), @Remarks
 WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = LTRIM(RTRIM(@IdNum)));
GO
