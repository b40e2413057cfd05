-- Allergies of the demo patients, and earlier (discharged) admissions for the previous-admission lists.
INSERT INTO tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others,
    AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12) VALUES
 ('00001001', 'F3', 'M1', '', '', '', 'LATEX GLOVES', '', '', '', '', '', '', ''),
 ('00001003', 'M2', 'O2', '', '', '', '', '', '', '', '', '', '', ''),
 ('00001007', 'F1', '', '', '', '', 'SEAFOOD IN GENERAL', '', '', '', '', '', '', '');

INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, AttendingDoctor2, HowAdm, Age, UserID) VALUES
 ('000070001', '00001003', '00001003', NULL, '2023-03-14 10:20:00', '2023-03-19 15:00:00', '2023-03-19 16:00:00',
  '203', '1001', '1002', NULL, 'A', '', 'NURSE1'),
 ('000070002', '00001003', '00001003', NULL, '2024-08-02 21:05:00', '2024-08-06 11:30:00', '2024-08-06 12:00:00',
  '201', '1002', '1002', NULL, 'D', '', 'NURSE1'),
 ('000070003', '00001001', '00001001', NULL, '2022-11-05 08:40:00', '2022-11-08 10:00:00', '2022-11-08 11:00:00',
  '301', '1001', '1001', NULL, 'A', '', 'NURSE1');
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis, AdmImpression, ChiefComplaint, FinalDiagnosis, Height, Weight) VALUES
 ('000070001', 'ACUTE EXACERBATION OF COPD', 'COPD IN EXACERBATION', 'DIFFICULTY OF BREATHING',
  'COPD IN ACUTE EXACERBATION', '165', '61'),
 ('000070002', 'COMMUNITY ACQUIRED PNEUMONIA', 'CAP, LOW RISK', 'COUGH', 'COMMUNITY ACQUIRED PNEUMONIA, LOW RISK',
  '165', '60'),
 ('000070003', 'HYPERTENSIVE URGENCY', 'HYPERTENSIVE URGENCY', 'HEADACHE', NULL, '170', '74');
