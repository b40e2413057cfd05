-- Vital-signs readings of the ER visits and of the two admissions, the newest last.
INSERT INTO tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, UserID) VALUES
 ('000090001B', datetime('now', 'localtime', '-170 minutes'), '140/90', '37.2', '88', '20', 'NURSE1'),
 ('000090001B', datetime('now', 'localtime', '-60 minutes'), '130/85', '37.0', '84', '18', 'NURSE1'),
 ('000090002B', datetime('now', 'localtime', '-110 minutes'), '120/80', '38.6', '102', '22', 'NURSE1'),
 ('000090003B', datetime('now', 'localtime', '-35 minutes'), '100/60', '39.1', '120', '28', 'NURSE1'),
 ('000080001', datetime('now', 'localtime', '-2 days', '+30 minutes'), '110/70', '38.4', '96', '24', 'NURSE1'),
 ('000080001', datetime('now', 'localtime', '-1 days'), '115/75', '37.8', '90', '22', 'NURSE1'),
 ('000080001', datetime('now', 'localtime', '-4 hours'), '118/76', '37.1', '82', '20', 'NURSE1'),
 ('000080002', datetime('now', 'localtime', '-1 days', '+20 minutes'), '100/60', '37.5', '110', '20', 'NURSE1'),
 ('000080002', datetime('now', 'localtime', '-5 hours'), '110/70', '37.0', '92', '18', 'NURSE1');
