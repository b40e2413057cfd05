-- The exam catalogues of the departments the station requests from. The laboratory, X-ray and ultrasound exams
-- (002-charging) gain the flag of the station's short list of common exams; the other departments' exams get
-- tables of their own, with the rate of each price class (RateF the class-F price the checklists read).
ALTER TABLE tbCoLabExam ADD COLUMN Common CHAR(1);
ALTER TABLE tbCoXrayExam ADD COLUMN Common CHAR(1);
ALTER TABLE tbcoUltraExam ADD COLUMN Common CHAR(1);
CREATE TABLE tbCoPTExam (
    PTExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    PTExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoCTExam (
    CtExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    CTExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoRTSExam (
    rtsExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    RTSExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoAudioExam (
    AudioExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    AudioExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoHSExam (
    HSExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    HSExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoNeuroExam (
    NeuroExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    NeuroExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbCoNucExam (
    NucExamID VARCHAR(10) NOT NULL PRIMARY KEY,
    NucExam VARCHAR(100),
    RateA NUMERIC(12, 2), RateB NUMERIC(12, 2), RateC NUMERIC(12, 2), RateD NUMERIC(12, 2), RateE NUMERIC(12, 2),
    RateF NUMERIC(12, 2), RateG NUMERIC(12, 2), RateH NUMERIC(12, 2), RateI NUMERIC(12, 2),
    Status CHAR(1) DEFAULT 'A'
);
-- The rate letter ("A" to "I") at which the exams of a room class are priced.
ALTER TABLE tbCoRoomClass ADD COLUMN ExamRate CHAR(1);
