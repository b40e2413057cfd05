-- Heart-station procedures charged from the ER charge slip, for the heart station's master file: one row per line.
-- PatientType "O" an out-patient visit, "I" an admission.
CREATE TABLE tbHrtERMasterfile (
    MasterID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20),
    IdNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    Amount NUMERIC(12, 2),
    Quantity NUMERIC(10, 2),
    TransDate DATETIME,
    DoctorID VARCHAR(20),
    UserID VARCHAR(10),
    RefNum VARCHAR(10),
    PatientType VARCHAR(1)
);
CREATE INDEX ix_tbHrtERMasterfile_IdNum ON tbHrtERMasterfile (IdNum);
