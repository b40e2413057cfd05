-- Allergies of the demo patients (their earlier admissions come with the clinical summary's demo rows).
INSERT INTO tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others,
    AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12) VALUES
 ('00001001', 'F3', 'M1', '', '', '', 'LATEX GLOVES', '', '', '', '', '', '', ''),
 ('00001003', 'M2', 'O2', '', '', '', '', '', '', '', '', '', '', ''),
 ('00001007', 'F1', '', '', '', '', 'SEAFOOD IN GENERAL', '', '', '', '', '', '', '');
