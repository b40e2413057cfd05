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

INSERT INTO tbNeuroResult (IdNum, HospNum, ExamCode, ExamName, RequestDate, ChargeSlip, RequestNum, Section, FileNum,
                           ExamDate, Impression, Interpretation, Neurologist) VALUES
 ('000090001B', '00001001', 'NE001', 'ELECTROENCEPHALOGRAM (EEG)', datetime('now', 'localtime', '-155 minutes'),
  'CS260101', 'NE26001', 'A', 'EEG-26-0001', datetime('now', 'localtime', '-100 minutes'),
  'Normal awake EEG.', 'Posterior dominant rhythm of 10 Hz, reactive to eye opening. No epileptiform discharge.',
  'LUIS M. GARCIA, MD'),
 ('000080002', '00001007', 'NE002', 'EMG-NCV, UPPER EXTREMITIES', datetime('now', 'localtime', '-1 days', '+1 hours'),
  'CS260102', 'NE26002', 'E', 'EMG-26-0001', datetime('now', 'localtime', '-20 hours'),
  'Right carpal tunnel syndrome, moderate.', 'Prolonged right median distal motor latency; normal ulnar studies.',
  'LUIS M. GARCIA, MD');

INSERT INTO tbNeuroNCVData (FileNum, HospNum, Nerve, Side, Latency, Amplitude, Velocity) VALUES
 ('EMG-26-0001', '00001007', 'MEDIAN (MOTOR)', 'R', 5.8, 6.2, 49.0),
 ('EMG-26-0001', '00001007', 'MEDIAN (MOTOR)', 'L', 3.6, 8.9, 56.0),
 ('EMG-26-0001', '00001007', 'ULNAR (MOTOR)', 'R', 2.9, 9.4, 58.0);

INSERT INTO tbNeuroEMGData (FileNum, HospNum, Muscle, Side, Insertional, Fibrillation, Recruitment, Remarks) VALUES
 ('EMG-26-0001', '00001007', 'ABDUCTOR POLLICIS BREVIS', 'R', 'Increased', '1+', 'Reduced', 'Chronic denervation'),
 ('EMG-26-0001', '00001007', 'FIRST DORSAL INTEROSSEOUS', 'R', 'Normal', 'None', 'Normal', '');
