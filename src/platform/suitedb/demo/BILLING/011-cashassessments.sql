-- The assessment lines get their line keys, in the order they were entered.
UPDATE tbCashAssessment SET AssessLineID = 1 WHERE AssessNum = 'AS00000101' AND AssessLineID IS NULL;
UPDATE tbCashAssessment SET AssessLineID = 2 WHERE AssessNum = 'AS00000102' AND AssessLineID IS NULL;
-- Cash assessments of the first ER visit under "ER" numbers: one waiting at the cashier, one the cashier has
-- processed, one revoked.
INSERT INTO tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, TransDate, RevenueID, ItemID,
    Quantity, Amount, RequestDocCode, RequestDocName, StationID, UserID, RecordStatus, ORNumber, PaidDate, RevokeBy,
    RevokeDate, RevokeRemarks) VALUES
 (3, 'ER1001', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-20 minutes'), 'ER',
  '5940', 1, 310, NULL, NULL, 'ER', 'NURSE1', NULL, NULL, NULL, NULL, NULL, NULL),
 (4, 'ER1001', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-20 minutes'), 'PH',
  'PH0001', 2, 12, NULL, NULL, 'ER', 'NURSE1', NULL, NULL, NULL, NULL, NULL, NULL),
 (5, 'ER1002', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-90 minutes'), 'ER',
  '5950', 1, 260, NULL, NULL, 'ER', 'NURSE1', 'P', 'OR0001002', datetime('now', 'localtime', '-80 minutes'), NULL,
  NULL, NULL),
 (6, 'ER1003', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-60 minutes'), 'PH',
  'PH0003', 1, 85, NULL, NULL, 'ER', 'NURSE1', 'R', NULL, NULL, 'NURSE1', datetime('now', 'localtime', '-55 minutes'),
  'ENTERED TWICE');
