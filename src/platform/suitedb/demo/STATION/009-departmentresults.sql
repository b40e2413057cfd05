-- Department results of the first ER visit and of the second admission: rehabilitation, nuclear medicine, pulmonary
-- and neurology (the rehabilitation, nuclear and neurology tabs show at site BALQ only).
INSERT INTO tbPTResult (IDNum, RefNum, RequestNum, ExamName, ResultDate, Result, InitialEvaluation, Endorsement) VALUES
 ('000090001B', 'PT000101', 'PT26001', 'CHEST PHYSIOTHERAPY', datetime('now', 'localtime', '-50 minutes'),
  'Productive cough after percussion and postural drainage; breath sounds clearer at both bases.',
  'Bibasal crackles, shallow breathing, SpO2 94% on room air.',
  'Continue chest physiotherapy twice daily; incentive spirometry every hour while awake.'),
 ('000080002', 'PT000102', 'PT26002', 'GAIT TRAINING', datetime('now', 'localtime', '-1 days', '+2 hours'),
  'Walked 20 metres with a walker and stand-by assistance.',
  'Weak right hip flexors (3/5), unsteady on turning.',
  'Walker for all transfers; refer for home exercise programme on discharge.');

INSERT INTO tbNuclearResult (IDNum, TransNum, ExamName, TransDate, ResultDate, DrLastName, DrFirstName, DrMiddleName,
                             Interpretation) VALUES
 ('000090001B', 'NM26001', 'THYROID SCAN (Tc-99m)', datetime('now', 'localtime', '-160 minutes'),
  datetime('now', 'localtime', '-40 minutes'), 'REYES', 'ANTONIO', 'CRUZ',
  'Normal-sized thyroid gland with homogeneous tracer uptake. No cold or hot nodule.'),
 ('000080002', 'NM26002', 'BONE SCAN, WHOLE BODY', datetime('now', 'localtime', '-1 days'),
  datetime('now', 'localtime', '-6 hours'), 'REYES', 'ANTONIO', NULL,
  'Increased uptake in the right fourth rib, likely post-traumatic. No other focus of abnormal uptake.');

INSERT INTO tbPulmoResult (IDNum, TransNum, ExamName, TransDate, ResultDate, DrLastName, DrFirstName, DrMiddleName,
                           Interpretation, FormType) VALUES
 ('000090001B', 'PL26001', 'SPIROMETRY (PRE AND POST BRONCHODILATOR)', datetime('now', 'localtime', '-150 minutes'),
  datetime('now', 'localtime', '-30 minutes'), 'SANTOS', 'MARIA', 'LOPEZ',
  'Moderate obstructive ventilatory defect with significant response to bronchodilator.', 'S'),
 ('000090001B', 'PL26002', 'ARTERIAL BLOOD GAS', datetime('now', 'localtime', '-140 minutes'),
  datetime('now', 'localtime', '-120 minutes'), 'SANTOS', 'MARIA', 'LOPEZ',
  'Compensated respiratory acidosis; mild hypoxaemia.', 'A'),
 ('000080002', 'PL26003', 'SPIROMETRY', datetime('now', 'localtime', '-1 days'),
  datetime('now', 'localtime', '-20 hours'), 'SANTOS', 'MARIA', NULL,
  'Normal spirometry.', 'S');

INSERT INTO tbNeuroResult (IDNum, ExamCode, ExamName, RequestDate, ChargeSlip, RequestNum, Section, FileNumber) VALUES
 ('000090001B', 'NE001', 'ELECTROENCEPHALOGRAM (EEG)', datetime('now', 'localtime', '-155 minutes'), 'CS260101',
  'NE26001', 'EEG', 'EEG-26-0001'),
 ('000080002', 'NE002', 'EMG-NCV, UPPER EXTREMITIES', datetime('now', 'localtime', '-1 days', '+1 hours'),
  'CS260102', 'NE26002', 'EMG', 'EMG-26-0001');
