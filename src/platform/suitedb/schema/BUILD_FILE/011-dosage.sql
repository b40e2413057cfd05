-- The dosages a ward order gives a medicine: the code, its wording and how many doses it stands for (the quantity a
-- request of that dosage asks).
CREATE TABLE tbCoDosage (
    DosageID VARCHAR(8) NOT NULL PRIMARY KEY,
    Dosage VARCHAR(50) NOT NULL,
    Frequency INTEGER
);
CREATE INDEX ix_tbCoDosage_Dosage ON tbCoDosage (Dosage);
