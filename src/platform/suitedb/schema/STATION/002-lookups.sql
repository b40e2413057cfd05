-- Discharge orders sent to billing, one row per visit. RECORDSTATUS: "F" final order sent by the station, "P" being
-- processed by billing, "R" revoked, "Y" billing has forwarded the processing sheet.
CREATE TABLE TBNURSEDISCHARGENOTICE (
    IDNUM VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    PatientType VARCHAR(1),
    RECORDSTATUS VARCHAR(1),
    OrderedDate DATETIME,
    BillUpTo DATETIME,
    OperationDate DATETIME,
    Procedures TEXT,
    FinalDiagnosis TEXT,
    MedicalFees TEXT,
    Remarks TEXT,
    Noticedate DATETIME,
    UserID VARCHAR(20),
    RevokeBy VARCHAR(20),
    RevokeDate DATETIME,
    RevokeRemarks VARCHAR(255)
);
CREATE INDEX ix_TBNURSEDISCHARGENOTICE_IDNUM ON TBNURSEDISCHARGENOTICE (IDNUM);
CREATE INDEX ix_TBNURSEDISCHARGENOTICE_Status ON TBNURSEDISCHARGENOTICE (RECORDSTATUS);

-- The request file: one row per requested exam, medicine or supply. RevenueID (also kept as DepartmentID) is the
-- department asked; RequestNum the number the request gets. RECORDSTATUS: blank or NULL pending, "X" processed,
-- "R" revoked. toinclude 1: the laboratory request carries "To Include (Previous Sample)".
CREATE TABLE TBNURSECOMMUNICATIONFILE (
    IDNUM VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    RevenueID VARCHAR(10),
    DepartmentID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(255),
    Quantity FLOAT,
    Amount FLOAT,
    RequestNum VARCHAR(20),
    RECORDSTATUS VARCHAR(1),
    toinclude INTEGER,
    PRINTGROUP VARCHAR(50),
    RequestDate DATETIME,
    RequestBy VARCHAR(20),
    UserID VARCHAR(20),
    DoctorID VARCHAR(20),
    DoctorName VARCHAR(150),
    StationID VARCHAR(10),
    Remarks VARCHAR(255),
    Stat VARCHAR(1),
    Specimen VARCHAR(20),
    RevokeBy VARCHAR(20),
    RevokeDate DATETIME,
    RevokeRemarks VARCHAR(255),
    ProcessBy VARCHAR(20),
    ProcessDate DATETIME
);
CREATE INDEX ix_TBNURSECOMMUNICATIONFILE_Visit ON TBNURSECOMMUNICATIONFILE (IDNUM, RevenueID, ItemID);
CREATE INDEX ix_TBNURSECOMMUNICATIONFILE_RequestNum ON TBNURSECOMMUNICATIONFILE (RequestNum);

-- Departments that have cleared a patient: no more requests or charges to them for that visit.
CREATE TABLE tbNurseDepartmentClearance (
    IDNum VARCHAR(20) NOT NULL,
    DepartmentID VARCHAR(10) NOT NULL,
    ClearDate DATETIME,
    ClearedBy VARCHAR(20),
    Remarks VARCHAR(255),
    PRIMARY KEY (IDNum, DepartmentID)
);
