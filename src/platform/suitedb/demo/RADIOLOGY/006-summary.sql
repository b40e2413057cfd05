-- Released radiology results of the demo patients' earlier confinements.
INSERT INTO tbXRResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status) VALUES
 ('XR7000101', '000070001', '00001003', 'XR001', 'CHEST PA', '2024-05-03 09:00:00',
  'NO ACTIVE PULMONARY INFILTRATES. HEART IS NOT ENLARGED.', '1004', 'V'),
 ('XR7000201', '000070002B', '00001003', 'XR001', 'CHEST PA', '2024-11-20 22:40:00',
  'HYPERAERATED LUNGS. NO PNEUMONIA.', '1004', 'V');
INSERT INTO tbUlResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status) VALUES
 ('US7000101', '000070001', '00001003', 'US001', 'WHOLE ABDOMEN', '2024-05-04 10:30:00',
  'MILD HEPATOMEGALY. MINIMAL PERICHOLECYSTIC FLUID.', '1004', 'V');
INSERT INTO tbCTResult (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, Interpretation, Radiologist,
    Status) VALUES
 ('CT7000301', '000070003', '00001001', 'CT001', 'CRANIAL CT SCAN, PLAIN', '2023-09-11 11:15:00',
  'NO INTRACRANIAL HEMORRHAGE. NO MASS EFFECT.', '1004', 'V');
