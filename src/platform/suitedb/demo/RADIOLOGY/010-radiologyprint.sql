-- The radiology results of ER visit 000090002B (00001002) complete: beside its X-ray and ultrasound, a CT scan
-- with a formatted interpretation, already printed by the ER. The transcriber and verifier of today's readings,
-- and a mammogram of 000090001B read by the mammography section (printed already).
INSERT INTO tbCTResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status, XrayNum, ControlNum, RadCode, Radiologist2, Radiologist3, Radiologist4, Remarks, StationID, VerifiedDate,
    PrintedBy, PrintedDate, TranscribedBy, VerifiedBy) VALUES
 ('CT9000201', '000090002B', '00001002', 'CT001', 'CRANIAL CT SCAN, PLAIN', datetime('now', 'localtime', '-25 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;\red192\green0\blue0;}\f0\fs20{\b FINDINGS:}\par No intracranial hemorrhage. No skull fracture. The ventricles and sulci are normal.\par\par{\b IMPRESSION:}\par {\cf2\b Normal} non-contrast cranial CT.\par}',
  '1004', 'V', 'CT-26-0201', 'C-0102', '1004', 'DR. ANTONIO DE LEON', NULL, NULL, 'STAT', 'ER',
  datetime('now', 'localtime', '-20 minutes'), 'NURSE1', datetime('now', 'localtime', '-10 minutes'),
  'R. SANTOS', 'DR. ANTONIO DE LEON');
INSERT INTO tbXRResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status, XrayNum, ControlNum, RadCode, Radiologist2, Radiologist3, Radiologist4, Remarks, StationID, VerifiedDate,
    PrintedBy, PrintedDate, XraySectionID, TranscribedBy, VerifiedBy) VALUES
 ('XR9000104', '000090001B', '00001001', 'XR001', 'MAMMOGRAPHY, BILATERAL', datetime('now', 'localtime', '-40 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par Scattered fibroglandular densities. No mass, no suspicious calcification.\par\par{\b IMPRESSION:}\par BI-RADS 1, negative.\par}',
  '1004', 'V', 'M-26-0001', 'C-0004', '1004', NULL, NULL, NULL, NULL, 'ER',
  datetime('now', 'localtime', '-38 minutes'), 'NURSE1', datetime('now', 'localtime', '-30 minutes'),
  'Q', 'R. SANTOS', 'DR. ANTONIO DE LEON');
UPDATE tbXRResult SET XraySectionID = 'X', TranscribedBy = 'R. SANTOS', VerifiedBy = 'DR. ANTONIO DE LEON'
 WHERE RequestNum IN ('XR9000101', 'XR9000102', 'XR9000103');
UPDATE tbUlResult SET TranscribedBy = 'R. SANTOS', VerifiedBy = 'DR. ANTONIO DE LEON' WHERE RequestNum = 'US9000101';
UPDATE tbCTResult SET TranscribedBy = 'R. SANTOS', VerifiedBy = 'DR. ANTONIO DE LEON' WHERE RequestNum = 'CT9000101';
