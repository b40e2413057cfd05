-- Five ER visits of the last weeks, each discharged and billed, for the station's list reports: a patient sent home
-- after the day shift (with the ward requests of the replenishment report), one referred to another hospital, a
-- medico-legal case tagged for operation and sent for admission from the night shift, a patient dead on arrival and
-- one who left against advice (with a discharge notice billing has forwarded).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, PatientStatus) VALUES
 ('00094001', 'PASCUAL', 'MARIA LOURDES', 'GARCIA', 'F', '1986-04-12 00:00:00', 'O'),
 ('00094002', 'PANGANIBAN', 'JOSE RIZALITO', 'TORRES', 'M', '1972-09-30 00:00:00', 'O'),
 ('00094003', 'QUIAMBAO', 'RICARDO', 'SALAZAR', 'M', '1995-01-08 00:00:00', 'O'),
 ('00094004', 'QUIZON', 'ELENA', 'MARQUEZ', 'F', '1948-11-21 00:00:00', 'O'),
 ('00094005', 'ROXAS', 'TERESITA', 'BAUTISTA', 'F', '1990-07-03 00:00:00', 'O');
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000094001B', '00094001', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours'),
  datetime('now', 'localtime', 'start of day', '-12 days', '+11 hours', '+30 minutes'), 'O',
  datetime('now', 'localtime', 'start of day', '-12 days', '+12 hours'), '00094001', 'E', 'P', '1002', 'MED', 'NURSE1'),
 ('000094002B', '00094002', datetime('now', 'localtime', 'start of day', '-10 days', '+15 hours'),
  datetime('now', 'localtime', 'start of day', '-10 days', '+18 hours'), 'O',
  datetime('now', 'localtime', 'start of day', '-10 days', '+19 hours'), '00094002', 'E', 'P', '1001', 'MED', 'NURSE1'),
 ('000094003B', '00094003', datetime('now', 'localtime', 'start of day', '-8 days', '+23 hours'),
  datetime('now', 'localtime', 'start of day', '-7 days', '+1 hours', '+30 minutes'), 'O',
  datetime('now', 'localtime', 'start of day', '-7 days', '+2 hours'), '00094003', 'A', 'P', '1003', 'SUR', 'NURSE1'),
 ('000094004B', '00094004', datetime('now', 'localtime', 'start of day', '-6 days', '+7 hours', '+40 minutes'),
  datetime('now', 'localtime', 'start of day', '-6 days', '+9 hours'), 'O',
  datetime('now', 'localtime', 'start of day', '-6 days', '+10 hours'), '00094004', 'D', 'P', '1001', 'MED', 'NURSE1'),
 ('000094005B', '00094005', datetime('now', 'localtime', 'start of day', '-4 days', '+10 hours'),
  datetime('now', 'localtime', 'start of day', '-4 days', '+12 hours'), 'O',
  datetime('now', 'localtime', 'start of day', '-4 days', '+13 hours'), '00094005', 'M', 'P', '1004', 'PED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    ERClassification, ReasonofReferral, ReferredFrom, DateTimeTransferred, Dcrdate, UserID) VALUES
 ('000094001B', '00094001', '00094001', 'P', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours'), 0, 0,
  0, '0', NULL, NULL, NULL, datetime('now', 'localtime', 'start of day', '-12 days', '+11 hours', '+30 minutes'),
  'NURSE1'),
 ('000094002B', '00094002', '00094002', 'P', datetime('now', 'localtime', 'start of day', '-10 days', '+15 hours'), 0, 1,
  1, '7', 'NO AVAILABLE NEUROSURGEON', 'PHILIPPINE GENERAL HOSPITAL',
  datetime('now', 'localtime', 'start of day', '-10 days', '+17 hours', '+45 minutes'),
  datetime('now', 'localtime', 'start of day', '-10 days', '+18 hours'), 'NURSE1'),
 ('000094003B', '00094003', '00094003', 'P', datetime('now', 'localtime', 'start of day', '-8 days', '+23 hours'), 0, 1,
  1, '0', NULL, NULL, NULL, datetime('now', 'localtime', 'start of day', '-7 days', '+1 hours', '+30 minutes'),
  'NURSE1'),
 ('000094004B', '00094004', '00094004', 'P',
  datetime('now', 'localtime', 'start of day', '-6 days', '+7 hours', '+40 minutes'), 0, 1, 2, '2', NULL, NULL, NULL,
  datetime('now', 'localtime', 'start of day', '-6 days', '+9 hours'), 'NURSE1'),
 ('000094005B', '00094005', '00094005', 'P', datetime('now', 'localtime', 'start of day', '-4 days', '+10 hours'), 0, 0,
  0, '0', NULL, NULL, NULL, datetime('now', 'localtime', 'start of day', '-4 days', '+12 hours'), 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature,
    ChiefComplaint, ChiefComplaints, HowAdm, BroughtBy, NOI, TOI, POI, DOI, hasMedicoLegal, Diagnosis1,
    DiagnosisDesc1) VALUES
 ('000094001B', '00094001', '110/70', '98', '22', '38.6', 'FEVER AND COUGH', 'FEVER AND COUGH FOR 3 DAYS', 'A', '1',
  NULL, NULL, NULL, NULL, 0, NULL, NULL),
 ('000094002B', '00094002', '170/100', '60', '16', '36.8', 'HEAD INJURY', 'FELL FROM A LADDER, LOSS OF CONSCIOUSNESS',
  'A', '2', NULL, NULL, NULL, NULL, 0, NULL, NULL),
 ('000094003B', '00094003', '100/60', '112', '24', '37.1', 'STAB WOUND, ABDOMEN', 'STAB WOUND, LEFT UPPER QUADRANT',
  'A', '3', 'STAB WOUND', '10:30 PM', 'TONDO, MANILA', 'SAME DAY', 1, NULL, NULL),
 ('000094004B', '00094004', '0/0', '0', '0', '35.0', 'UNRESPONSIVE', 'FOUND UNRESPONSIVE AT HOME', 'A', '2', NULL,
  NULL, NULL, NULL, 0, NULL, NULL),
 ('000094005B', '00094005', '120/80', '88', '20', '37.8', 'ABDOMINAL PAIN', 'ABDOMINAL PAIN FOR 1 DAY', 'A', '1',
  NULL, NULL, NULL, NULL, 0, NULL, NULL);
-- The stab wound was tagged for operation while the patient was at the ER.
INSERT INTO TBERFOROR (IDNum, Transdate, Remarks, UserID) VALUES
 ('000094003B', datetime('now', 'localtime', 'start of day', '-8 days', '+23 hours', '+40 minutes'),
  'EXPLORATORY LAPAROTOMY', 'NURSE1');
