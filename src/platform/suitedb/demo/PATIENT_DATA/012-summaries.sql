-- Six ER visits of the last weeks, all discharged, for the station's summaries and audit: three days ago one in each
-- shift and one in the night shift that began the evening before, ten and twenty days ago one each. Two came in on
-- a company's letter of authorisation (LOA).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, CivilStatus, Nationality,
    Religion, HouseStreet, Barangay, ZipCode, AccountNum, DateCreated) VALUES
 ('00093001', 'MANALO', 'ROGELIO', 'DIZON', 'M', '1970-05-12 00:00:00', '', '2', '1', '1', '14 GOMEZ ST.',
  'SAN ANTONIO', '1604', '00093001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes')),
 ('00093002', 'MALLARI', 'LORNA', 'PASCUAL', 'F', '1988-09-02 00:00:00', '', '2', '1', '1', '3 KALAW ST.',
  'ERMITA', '1004', '00093002', datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours', '+10 minutes')),
 ('00093003', 'MACARAEG', 'DANILO', 'SISON', 'M', '1979-01-20 00:00:00', '', '1', '1', '1', '77 P. BURGOS ST.',
  'POBLACION', '1100', '00093003', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+40 minutes')),
 ('00093004', 'NEPOMUCENO', 'TERESITA', 'LAUREL', 'F', '1995-03-30 00:00:00', '', '1', '1', '1', '8 LAPU-LAPU ST.',
  'BAGONG SILANG', '1100', '00093004', datetime('now', 'localtime', 'start of day', '-3 days', '+4 hours', '+30 minutes')),
 ('00093005', 'OLIVEROS', 'ARNEL', 'BAYANI', 'M', '2001-11-11 00:00:00', '', '1', '1', '1', '120 AURORA BLVD.',
  'CUBAO', '1100', '00093005', datetime('now', 'localtime', 'start of day', '-10 days', '+10 hours')),
 ('00093006', 'NOBLEZA', 'CRISTINA', 'DUMLAO', 'F', '1963-07-07 00:00:00', '', '3', '1', '1', '5 MAGSAYSAY AVE.',
  'SAN JOSE', '2000', '00093006', datetime('now', 'localtime', 'start of day', '-20 days', '+13 hours'));

INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, HMOApprovalNum, LOANum, UserID) VALUES
 ('000093001B', '00093001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours', '+5 minutes'), 'N', NULL, 'C001', 'E', 'C',
  '1001', 'MED', 'HMO-S93001', 'LOA-S93001', 'NURSE1'),
 ('000093002B', '00093002', datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours', '+10 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours', '+40 minutes'), 'N', NULL, '00093002', 'A',
  'P', '1003', 'SUR', NULL, NULL, 'NURSE1'),
 ('000093003B', '00093003', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+40 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+2 hours', '+15 minutes'), 'N', NULL, '00093003', 'E',
  'P', '1002', 'MED', NULL, NULL, 'SUPER1'),
 ('000093004B', '00093004', datetime('now', 'localtime', 'start of day', '-3 days', '+4 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+10 minutes'), 'N', NULL, '00093004', 'E',
  'P', '1001', 'MED', NULL, NULL, 'SUPER1'),
 ('000093005B', '00093005', datetime('now', 'localtime', 'start of day', '-10 days', '+10 hours'),
  datetime('now', 'localtime', 'start of day', '-10 days', '+14 hours', '+30 minutes'), 'N', NULL, 'C002', 'M', 'C',
  '1005', 'ORT', 'HMO-S93005', 'LOA-S93005', 'NURSE1'),
 ('000093006B', '00093006', datetime('now', 'localtime', 'start of day', '-20 days', '+13 hours'),
  datetime('now', 'localtime', 'start of day', '-20 days', '+16 hours'), 'N', NULL, '00093006', 'R', 'P',
  '1002', 'MED', NULL, NULL, 'NURSE1');
-- Closed visits: billed an hour after their discharge, so that they stay off the ER patient list.
UPDATE tbOutPatient SET BillingDate = datetime(DcrDate, '+1 hours')
 WHERE IdNum BETWEEN '000093001B' AND '000093006B' AND BillingDate IS NULL;

INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000093001B', '00093001', '00093001', 'C', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours', '+5 minutes'), 'NURSE1'),
 ('000093002B', '00093002', '00093002', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours', '+10 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours', '+40 minutes'), 'NURSE1'),
 ('000093003B', '00093003', '00093003', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+40 minutes'),
  0, 1, 2, datetime('now', 'localtime', 'start of day', '-2 days', '+2 hours', '+15 minutes'), 'SUPER1'),
 ('000093004B', '00093004', '00093004', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+4 hours', '+30 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+10 minutes'), 'SUPER1'),
 ('000093005B', '00093005', '00093005', 'C', datetime('now', 'localtime', 'start of day', '-10 days', '+10 hours'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-10 days', '+14 hours', '+30 minutes'), 'NURSE1'),
 ('000093006B', '00093006', '00093006', 'P', datetime('now', 'localtime', 'start of day', '-20 days', '+13 hours'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-20 days', '+16 hours'), 'NURSE1');

INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, ChiefComplaint,
    ChiefComplaints, HowAdm, BroughtBy, Diagnosis1, DiagnosisDesc1) VALUES
 ('000093001B', '00093001', '130/80', '96', '24', '38.4', 'COUGH AND FEVER', 'COUGH AND FEVER FOR 4 DAYS', 'A', '1',
  'J18.9', 'PNEUMONIA, UNSPECIFIED'),
 ('000093002B', '00093002', '120/70', '104', '20', '38.0', 'ABDOMINAL PAIN', 'RIGHT LOWER QUADRANT PAIN', 'A', '1',
  'K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED'),
 ('000093003B', '00093003', '140/90', '110', '28', '38.9', 'DIFFICULTY OF BREATHING', 'DIFFICULTY OF BREATHING', 'B',
  '2', 'J18.9', 'PNEUMONIA, UNSPECIFIED'),
 ('000093004B', '00093004', '110/70', '80', '18', '36.8', 'HEADACHE', 'HEADACHE SINCE LAST NIGHT', 'A', '1', 'R51',
  'HEADACHE'),
 ('000093005B', '00093005', '120/80', '88', '18', '36.9', 'WRIST PAIN AFTER A FALL', 'WRIST PAIN AFTER A FALL', 'A',
  '1', 'S52.5', 'FRACTURE OF LOWER END OF RADIUS'),
 ('000093006B', '00093006', '170/100', '90', '20', '36.7', 'DIZZINESS', 'DIZZINESS AND NAPE PAIN', 'A', '1', 'I10',
  'ESSENTIAL (PRIMARY) HYPERTENSION');
