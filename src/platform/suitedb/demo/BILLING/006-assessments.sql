-- Assessments entered for the first ER visit: one the cashier has processed, one waiting.
INSERT INTO tbCashAssessment (AssessNum, IdNum, HospNum, PatientName, TransDate, RevenueID, ItemID, Quantity, Amount,
    StationID, UserID, RecordStatus, ORNumber, PaidDate) VALUES
 ('AS00000101', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-150 minutes'),
  'HS', 'HS001', 1, 600, 'ER', 'NURSE1', 'P', 'OR0001001', datetime('now', 'localtime', '-140 minutes')),
 ('AS00000102', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-25 minutes'),
  'CT', 'CT001', 1, 4500, 'ER', 'NURSE1', NULL, NULL, NULL);
