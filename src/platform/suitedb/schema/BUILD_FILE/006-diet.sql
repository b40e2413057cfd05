-- The diets a ward orders for an admission (tbPatient2.DietID), offered by the code look-up's diet list.
CREATE TABLE tbCoDiet (
    DietID VARCHAR(10) NOT NULL PRIMARY KEY,
    Diet VARCHAR(100)
);
CREATE INDEX ix_tbCoDiet_Diet ON tbCoDiet (Diet);
