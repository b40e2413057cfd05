-- The ER record update: the visit's clinical and disposition data, and the request for admission it sends.

-- Writes an ER visit's disposition and clinical record: on the visit its status letter, services, doctors and
-- admission and discharge date-times; on its clinical history the five ICD-10 codes (with their descriptions from the
-- code list), the findings, medications and chief complaints (a visit without its history row gets one); on its ER
-- record the ER classification, the referral texts, the discharge date-time and the user. The discharge date-time may
-- be NULL (a visit sent for admission without one).
CREATE PROCEDURE sp_ER_UpdateOPDHistory @HospNum, @IdNum, @Status, @Service1, @Service2, @Service3, @Service4,
    @Service5, @Doctor1, @Doctor2, @Doctor3, @Doctor4, @Doctor5, @Diagnosis1, @Diagnosis2, @Diagnosis3, @Diagnosis4,
    @Diagnosis5, @Findings, @Medications, @ChiefComplaint, @AdmDate, @DcrDate, @ERClassification, @ReasonofReferral,
    @ReferredTo, @UserID
AS
UPDATE PATIENT_DATA..tbOutPatient
   SET OPDStatus = @Status, Service1 = @Service1, Service2 = @Service2, Service3 = @Service3, Service4 = @Service4,
       Service5 = @Service5, Doctor1 = @Doctor1, Doctor2 = @Doctor2, Doctor3 = @Doctor3, Doctor4 = @Doctor4,
       Doctor5 = @Doctor5, AdmDate = @AdmDate, DcrDate = @DcrDate
 WHERE IdNum = LTRIM(RTRIM(@IdNum)) AND HospNum = LTRIM(RTRIM(@HospNum));
INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum)
SELECT o.IdNum, o.HospNum
  FROM PATIENT_DATA..tbOutPatient o
 WHERE o.IdNum = LTRIM(RTRIM(@IdNum)) AND o.HospNum = LTRIM(RTRIM(@HospNum))
   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tboutpatienthistory h WHERE h.IDNum = o.IdNum);
UPDATE PATIENT_DATA..tboutpatienthistory
   SET Diagnosis1 = @Diagnosis1, Diagnosis2 = @Diagnosis2, Diagnosis3 = @Diagnosis3, Diagnosis4 = @Diagnosis4,
       Diagnosis5 = @Diagnosis5,
       DiagnosisDesc1 = (SELECT Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = @Diagnosis1),
       DiagnosisDesc2 = (SELECT Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = @Diagnosis2),
       DiagnosisDesc3 = (SELECT Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = @Diagnosis3),
       DiagnosisDesc4 = (SELECT Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = @Diagnosis4),
       DiagnosisDesc5 = (SELECT Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = @Diagnosis5),
       Findings = @Findings, Medications = @Medications, ChiefComplaint = @ChiefComplaint
 WHERE IDNum = LTRIM(RTRIM(@IdNum));
UPDATE PATIENT_DATA..tbERMaster
   SET ERClassification = @ERClassification, ReasonofReferral = @ReasonofReferral, ReferredFrom = @ReferredTo,
       Dcrdate = @DcrDate, UserID = @UserID
 WHERE IdNum = LTRIM(RTRIM(@IdNum)) AND HospNum = LTRIM(RTRIM(@HospNum));
GO

-- A pending request for admission of the patient for the admitting department (status empty), dated now, with what
-- the ER sends along: the diet, the findings, the chief complaints and the diet remarks.
CREATE PROCEDURE sp_ER_Save_Admitting_Communication @HospNum, @IdNum, @UserID, @DietID, @DietName, @Findings,
    @ChiefComplaints, @DietRemarks
AS
INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate, Remarks, UserID,
    DietID, DietName, Findings, ChiefComplaints, DietRemarks)
VALUES (LTRIM(RTRIM(@HospNum)), LTRIM(RTRIM(@IdNum)), NULL, GETDATE(), 'For admission', @UserID, @DietID, @DietName,
    @Findings, @ChiefComplaints, @DietRemarks);
GO
