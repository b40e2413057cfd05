-- The admitted patient 00001003 (visit 000080001): one charge slip of two verified ER requests, a blood count whose
-- potassium panic value nobody has acknowledged yet and an electrolyte panel within range; both printed already.
INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, Specimen, RequestDate,
    ResultDate, Status, MedTech, Pathologist, VerifiedBy, VerifiedDate, PrintedBy, PrintedDate) VALUES
 ('LB00000711', '000080001', '00001003', 'CS00000711', 'LB001', 'HEMA', 'ER', 'BL',
  datetime('now', 'localtime', '-80 minutes'), datetime('now', 'localtime', '-40 minutes'), 'V', 'MT01', 'PATH1',
  'MT02', datetime('now', 'localtime', '-38 minutes'), 'NURSE1', datetime('now', 'localtime', '-30 minutes')),
 ('LB00000712', '000080001', '00001003', 'CS00000711', 'LB004', 'CHEM', 'ER', 'AB',
  datetime('now', 'localtime', '-80 minutes'), datetime('now', 'localtime', '-25 minutes'), 'V', 'MT03', 'PATH1',
  'MT02', datetime('now', 'localtime', '-22 minutes'), 'NURSE1', datetime('now', 'localtime', '-20 minutes'));
INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, NormalValue, LowValue, HighValue, Flag,
    IsPanic, PanicValue, PanicSeenBy, PanicSeenDate) VALUES
 ('LB00000711', 1, NULL, 'HEMOGLOBIN', '128', 'g/L', '130 - 170', 130, 170, 'L', 0, NULL, NULL, NULL),
 ('LB00000711', 2, NULL, 'WHITE BLOOD CELLS', '8.1', 'x10^9/L', '5.0 - 10.0', 5.0, 10.0, '', 0, NULL, NULL, NULL),
 ('LB00000711', 3, NULL, 'PLATELET COUNT', '18', 'x10^9/L', '150 - 400', 150, 400, 'L', 1, '< 20', NULL, NULL),
 ('LB00000712', 1, NULL, 'PH', '7.38', NULL, '7.35 - 7.45', 7.35, 7.45, '', 0, NULL, NULL, NULL),
 ('LB00000712', 2, NULL, 'PCO2', '41', 'mmHg', '35 - 45', 35, 45, '', 0, NULL, NULL, NULL),
 ('LB00000712', 3, NULL, 'PO2', '92', 'mmHg', '80 - 100', 80, 100, '', 0, NULL, NULL, NULL);
