-- A month of closed ER visits for the census reports: ten patients, eleven visits between 25 days and yesterday,
-- each discharged and billed (none is on the ER patient list), with every disposition, hospital plan, walk-in and
-- admission type the census counts; three of them admitted, their admissions discharged since.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, Nationality, Religion,
    HouseStreet, Barangay, ZipCode, AccountNum, DateCreated) VALUES
 ('00091001', 'CORPUZ', 'ANTONIO', 'LAGMAN', 'M', '1958-04-17 00:00:00', '2', '1', '1', '14 KALAYAAN AVE.',
  'PINYAHAN', '1100', '00091001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours')),
 ('00091002', 'DIZON', 'MARISSA', 'PANGILINAN', 'F', '1990-10-02 00:00:00', '1', '1', '1', '8 SAMPAGUITA ST.',
  'MALATE', '1004', 'C001', datetime('now', 'localtime', 'start of day', '-3 days', '+13 hours')),
 ('00091003', 'ESGUERRA', 'PAOLO', 'MANALO', 'M', '2018-06-21 00:00:00', '5', '1', '1', '3 ILANG-ILANG ST.',
  'TONDO', '1012', '00091003', datetime('now', 'localtime', 'start of day', '-5 days', '+18 hours')),
 ('00091004', 'FAJARDO', 'LORNA', 'QUIAMBAO', 'F', '1947-01-30 00:00:00', '3', '1', '1', '27 MAGSAYSAY BLVD.',
  'SAN ISIDRO', '8000', 'C002', datetime('now', 'localtime', 'start of day', '-7 days', '+8 hours')),
 ('00091005', 'CABRERA', 'DANILO', 'SISON', 'M', '1980-09-12 00:00:00', '2', '1', '1', '5 NARRA ST.',
  'UGONG', '1604', 'C003', datetime('now', 'localtime', 'start of day', '-9 days', '+21 hours')),
 ('00091006', 'DAVID', 'ROWENA', 'TUAZON', 'F', '1995-03-08 00:00:00', '1', '1', '3', '61 ACACIA ST.',
  'PACO', '1007', '00091006', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours')),
 ('00091007', 'ESTRADA', 'GREGORIO', 'BALUYOT', 'M', '1940-11-25 00:00:00', '3', '1', '1', '2 MOLAVE ST.',
  'DOLORES', '2000', '00091007', datetime('now', 'localtime', 'start of day', '-15 days', '+5 hours')),
 ('00091008', 'FERRER', 'JOCELYN', 'ARCEO', 'F', '1988-07-19 00:00:00', '2', '1', '1', '40 DAPDAP ST.',
  'JARO', '5000', '00091008', datetime('now', 'localtime', 'start of day', '-20 days', '+14 hours')),
 ('00091009', 'CUSTODIO', 'RENATO', 'BERNARDO', 'M', '1972-12-03 00:00:00', '2', '1', '1', '19 YAKAL ST.',
  'ZAPOTE', '4102', 'C001', datetime('now', 'localtime', 'start of day', '-25 days', '+10 hours')),
 ('00091010', 'DOMINGUEZ', 'ARLENE', 'MACARAEG', 'F', '2001-05-14 00:00:00', '1', '1', '1', '77 BANABA ST.',
  'POBLACION', '6000', '00091010', datetime('now', 'localtime', 'start of day', '-2 days', '+19 hours'));

-- The visits. Status: A sent for admission, E sent home, M DAMA/HAMA, S absconded, D dead on arrival, R referred.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, AdmType, HMOApprovalNum, UserID) VALUES
 ('000091001B', '00091001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours', '+20 minutes'), '00091001', 'A', 'P',
  '1002', 'MED', '01', NULL, 'NURSE1'),
 ('000091002B', '00091002', datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours', '+30 minutes'), 'N',
  datetime('now', 'localtime', 'start of day', '-3 days', '+17 hours'), 'C001', 'E', 'C',
  '1001', 'MED', '01', 'K-MAXI-20417', 'NURSE1'),
 ('000091003B', '00091003', datetime('now', 'localtime', 'start of day', '-5 days', '+19 hours'),
  datetime('now', 'localtime', 'start of day', '-5 days', '+21 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-5 days', '+21 hours', '+15 minutes'), '00091003', 'E', 'P',
  '1004', 'PED', '01', NULL, 'NURSE1'),
 ('000091004B', '00091004', datetime('now', 'localtime', 'start of day', '-7 days', '+9 hours'),
  datetime('now', 'localtime', 'start of day', '-7 days', '+13 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-7 days', '+13 hours', '+10 minutes'), 'C002', 'A', 'C',
  '1002', 'SUR', '03', 'K-INTL-88120', 'NURSE1'),
 ('000091005B', '00091005', datetime('now', 'localtime', 'start of day', '-9 days', '+22 hours'),
  datetime('now', 'localtime', 'start of day', '-8 days', '+1 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-8 days', '+1 hours', '+30 minutes'), 'C003', 'M', 'C',
  '1003', 'SUR', '01', NULL, 'SUPER1'),
 ('000091006B', '00091006', datetime('now', 'localtime', 'start of day', '-12 days', '+10 hours'),
  datetime('now', 'localtime', 'start of day', '-12 days', '+11 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-12 days', '+11 hours', '+30 minutes'), '00091006', 'S', 'P',
  '1001', 'MED', '01', NULL, 'NURSE1'),
 ('000091007B', '00091007', datetime('now', 'localtime', 'start of day', '-15 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-15 days', '+7 hours', '+30 minutes'), 'N',
  datetime('now', 'localtime', 'start of day', '-15 days', '+8 hours'), '00091007', 'D', 'P',
  '1001', 'MED', '01', NULL, 'NURSE1'),
 ('000091008B', '00091008', datetime('now', 'localtime', 'start of day', '-20 days', '+15 hours'),
  datetime('now', 'localtime', 'start of day', '-20 days', '+18 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-20 days', '+18 hours', '+30 minutes'), '00091008', 'R', 'P',
  '1002', 'OB', '04', NULL, 'NURSE1'),
 ('000091009B', '00091009', datetime('now', 'localtime', 'start of day', '-25 days', '+11 hours'),
  datetime('now', 'localtime', 'start of day', '-25 days', '+12 hours', '+30 minutes'), 'N',
  datetime('now', 'localtime', 'start of day', '-25 days', '+13 hours'), 'C001', 'E', 'C',
  '1003', 'ORT', '01', 'K-MAXI-19980', 'SUPER1'),
 ('000091010B', '00091001', datetime('now', 'localtime', 'start of day', '-2 days', '+9 hours'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+10 hours'), 'O',
  datetime('now', 'localtime', 'start of day', '-2 days', '+10 hours', '+15 minutes'), '00091001', 'E', 'P',
  '1001', 'MED', '02', NULL, 'NURSE1'),
 ('000091011B', '00091010', datetime('now', 'localtime', 'start of day', '-2 days', '+20 hours'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+23 hours'), 'N',
  datetime('now', 'localtime', 'start of day', '-2 days', '+23 hours', '+10 minutes'), '00091010', 'A', 'P',
  '1002', 'MED', '01', NULL, 'NURSE1');

-- Their ER registrations: classification W walk-in, P private, C company; ER classification 0 admitted and
-- discharged at the ER, 2 expired, 7 referred, 8 sent home.
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    ERClassification, ReferredFrom, ReasonofReferral, Dcrdate, UserID)
SELECT o.IdNum, o.HospNum, SUBSTR(o.IdNum, 2, 8), c.Class, o.AdmDate, 0, c.Emergency, 0, c.ERClass, c.ReferredTo,
       c.Reason, o.DcrDate, o.UserID
  FROM tbOutPatient o
  JOIN (SELECT '000091001B' AS IdNum, 'P' AS Class, 1 AS Emergency, '0' AS ERClass, NULL AS ReferredTo, NULL AS Reason
        UNION ALL SELECT '000091002B', 'C', 0, '8', NULL, NULL
        UNION ALL SELECT '000091003B', 'W', 1, '8', NULL, NULL
        UNION ALL SELECT '000091004B', 'C', 1, '0', NULL, NULL
        UNION ALL SELECT '000091005B', 'C', 1, '8', NULL, NULL
        UNION ALL SELECT '000091006B', 'W', 0, '8', NULL, NULL
        UNION ALL SELECT '000091007B', 'P', 1, '2', NULL, NULL
        UNION ALL SELECT '000091008B', 'P', 1, '7', 'PROVINCIAL MATERNITY HOSPITAL', 'NO AVAILABLE OB BED'
        UNION ALL SELECT '000091009B', 'C', 1, '8', NULL, NULL
        UNION ALL SELECT '000091010B', 'P', 0, '8', NULL, NULL
        UNION ALL SELECT '000091011B', 'W', 1, '0', NULL, NULL) c ON c.IdNum = o.IdNum;

INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, ChiefComplaint,
    ChiefComplaints, HowAdm, Diagnosis1, DiagnosisDesc1) VALUES
 ('000091001B', '00091001', '150/100', '102', '22', '36.9', 'CHEST PAIN', 'CHEST PAIN FOR 2 HOURS', 'D', 'I20.0',
  'UNSTABLE ANGINA'),
 ('000091002B', '00091002', '110/70', '96', '20', '38.9', 'FEVER', 'FEVER AND CHILLS FOR 2 DAYS', 'A', 'A90',
  'DENGUE FEVER [CLASSICAL DENGUE]'),
 ('000091003B', '00091003', '90/60', '124', '32', '37.8', 'DIFFICULTY OF BREATHING', 'WHEEZING SINCE THIS AFTERNOON',
  'B', 'J45.9', 'ASTHMA, UNSPECIFIED'),
 ('000091004B', '00091004', '130/80', '98', '20', '38.1', 'ABDOMINAL PAIN', 'RIGHT LOWER QUADRANT PAIN', 'D', 'K35.8',
  'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED'),
 ('000091005B', '00091005', '120/80', '90', '18', '36.7', 'LACERATED WOUND', 'LACERATED WOUND, RIGHT FOREARM', 'A',
  'S51.8', 'OPEN WOUND OF OTHER PARTS OF FOREARM'),
 ('000091006B', '00091006', '120/80', '80', '18', '36.8', 'HEADACHE', 'HEADACHE SINCE MORNING', 'A', 'R51',
  'HEADACHE'),
 ('000091007B', '00091007', '0/0', '0', '0', '35.0', 'DEAD ON ARRIVAL', 'FOUND UNRESPONSIVE AT HOME', 'D', 'R99',
  'OTHER ILL-DEFINED AND UNSPECIFIED CAUSES OF MORTALITY'),
 ('000091008B', '00091008', '140/90', '100', '20', '37.0', 'LABOR PAINS', 'LABOR PAINS, 38 WEEKS AOG', 'C', 'O80',
  'SINGLE SPONTANEOUS DELIVERY'),
 ('000091009B', '00091009', '130/90', '88', '18', '36.8', 'FOREARM PAIN', 'FELL FROM A LADDER', 'A', 'S52.5',
  'FRACTURE OF LOWER END OF RADIUS'),
 ('000091010B', '00091001', '130/85', '84', '18', '36.7', 'CHEST PAIN', 'FOLLOW-UP OF CHEST PAIN', 'A', 'I20.9',
  'ANGINA PECTORIS, UNSPECIFIED'),
 ('000091011B', '00091010', '100/60', '110', '22', '39.2', 'FEVER', 'FEVER AND VOMITING FOR 3 DAYS', 'C', 'A09',
  'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN');

