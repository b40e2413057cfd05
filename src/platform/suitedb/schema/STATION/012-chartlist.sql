-- The discharges of one station and day that Nurse_dischargeList prepares for the discharged-list report, one row
-- per visit discharged that day with its disposition spelled out. The rows belong to the connection that prepared
-- them (SessionID, its @@SPID): each call replaces only its own connection's rows and the report reads only those.
CREATE TABLE tbNurseDischargeList (
    SessionID INTEGER NOT NULL,
    StationID VARCHAR(10),
    ReportDate DATETIME NOT NULL,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ERNum VARCHAR(20),
    PatientName VARCHAR(160),
    Sex VARCHAR(1),
    AdmDate DATETIME,
    DcrDate DATETIME,
    Disposition VARCHAR(30),
    Doctor VARCHAR(160),
    Diagnosis TEXT
);
CREATE INDEX ix_tbNurseDischargeList_SessionID_Disposition_DcrDate ON tbNurseDischargeList (SessionID, Disposition, DcrDate);

-- The station's request lists over a period: the requests made at a station by request date, and those processed
-- by process date.
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_StationID_RequestDate ON TBNURSECOMMUNICATIONFILE (StationID, RequestDate);
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_StationID_ProcessDate ON TBNURSECOMMUNICATIONFILE (StationID, ProcessDate);
