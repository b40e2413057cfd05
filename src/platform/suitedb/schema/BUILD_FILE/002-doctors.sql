-- The suite's doctors. Affiliated doctors are the ones the code look-up offers when it lists affiliated entries
-- only; a doctor whose Status is not 'A' is no longer offered.
CREATE TABLE tbCoDoctor (
    DoctorID VARCHAR(10) NOT NULL PRIMARY KEY,
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    Specialization VARCHAR(100),
    Affiliated INTEGER NOT NULL DEFAULT 1,
    Status CHAR(1) DEFAULT 'A'
);
CREATE INDEX ix_tbCoDoctor_Name ON tbCoDoctor (LastName, FirstName);
