-- The check that a new ER number was never given before reads the revoked registrations by ER number.
CREATE INDEX ix_tbERRevokedRegistration_ERNum ON tbERRevokedRegistration (ERNum);

-- The patient list by last name on a long history. Each index answers its step without reading the table rows:
-- a name's patients (last name, hospital number); a patient's visits newest first with their numbers (hospital
-- number, admission, visit number); every visit newest first with its patient (admission, visit number, hospital
-- number). The last two take the place of the narrower indexes that start with the same columns.
CREATE INDEX ix_tbMaster_LastName_HospNum ON tbMaster (LastName, HospNum);
DROP INDEX ix_tbOutPatient_HospNum_AdmDate;
DROP INDEX ix_tbOutPatient_HospNum;
CREATE INDEX ix_tbOutPatient_HospNum_AdmDate_IdNum ON tbOutPatient (HospNum, AdmDate, IdNum);
DROP INDEX ix_tbOutPatient_AdmDate;
CREATE INDEX ix_tbOutPatient_AdmDate_IdNum_HospNum ON tbOutPatient (AdmDate, IdNum, HospNum);
