-- The health-insurance types of an admission (tbPatient.MedicareType); "NN" is none.
CREATE TABLE tbAdmPHICTable (
    PHICCode VARCHAR(10) NOT NULL PRIMARY KEY,
    PHIC VARCHAR(100)
);
