-- The vital signs taken of the summaries' ER visits: the first reading ends the patient's wait.
INSERT INTO tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, UserID) VALUES
 ('000093001B', datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+42 minutes'), '130/80', '38.4', '96', '24', 'NURSE1'),
 ('000093001B', datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), '120/80', '37.6', '88', '20', 'NURSE1'),
 ('000093002B', datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours', '+35 minutes'), '120/70', '38.0', '104', '20', 'NURSE1'),
 ('000093003B', datetime('now', 'localtime', 'start of day', '-3 days', '+23 hours', '+46 minutes'), '140/90', '38.9', '110', '28', 'SUPER1'),
 ('000093004B', datetime('now', 'localtime', 'start of day', '-3 days', '+4 hours', '+50 minutes'), '110/70', '36.8', '80', '18', 'SUPER1'),
 ('000093005B', datetime('now', 'localtime', 'start of day', '-10 days', '+10 hours', '+25 minutes'), '120/80', '36.9', '88', '18', 'NURSE1'),
 ('000093006B', datetime('now', 'localtime', 'start of day', '-20 days', '+13 hours', '+30 minutes'), '170/100', '36.7', '90', '20', 'NURSE1');
