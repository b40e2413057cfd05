-- Four ER visits of the last month whose charges the station's income reports list (visits 000096001B-000096004B,
-- slips "N…"), each discharged and billed the day it came.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, Nationality, Religion,
    HouseStreet, Barangay, AccountNum, DateCreated) VALUES
 ('00096001', 'UY', 'ROMEO', 'LIM', 'M', '1980-04-12 00:00:00', '2', '1', '1', '45 MABINI ST.', 'MALATE', '00096001',
  datetime('now', 'localtime', '-20 days')),
 ('00096002', 'VILLAR', 'ELENA', 'SORIANO', 'F', '1992-08-30 00:00:00', '1', '1', '1', '8 LUNA ST.', 'POBLACION',
  '00096002', datetime('now', 'localtime', '-12 days')),
 ('00096003', 'YAP', 'MARCO', 'TAN', 'M', '1965-01-19 00:00:00', '2', '1', '1', '101 ONGPIN ST.', 'BINONDO', '00096003',
  datetime('now', 'localtime', '-6 days')),
 ('00096004', 'ZAMORA', 'LIGAYA', 'DIAZ', 'F', '1988-12-03 00:00:00', '2', '1', '1', '23 BONIFACIO AVE.', 'SAN ISIDRO',
  '00096004', datetime('now', 'localtime', '-3 days'));
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000096001B', '00096001', datetime('now', 'localtime', '-20 days'), datetime('now', 'localtime', '-20 days', '+3 hours'),
  'O', datetime('now', 'localtime', '-20 days', '+4 hours'), '00096001', 'E', 'P', '1001', 'MED', 'NURSE1'),
 ('000096002B', '00096002', datetime('now', 'localtime', '-12 days'), datetime('now', 'localtime', '-12 days', '+3 hours'),
  'O', datetime('now', 'localtime', '-12 days', '+4 hours'), '00096002', 'E', 'P', '1002', 'SUR', 'NURSE1'),
 ('000096003B', '00096003', datetime('now', 'localtime', '-6 days'), datetime('now', 'localtime', '-6 days', '+3 hours'),
  'O', datetime('now', 'localtime', '-6 days', '+4 hours'), '00096003', 'E', 'P', '1001', 'MED', 'NURSE1'),
 ('000096004B', '00096004', datetime('now', 'localtime', '-3 days'), datetime('now', 'localtime', '-3 days', '+3 hours'),
  'O', datetime('now', 'localtime', '-3 days', '+4 hours'), '00096004', 'E', 'P', '1003', 'MED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000096001B', '00096001', '00096001', 'P', datetime('now', 'localtime', '-20 days'), 0, 0, 0,
  datetime('now', 'localtime', '-20 days', '+3 hours'), 'NURSE1'),
 ('000096002B', '00096002', '00096002', 'P', datetime('now', 'localtime', '-12 days'), 0, 1, 1,
  datetime('now', 'localtime', '-12 days', '+3 hours'), 'NURSE1'),
 ('000096003B', '00096003', '00096003', 'P', datetime('now', 'localtime', '-6 days'), 0, 0, 0,
  datetime('now', 'localtime', '-6 days', '+3 hours'), 'NURSE1'),
 ('000096004B', '00096004', '00096004', 'P', datetime('now', 'localtime', '-3 days'), 0, 0, 0,
  datetime('now', 'localtime', '-3 days', '+3 hours'), 'NURSE1');
