-- What the stations print from the radiology results: the numbers and signatories of a released result, the
-- station that requested it and whether that station has printed it, and the per-user table a result print stages
-- its rows in.

-- XrayNum: the film (file) number; ControlNum: the department's control number of the result; RadCode: the code
-- of the reading radiologist (Radiologist), Radiologist2 to 4 the names of further signatories as printed.
-- The interpretation is rich text (RTF) as the department's editor saves it. StationID is the station that asked
-- for the exam and prints the verified result; PrintedDate/PrintedBy are set when that station has printed it
-- (NULL: waiting to print).
ALTER TABLE tbXRResult ADD COLUMN XrayNum VARCHAR(20);
ALTER TABLE tbXRResult ADD COLUMN ControlNum VARCHAR(20);
ALTER TABLE tbXRResult ADD COLUMN RadCode VARCHAR(20);
ALTER TABLE tbXRResult ADD COLUMN Radiologist2 VARCHAR(100);
ALTER TABLE tbXRResult ADD COLUMN Radiologist3 VARCHAR(100);
ALTER TABLE tbXRResult ADD COLUMN Radiologist4 VARCHAR(100);
ALTER TABLE tbXRResult ADD COLUMN Remarks VARCHAR(255);
ALTER TABLE tbXRResult ADD COLUMN StationID VARCHAR(10);
ALTER TABLE tbXRResult ADD COLUMN VerifiedDate DATETIME;
ALTER TABLE tbXRResult ADD COLUMN PrintedBy VARCHAR(20);
ALTER TABLE tbXRResult ADD COLUMN PrintedDate DATETIME;
CREATE INDEX ix_tbXRResult_ToPrint ON tbXRResult (StationID, VerifiedDate) WHERE Status = 'V' AND PrintedDate IS NULL;

ALTER TABLE tbCTResult ADD COLUMN XrayNum VARCHAR(20);
ALTER TABLE tbCTResult ADD COLUMN ControlNum VARCHAR(20);
ALTER TABLE tbCTResult ADD COLUMN RadCode VARCHAR(20);
ALTER TABLE tbCTResult ADD COLUMN Radiologist2 VARCHAR(100);
ALTER TABLE tbCTResult ADD COLUMN Radiologist3 VARCHAR(100);
ALTER TABLE tbCTResult ADD COLUMN Radiologist4 VARCHAR(100);
ALTER TABLE tbCTResult ADD COLUMN Remarks VARCHAR(255);
ALTER TABLE tbCTResult ADD COLUMN StationID VARCHAR(10);
ALTER TABLE tbCTResult ADD COLUMN VerifiedDate DATETIME;
ALTER TABLE tbCTResult ADD COLUMN PrintedBy VARCHAR(20);
ALTER TABLE tbCTResult ADD COLUMN PrintedDate DATETIME;
CREATE INDEX ix_tbCTResult_ToPrint ON tbCTResult (StationID, VerifiedDate) WHERE Status = 'V' AND PrintedDate IS NULL;

ALTER TABLE tbUlResult ADD COLUMN XrayNum VARCHAR(20);
ALTER TABLE tbUlResult ADD COLUMN ControlNum VARCHAR(20);
ALTER TABLE tbUlResult ADD COLUMN RadCode VARCHAR(20);
ALTER TABLE tbUlResult ADD COLUMN Radiologist2 VARCHAR(100);
ALTER TABLE tbUlResult ADD COLUMN Radiologist3 VARCHAR(100);
ALTER TABLE tbUlResult ADD COLUMN Radiologist4 VARCHAR(100);
ALTER TABLE tbUlResult ADD COLUMN Remarks VARCHAR(255);
ALTER TABLE tbUlResult ADD COLUMN StationID VARCHAR(10);
ALTER TABLE tbUlResult ADD COLUMN VerifiedDate DATETIME;
ALTER TABLE tbUlResult ADD COLUMN PrintedBy VARCHAR(20);
ALTER TABLE tbUlResult ADD COLUMN PrintedDate DATETIME;
CREATE INDEX ix_tbUlResult_ToPrint ON tbUlResult (StationID, VerifiedDate) WHERE Status = 'V' AND PrintedDate IS NULL;

-- The result print's staging: each print stages the result it prints under the printing user and the visit, and
-- the report RadioResult.Rpt prints the rows of that user and visit. A user's rows of a visit are replaced by the
-- next print of that visit. All texts as the print gives them; ResultDate is the text "mm/dd/yyyy hh:mm:ss AM/PM".
CREATE TABLE tbRadioResult (
    EntryID INTEGER PRIMARY KEY AUTOINCREMENT,
    PatientName VARCHAR(200),
    HospNum VARCHAR(20),
    AttendingDoctor VARCHAR(200),
    Examination VARCHAR(200),
    CivilStatus VARCHAR(50),
    Age VARCHAR(20),
    Sex VARCHAR(10),
    AdmNum VARCHAR(20),
    XrayNum VARCHAR(20),
    RoomID VARCHAR(20),
    ResultDate VARCHAR(30),
    Interpretation TEXT,
    DoctorName VARCHAR(200),
    Address VARCHAR(300),
    TelNum VARCHAR(50),
    FileNum VARCHAR(20),
    ControlNum VARCHAR(20),
    UserID VARCHAR(20),
    Radiologist2 VARCHAR(100),
    Remarks VARCHAR(255),
    Note VARCHAR(255),
    RadCode VARCHAR(20),
    Radiologist3 VARCHAR(100),
    Radiologist4 VARCHAR(100)
);
CREATE INDEX ix_tbRadioResult_User ON tbRadioResult (UserID, AdmNum);
