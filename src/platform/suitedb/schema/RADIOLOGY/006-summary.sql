-- Radiology results as the department releases them, one table per section, one row per resulted request.
-- RequestNum is the request's number in the station's request file; ItemCode the exam's code in the section's
-- catalogue; Description the exam's name as it was requested. Status: "R" resulted, waiting for verification;
-- "V" verified (released to the stations); "C" cancelled.
CREATE TABLE tbXRResult (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ItemCode VARCHAR(10),
    Description VARCHAR(100),
    ResultDate DATETIME,
    Interpretation TEXT,
    Radiologist VARCHAR(20),
    Status VARCHAR(1) NOT NULL DEFAULT 'R'
);
CREATE INDEX ix_tbXRResult_IdNum ON tbXRResult (IdNum, ResultDate);

CREATE TABLE tbUlResult (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ItemCode VARCHAR(10),
    Description VARCHAR(100),
    ResultDate DATETIME,
    Interpretation TEXT,
    Radiologist VARCHAR(20),
    Status VARCHAR(1) NOT NULL DEFAULT 'R'
);
CREATE INDEX ix_tbUlResult_IdNum ON tbUlResult (IdNum, ResultDate);

CREATE TABLE tbCTResult (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ItemCode VARCHAR(10),
    Description VARCHAR(100),
    ResultDate DATETIME,
    Interpretation TEXT,
    Radiologist VARCHAR(20),
    Status VARCHAR(1) NOT NULL DEFAULT 'R'
);
CREATE INDEX ix_tbCTResult_IdNum ON tbCTResult (IdNum, ResultDate);
