-- The census of confined patients reads the admissions that were in the hospital on given days: those not yet
-- discharged, and those discharged after the first day, each admitted before the last day. Both are one range of
-- this index.
CREATE INDEX IF NOT EXISTS ix_tbPatient_DcrDate_AdmDate ON tbPatient (DcrDate, AdmDate);
