-- The hemodialysis unit: its dialyzers, the vascular access types it offers, and the notifications the wards send
-- it. A notification is pending while its recordstatus is empty or NULL; "R" revoked by the sending station, "D"
-- done by the unit.
CREATE TABLE tbHemoDialyzer (
    DialyzerID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100)
);
CREATE INDEX ix_tbHemoDialyzer_Description ON tbHemoDialyzer (Description);

CREATE TABLE tbHemoAccess (
    AccessID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    STATUS INTEGER DEFAULT 1
);

CREATE TABLE tbHemo_Communication (
    NotificationID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20),
    idnum VARCHAR(20) NOT NULL,
    Transdate DATETIME,
    WardID VARCHAR(20),
    RoomID VARCHAR(20),
    PatientClass VARCHAR(1),
    HemoDate DATETIME,
    Duration VARCHAR(10),
    AccessType VARCHAR(100),
    DialyzerID VARCHAR(10),
    ConsultantID VARCHAR(20),
    ResidentID VARCHAR(20),
    Diagnosis VARCHAR(2000),
    Dialyzate VARCHAR(50),
    Heparin VARCHAR(50),
    Others VARCHAR(2000),
    ProtamineSulfate VARCHAR(100),
    TransactionType VARCHAR(1),
    PatientType VARCHAR(1),
    TreatmentType VARCHAR(1),
    PriorityLevel VARCHAR(1),
    BFR VARCHAR(10),
    DFR VARCHAR(10),
    UserID VARCHAR(20),
    StationID VARCHAR(20),
    recordstatus VARCHAR(1),
    RevokeBy VARCHAR(20),
    RevokeDate DATETIME
);
CREATE INDEX ix_tbHemo_Communication_idnum ON tbHemo_Communication (idnum, recordstatus);
CREATE INDEX ix_tbHemo_Communication_Station ON tbHemo_Communication (StationID, Transdate);
