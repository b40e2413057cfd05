-- Heart-station results of the demo visits, one of each of several result forms: an echocardiogram, an ECG and a
-- treadmill test (modified Bruce) of the admitted patient 00001003, a Holter and a carotid scan of 000090001B.
INSERT INTO tbHrtLogBook (RequestNum, IdNum, HospNum, ItemID, Examination, FormType, TreadmillType, ExamDate, Findings,
    Impression, Cardiologist, Technician, Status) VALUES
 ('HS8000101', '000080001', '00001003', 'HS001', '2D ECHOCARDIOGRAPHY', 'A', NULL,
  datetime('now', 'localtime', '-1 days'), 'Normal left ventricular dimensions and wall thickness. Ejection fraction 62%.',
  'Normal 2D echocardiographic study.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V'),
 ('HS8000102', '000080001', '00001003', 'HS002', '12-LEAD ECG', 'D', NULL,
  datetime('now', 'localtime', '-20 hours'), 'Sinus rhythm, rate 78/min. Normal axis. No ST-T changes.',
  'Normal ECG.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V'),
 ('HS8000103', '000080001', '00001003', 'HS003', 'TREADMILL EXERCISE TEST', 'E', 2,
  datetime('now', 'localtime', '-6 hours'), 'Exercised 9 minutes on the modified Bruce protocol; 88% of the target heart rate.',
  'Negative for inducible ischemia.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V'),
 ('HS9000101', '000090001B', '00001001', 'HS004', '24-HOUR HOLTER MONITORING', 'G', NULL,
  datetime('now', 'localtime', '-2 hours'), 'Sinus rhythm throughout; occasional isolated premature ventricular beats.',
  'No significant arrhythmia.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V'),
 ('HS9000102', '000090001B', '00001001', 'HS005', 'CAROTID DUPLEX SCAN', 'K', NULL,
  datetime('now', 'localtime', '-90 minutes'), 'Mild intimal thickening of both common carotid arteries; no stenosis.',
  'No hemodynamically significant carotid stenosis.', 'DR. ISABEL NAVARRO', 'TECH. R. LOPEZ', 'V');
