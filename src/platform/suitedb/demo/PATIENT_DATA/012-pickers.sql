-- A day of the ER census by shift, three days ago: a patient of each shift (the third shift's second patient came
-- in after midnight, still of that day's census), two of them on company/HMO accounts, and one who came in before
-- 7:00 AM and so belongs to the day before. Every visit is discharged and billed.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, AccountNum, DateCreated) VALUES
 ('00097001', 'ABAD', 'ROMEO', 'LUNA', 'M', '1971-04-18 00:00:00', '', '00097001', '2020-02-02 09:00:00'),
 ('00097002', 'AQUINO', 'LIZA', 'RAMOS', 'F', '1988-10-03 00:00:00', '', 'C002', '2021-03-03 10:00:00'),
 ('00097003', 'BALTAZAR', 'NOEL', 'SANTIAGO', 'M', '1995-01-27 00:00:00', '', '00097003', '2022-04-04 11:00:00'),
 ('00097004', 'BERNARDO', 'GRACE', 'DIZON', 'F', '1979-06-11 00:00:00', '', 'C001', '2023-05-05 12:00:00'),
 ('00097005', 'ALCANTARA', 'JOEL', 'PASCUAL', 'M', '2003-12-19 00:00:00', '', '00097005', '2024-06-06 13:00:00');
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000097001B', '00097001', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+10 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours', '+30 minutes'), '00097001', 'E', 'P',
  '1001', 'MED', 'NURSE1'),
 ('000097002B', '00097002', datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours', '+45 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours', '+30 minutes'), 'C002', 'A', 'C',
  '1002', 'SUR', 'NURSE1'),
 ('000097003B', '00097003', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+20 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours', '+30 minutes'), '00097003', 'M', 'P',
  '1003', 'MED', 'NURSE1'),
 ('000097004B', '00097004', datetime('now', 'localtime', 'start of day', '-2 days', '+5 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+7 hours', '+30 minutes'),
  'O', datetime('now', 'localtime', 'start of day', '-2 days', '+8 hours'), 'C001', 'E', 'C',
  '1004', 'OB', 'NURSE1'),
 ('000097005B', '00097005', datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'),
  'O', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+30 minutes'), '00097005', 'E', 'P',
  '1001', 'ORT', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000097001B', '00097001', '00097001', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+10 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), 'NURSE1'),
 ('000097002B', '00097002', '00097002', 'C', datetime('now', 'localtime', 'start of day', '-3 days', '+16 hours', '+45 minutes'),
  0, 1, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+19 hours'), 'NURSE1'),
 ('000097003B', '00097003', '00097003', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+20 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-2 days', '+1 hours'), 'NURSE1'),
 ('000097004B', '00097004', '00097004', 'C', datetime('now', 'localtime', 'start of day', '-2 days', '+5 hours', '+30 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-2 days', '+7 hours', '+30 minutes'), 'NURSE1'),
 ('000097005B', '00097005', '00097005', 'P', datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours', '+30 minutes'),
  0, 0, 0, datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), 'NURSE1');
