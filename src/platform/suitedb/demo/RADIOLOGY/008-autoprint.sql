-- Verified radiology results of today's ER visits waiting to be printed at the ER: two X-rays with formatted
-- interpretations, a CT of the admitted patient 00001007 and an ultrasound; and an X-ray the ER printed already.
INSERT INTO tbXRResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status, XrayNum, ControlNum, RadCode, Radiologist2, Radiologist3, Radiologist4, Remarks, StationID, VerifiedDate,
    PrintedBy, PrintedDate) VALUES
 ('XR9000101', '000090001B', '00001001', 'XR001', 'CHEST PA', datetime('now', 'localtime', '-50 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0\fs20{\b FINDINGS:}\par Both lung fields are clear. The heart is not enlarged. The costophrenic angles are sharp.\par\par{\b IMPRESSION:}\par {\i No active pulmonary disease.}\par}',
  '1004', 'V', 'X-26-0101', 'C-0001', '1004', 'DR. ANTONIO DE LEON', NULL, NULL, 'PORTABLE', 'ER',
  datetime('now', 'localtime', '-45 minutes'), NULL, NULL),
 ('XR9000102', '000090002B', '00001002', 'XR002', 'SKULL SERIES', datetime('now', 'localtime', '-35 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par No fracture line is seen. The sella turcica is normal.\par\par{\b IMPRESSION:}\par Negative skull series.\par}',
  '1004', 'V', 'X-26-0102', 'C-0002', '1004', NULL, NULL, NULL, NULL, 'ER',
  datetime('now', 'localtime', '-30 minutes'), NULL, NULL),
 ('XR9000103', '000090003B', '00001006', 'XR001', 'CHEST PA', datetime('now', 'localtime', '-30 minutes'),
  '{\rtf1\ansi\f0\fs20 Clear lungs.\par}', '1004', 'V', 'X-26-0103', 'C-0003', '1004', NULL, NULL, NULL, NULL, 'ER',
  datetime('now', 'localtime', '-28 minutes'), 'NURSE1', datetime('now', 'localtime', '-20 minutes'));
INSERT INTO tbCTResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status, XrayNum, ControlNum, RadCode, Radiologist2, Radiologist3, Radiologist4, Remarks, StationID, VerifiedDate,
    PrintedBy, PrintedDate) VALUES
 ('CT9000101', '000080002', '00001007', 'CT001', 'CRANIAL CT SCAN, PLAIN', datetime('now', 'localtime', '-70 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par There is no intracranial hemorrhage. The ventricles are of normal size.\par\par{\b IMPRESSION:}\par No acute intracranial process.\par}',
  '1004', 'V', 'CT-26-0101', 'C-0101', '1004', NULL, NULL, NULL, NULL, 'ER',
  datetime('now', 'localtime', '-60 minutes'), NULL, NULL);
INSERT INTO tbUlResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status, XrayNum, ControlNum, RadCode, Radiologist2, Radiologist3, Radiologist4, Remarks, StationID, VerifiedDate,
    PrintedBy, PrintedDate) VALUES
 ('US9000101', '000090002B', '00001002', 'US002', 'PELVIC', datetime('now', 'localtime', '-40 minutes'),
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par The uterus and both ovaries are normal in size and echo pattern. No adnexal mass.\par\par{\b IMPRESSION:}\par Normal pelvic ultrasound.\par}',
  '1004', 'V', 'U-26-0101', 'C-0201', '1004', NULL, NULL, NULL, NULL, 'ER',
  datetime('now', 'localtime', '-34 minutes'), NULL, NULL);
