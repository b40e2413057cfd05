-- Earlier confinements, so that the clinical summary of the chart has something to show: patient 00001003 (now
-- admitted as 000080001) was admitted once before and seen once in the ER; patient 00001001 (now in the ER as
-- 000090001B) was admitted once before.
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, AttendingDoctor2, HowAdm, Age, UserID) VALUES
 ('000070001', '00001003', '00001003', NULL, '2024-05-02 14:20:00', '2024-05-06 10:00:00', '2024-05-06 09:30:00',
  '202', '1001', '1002', NULL, 'A', '', 'NURSE1'),
 ('000070003', '00001001', '00001001', NULL, '2023-09-11 08:45:00', '2023-09-14 16:10:00', '2023-09-14 15:00:00',
  '301', '1002', '1001', NULL, 'C', '', 'NURSE1');
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis, AdmImpression, ChiefComplaint, FinalDiagnosis, Height, Weight) VALUES
 ('000070001', 'DENGUE FEVER WITHOUT WARNING SIGNS', 'DENGUE FEVER', 'FEVER FOR 4 DAYS', 'DENGUE FEVER, RESOLVED',
  '165', '59'),
 ('000070003', 'HYPERTENSIVE URGENCY', 'HYPERTENSION, UNCONTROLLED', 'SEVERE HEADACHE', 'ESSENTIAL HYPERTENSION',
  '170', '74');

INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000070002B', '00001003', '2024-11-20 21:05:00', '2024-11-21 01:30:00', 'O', '2024-11-21 01:15:00', '00001003', 'D',
  'P', '1003', 'MED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000070002B', '00001003', '00007002', 'P', '2024-11-20 21:05:00', 0, 1, 1, '2024-11-21 01:30:00', 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, Weight, Height,
    OxygenSaturation, ChiefComplaint, ChiefComplaints, HowAdm, BroughtBy, Findings, Medications, Diagnosis1,
    DiagnosisDesc1, Diagnosis2, DiagnosisDesc2) VALUES
 ('000070002B', '00001003', '130/80', '102', '24', '37.8', '60', '165', '94', 'COUGH AND WHEEZING',
  'COUGH AND WHEEZING', 'A', '2', 'BILATERAL WHEEZES', 'SALBUTAMOL NEBULIZATION', 'J45.9', 'ASTHMA, UNSPECIFIED',
  'J20.9', 'ACUTE BRONCHITIS, UNSPECIFIED');
