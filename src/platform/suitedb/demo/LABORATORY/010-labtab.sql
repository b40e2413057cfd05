-- The admitted patient 00001003 (visit 000080001): results of two more laboratory sections, so that the chart's
-- laboratory list shows their colours and the table starts a day earlier: a blood typing and a urinalysis three days
-- ago, and the urinalysis again today. All verified and printed.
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
 ('LB00001505', '000080001', '00001003', 'CS00001505', 'LB002', 'CLIN', 'ER', 'UR',
  datetime('now', 'localtime', '-150 minutes'), datetime('now', 'localtime', '-100 minutes'), 'V', 'MT03', 'PATH1',
  'MT02', datetime('now', 'localtime', '-95 minutes'), 'NURSE1', datetime('now', 'localtime', '-90 minutes'));
INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, NormalValue, LowValue, HighValue, Flag,
    IsPanic, PanicValue, PanicSeenBy, PanicSeenDate) VALUES
 ('LB00001501', 1, NULL, 'ABO GROUP', 'O', NULL, NULL, NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00001501', 2, NULL, 'RH TYPE', 'POSITIVE', NULL, NULL, NULL, NULL, '', 0, NULL, NULL, NULL),
 ('LB00001502', 1, NULL, 'URINE PH', '6.5', NULL, '4.5 - 8.0', 4.5, 8.0, '', 0, NULL, NULL, NULL),
 ('LB00001502', 2, NULL, 'URINE PUS CELLS', '12', '/HPF', '0 - 5', 0, 5, 'H', 0, NULL, NULL, NULL),
 ('LB00001505', 1, NULL, 'URINE PH', '6.0', NULL, '4.5 - 8.0', 4.5, 8.0, '', 0, NULL, NULL, NULL),
 ('LB00001505', 2, NULL, 'URINE PUS CELLS', '3', '/HPF', '0 - 5', 0, 5, '', 0, NULL, NULL, NULL);
