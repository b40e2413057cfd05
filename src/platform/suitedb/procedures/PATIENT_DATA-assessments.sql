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
-- over for more than a day); the other assessments' lines stay. A revoked line is not printed. Each line is described
-- from its catalogue: stock items from the inventory, doctors, heart-station and other exams and services from the
-- build file (the item code when none is found).
CREATE PROCEDURE sp_ER_PrintAssessment @AssessNum
AS
DELETE FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = @AssessNum OR PrintDate < DATEADD(day, -1, GETDATE());
INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, Amount, Remarks, PrintDate)
SELECT a.AssessNum, a.RevenueID, a.ItemID,
       ISNULL(CASE
           WHEN a.RevenueID = 'MD' THEN (SELECT TOP 1 CONCAT(RTRIM(d.LastName), ', ', RTRIM(d.FirstName))
                                           FROM BUILD_FILE..tbCoDoctor d WHERE d.DoctorID = a.ItemID)
           WHEN a.RevenueID = 'HS' THEN (SELECT TOP 1 x.HSExam FROM BUILD_FILE..tbCoHSExam x WHERE x.HSExamID = a.ItemID)
           WHEN a.RevenueID = 'LB' THEN (SELECT TOP 1 x.LabExam FROM BUILD_FILE..tbCoLabExam x WHERE x.LabExamID = a.ItemID)
           WHEN a.RevenueID = 'XR' THEN (SELECT TOP 1 x.XrayExam FROM BUILD_FILE..tbCoXrayExam x WHERE x.XrayExamID = a.ItemID)
           WHEN a.RevenueID = 'US' THEN (SELECT TOP 1 x.UltraExam FROM BUILD_FILE..tbcoUltraExam x WHERE x.UltraExamID = a.ItemID)
           WHEN a.RevenueID = 'CT' THEN (SELECT TOP 1 x.CTExam FROM BUILD_FILE..tbCoCTExam x WHERE x.CtExamID = a.ItemID)
           WHEN a.RevenueID = 'PT' THEN (SELECT TOP 1 x.PTExam FROM BUILD_FILE..tbCoPTExam x WHERE x.PTExamID = a.ItemID)
           WHEN EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r
                         WHERE r.RevenueID = a.RevenueID AND LTRIM(RTRIM(ISNULL(r.LocationID, ''))) <> '')
             THEN (SELECT TOP 1 m.DrugName FROM INVENTORY..tbInvMaster m WHERE m.ItemID = a.ItemID)
           ELSE (SELECT TOP 1 o.OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue o
                  WHERE o.OtherSectionID = a.RevenueID AND o.OtherRevenueID = a.ItemID)
       END, a.ItemID),
       a.Quantity, a.Amount, a.LabRemarks, GETDATE()
  FROM BILLING..tbCashAssessment a
 WHERE a.AssessNum = @AssessNum AND ISNULL(a.RecordStatus, '') <> 'R'
 ORDER BY a.AssessLineID;
GO

-- The assessment lines of a visit ("CASH": the walk-ins), oldest first, in the cash assessment's status list's order:
-- line key, department, item, quantity, description (from the item's catalogue), assessment number, amount, the user
-- who saved it (name, or ID when the user is unknown), date and time, requesting doctor, status ("Given" once the
-- cashier has processed it, "REVOKED", blank while it waits: the walk-in window compares both exactly, the cash window
-- without regard to case).
CREATE PROCEDURE sp_ER_AssessmentStatus @IdNum
AS
SELECT a.AssessLineID, a.RevenueID, a.ItemID, a.Quantity,
       ISNULL(CASE
           WHEN a.RevenueID = 'MD' THEN (SELECT TOP 1 CONCAT(RTRIM(d.LastName), ', ', RTRIM(d.FirstName))
                                           FROM BUILD_FILE..tbCoDoctor d WHERE d.DoctorID = a.ItemID)
           WHEN a.RevenueID = 'HS' THEN (SELECT TOP 1 x.HSExam FROM BUILD_FILE..tbCoHSExam x WHERE x.HSExamID = a.ItemID)
           WHEN a.RevenueID = 'LB' THEN (SELECT TOP 1 x.LabExam FROM BUILD_FILE..tbCoLabExam x WHERE x.LabExamID = a.ItemID)
           WHEN a.RevenueID = 'XR' THEN (SELECT TOP 1 x.XrayExam FROM BUILD_FILE..tbCoXrayExam x WHERE x.XrayExamID = a.ItemID)
           WHEN a.RevenueID = 'US' THEN (SELECT TOP 1 x.UltraExam FROM BUILD_FILE..tbcoUltraExam x WHERE x.UltraExamID = a.ItemID)
           WHEN a.RevenueID = 'CT' THEN (SELECT TOP 1 x.CTExam FROM BUILD_FILE..tbCoCTExam x WHERE x.CtExamID = a.ItemID)
           WHEN a.RevenueID = 'PT' THEN (SELECT TOP 1 x.PTExam FROM BUILD_FILE..tbCoPTExam x WHERE x.PTExamID = a.ItemID)
           WHEN EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r
                         WHERE r.RevenueID = a.RevenueID AND LTRIM(RTRIM(ISNULL(r.LocationID, ''))) <> '')
             THEN (SELECT TOP 1 m.DrugName FROM INVENTORY..tbInvMaster m WHERE m.ItemID = a.ItemID)
           ELSE (SELECT TOP 1 o.OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue o
                  WHERE o.OtherSectionID = a.RevenueID AND o.OtherRevenueID = a.ItemID)
       END, a.ItemID) AS Description,
       a.AssessNum, a.Amount,
       ISNULL((SELECT TOP 1 CONCAT(RTRIM(u.LastName), ', ', RTRIM(u.FirstName)) FROM Password..tbPasswordMaster u
                WHERE u.EmployeeID = a.UserID), a.UserID) AS UserName,
       a.TransDate, a.RequestDocName,
       CASE WHEN a.RecordStatus = 'P' THEN 'Given' WHEN a.RecordStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status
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
