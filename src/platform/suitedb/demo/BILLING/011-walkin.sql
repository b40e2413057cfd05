-- Walk-in assessments (persons who are not registered, under "CASH"): one waiting for the cashier, one the cashier has
-- processed, one revoked. And a second item paid under the first ER visit's official receipt, already advised for a
-- credit memo that waits for the cashier, beside the first item, which is still open for a credit memo.
INSERT INTO tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, TransDate, RevenueID, ItemID,
    Quantity, Amount, StationID, UserID, RecordStatus, ORNumber, PaidDate, RevokeBy, RevokeDate, RevokeRemarks) VALUES
 (901, 'C90T', 'CASH', 'CASH', 'REYES, MARIA', datetime('now', 'localtime', '-90 minutes'), 'ER', '5940', 1, 100, 'ER',
  'NURSE1', NULL, NULL, NULL, NULL, NULL, NULL),
 (902, 'C91T', 'CASH', 'CASH', 'LOPEZ, PEDRO', datetime('now', 'localtime', '-80 minutes'), 'ER', '5950', 2, 400, 'ER',
  'NURSE1', 'P', 'OR0001002', datetime('now', 'localtime', '-70 minutes'), NULL, NULL, NULL),
 (903, 'C92T', 'CASH', 'CASH', 'GARCIA, ANA', datetime('now', 'localtime', '-60 minutes'), 'ER', '5940', 1, 100, 'ER',
  'NURSE1', 'R', NULL, NULL, 'NURSE1', datetime('now', 'localtime', '-55 minutes'), 'ENTERED TWICE'),
 (904, 'AS00000101', '000090001B', '00001001', 'SANTOS, JUAN REYES', datetime('now', 'localtime', '-150 minutes'),
  'ER', '5950', 3, 600, 'ER', 'NURSE1', 'P', 'OR0001001', datetime('now', 'localtime', '-140 minutes'), NULL, NULL,
  NULL);
INSERT INTO tbCashCMAdvise (AdviseNum, ORNumber, PatientName, ItemID, RevenueID, UnitPrice, Quantity, Amount, UserID,
    AdviseDate, Status) VALUES
 ('ER1', 'OR0001001', 'SANTOS, JUAN REYES', '5950', 'ER', 200, 3, 600, 'NURSE1', datetime('now', 'localtime', '-30 minutes'),
  NULL);
UPDATE tbAssessmentNum SET CMAdvisenum = '2';
