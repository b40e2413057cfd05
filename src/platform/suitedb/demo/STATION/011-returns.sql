-- Medicines and supplies the pharmacy and the central supply issued on charge slips to the ER visits 000090001B and
-- 000090002B and the admission 000080001: the returns window lists them.
INSERT INTO tbNurseLogBook (IDNum, HospNum, RevenueID, ItemID, ReferenceNum, Quantity, Amount, TransDate, IssuedBy) VALUES
 ('000090001B', '00001001', 'PH', 'PH0001', 'C9001T', 10, 6.00, datetime('now', 'localtime', '-150 minutes'), 'NURSE1'),
 ('000090001B', '00001001', 'PH', 'PH0004', 'C9001T', 5, 38.50, datetime('now', 'localtime', '-150 minutes'), 'NURSE1'),
 ('000090001B', '00001001', 'PH', 'PH0001', 'C9002T', 4, 6.00, datetime('now', 'localtime', '-90 minutes'), 'NURSE1'),
 ('000090001B', '00001001', 'CS', 'CS0002', 'C9003T', 6, 12.00, datetime('now', 'localtime', '-120 minutes'), 'NURSE1'),
 ('000090001B', '00001001', 'CS', 'CS0003', 'C9003T', 10, 8.50, datetime('now', 'localtime', '-120 minutes'), 'NURSE1'),
 ('000080001', '00001003', 'PH', 'PH0003', 'C9004T', 2, 95.00, datetime('now', 'localtime', '-1 days'), 'NURSE1'),
 ('000080001', '00001003', 'CS', 'CS0002', 'C9004T', 3, 12.00, datetime('now', 'localtime', '-1 days'), 'NURSE1'),
 ('000090002B', '00001002', 'PH', 'PH0001', 'C9005T', 6, 6.00, datetime('now', 'localtime', '-100 minutes'), 'NURSE1'),
 ('000090002B', '00001002', 'CS', 'CS0002', 'C9005T', 2, 12.00, datetime('now', 'localtime', '-100 minutes'), 'NURSE1');
