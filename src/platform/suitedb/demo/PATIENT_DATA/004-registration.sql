-- Patients a new user can register: one returning without an open visit, one owing on an earlier account (the
-- balance is in BILLING), one blocklisted, one who absconded from an earlier visit, one tagged for admission a few
-- hours ago, one with dependents and other master data, and one with an open out-patient visit the ER never
-- registered.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, BirthPlace, Occupation, TelNum,
    CivilStatus, Nationality, Religion, HouseStreet, Barangay, ZipCode, AccountNum, ContactName, ContactAddress,
    ContactTelNum, ContactRelation, FatherName, MotherName, SpouseName, SpouseAddress, SpouseTelNum, EmployerName,
    EmployerAddress, EmployerTelNum, PatientStatus, Educational, DateCreated) VALUES
 ('00001013', 'LIM', 'ROBERTO', 'SY', 'M', '1970-05-05 00:00:00', '', 'CEBU', 'MERCHANT', '0925-555-1301', '2', '1', '1',
  '14 COLON ST.', 'PARIAN', '6000', '00001013', 'LIM, GRACE', '14 COLON ST.', '0925-555-1302', 'WIFE', NULL, NULL,
  'LIM, GRACE', '14 COLON ST.', '0925-555-1302', NULL, NULL, NULL, NULL, 'COLLEGE', '2020-01-15 09:00:00'),
 ('00001014', 'NAVARRO', 'JOSEFINA', 'DIAZ', 'F', '1962-10-30 00:00:00', '', 'MANILA', 'DRESSMAKER', '0926-555-1401', '3',
  '1', '1', '30 HIDALGO ST.', 'QUIAPO', '1100', '00001014', 'NAVARRO, LEA', '30 HIDALGO ST.', '0926-555-1402',
  'DAUGHTER', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'HIGH SCHOOL', '2021-03-03 10:00:00'),
 ('00001015', 'SALAZAR', 'RICARDO', 'MORALES', 'M', '1980-02-02 00:00:00', '', 'PASIG', 'DRIVER', '0927-555-1501', '1',
  '1', '1', '5 CAPRICE ST.', 'UGONG', '1604', '00001015', 'SALAZAR, NENA', '5 CAPRICE ST.', NULL, 'MOTHER', NULL,
  'MORALES, NENA', NULL, NULL, NULL, NULL, NULL, NULL, 'B', 'HIGH SCHOOL', '2021-06-06 16:00:00'),
 ('00001016', 'VALDEZ', 'ANTONIO', 'CRUZ', 'M', '1992-08-19 00:00:00', '', 'TONDO', 'LABORER', NULL, '1', '1', '1',
  '77 JUAN LUNA ST.', 'GAGALANGIN', '1012', '00001016', 'VALDEZ, ROSA', '77 JUAN LUNA ST.', NULL, 'MOTHER', NULL,
  'CRUZ, ROSA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'ELEMENTARY', '2022-02-20 20:00:00'),
 ('00001017', 'PASCUAL', 'LORNA', 'REYES', 'F', '1955-12-01 00:00:00', '', 'PAMPANGA', 'RETIRED', '0928-555-1701', '3',
  '1', '1', '8 SANTO ROSARIO ST.', 'SANTO ROSARIO', '2000', '00001017', 'PASCUAL, MARK', '8 SANTO ROSARIO ST.',
  '0928-555-1702', 'SON', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'COLLEGE', '2019-09-09 09:00:00'),
 ('00001018', 'AGUILAR', 'MARIO', 'SANTOS', 'M', '1984-04-12 00:00:00', '', 'ILOILO', 'ACCOUNTANT', '033-555-1801', '2',
  '1', '1', '101 GENERAL LUNA ST.', 'JARO', '5000', '00001018', 'AGUILAR, TERESA', '101 GENERAL LUNA ST.',
  '0929-555-1802', 'WIFE', 'AGUILAR, JOSE', 'SANTOS, LUZ', 'AGUILAR, TERESA', '101 GENERAL LUNA ST.', '0929-555-1802',
  'VISAYAS TRADING CORP.', 'IZNART ST., ILOILO CITY', '033-555-1899', NULL, 'COLLEGE', '2018-11-11 11:00:00'),
 ('00001019', 'RAMIREZ', 'GLORIA', 'TAN', 'F', '1988-07-07 00:00:00', '', 'BACOOR', 'SALES CLERK', '0930-555-1901', '1',
  '1', '1', '9 EVANGELISTA ST.', 'ZAPOTE', '4102', '00001019', 'RAMIREZ, ERNESTO', '9 EVANGELISTA ST.', NULL, 'FATHER',
  'RAMIREZ, ERNESTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'COLLEGE', '2023-03-03 13:00:00');
UPDATE tbMasterCounter SET LastHospNum = 1019 WHERE CounterID = 1;

INSERT INTO tbMaster2 (Hospnum, PHICNum, Philhealth, ReligionID, CellNum, Email, Household, SpouseEmail, SpouseEMPName,
    SpouseEMPAddress, SpouseEMPTelNum, SpouseEMPFax, EmployerFax, EmployerEmail, Position, Insurance, SeniorCitizenID,
    EmploymentLocation, EmploymentType) VALUES
 ('00001018', '02-345678901-8', '1', '1', '0929-555-1800', 'mario.aguilar@example.com', '5', 'teresa.aguilar@example.com',
  'WESTERN VISAYAS MEDICAL CENTER', 'Q. ABETO ST., MANDURRIAO', '033-555-1850', '033-555-1851', '033-555-1898',
  'hr@visayastrading.example.com', 'SENIOR ACCOUNTANT', 'MAXICARE HEALTHCARE CORP.', NULL, '1', 2),
 ('00001017', NULL, '0', '1', NULL, NULL, '2', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SC-2000-0117', NULL,
  0);
INSERT INTO tbMasterDependent (SeqNum, DependentName, BirthDate) VALUES
 ('00001018', 'AGUILAR, MIGUEL SANTOS', '2012-06-15 00:00:00'),
 ('00001018', 'AGUILAR, ANNA SANTOS', '2016-01-20 00:00:00');

-- Earlier visits, all discharged and billed: the returning patients' consultations, the visit with the unpaid bill,
-- the visit the patient absconded from (status "S"), and the visit that sent a patient for admission this morning.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000090008B', '00001013', '2024-11-04 10:20:00', '2024-11-04 14:00:00', 'N', '2024-11-04 15:00:00', '00001013', 'E',
  'P', '1001', 'MED', 'NURSE1'),
 ('000090009B', '00001014', '2025-01-12 21:10:00', '2025-01-13 02:30:00', 'N', '2025-01-13 03:00:00', '00001014', 'E',
  'P', '1002', 'MED', 'NURSE1'),
 ('000090010B', '00001016', '2025-02-02 01:40:00', '2025-02-02 04:00:00', 'N', '2025-02-02 06:00:00', '00001016', 'S',
  'P', '1003', 'SUR', 'SUPER1'),
 ('000090011B', '00001017', datetime('now', 'localtime', '-6 hours'), datetime('now', 'localtime', '-3 hours'), 'O',
  datetime('now', 'localtime', '-2 hours'), '00001017', 'A', 'P', '1002', 'MED', 'NURSE1'),
 ('000090012B', '00001018', '2023-08-08 08:30:00', '2023-08-08 11:00:00', 'N', '2023-08-08 12:00:00', '00001018', 'E',
  'P', '1004', 'PED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000090008B', '00001013', '00009008', 'P', '2024-11-04 10:20:00', 0, 0, 0, '2024-11-04 14:00:00', 'NURSE1'),
 ('000090009B', '00001014', '00009009', 'P', '2025-01-12 21:10:00', 0, 1, 1, '2025-01-13 02:30:00', 'NURSE1'),
 ('000090010B', '00001016', '00009010', 'W', '2025-02-02 01:40:00', 0, 1, 2, '2025-02-02 04:00:00', 'SUPER1'),
 ('000090011B', '00001017', '00009011', 'P', datetime('now', 'localtime', '-6 hours'), 0, 1, 1,
  datetime('now', 'localtime', '-3 hours'), 'NURSE1'),
 ('000090012B', '00001018', '00009012', 'P', '2023-08-08 08:30:00', 0, 0, 0, '2023-08-08 11:00:00', 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, Weight, Height,
    ChiefComplaint, ChiefComplaints, ChiefComplaintID1, HowAdm, BroughtBy) VALUES
 ('000090008B', '00001013', '130/80', '80', '18', '37.0', '75', '168', 'HEADACHE', 'HEADACHE', '006', 'A', '1'),
 ('000090009B', '00001014', '150/90', '92', '20', '37.8', '60', '155', 'ABDOMINAL PAIN', 'ABDOMINAL PAIN', '002', 'C',
  '2'),
 ('000090010B', '00001016', '120/80', '100', '22', '36.9', '65', '170', 'LACERATED WOUND', 'LACERATED WOUND', '005', 'A',
  '3'),
 ('000090011B', '00001017', '160/100', '96', '22', '38.9', '58', '152', 'DIFFICULTY OF BREATHING',
  'DIFFICULTY OF BREATHING', '004', 'D', '4'),
 ('000090012B', '00001018', '110/70', '76', '16', '36.7', '70', '172', 'FEVER', 'FEVER', '001', 'A', '1');
INSERT INTO tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate, Remarks, UserID) VALUES
 ('00001017', '000090011B', NULL, datetime('now', 'localtime', '-3 hours'), 'FOR ADMISSION: PNEUMONIA, HIGH RISK',
  'NURSE1');

-- An open out-patient visit of the out-patient department: no ER number.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, AccountNum, OPDStatus, HospPlan, Doctor1, Service1,
    UserID) VALUES
 ('000090013B', '00001019', datetime('now', 'localtime', '-2 hours'), NULL, 'N', '00001019', 'E', 'P', '1002', 'OB',
  'OPD1');

-- The numbers the next registration draws follow the demo visits.
UPDATE tbERNumberCounter SET LastNumber = 90013 WHERE CounterName = 'IDNUM';
UPDATE tbERNumberCounter SET LastNumber = 9012 WHERE CounterName = 'ERNUM';
