-- The chart's heart-station tab in the demo: the report forms of the results already in the log book, and more
-- results of 000090001B (hospital number 00001001) of several report forms, a package of an echocardiogram and an
-- ECG among them.
UPDATE tbHrtLogBook SET ResultForm = 'A', ResultDate = datetime(ExamDate, '+2 hours'), AttendingDoctor = 'DR. RAMON CRUZ'
 WHERE RequestNum = 'HS8000101';
UPDATE tbHrtLogBook SET ResultForm = 'I', ResultDate = datetime(ExamDate, '+1 hours'), AttendingDoctor = 'DR. RAMON CRUZ'
 WHERE RequestNum = 'HS8000102';
UPDATE tbHrtLogBook SET ResultForm = 'T', ResultDate = datetime(ExamDate, '+1 hours'), AttendingDoctor = 'DR. RAMON CRUZ'
 WHERE RequestNum = 'HS8000103';
UPDATE tbHrtLogBook SET ResultForm = 'N', ResultDate = datetime(ExamDate, '+1 hours'), AttendingDoctor = 'DR. ELENA SY'
 WHERE RequestNum = 'HS9000101';
UPDATE tbHrtLogBook SET ResultForm = 'C', ResultDate = datetime(ExamDate, '+30 minutes'), AttendingDoctor = 'DR. ELENA SY'
 WHERE RequestNum = 'HS9000102';

INSERT INTO tbHrtLogBook (RequestNum, IdNum, HospNum, ItemID, Examination, FormType, ResultForm, PackageRequestNum,
    ExamDate, ResultDate, Findings, Impression, Cardiologist, AttendingDoctor, Technician, Status) VALUES
 ('HS9000103', '000090001B', '00001001', 'HS006', 'ARTERIAL DUPLEX SCAN, LOWER EXTREMITIES', 'I', 'D', NULL,
  datetime('now', 'localtime', '-80 minutes'), datetime('now', 'localtime', '-50 minutes'),
  'Triphasic flow in both femoral, popliteal and tibial arteries.', 'No peripheral arterial occlusive disease.',
  'DR. ISABEL NAVARRO', 'DR. ELENA SY', 'TECH. R. LOPEZ', 'V'),
 ('HS9000104', '000090001B', '00001001', 'HS007', 'VENOUS DUPLEX SCAN, LOWER EXTREMITIES', 'H', 'L', NULL,
  datetime('now', 'localtime', '-75 minutes'), datetime('now', 'localtime', '-45 minutes'),
  'Deep veins compressible with phasic flow; no intraluminal thrombus.', 'No deep vein thrombosis.',
  'DR. ISABEL NAVARRO', 'DR. ELENA SY', 'TECH. R. LOPEZ', 'V'),
 ('HS9000105', '000090001B', '00001001', 'HS008', 'RENAL ARTERY DUPLEX SCAN', NULL, 'G', NULL,
  datetime('now', 'localtime', '-70 minutes'), datetime('now', 'localtime', '-40 minutes'),
  'Renal artery peak systolic velocities within normal limits; resistive index 0.62.', 'No renal artery stenosis.',
  'DR. ISABEL NAVARRO', 'DR. ELENA SY', 'TECH. R. LOPEZ', 'V'),
 ('HS9000110', '000090001B', '00001001', 'HS010', 'CARDIAC PACKAGE (2D ECHO AND ECG)', NULL, NULL, NULL,
  datetime('now', 'localtime', '-60 minutes'), datetime('now', 'localtime', '-20 minutes'), NULL, NULL,
  'DR. ISABEL NAVARRO', 'DR. ELENA SY', 'TECH. R. LOPEZ', 'V'),
 ('HS9000111', '000090001B', '00001001', 'HS001', '2D ECHOCARDIOGRAPHY', 'A', 'A', 'HS9000110',
  datetime('now', 'localtime', '-60 minutes'), datetime('now', 'localtime', '-20 minutes'),
  'Concentric left ventricular hypertrophy; ejection fraction 58%. Valves normal.',
  'Left ventricular hypertrophy with preserved systolic function.', 'DR. ISABEL NAVARRO', 'DR. ELENA SY',
  'TECH. R. LOPEZ', 'V'),
 ('HS9000112', '000090001B', '00001001', 'HS002', '12-LEAD ECG', 'D', 'I', 'HS9000110',
  datetime('now', 'localtime', '-58 minutes'), datetime('now', 'localtime', '-20 minutes'),
  'Sinus rhythm, rate 88/min. Left ventricular hypertrophy by voltage criteria.', 'Left ventricular hypertrophy.',
  'DR. ISABEL NAVARRO', 'DR. ELENA SY', 'TECH. R. LOPEZ', 'V');

-- The measurements of the ECG results, for the ECG report's staging.
INSERT INTO tbHrtSearchResult (Kind, RequestNum, rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave,
    qt_inter, interpret, ExamTime, ResidentId, bp, WT) VALUES
 ('E', 'HS8000102', 'SINUS', 78, 78, 'NORMAL', '0.16', '0.08', 'ISOELECTRIC', 'UPRIGHT', '0.38', 'Normal ECG.',
  '08:30', 'R-1001', '120/80', '65'),
 ('E', 'HS9000112', 'SINUS', 88, 88, 'NORMAL', '0.18', '0.10', 'ISOELECTRIC', 'UPRIGHT', '0.40',
  'Left ventricular hypertrophy.', '10:15', 'R-1001', '140/90', '72');
