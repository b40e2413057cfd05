-- The histopathology request forms: the control number and the two saves.

-- Draws the next control number of a form's series ("0" cytology, "1" surgical pathology): the series' prefix and
-- six digits. No row for a series the counter does not hold.
CREATE PROCEDURE Lab_RequestForm_GenerateControlNumber @FormType
AS
UPDATE LABORATORY..tbLBRequestFormCounter SET LastNumber = LastNumber + 1 WHERE FormType = @FormType;
SELECT CONCAT(Prefix, RIGHT(CONCAT('000000', LastNumber), 6)) AS CNumber
  FROM LABORATORY..tbLBRequestFormCounter WHERE FormType = @FormType;
GO

CREATE PROCEDURE Lab_RequestForm_Cytology_SaveRequest @IdNum, @HospNum, @ControlNum, @RoomID, @Specimen,
    @ClinicalHistory, @XRayFindings, @ClinicalImpression, @Remarks
AS
INSERT INTO LABORATORY..tbLBCytologyRequest (ControlNum, IdNum, HospNum, RoomID, Specimen, ClinicalHistory,
    XRayFindings, ClinicalImpression, Remarks, RequestDate)
VALUES (@ControlNum, @IdNum, @HospNum, @RoomID, @Specimen, @ClinicalHistory, @XRayFindings, @ClinicalImpression,
    @Remarks, GETDATE());
GO

CREATE PROCEDURE Lab_RequestForm_Surgical_SaveRequest @RequestStatus, @IdNum, @HospNum, @ControlNum, @RoomID,
    @TissueSource, @OperationType, @OperationFindings, @PreviousOperations, @PreviousRadiation, @MenstrualHistory,
    @ClinicalData, @ClinicalDiagnosis, @Questions
AS
INSERT INTO LABORATORY..tbLBSurgicalRequest (ControlNum, RequestStatus, IdNum, HospNum, RoomID, TissueSource,
    OperationType, OperationFindings, PreviousOperations, PreviousRadiation, MenstrualHistory, ClinicalData,
    ClinicalDiagnosis, Questions, RequestDate)
VALUES (@ControlNum, @RequestStatus, @IdNum, @HospNum, @RoomID, @TissueSource, @OperationType, @OperationFindings,
    @PreviousOperations, @PreviousRadiation, @MenstrualHistory, @ClinicalData, @ClinicalDiagnosis, @Questions,
    GETDATE());
GO
