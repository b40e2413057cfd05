-- The station's view of the heart-station log book: the report form the chart prints a result on (ResultForm, in
-- the station's own coding: "A" echocardiogram, "B" abdominal aorta, "C" and "F" carotid, "D" arterial lower,
-- "E" arterial upper, "G" renal artery, "H" and "M" transcranial, "I" ECG, "J" hemodynamic study, "K" venous
-- upper, "L" venous lower; Null for a package, whose exams are the rows naming it in PackageRequestNum), when the
-- result was read and by whose request.
ALTER TABLE tbHrtLogBook ADD COLUMN ResultForm VARCHAR(3);
ALTER TABLE tbHrtLogBook ADD COLUMN PackageRequestNum VARCHAR(20);
ALTER TABLE tbHrtLogBook ADD COLUMN ResultDate DATETIME;
ALTER TABLE tbHrtLogBook ADD COLUMN AttendingDoctor VARCHAR(100);
CREATE INDEX ix_tbHrtLogBook_PackageRequestNum ON tbHrtLogBook (PackageRequestNum);

-- The measurements of an ECG (Kind "E") or pulmonary (Kind "R") result, one row per result, as the heart station
-- stores them for the report rows staged from the chart.
CREATE TABLE tbHrtSearchResult (
    Kind VARCHAR(1) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    rhythm VARCHAR(50),
    atrial INTEGER,
    ventric INTEGER,
    pwave VARCHAR(50),
    pr_inter VARCHAR(50),
    qrs VARCHAR(50),
    st_seg VARCHAR(50),
    twave VARCHAR(50),
    qt_inter VARCHAR(50),
    interpret TEXT,
    ExamTime VARCHAR(20),
    ResidentId VARCHAR(20),
    bp VARCHAR(20),
    WT VARCHAR(20),
    Transtime VARCHAR(20),
    Height VARCHAR(20),
    result TEXT
);
CREATE INDEX ix_tbHrtSearchResult_Request ON tbHrtSearchResult (Kind, RequestNum);

-- The report rows staged for an ECG report and for a pulmonary report, one row per staging, in the order staged.
CREATE TABLE tbHrtECGReport (
    ECGReportID INTEGER PRIMARY KEY AUTOINCREMENT,
    Rhythm VARCHAR(60),
    Atrial VARCHAR(60),
    Ventric VARCHAR(60),
    PWave VARCHAR(60),
    PRInter VARCHAR(60),
    QRS VARCHAR(60),
    STSeg VARCHAR(60),
    TWave VARCHAR(60),
    QTInter VARCHAR(60),
    Interpret TEXT,
    PatientName VARCHAR(200),
    IdNum VARCHAR(20),
    Age VARCHAR(20),
    ResultDate VARCHAR(30),
    ExamTime VARCHAR(30),
    Room VARCHAR(30),
    AttendingDoctor VARCHAR(200),
    Cardiologist VARCHAR(200),
    ResidentId VARCHAR(30),
    BP VARCHAR(30),
    WT VARCHAR(30)
);
CREATE TABLE tbHrtPulmoReport (
    PulmoReportID INTEGER PRIMARY KEY AUTOINCREMENT,
    PatientName VARCHAR(200),
    Age VARCHAR(20),
    HospNum VARCHAR(30),
    Room VARCHAR(30),
    Sex VARCHAR(20),
    AttendingDoctor VARCHAR(200),
    TransTime VARCHAR(30),
    Height VARCHAR(30),
    ResultDate VARCHAR(30),
    Result TEXT,
    Cardiologist VARCHAR(200),
    IdNum VARCHAR(20)
);
