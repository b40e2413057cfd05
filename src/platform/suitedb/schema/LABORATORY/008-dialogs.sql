-- The histopathology section's request forms: cytology examinations and surgical pathology consultations, each
-- under a control number of its own form's series.

-- The control-number series: FormType "0" cytology, "1" surgical pathology. A number is drawn inside the save that
-- uses it, so two stations never get the same one.
CREATE TABLE tbLBRequestFormCounter (
    FormType VARCHAR(1) NOT NULL PRIMARY KEY,
    Prefix VARCHAR(4) NOT NULL,
    LastNumber INTEGER NOT NULL DEFAULT 0
);
INSERT INTO tbLBRequestFormCounter (FormType, Prefix, LastNumber) VALUES ('0', 'CY', 0);
INSERT INTO tbLBRequestFormCounter (FormType, Prefix, LastNumber) VALUES ('1', 'SP', 0);

-- A cytology examination request.
CREATE TABLE tbLBCytologyRequest (
    ControlNum VARCHAR(20) NOT NULL PRIMARY KEY,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    RoomID VARCHAR(20),
    Specimen VARCHAR(500),
    ClinicalHistory VARCHAR(2000),
    XRayFindings VARCHAR(2000),
    ClinicalImpression VARCHAR(2000),
    Remarks VARCHAR(2000),
    RequestDate DATETIME
);
CREATE INDEX ix_tbLBCytologyRequest_IdNum ON tbLBCytologyRequest (IdNum);

-- A surgical pathology consultation request. RequestStatus "0": as the station sent it.
CREATE TABLE tbLBSurgicalRequest (
    ControlNum VARCHAR(20) NOT NULL PRIMARY KEY,
    RequestStatus VARCHAR(1),
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    RoomID VARCHAR(20),
    TissueSource VARCHAR(500),
    OperationType VARCHAR(500),
    OperationFindings VARCHAR(2000),
    PreviousOperations VARCHAR(2000),
    PreviousRadiation VARCHAR(2000),
    MenstrualHistory VARCHAR(2000),
    ClinicalData VARCHAR(2000),
    ClinicalDiagnosis VARCHAR(2000),
    Questions VARCHAR(2000),
    RequestDate DATETIME
);
CREATE INDEX ix_tbLBSurgicalRequest_IdNum ON tbLBSurgicalRequest (IdNum);
