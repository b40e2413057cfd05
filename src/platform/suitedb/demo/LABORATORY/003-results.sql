-- Verified results of ER requests: two with panic values nobody has acknowledged yet (both printed already), one
-- waiting to be printed at the ER, and an old one whose panic value was acknowledged.
INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, Specimen, RequestDate,
    ResultDate, Status, MedTech, Pathologist, VerifiedBy, VerifiedDate, PrintedBy, PrintedDate) VALUES
 ('LB00000101', '000090001B', '00001001', 'CS00000101', 'LB010', 'CHEM', 'ER', 'SE',
  datetime('now', 'localtime', '-170 minutes'), datetime('now', 'localtime', '-100 minutes'), 'V', 'MT01', 'PATH1',
  'MT02', datetime('now', 'localtime', '-95 minutes'), 'NURSE1', datetime('now', 'localtime', '-90 minutes')),
 ('LB00000102', '000090003B', '00001006', 'CS00000102', 'LB001', 'HEMA', 'ER', 'BL',
  datetime('now', 'localtime', '-35 minutes'), datetime('now', 'localtime', '-12 minutes'), 'V', 'MT01', 'PATH1',
  'MT02', datetime('now', 'localtime', '-10 minutes'), 'NURSE1', datetime('now', 'localtime', '-8 minutes')),
 ('LB00000103', '000090002B', '00001002', 'CS00000103', 'LB002', 'CLIN', 'ER', 'UR',
  datetime('now', 'localtime', '-110 minutes'), datetime('now', 'localtime', '-20 minutes'), 'V', 'MT03', 'PATH1',
  'MT02', datetime('now', 'localtime', '-15 minutes'), NULL, NULL),
 ('LB00000104', '000090004B', '00001008', 'CS00000104', 'LB011', 'CHEM', 'ER', 'SE',
  '2024-02-10 09:40:00', '2024-02-10 10:30:00', 'V', 'MT01', 'PATH1', 'MT02', '2024-02-10 10:35:00', 'NURSE1',
  '2024-02-10 10:40:00');
INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, NormalValue, LowValue, HighValue, Flag,
    IsPanic, PanicValue, PanicSeenBy, PanicSeenDate) VALUES
 ('LB00000101', 1, 'LB011', 'FASTING BLOOD SUGAR', '2.0', 'mmol/L', '3.9 - 6.1', 3.9, 6.1, 'L', 1, '< 2.2', NULL, NULL),
 ('LB00000101', 2, 'LB012', 'BLOOD UREA NITROGEN', '5.1', 'mmol/L', '2.5 - 6.4', 2.5, 6.4, '', 0, NULL, NULL, NULL),
 ('LB00000101', 3, 'LB013', 'CREATININE', '96', 'umol/L', '53 - 115', 53, 115, '', 0, NULL, NULL, NULL),
 ('LB00000102', 1, NULL, 'HEMOGLOBIN', '62', 'g/L', '115 - 155', 115, 155, 'L', 1, '< 70', NULL, NULL),
 ('LB00000102', 2, NULL, 'HEMATOCRIT', '0.19', 'L/L', '0.35 - 0.45', 0.35, 0.45, 'L', 0, NULL, NULL, NULL),
 ('LB00000102', 3, NULL, 'WHITE BLOOD CELLS', '12.5', 'x10^9/L', '5.0 - 10.0', 5.0, 10.0, 'H', 0, NULL, NULL, NULL),
 ('LB00000102', 4, NULL, 'PLATELET COUNT', '250', 'x10^9/L', '150 - 400', 150, 400, '', 0, NULL, NULL, NULL),
 ('LB00000103', 1, NULL, 'COLOR', 'YELLOW', NULL, NULL, NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00000103', 2, NULL, 'PH', '6.0', NULL, '4.5 - 8.0', 4.5, 8.0, '', 0, NULL, NULL, NULL),
 ('LB00000103', 3, NULL, 'PUS CELLS', '10 - 15', '/HPF', '0 - 5', 0, 5, 'H', 0, NULL, NULL, NULL),
 ('LB00000104', 1, 'LB011', 'FASTING BLOOD SUGAR', '25.8', 'mmol/L', '3.9 - 6.1', 3.9, 6.1, 'H', 1, '> 25.0', 'NURSE1',
  '2024-02-10 10:45:00');
