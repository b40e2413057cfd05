-- The station's list reports: the pending requests of every station or of one (RECORDSTATUS blank or NULL), and
-- the medicines and supplies the pharmacy and the central supply issued on a day (by the requests' process date).
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_RECORDSTATUS_StationID
    ON TBNURSECOMMUNICATIONFILE (RECORDSTATUS, StationID);
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_ProcessDate_StationID
    ON TBNURSECOMMUNICATIONFILE (ProcessDate, StationID);
