-- The census of one station and day that sp_Adm_CensusByStation prepares for the census-by-station report: one row
-- per patient of the station that day. The rows belong to the connection that prepared them (SessionID, its
-- @@SPID): each call replaces only its own connection's rows and the report reads only those, so that two stations
-- preparing at once never print each other's census. CensusGroup orders the groups: 1 came in that day and still
-- in at its end, 2 came in before and still in, 3 left that day.
CREATE TABLE tbCensusByStation (
    SessionID INTEGER NOT NULL,
    StationID VARCHAR(10),
    ReportDate DATETIME NOT NULL,
    CensusGroup INTEGER NOT NULL,
    CensusStatus VARCHAR(30),
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ERNum VARCHAR(20),
    PatientName VARCHAR(160),
    Sex VARCHAR(1),
    AdmDate DATETIME,
    DcrDate DATETIME,
    Doctor VARCHAR(160),
    Complaint TEXT
);
CREATE INDEX ix_tbCensusByStation_SessionID_CensusGroup_AdmDate ON tbCensusByStation (SessionID, CensusGroup, AdmDate);
