-- A day of the ER census by shift, three days ago: a patient of each shift (the third shift's second patient came
-- in after midnight, still of that day's census), two of them on company/HMO accounts, and one who came in before
-- 7:00 AM and so belongs to the day before. Every visit is discharged and billed.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, AccountNum, DateCreated) VALUES
 ('00097021', 'ABAD', 'ROMEO', 'LUNA', 'M', '1971-04-18 00:00:00', '', '00097021', '2020-02-02 09:00:00'),
 ('00097022', 'AQUINO', 'LIZA', 'RAMOS', 'F', '1988-10-03 00:00:00', '', 'C002', '2021-03-03 10:00:00'),
 ('00097023', 'BALTAZAR', 'NOEL', 'SANTIAGO', 'M', '1995-01-27 00:00:00', '', '00097023', '2022-04-04 11:00:00'),
 ('00097024', 'BERNARDO', 'GRACE', 'DIZON', 'F', '1979-06-11 00:00:00', '', 'C001', '2023-05-05 12:00:00'),
 ('00097025', 'ALCANTARA', 'JOEL', 'PASCUAL', 'M', '2003-12-19 00:00:00', '', '00097025', '2024-06-06 13:00:00');
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000097021B', '00097021', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+10 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours', '+30 minutes'), '00097021', 'E', 'P',
  '1001', 'MED', 'NURSE1'),
 ('000097022B', '00097022', datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours', '+45 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours', '+30 minutes'), 'C002', 'A', 'C',
  '1002', 'SUR', 'NURSE1'),
 ('000097023B', '00097023', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+20 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours', '+30 minutes'), '00097023', 'M', 'P',
  '1003', 'MED', 'NURSE1'),
 ('000097024B', '00097024', datetime('now', 'localtime', 'start of day', '-2 days', '+5 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+7 hours', '+30 minutes'),
  'O', datetime('now', 'localtime', 'start of day', '-2 days', '+8 hours'), 'C001', 'E', 'C',
  '1004', 'OB', 'NURSE1'),
 ('000097025B', '00097025', datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'), '00097025', 'E', 'P',
  '1001', 'ORT', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000097021B', '00097021', '00097021', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+10 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), 'NURSE1'),
 ('000097022B', '00097022', '00097022', 'C', datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours', '+45 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours'), 'NURSE1'),
 ('000097023B', '00097023', '00097023', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+20 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours'), 'NURSE1'),
 ('000097024B', '00097024', '00097024', 'C', datetime('now', 'localtime', 'start of day', '-2 days', '+5 hours', '+30 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-2 days', '+7 hours', '+30 minutes'), 'NURSE1'),
 ('000097025B', '00097025', '00097025', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+30 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), 'NURSE1');