-- The three visits sent for admission were admitted, and have gone home since.
INSERT INTO tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate, Remarks, UserID)
SELECT HospNum, IdNum, 'A', DcrDate, 'For admission', UserID FROM tbOutPatient
 WHERE IdNum IN ('000091001B', '000091004B', '000091011B');
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, HowAdm, Age, AdmType, UserID) VALUES
 ('000081001', '00091001', '00091001', datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-1 days', '+10 hours'),
  datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours'), '201', '1002', '1002', 'D', '68', '01', 'NURSE1'),
 ('000081002', '00091004', 'C002', datetime('now', 'localtime', 'start of day', '-7 days', '+13 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+9 hours'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+8 hours'), '302', '1003', '1003', 'D', '79', '03', 'NURSE1'),
 ('000081003', '00091010', '00091010', datetime('now', 'localtime', 'start of day', '-2 days', '+23 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-1 days', '+15 hours'),
  datetime('now', 'localtime', 'start of day', '-1 days', '+14 hours'), '202', '1002', '1002', 'C', '25', '01', 'NURSE1');
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis, ChiefComplaint, FinalDiagnosis) VALUES
 ('000081001', 'UNSTABLE ANGINA', 'CHEST PAIN', 'UNSTABLE ANGINA, STABILIZED'),
 ('000081002', 'ACUTE APPENDICITIS', 'ABDOMINAL PAIN', 'ACUTE APPENDICITIS, S/P APPENDECTOMY'),
 ('000081003', 'ACUTE GASTROENTERITIS', 'FEVER AND VOMITING', 'ACUTE GASTROENTERITIS, RESOLVED');
