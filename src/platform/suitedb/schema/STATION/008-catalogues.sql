-- The station's exam catalogues, as the chart's lists and the department checklists read them: the build file's
-- exam tables (BUILD_FILE 008-catalogues) under the station's names and columns. Views, so that a price or a
-- description changed in the build file shows in the lists at once.
CREATE VIEW LaboratoryExams AS
SELECT LabExamID AS Code, LabExam AS Description, LabSectionID AS sectioncode, Status, Common FROM tbCoLabExam;
CREATE VIEW XrayExams AS
SELECT XrayExamID AS Code, XrayExam AS Description, Status, Common FROM tbCoXrayExam;
CREATE VIEW UltraExams AS
SELECT UltraExamID AS Code, UltraExam AS Description, Status, Common FROM tbcoUltraExam;
CREATE VIEW PTExams AS SELECT PTExamID AS Code, PTExam AS Description, Status FROM tbCoPTExam;
CREATE VIEW CTExams AS SELECT CtExamID AS Code, CTExam AS Description, Status FROM tbCoCTExam;
CREATE VIEW RTSExams AS SELECT rtsExamID AS Code, RTSExam AS Description, Status FROM tbCoRTSExam;
CREATE VIEW AudioExams AS SELECT AudioExamID AS Code, AudioExam AS Description, Status FROM tbCoAudioExam;
CREATE VIEW HSExams AS SELECT HSExamID AS Code, HSExam AS Description, Status FROM tbCoHSExam;
CREATE VIEW NeuroExams AS SELECT NeuroExamID AS Code, NeuroExam AS Description, Status FROM tbCoNeuroExam;
CREATE VIEW NuclearExams AS SELECT NucExamID AS Code, NucExam AS Description, Status FROM tbCoNucExam;

-- The departments and services besides the laboratory, X-ray and ultrasound that take requests ("Other
-- Departments"): RevenueID is the department's code, which chooses the checklist or the coded request grid.
CREATE TABLE OtherExams (
    RevenueID VARCHAR(10) NOT NULL,
    ItemName VARCHAR(100)
);

-- The station's reports the chart lists on its request status tab (ReportType the report's code "0" to "9").
CREATE TABLE tbNurse_ReportList (
    ReportType VARCHAR(10) NOT NULL,
    ReportName VARCHAR(100),
    RecordStatus INTEGER DEFAULT 1
);
