-- The results of the departments whose systems write straight into the station's database: rehabilitation medicine
-- (physical therapy), nuclear medicine, the pulmonary laboratory and neurology. The chart lists a visit's results of
-- each on its result tabs.

-- One rehabilitation result of a visit: the charge's reference and the request it answers, the exam, when the
-- result was written, and the therapist's three texts.
CREATE TABLE tbPTResult (
    PTResultID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(20) NOT NULL,
    RefNum VARCHAR(20),
    RequestNum VARCHAR(20),
    ExamName VARCHAR(100),
    ResultDate DATETIME,
    Result TEXT,
    InitialEvaluation TEXT,
    Endorsement TEXT
);
CREATE INDEX ix_tbPTResult_IDNum ON tbPTResult (IDNum, ResultDate);

-- One nuclear-medicine result of a visit: the transaction (the request number), the exam, when it was done and
-- read, the reading doctor and the interpretation.
CREATE TABLE tbNuclearResult (
    NuclearResultID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(20) NOT NULL,
    TransNum VARCHAR(20),
    ExamName VARCHAR(100),
    TransDate DATETIME,
    ResultDate DATETIME,
    DrLastName VARCHAR(50),
    DrFirstName VARCHAR(50),
    DrMiddleName VARCHAR(50),
    Interpretation TEXT
);
CREATE INDEX ix_tbNuclearResult_IDNum ON tbNuclearResult (IDNum, TransDate);

-- One pulmonary result of a visit, as the nuclear one, with the form type of its printed report.
CREATE TABLE tbPulmoResult (
    PulmoResultID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(20) NOT NULL,
    TransNum VARCHAR(20),
    ExamName VARCHAR(100),
    TransDate DATETIME,
    ResultDate DATETIME,
    DrLastName VARCHAR(50),
    DrFirstName VARCHAR(50),
    DrMiddleName VARCHAR(50),
    Interpretation TEXT,
    FormType VARCHAR(10)
);
CREATE INDEX ix_tbPulmoResult_IDNum ON tbPulmoResult (IDNum, TransDate);

-- One neurology exam of a visit with a result: the exam's code and name, when it was requested, the charge slip,
-- the request number, the section ("A" EEG; the others EMG and nerve conduction) and the department's file number
-- of the result, with the result itself (the exam date, impression, interpretation and the neurologist) that the
-- neurology reports print.
CREATE TABLE tbNeuroResult (
    NeuroResultID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ExamCode VARCHAR(20),
    ExamName VARCHAR(100),
    RequestDate DATETIME,
    ChargeSlip VARCHAR(20),
    RequestNum VARCHAR(20),
    Section VARCHAR(20),
    FileNum VARCHAR(20),
    ExamDate DATETIME,
    Impression TEXT,
    Interpretation TEXT,
    Neurologist VARCHAR(100)
);
CREATE INDEX ix_tbNeuroResult_IdNum ON tbNeuroResult (IdNum, RequestDate);
CREATE INDEX ix_tbNeuroResult_FileNum ON tbNeuroResult (FileNum);

-- The measured data of an EMG and nerve-conduction result (by the result's file number and the patient): the needle
-- electromyography of each muscle and the conduction of each nerve.
CREATE TABLE tbNeuroEMGData (
    EMGDataID INTEGER PRIMARY KEY AUTOINCREMENT,
    FileNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    Muscle VARCHAR(50),
    Side VARCHAR(10),
    Insertional VARCHAR(30),
    Fibrillation VARCHAR(30),
    Recruitment VARCHAR(30),
    Remarks VARCHAR(100)
);
CREATE INDEX ix_tbNeuroEMGData_FileNum ON tbNeuroEMGData (FileNum, HospNum);
CREATE TABLE tbNeuroNCVData (
    NCVDataID INTEGER PRIMARY KEY AUTOINCREMENT,
    FileNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    Nerve VARCHAR(50),
    Side VARCHAR(10),
    Latency REAL,
    Amplitude REAL,
    Velocity REAL
);
CREATE INDEX ix_tbNeuroNCVData_FileNum ON tbNeuroNCVData (FileNum, HospNum);
