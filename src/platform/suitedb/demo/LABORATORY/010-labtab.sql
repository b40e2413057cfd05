-- The admitted patient 00001003 (visit 000080001): results of the other laboratory sections over the same days, so
-- that the chart's laboratory list shows each section's colour and the table its sections: a blood typing, a
-- hepatitis screen, a urinalysis three days ago and again today, and a blood culture. All verified and printed.
INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, Specimen, RequestDate,
    ResultDate, Status, MedTech, Pathologist, VerifiedBy, VerifiedDate, PrintedBy, PrintedDate) VALUES
 ('LB00001501', '000080001', '00001003', 'CS00001501', 'LB003', 'BB', 'ER', 'BL',
  datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+7 hours'), 'V', 'MT01', 'PATH1', 'MT02',
  datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours'), 'NURSE1',
  datetime('now', 'localtime', 'start of day', '-3 days', '+9 hours')),
 ('LB00001502', '000080001', '00001003', 'CS00001501', 'LB002', 'CLIN', 'ER', 'UR',
  datetime('now', 'localtime', 'start of day', '-3 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-3 days', '+10 hours'), 'V', 'MT03', 'PATH1', 'MT02',
  datetime('now', 'localtime', 'start of day', '-3 days', '+11 hours'), 'NURSE1',
  datetime('now', 'localtime', 'start of day', '-3 days', '+12 hours')),
 ('LB00001503', '000080001', '00001003', 'CS00001503', 'LB001', 'SERO', 'ER', 'SE',
  datetime('now', 'localtime', 'start of day', '-2 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-2 days', '+11 hours'), 'V', 'MT01', 'PATH1', 'MT02',
  datetime('now', 'localtime', 'start of day', '-2 days', '+12 hours'), 'NURSE1',
  datetime('now', 'localtime', 'start of day', '-2 days', '+13 hours')),
 ('LB00001504', '000080001', '00001003', 'CS00001503', 'LB001', 'MICRO', 'ER', 'BL',
  datetime('now', 'localtime', 'start of day', '-2 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-1 days', '+18 hours'), 'V', 'MT03', 'PATH1', 'MT02',
  datetime('now', 'localtime', 'start of day', '-1 days', '+19 hours'), 'NURSE1',
  datetime('now', 'localtime', 'start of day', '-1 days', '+20 hours')),
 ('LB00001505', '000080001', '00001003', 'CS00001505', 'LB002', 'CLIN', 'ER', 'UR',
  datetime('now', 'localtime', '-150 minutes'), datetime('now', 'localtime', '-100 minutes'), 'V', 'MT03', 'PATH1',
  'MT02', datetime('now', 'localtime', '-95 minutes'), 'NURSE1', datetime('now', 'localtime', '-90 minutes'));
INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, NormalValue, LowValue, HighValue, Flag,
    IsPanic, PanicValue, PanicSeenBy, PanicSeenDate) VALUES
 ('LB00001501', 1, NULL, 'ABO GROUP', 'O', NULL, NULL, NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00001501', 2, NULL, 'RH TYPE', 'POSITIVE', NULL, NULL, NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00001502', 1, NULL, 'URINE PH', '6.5', NULL, '4.5 - 8.0', 4.5, 8.0, '', 0, NULL, NULL, NULL),
 ('LB00001502', 2, NULL, 'URINE PUS CELLS', '12', '/HPF', '0 - 5', 0, 5, 'H', 0, NULL, NULL, NULL),
 ('LB00001503', 1, NULL, 'HBSAG', 'NON-REACTIVE', NULL, 'NON-REACTIVE', NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00001504', 1, NULL, 'BLOOD CULTURE', 'NO GROWTH AFTER 36 HOURS', NULL, 'NO GROWTH', NULL, NULL, '', 0, NULL,
  NULL, NULL),
 ('LB00001505', 1, NULL, 'URINE PH', '6.0', NULL, '4.5 - 8.0', 4.5, 8.0, '', 0, NULL, NULL, NULL),
 ('LB00001505', 2, NULL, 'URINE PUS CELLS', '3', '/HPF', '0 - 5', 0, 5, '', 0, NULL, NULL, NULL);
