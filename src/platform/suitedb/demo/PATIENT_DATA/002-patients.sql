-- A dozen patients, three current ER visits, a discharged ER visit and two current admissions.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, BirthPlace, BloodType, Occupation,
    TelNum, CivilStatus, Nationality, Religion, HouseStreet, Barangay, ZipCode, AccountNum, ContactName, ContactAddress,
    ContactTelNum, ContactRelation, FatherName, MotherName, SpouseName, EmployerName, EmployerAddress, PatientStatus,
    PatientType, Educational, DateCreated) VALUES
 ('00001001', 'SANTOS', 'JUAN', 'REYES', 'M', '1975-03-09 00:00:00', '', 'MANILA', 'O+', 'DRIVER', '0917-555-0101',
  '2', '1', '1', '12 RIZAL ST.', 'SAN ROQUE', '1100', '00001001', 'SANTOS, MARIA', '12 RIZAL ST.', '0917-555-0102',
  'WIFE', 'SANTOS, PEDRO', 'REYES, ROSA', 'SANTOS, MARIA', 'METRO TRANSIT', 'EDSA, QUEZON CITY', NULL, NULL,
  'HIGH SCHOOL', '2015-06-01 08:00:00'),
 ('00001002', 'SANTOS', 'MARIA', 'CRUZ', 'F', '1978-11-21 00:00:00', '', 'QUEZON CITY', 'A+', 'TEACHER', '0917-555-0102',
  '2', '1', '1', '12 RIZAL ST.', 'SAN ROQUE', '1100', 'C001', 'SANTOS, JUAN', '12 RIZAL ST.', '0917-555-0101',
  'HUSBAND', NULL, NULL, 'SANTOS, JUAN', 'SAN ROQUE ELEMENTARY', 'SAN ROQUE', NULL, NULL, 'COLLEGE', '2015-06-01 08:10:00'),
 ('00001003', 'REYES', 'JOSE', 'LIM', 'M', '1950-01-15 00:00:00', '', 'CEBU', 'B+', 'RETIRED', '0918-555-0301',
  '3', '1', '1', '45 MABINI AVE.', 'POBLACION', '6000', '00001003', 'REYES, ANA', '45 MABINI AVE.', '0918-555-0302',
  'DAUGHTER', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'COLLEGE', '2016-02-11 10:00:00'),
 ('00001004', 'CRUZ', 'ANA', 'BAUTISTA', 'F', '1990-07-04 00:00:00', '', 'MANILA', 'AB+', 'NURSE', '0919-555-0401',
  '1', '1', '2', '7 LUNA ST.', 'MALATE', '1004', 'C003', 'CRUZ, LUIS', '7 LUNA ST.', '0919-555-0402', 'FATHER',
  'CRUZ, LUIS', 'BAUTISTA, CARMEN', NULL, 'THE HOSPITAL', 'MALATE', NULL, NULL, 'COLLEGE', '2017-09-20 14:00:00'),
 ('00001005', 'BAUTISTA', 'PEDRO', 'OCAMPO', 'M', '1985-12-25 00:00:00', '', 'DAVAO', 'O-', 'FARMER', NULL,
  '2', '1', '1', 'PUROK 3', 'SAN ISIDRO', '8000', '00001005', 'BAUTISTA, ROSA', 'PUROK 3', NULL, 'WIFE',
  NULL, NULL, 'BAUTISTA, ROSA', NULL, NULL, 'B', NULL, 'ELEMENTARY', '2018-01-05 09:00:00'),
 ('00001006', 'GARCIA', 'ROSA', 'MENDOZA', 'F', '2015-05-30 00:00:00', '', 'MANILA', 'A-', NULL, '0920-555-0601',
  '5', '1', '1', '3 BONIFACIO ST.', 'TONDO', '1012', '00001006', 'GARCIA, ELENA', '3 BONIFACIO ST.', '0920-555-0602',
  'MOTHER', 'GARCIA, RAMON', 'MENDOZA, ELENA', NULL, NULL, NULL, NULL, NULL, NULL, '2019-03-03 11:00:00'),
 ('00001007', 'MENDOZA', 'LUIS', 'TORRES', 'M', '1968-08-08 00:00:00', '', 'BATANGAS', 'B-', 'ENGINEER', '0921-555-0701',
  '2', '1', '1', '88 AGUINALDO HWY.', 'ZAPOTE', '4102', 'C002', 'MENDOZA, SOFIA', '88 AGUINALDO HWY.', '0921-555-0702',
  'WIFE', NULL, NULL, 'MENDOZA, SOFIA', 'BUILDERS INC.', 'MAKATI', NULL, NULL, 'COLLEGE', '2019-07-07 07:00:00'),
 ('00001008', 'TORRES', 'CARMEN', 'ANDRES', 'F', '1999-02-14 00:00:00', '', 'PASIG', 'O+', 'STUDENT', '0922-555-0801',
  '1', '1', '1', '21 ORTIGAS AVE.', 'UGONG', '1604', '00001008', 'TORRES, MIGUEL', '21 ORTIGAS AVE.', '0922-555-0802',
  'FATHER', 'TORRES, MIGUEL', 'ANDRES, LUZ', NULL, NULL, NULL, NULL, NULL, 'COLLEGE', '2020-10-10 10:00:00'),
 ('00001009', 'TOMAS', 'MIGUEL', 'CASTILLO', 'M', '1960-04-01 00:00:00', '', 'ILOILO', 'A+', 'VENDOR', NULL,
  '3', '1', '3', '9 DEL PILAR ST.', 'JARO', '5000', '00001009', 'TOMAS, ELENA', '9 DEL PILAR ST.', NULL, 'DAUGHTER',
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'ELEMENTARY', '2021-01-20 13:00:00'),
 ('00001010', 'ANDRES', 'ELENA', 'FLORES', 'F', '1982-09-09 00:00:00', '', 'MANILA', 'B+', 'CLERK', '0923-555-1001',
  '4', '1', '4', '55 TAFT AVE.', 'PACO', '1007', '00001010', 'ANDRES, SOFIA', '55 TAFT AVE.', '0923-555-1002', 'SISTER',
  NULL, NULL, NULL, 'CITY HALL', 'MANILA', NULL, NULL, 'COLLEGE', '2021-05-05 15:00:00'),
 ('00001011', 'CASTILLO', 'RAMON', 'VILLANUEVA', 'M', '1945-06-12 00:00:00', '', 'PAMPANGA', 'O+', 'RETIRED', NULL,
  '3', '1', '5', '2 MACARTHUR HWY.', 'DOLORES', '2000', '00001011', 'CASTILLO, CARLOS', '2 MACARTHUR HWY.', NULL, 'SON',
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2022-08-08 08:00:00'),
 ('00001012', 'FLORES', 'SOFIA', NULL, 'F', NULL, '34', NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, '00001012', NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2023-11-11 11:00:00');
UPDATE tbMasterCounter SET LastHospNum = 1012 WHERE CounterID = 1;

INSERT INTO tbMaster2 (Hospnum, PHICNum, Philhealth, ReligionID) VALUES ('00001001', '01-234567890-1', '1', '1'),
 ('00001002', '01-234567890-2', '1', '1'), ('00001003', NULL, '0', '1'), ('00001004', '01-234567890-4', '1', '2'),
 ('00001007', NULL, '0', '1');

-- Current ER visits (no discharge date), registered a few hours ago.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Doctor2, Service1, Service2, PackageID, HMOApprovalNum, UserID) VALUES
 ('000090001B', '00001001', datetime('now', 'localtime', '-3 hours'), NULL, 'O', NULL, '00001001', 'E', 'P',
  '1001', '1002', 'MED', NULL, NULL, NULL, 'NURSE1'),
 ('000090002B', '00001002', datetime('now', 'localtime', '-2 hours'), NULL, 'O', NULL, 'C001', 'E', 'C',
  '1002', NULL, 'SUR', 'MED', NULL, 'HMO-778812', 'NURSE1'),
 ('000090003B', '00001006', datetime('now', 'localtime', '-40 minutes'), NULL, 'N', NULL, '00001006', 'E', 'P',
  '1004', NULL, 'PED', NULL, NULL, NULL, 'NURSE1'),
 ('000090004B', '00001008', '2024-02-10 09:15:00', '2024-02-10 13:40:00', 'O', '2024-02-10 14:00:00', '00001008',
  'D', 'P', '1001', NULL, 'MED', NULL, NULL, NULL, 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000090001B', '00001001', '00009001', 'P', datetime('now', 'localtime', '-3 hours'), 0, 1, 1, NULL, 'NURSE1'),
 ('000090002B', '00001002', '00009002', 'C', datetime('now', 'localtime', '-2 hours'), 0, 0, 0, NULL, 'NURSE1'),
 ('000090003B', '00001006', '00009003', 'W', datetime('now', 'localtime', '-40 minutes'), 0, 1, 2, NULL, 'NURSE1'),
 ('000090004B', '00001008', '00009004', 'P', '2024-02-10 09:15:00', 0, 0, 0, '2024-02-10 13:40:00', 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, Weight, Height,
    OxygenSaturation, ChiefComplaint, ChiefComplaints, HowAdm, BroughtBy, Findings, Medications, Diagnosis1,
    DiagnosisDesc1) VALUES
 ('000090001B', '00001001', '140/90', '88', '20', '37.2', '72', '170', '97', 'CHEST PAIN', 'CHEST PAIN', 'A', '2',
  NULL, NULL, NULL, NULL),
 ('000090002B', '00001002', '110/70', '80', '18', '38.5', '58', '158', '98', 'FEVER', 'FEVER FOR 3 DAYS', 'A', '1',
  NULL, NULL, NULL, NULL),
 ('000090003B', '00001006', '100/60', '110', '24', '39.1', '20', '110', '96', 'DIFFICULTY OF BREATHING',
  'DIFFICULTY OF BREATHING', 'B', '2', NULL, NULL, NULL, NULL),
 ('000090004B', '00001008', '120/80', '76', '16', '36.8', '50', '160', '99', 'ABDOMINAL PAIN', 'ABDOMINAL PAIN', 'A',
  '1', 'TENDER RLQ', 'PARACETAMOL 500MG', 'R10.3', 'PAIN LOCALIZED TO OTHER PARTS OF LOWER ABDOMEN');

-- Current admissions (still confined).
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, AttendingDoctor2, HowAdm, Age, UserID) VALUES
 ('000080001', '00001003', '00001003', NULL, datetime('now', 'localtime', '-2 days'), NULL, NULL, '201', '1001', '1002',
  NULL, 'D', '', 'NURSE1'),
 ('000080002', '00001007', 'C002', NULL, datetime('now', 'localtime', '-1 days'), NULL, NULL, '301', '1004', '1004',
  '1001', 'C', '', 'NURSE1');
INSERT INTO tbPatient2 (IDNum, transplantID, dialysisID, VIP, PackageId, PatientsMed, PatientClass, OkeyER, OkeyLab,
    OkeyXray, OkeyUltra, OkeyCT, OkeyHS, OkeyNU, OkeyAU, OkeyRTS, OkeyPT, OkeyPH, OkeyCS) VALUES
 ('000080001', '0', '0', 0, NULL, 0, 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
 ('000080002', '0', '0', 0, NULL, 0, 'S', 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1);
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis, AdmImpression, ChiefComplaint, FinalDiagnosis, Height, Weight) VALUES
 ('000080001', 'COMMUNITY ACQUIRED PNEUMONIA', 'PNEUMONIA, MODERATE RISK', 'COUGH AND FEVER', NULL, '165', '60'),
 ('000080002', 'ACUTE GASTROENTERITIS', 'AGE WITH MODERATE DEHYDRATION', 'DIARRHEA', NULL, '172', '80');
