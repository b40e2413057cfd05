-- The patients of four ER visits of the last month whose charges the station's income reports list (the charges of
-- visits 000096001B-000096004B, slips "N…"). The visits' own rows are not in the demo: a visit numbered there would
-- move the numbers the registration draws for the demo's next visit.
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
