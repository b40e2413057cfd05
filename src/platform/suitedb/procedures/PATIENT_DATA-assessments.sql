-- The assessments: one line per assessed item in BILLING..tbCashAssessment, the slip's print buffer, the status
-- list and the walk-in revoke.

-- One assessed item. The cash and walk-in assessments send 12 values, the clinical departments' assessment 14 (its
-- laboratory remarks and specimen). The line gets the next line key.
CREATE PROCEDURE sp_ER_AssessmentEntry @HospNum, @IdNum, @PatientName, @TransDate, @ItemID, @Quantity, @AssessNum,
    @Amount, @UserID, @RevenueID, @DoctorCode, @DoctorName, @LabRemarks = NULL, @LabSpecimen = NULL
AS
INSERT INTO BILLING..tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, TransDate, RevenueID,
    ItemID, Quantity, Amount, RequestDocCode, RequestDocName, StationID, UserID, LabRemarks, LabSpecimen)
SELECT ISNULL(MAX(AssessLineID), 0) + 1, @AssessNum, @IdNum, @HospNum, @PatientName, CONVERT(DATETIME, @TransDate),
       @RevenueID, @ItemID, CONVERT(FLOAT, @Quantity), CONVERT(FLOAT, @Amount), @DoctorCode, @DoctorName, 'ER', @UserID,
       @LabRemarks, @LabSpecimen
  FROM BILLING..tbCashAssessment;
GO

-- Fills the print buffer with the lines of one assessment, replacing that assessment's earlier lines (and lines left
-- over for more than a day); the other assessments' lines stay.
CREATE PROCEDURE sp_ER_PrintAssessment @AssessNum
AS
DELETE FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = @AssessNum OR PrintDate < DATEADD(day, -1, GETDATE());
INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, Amount, Remarks, PrintDate)
SELECT a.AssessNum, a.RevenueID, a.ItemID, a.ItemID, a.Quantity, a.Amount, a.LabRemarks, GETDATE()
  FROM BILLING..tbCashAssessment a
 WHERE a.AssessNum = @AssessNum
 ORDER BY a.AssessLineID;
GO

-- The assessment lines of a visit ("CASH": the walk-ins), oldest first: line key, department, item, quantity,
-- description, assessment number, amount, user, date and time, requesting doctor, status ("GIVEN" once the
-- cashier has processed it, "REVOKED", blank while it waits).
CREATE PROCEDURE sp_ER_AssessmentStatus @IdNum
AS
SELECT a.AssessLineID, a.RevenueID, a.ItemID, a.Quantity, a.ItemID AS Description, a.AssessNum, a.Amount, a.UserID,
       a.TransDate, a.RequestDocName,
       CASE WHEN a.RecordStatus = 'P' THEN 'GIVEN' WHEN a.RecordStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status
  FROM BILLING..tbCashAssessment a
 WHERE a.IdNum = @IdNum
 ORDER BY a.TransDate, a.AssessNum, a.AssessLineID;
GO

-- Revokes one walk-in assessment line that the cashier has not processed, and answers how many lines it revoked
-- (0 when the line was processed or revoked in the meantime).
CREATE PROCEDURE sp_ER_Revoke_Assessment @IdNum, @AssessLineID, @UserID, @Remarks
AS
SELECT @Open = COUNT(*) FROM BILLING..tbCashAssessment
 WHERE IdNum = @IdNum AND AssessLineID = CONVERT(INT, @AssessLineID) AND ISNULL(RecordStatus, '') = '';
UPDATE BILLING..tbCashAssessment
   SET RecordStatus = 'R', RevokeBy = @UserID, RevokeDate = GETDATE(), RevokeRemarks = @Remarks
 WHERE IdNum = @IdNum AND AssessLineID = CONVERT(INT, @AssessLineID) AND ISNULL(RecordStatus, '') = '';
SELECT @Open AS Revoked;
GO
