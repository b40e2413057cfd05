-- A cardiac work-up package of the admitted patient 00001003: the package's own row (no form type) and its two
-- exams, an ECG and an echocardiogram.
INSERT INTO tbHrtLogBook (RequestNum, IdNum, HospNum, ItemID, Examination, FormType, TreadmillType, ExamDate, Findings,
    Impression, Cardiologist, Technician, Status, PackageRequestNum) VALUES
 ('HS8000110', '000080001', '00001003', 'HSP01', 'CARDIAC WORK-UP PACKAGE', NULL, NULL,
  datetime('now', 'localtime', '-4 hours'), NULL, NULL, 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V', NULL),
 ('HS8000111', '000080001', '00001003', 'HS002', '12-LEAD ECG', 'D', NULL,
  datetime('now', 'localtime', '-4 hours'), 'Sinus rhythm, rate 72/min. No ST-T changes.',
  'Normal ECG.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V', 'HS8000110'),
 ('HS8000112', '000080001', '00001003', 'HS001', '2D ECHOCARDIOGRAPHY', 'A', NULL,
  datetime('now', 'localtime', '-3 hours'), 'Normal chamber sizes. Ejection fraction 65%.',
  'Normal 2D echocardiographic study.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V', 'HS8000110');
