-- Exam catalogues, departments, other-revenue items, doctors' fee lists and the look-ups the request and charge
-- windows price and check with.
CREATE TABLE tbCoLabExam (
    LabExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    LabExam VARCHAR(100),
    LabSectionID VARCHAR(10),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Stat CHAR(1),
    Isprocedure INTEGER,
    Openquantity INTEGER,
    MaxQty NUMERIC(10, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoXrayExam (
    XrayExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    XrayExam VARCHAR(100),
    SectionID VARCHAR(10),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Isprocedure INTEGER,
    Openquantity INTEGER,
    MaxQty NUMERIC(10, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbcoUltraExam (
    UltraExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    UltraExam VARCHAR(100),
    SectionID VARCHAR(10),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Isprocedure INTEGER,
    Openquantity INTEGER,
    MaxQty NUMERIC(10, 2),
    Status CHAR(1) DEFAULT 'A'
);
-- The specimens a laboratory exam may be taken from.
CREATE TABLE tbCoLabExamSpecimen (
    LabExamID VARCHAR(10) NOT NULL,
    Code VARCHAR(10) NOT NULL,
    Description VARCHAR(100),
    PRIMARY KEY (LabExamID, Code)
);
-- The member exams of a laboratory profile (itself an exam of tbCoLabExam).
CREATE TABLE tbCoLabProfile (
    ProfileID VARCHAR(10) NOT NULL,
    ExamID VARCHAR(10) NOT NULL,
    SortOrder INTEGER DEFAULT 0,
    PRIMARY KEY (ProfileID, ExamID)
);
CREATE TABLE tbCoDoctorBill (
    DoctorBillID INTEGER PRIMARY KEY AUTOINCREMENT,
    DoctorID VARCHAR(10) NOT NULL,
    Description VARCHAR(100),
    Amount NUMERIC(12, 2),
    Status INTEGER DEFAULT 1
);
CREATE INDEX ix_tbCoDoctorBill_DoctorID ON tbCoDoctorBill (DoctorID);
-- A doctor's professional fee at each rate class.
CREATE TABLE tbCoDoctorRate (
    DoctorID VARCHAR(10) NOT NULL,
    RateClass VARCHAR(2) NOT NULL,
    Amount NUMERIC(12, 2),
    PRIMARY KEY (DoctorID, RateClass)
);
-- Department (revenue) codes; LocationID is the inventory location of a stock department.
CREATE TABLE tbCoRevenueCode (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    Revenue VARCHAR(100),
    LocationID VARCHAR(10)
);
CREATE TABLE tbCoOtherRevenue (
    OtherSectionID VARCHAR(10) NOT NULL,
    OtherRevenueID VARCHAR(10) NOT NULL,
    OtherRevenue VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    SectionID VARCHAR(10),
    IsOpenCLose VARCHAR(1),
    Status CHAR(1) DEFAULT 'A',
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);
