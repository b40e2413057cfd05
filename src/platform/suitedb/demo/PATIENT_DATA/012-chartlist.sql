-- Three ER visits of the last two weeks, all discharged and billed, for the station report list: the census and the
-- discharged list of their days, their requests, and the medicines and supplies posted to them.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, CivilStatus, HouseStreet, Barangay,
    AccountNum, DateCreated) VALUES
 ('00098001', 'SISON', 'ROGELIO', 'DIAZ', 'M', '1971-04-18 00:00:00', '', '2', '14 KALAYAAN AVE.', 'PINYAHAN',
  '00098001', datetime('now', 'localtime', '-12 days', 'start of day', '+9 hours')),
 ('00098002', 'TUAZON', 'LIGAYA', 'PERALTA', 'F', '1988-10-02 00:00:00', '', '1', '3 MAGINHAWA ST.', 'TEACHERS VILLAGE',
  '00098002', datetime('now', 'localtime', '-6 days', 'start of day', '+22 hours')),
 ('00098003', 'SARMIENTO', 'ERNESTO', 'VALDEZ', 'M', '1957-01-27 00:00:00', '', '3', '88 AURORA BLVD.', 'CUBAO',
  '00098003', datetime('now', 'localtime', '-3 days', 'start of day', '+14 hours'));
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000098001B', '00098001', datetime('now', 'localtime', '-12 days', 'start of day', '+9 hours'),
  datetime('now', 'localtime', '-12 days', 'start of day', '+14 hours'), 'O',
  datetime('now', 'localtime', '-12 days', 'start of day', '+15 hours'), '00098001', 'E', 'C', '1001', 'MED', 'NURSE1'),
 ('000098002B', '00098002', datetime('now', 'localtime', '-6 days', 'start of day', '+22 hours'),
  datetime('now', 'localtime', '-5 days', 'start of day', '+3 hours'), 'O',
  datetime('now', 'localtime', '-5 days', 'start of day', '+4 hours'), '00098002', 'A', 'C', '1002', 'MED', 'NURSE1'),
 ('000098003B', '00098003', datetime('now', 'localtime', '-3 days', 'start of day', '+14 hours'),
  datetime('now', 'localtime', '-3 days', 'start of day', '+18 hours'), 'O',
  datetime('now', 'localtime', '-3 days', 'start of day', '+19 hours'), '00098003', 'M', 'C', '1001', 'SUR', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000098001B', '00098001', '00098001', 'C', datetime('now', 'localtime', '-12 days', 'start of day', '+9 hours'), 0, 1, 0,
  datetime('now', 'localtime', '-12 days', 'start of day', '+14 hours'), 'NURSE1'),
 ('000098002B', '00098002', '00098002', 'C', datetime('now', 'localtime', '-6 days', 'start of day', '+22 hours'), 0, 1, 0,
  datetime('now', 'localtime', '-5 days', 'start of day', '+3 hours'), 'NURSE1'),
 ('000098003B', '00098003', '00098003', 'C', datetime('now', 'localtime', '-3 days', 'start of day', '+14 hours'), 0, 0, 0,
  datetime('now', 'localtime', '-3 days', 'start of day', '+18 hours'), 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, ChiefComplaint,
    ChiefComplaints, AdmDiagnosis, DiagnosisDesc1, HowAdm, BroughtBy) VALUES
 ('000098001B', '00098001', '140/90', '88', '20', '38.6', 'FEVER AND COUGH', 'FEVER AND COUGH FOR 3 DAYS',
  'ACUTE BRONCHITIS', 'ACUTE BRONCHITIS, UNSPECIFIED', 'A', '1'),
 ('000098002B', '00098002', '100/60', '110', '22', '37.9', 'ABDOMINAL PAIN', 'RIGHT LOWER QUADRANT PAIN SINCE MORNING',
  'T/C ACUTE APPENDICITIS', NULL, 'A', '2'),
 ('000098003B', '00098003', '160/100', '76', '18', '36.8', 'CHEST PAIN', 'CHEST PAIN ON EXERTION',
  'ANGINA PECTORIS', 'ANGINA PECTORIS, UNSPECIFIED', 'A', '1');
