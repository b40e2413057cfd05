-- The update history of ER visits: one row per audited change of a visit's ER record (a record update, the revoke
-- of a discharge, the withdrawal of a request for admission), with who made it and when.
CREATE TABLE tbERRecordUpdate (
    RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    TransDate DATETIME,
    UserID VARCHAR(20),
    Remarks VARCHAR(100)
);
CREATE INDEX ix_tbERRecordUpdate_HospNum ON tbERRecordUpdate (HospNum, TransDate);
CREATE INDEX ix_tbERRecordUpdate_IDNum ON tbERRecordUpdate (IDNum);

-- Who withdrew a request for admission, and when (RECORDSTATUS "R").
ALTER TABLE tbER_Admitting_Communication ADD COLUMN RevokedBy VARCHAR(20);
ALTER TABLE tbER_Admitting_Communication ADD COLUMN RevokedDate DATETIME;
-- A visit's request is looked up by the visit number.
CREATE INDEX ix_tbER_Admitting_Communication_OPDIDNum ON tbER_Admitting_Communication (OPDIDNum);
CREATE INDEX ix_tbER_Admitting_Communication_requestdate ON tbER_Admitting_Communication (requestdate);
