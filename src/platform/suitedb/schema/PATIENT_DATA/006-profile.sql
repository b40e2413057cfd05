-- The allergies of a patient: up to twelve allergy codes (F1..F7 food, M1..M3 medicine, O1, O2 other) and a free
-- text. One row per patient, written again by every profile save.
CREATE TABLE tbMasterAllergies (
    Hospnum VARCHAR(20) NOT NULL PRIMARY KEY,
    AllergyID1 VARCHAR(10),
    AllergyID2 VARCHAR(10),
    AllergyID3 VARCHAR(10),
    AllergyID4 VARCHAR(10),
    AllergyID5 VARCHAR(10),
    AllergyID6 VARCHAR(10),
    AllergyID7 VARCHAR(10),
    AllergyID8 VARCHAR(10),
    AllergyID9 VARCHAR(10),
    AllergyID10 VARCHAR(10),
    AllergyID11 VARCHAR(10),
    AllergyID12 VARCHAR(10),
    Others TEXT
);
