-- The heart station's audit of the ER's charges reads them by the date they were posted.
CREATE INDEX IF NOT EXISTS ix_tbHrtERMasterfile_TransDate ON tbHrtERMasterfile (TransDate);
