-- Patients (hospital numbers) and their visits.
CREATE TABLE tbMaster (
    HospNum VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    Sex CHAR(1),
    BirthDate DATETIME,
    PatientStatus CHAR(1)
);
CREATE INDEX ix_tbMaster_Name ON tbMaster (LastName, FirstName, MiddleName);

CREATE TABLE tbOutPatient (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    AdmDate DATETIME,
    DcrDate DATETIME,
    OPDType CHAR(1)
);
CREATE INDEX ix_tbOutPatient_HospNum ON tbOutPatient (HospNum);
CREATE INDEX ix_tbOutPatient_AdmDate ON tbOutPatient (AdmDate);

CREATE TABLE tbERMaster (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    ERNum VARCHAR(20),
    PatientClassification CHAR(1),
    ERDate DATETIME
);
CREATE INDEX ix_tbERMaster_HospNum ON tbERMaster (HospNum);
CREATE INDEX ix_tbERMaster_ERNum ON tbERMaster (ERNum);
