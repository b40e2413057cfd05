-- The audit trail of the updates made to a patient's ER records: one row per update (the record update, a revoke
-- of a discharge or of an admission request), read back by the ER patient index, newest first.
CREATE TABLE tbERRecordUpdate (
    UpdateID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20),
    TransDate DATETIME,
    UserID VARCHAR(20),
    Remarks VARCHAR(100)
);
CREATE INDEX ix_tbERRecordUpdate_HospNum ON tbERRecordUpdate (HospNum, TransDate);
