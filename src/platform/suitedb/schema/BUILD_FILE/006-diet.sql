-- The diets the kitchen prepares (an admission's tbPatient2 DietID).
CREATE TABLE tbCoDiet (
    DietID VARCHAR(10) NOT NULL PRIMARY KEY,
    Diet VARCHAR(100)
);
