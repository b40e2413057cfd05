-- When and by whom a department entered the result of a request (NULL: no result yet). Laboratory results verified
-- in LABORATORY..tbLBResultMaster count as results too.
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN ResultDate DATETIME;
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN ResultBy VARCHAR(20);
-- A visit's requests in the order the status lists show them.
CREATE INDEX ix_TBNURSECOMMUNICATIONFILE_Visit_RequestDate ON TBNURSECOMMUNICATIONFILE (IDNUM, RequestDate);
