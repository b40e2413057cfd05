-- Laboratory results as the laboratory enters and verifies them, and the marks the stations leave on them.

-- The laboratory's sections (the exam catalogue's LabSectionID), in the order the result forms list them.
CREATE TABLE tbLBSection (
    SectionID VARCHAR(10) NOT NULL PRIMARY KEY,
    SectionName VARCHAR(50) NOT NULL,
    SortOrder INTEGER NOT NULL DEFAULT 0
);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('CHEM', 'CLINICAL CHEMISTRY', 1);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('HEMA', 'HEMATOLOGY', 2);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('SERO', 'SEROLOGY', 3);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('MICRO', 'MICROBIOLOGY', 4);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('CLIN', 'CLINICAL MICROSCOPY', 5);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('BB', 'BLOOD BANK', 6);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('HISTO', 'HISTOPATHOLOGY', 7);
INSERT INTO tbLBSection (SectionID, SectionName, SortOrder) VALUES ('VIRO', 'VIROLOGY', 8);

-- One row per requested exam the laboratory has resulted; RequestNum is the request's number in the station's
-- request file (STATION..TBNURSECOMMUNICATIONFILE), RefNum the charge slip the exam was charged under.
-- Status: "R" resulted, waiting for verification; "V" verified (released to the station); "C" cancelled.
-- StationID is the station that asked for the exam and prints the verified result; PrintedDate/PrintedBy are
-- set when that station has printed it (NULL: waiting to print).
CREATE TABLE tbLBResultMaster (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    RefNum VARCHAR(20),
    LabExamID VARCHAR(10) NOT NULL,
    SectionID VARCHAR(10),
    StationID VARCHAR(10),
    Specimen VARCHAR(20),
    RequestDate DATETIME,
    ResultDate DATETIME,
    Status VARCHAR(1) NOT NULL DEFAULT 'R',
    MedTech VARCHAR(20),
    Pathologist VARCHAR(20),
    VerifiedBy VARCHAR(20),
    VerifiedDate DATETIME,
    Remarks VARCHAR(255),
    PrintedBy VARCHAR(20),
    PrintedDate DATETIME
);
CREATE INDEX ix_tbLBResultMaster_IdNum ON tbLBResultMaster (IdNum, ResultDate);
CREATE INDEX ix_tbLBResultMaster_RefNum ON tbLBResultMaster (RefNum);
-- The verified results still waiting at their station: a small set however many results there are.
CREATE INDEX ix_tbLBResultMaster_ToPrint ON tbLBResultMaster (StationID, VerifiedDate)
    WHERE Status = 'V' AND PrintedDate IS NULL;

-- The lines of a result: one per measured item of the exam (an exam without items has one line named after it).
-- Flag: "H" above, "L" below the normal range, blank within it. IsPanic 1: the value is a panic (critical) value;
-- PanicValue is the critical limit it crossed as the laboratory words it (e.g. "> 6.0").
-- PanicSeenDate/PanicSeenBy are set when the requesting station has acknowledged the panic value.
CREATE TABLE tbLBResultDetail (
    RequestNum VARCHAR(20) NOT NULL,
    LineNum INTEGER NOT NULL,
    ItemID VARCHAR(10),
    ItemName VARCHAR(100) NOT NULL,
    Result VARCHAR(100),
    Unit VARCHAR(30),
    NormalValue VARCHAR(100),
    LowValue FLOAT,
    HighValue FLOAT,
    Flag VARCHAR(1),
    IsPanic INTEGER NOT NULL DEFAULT 0,
    PanicValue VARCHAR(50),
    PanicSeenBy VARCHAR(20),
    PanicSeenDate DATETIME,
    PRIMARY KEY (RequestNum, LineNum)
);
-- The panic values nobody has acknowledged yet.
CREATE INDEX ix_tbLBResultDetail_Panic ON tbLBResultDetail (RequestNum) WHERE IsPanic = 1 AND PanicSeenDate IS NULL;
