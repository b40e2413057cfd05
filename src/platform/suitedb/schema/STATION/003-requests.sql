-- The request status of a visit lists its requests by department in the order they were asked.
CREATE INDEX ix_TBNURSECOMMUNICATIONFILE_VisitDate ON TBNURSECOMMUNICATIONFILE (IDNUM, RequestDate);
