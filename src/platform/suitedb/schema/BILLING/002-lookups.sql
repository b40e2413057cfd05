-- Cash assessments: one row per assessed item. RecordStatus blank or NULL: not yet paid; "P" paid, "R" revoked.
CREATE TABLE tbCashAssessment (
    AssessNum VARCHAR(20),
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    TransDate DATETIME,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Quantity FLOAT,
    Amount FLOAT,
    RequestDocCode VARCHAR(20),
    RequestDocName VARCHAR(150),
    StationID VARCHAR(10),
    UserID VARCHAR(20),
    RecordStatus VARCHAR(1),
    ORNumber VARCHAR(20),
    PaidDate DATETIME,
    RevokeBy VARCHAR(20),
    RevokeDate DATETIME
);
CREATE INDEX ix_tbCashAssessment_IdNum ON tbCashAssessment (IdNum);
CREATE INDEX ix_tbCashAssessment_AssessNum ON tbCashAssessment (AssessNum);

-- Accounts that billing has invoiced to accounts receivable: late charges can no longer be posted to them.
CREATE TABLE tbARInvoice (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    InvoiceNum VARCHAR(20),
    InvoiceDate DATETIME,
    UserID VARCHAR(20)
);
