-- The clinical departments' assessments of the second ER visit (000090002B): one the cashier has processed, one
-- waiting (a fasting blood sugar with its specimen and remarks, and a chest X-ray), one revoked.
INSERT INTO tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, TransDate, RevenueID, ItemID,
    Quantity, Amount, StationID, UserID, RecordStatus, ORNumber, PaidDate, LabRemarks, LabSpecimen, RevokeBy,
    RevokeDate, RevokeRemarks) VALUES
 (7001, 'ER90001', '000090002B', '00001002', 'SANTOS, MARIA CRUZ', datetime('now', 'localtime', '-100 minutes'),
  'LB', 'LB001', 1, 350, 'ER', 'NURSE1', 'P', 'OR0001002', datetime('now', 'localtime', '-90 minutes'), NULL, 'BL',
  NULL, NULL, NULL),
 (7002, 'ER90002', '000090002B', '00001002', 'SANTOS, MARIA CRUZ', datetime('now', 'localtime', '-40 minutes'),
  'LB', 'LB011', 1, 180, 'ER', 'NURSE1', NULL, NULL, NULL, 'PATIENT FASTED SINCE 10 PM', 'SE', NULL, NULL, NULL),
 (7003, 'ER90002', '000090002B', '00001002', 'SANTOS, MARIA CRUZ', datetime('now', 'localtime', '-40 minutes'),
  'XR', 'XR001', 1, 450, 'ER', 'NURSE1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (7004, 'ER90003', '000090002B', '00001002', 'SANTOS, MARIA CRUZ', datetime('now', 'localtime', '-30 minutes'),
  'US', 'US001', 1, 1800, 'ER', 'NURSE1', 'R', NULL, NULL, NULL, NULL, 'NURSE1',
  datetime('now', 'localtime', '-20 minutes'), 'WRONG EXAM');
