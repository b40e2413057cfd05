-- The nurses' notes of a visit. TransNum identifies a note; the save draws it inside its own write, so two stations
-- saving at once never share one. Transdate is the date and time the nurse gave the note, EntryDate when it was saved.
CREATE TABLE tbNurseNotes (
    TransNum INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    Transdate DATETIME,
    Dayshift VARCHAR(10),
    Notes TEXT,
    UserID VARCHAR(20),
    StationID VARCHAR(10),
    EntryDate DATETIME
);
CREATE INDEX ix_tbNurseNotes_IdNum_Transdate ON tbNurseNotes (IdNum, Transdate);
