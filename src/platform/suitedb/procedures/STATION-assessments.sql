-- The revoke of an ER patient's assessment line (the cash and the clinical departments' assessments).

-- Revokes one assessment line of the visit that the cashier has not processed.
CREATE PROCEDURE sp_Nurse_Revoke_Assessment @IdNum, @AssessLineID, @UserID, @Remarks
AS
UPDATE BILLING..tbCashAssessment
   SET RecordStatus = 'R', RevokeBy = @UserID, RevokeDate = GETDATE(), RevokeRemarks = @Remarks
 WHERE IdNum = @IdNum AND AssessLineID = CONVERT(INT, @AssessLineID) AND ISNULL(RecordStatus, '') = '';
GO
