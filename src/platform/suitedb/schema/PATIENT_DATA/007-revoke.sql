-- The update history of ER visits (tbERRecordUpdate, made with the patient index) is also looked up by visit.
CREATE INDEX ix_tbERRecordUpdate_IDNum ON tbERRecordUpdate (IDNum);

-- Who withdrew a request for admission, and when (RECORDSTATUS "R").
ALTER TABLE tbER_Admitting_Communication ADD COLUMN RevokedBy VARCHAR(20);
ALTER TABLE tbER_Admitting_Communication ADD COLUMN RevokedDate DATETIME;
-- A visit's request is looked up by the visit number.
CREATE INDEX ix_tbER_Admitting_Communication_OPDIDNum ON tbER_Admitting_Communication (OPDIDNum);
CREATE INDEX ix_tbER_Admitting_Communication_requestdate ON tbER_Admitting_Communication (requestdate);
