-- The laboratory request form's print buffer: the exams one user (UserID, the owner) has put on the form being
-- printed, in the order they were added (EntryID). Each fill empties the owner's entries first. SessionID is the
-- filling connection's session, so that one user printing on two stations never empties the other's form (0 until
-- the statements carry the connection's session number).
CREATE TABLE tbLabRequestForm (
    EntryID INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID VARCHAR(20) NOT NULL,
    SessionID INTEGER NOT NULL DEFAULT 0,
    FormKind VARCHAR(2),
    ExamID VARCHAR(20),
    SpecimenID VARCHAR(20),
    SectionID VARCHAR(10),
    NurseID VARCHAR(20),
    Stat VARCHAR(10),
    AccountNum VARCHAR(20),
    RequestNum VARCHAR(20),
    DoctorCode VARCHAR(20),
    RequestDate VARCHAR(25),
    TransBy VARCHAR(20)
);
CREATE INDEX ix_tbLabRequestForm_User ON tbLabRequestForm (UserID, SessionID);

-- The laboratory exams the laboratory has charged (posted) for a station's requests: one row per exam, under the
-- charge slip (RefNum, the reference number the station's direct charging hands back). Nurse is who requested the
-- exam, ChargedBy who charged it. Stat, Transplant and Dialysis are the request's flags as charged.
CREATE TABLE tbLBPostedExam (
    PostID INTEGER PRIMARY KEY AUTOINCREMENT,
    RefNum VARCHAR(20) NOT NULL,
    RequestNum VARCHAR(20),
    IdNum VARCHAR(20) NOT NULL,
    StationID VARCHAR(10),
    LabExamID VARCHAR(10) NOT NULL,
    SectionID VARCHAR(10),
    Specimen VARCHAR(20),
    Stat VARCHAR(1),
    Transplant VARCHAR(1),
    Dialysis VARCHAR(1),
    ChargeDate DATETIME,
    Nurse VARCHAR(20),
    ChargedBy VARCHAR(20)
);
CREATE INDEX ix_tbLBPostedExam_Visit ON tbLBPostedExam (IdNum, RefNum);
CREATE INDEX ix_tbLBPostedExam_RequestNum ON tbLBPostedExam (RequestNum);
