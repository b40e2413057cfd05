-- The station's list reports: the pending requests of every station or of one (RECORDSTATUS blank or NULL), and
-- the medicines and supplies the pharmacy and the central supply issued to a station on a day (by the requests'
-- process date).
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_RECORDSTATUS ON TBNURSECOMMUNICATIONFILE (RECORDSTATUS);
CREATE INDEX IF NOT EXISTS ix_TBNURSECOMMUNICATIONFILE_StationID_ProcessDate
    ON TBNURSECOMMUNICATIONFILE (StationID, ProcessDate);
