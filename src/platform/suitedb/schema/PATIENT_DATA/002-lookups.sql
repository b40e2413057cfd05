-- Visits tagged for operation.
CREATE TABLE TBERFOROR (
    IDNum VARCHAR(20) NOT NULL,
    Transdate DATETIME,
    Remarks VARCHAR(255),
    UserID VARCHAR(20)
);
CREATE INDEX ix_TBERFOROR_IDNum ON TBERFOROR (IDNum);

-- The hospital number a patient had in the hospital's earlier system (dbo.fn_GetOldHospNum reads it).
CREATE TABLE tbOldHospNum (
    HospNum VARCHAR(20) NOT NULL PRIMARY KEY,
    OldHospNum VARCHAR(20)
);
