-- More current ER visits, one for each state the patient list shows: billed, on cash basis with the billing
-- officer's remark, discharged and cleared but not yet billed; and a third current admission.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000090005B', '00001004', datetime('now', 'localtime', '-5 hours'), NULL, 'O',
  datetime('now', 'localtime', '-15 minutes'), 'C003', 'E', 'C', '1003', 'MED', 'NURSE1'),
 ('000090006B', '00001005', datetime('now', 'localtime', '-90 minutes'), NULL, 'O', NULL, '00001005', 'E', 'P',
  '1001', 'SUR', 'SUPER1'),
 ('000090007B', '00001009', datetime('now', 'localtime', '-6 hours'), datetime('now', 'localtime', '-20 minutes'), 'O',
  NULL, '00001009', 'D', 'P', '1002', 'MED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000090005B', '00001004', '00009005', 'C', datetime('now', 'localtime', '-5 hours'), 0, 0, 0, NULL, 'NURSE1'),
 ('000090006B', '00001005', '00009006', 'P', datetime('now', 'localtime', '-90 minutes'), 0, 1, 1, NULL, 'SUPER1'),
 ('000090007B', '00001009', '00009007', 'P', datetime('now', 'localtime', '-6 hours'), 0, 0, 0,
  datetime('now', 'localtime', '-20 minutes'), 'NURSE1');
INSERT INTO tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, RespiratoryRate, Temperature, Weight, Height,
    OxygenSaturation, ChiefComplaint, ChiefComplaints, HowAdm, BroughtBy) VALUES
 ('000090005B', '00001004', '120/80', '84', '18', '37.0', '55', '160', '99', 'HEADACHE', 'HEADACHE FOR 2 DAYS', 'A', '1'),
 ('000090006B', '00001005', '130/85', '96', '20', '37.4', '68', '168', '98', 'LACERATED WOUND, LEFT HAND',
  'LACERATED WOUND, LEFT HAND', 'A', '3'),
 ('000090007B', '00001009', '150/95', '78', '18', '36.9', '64', '162', '97', 'DIZZINESS', 'DIZZINESS', 'A', '2');
INSERT INTO tbPatient2 (IDNum, transplantID, dialysisID, VIP, PatientsMed, PatientClass, OkeyER, CashBasisRemarks) VALUES
 ('000090006B', '0', '0', 0, 0, 'P', 0, 'UNPAID BALANCE OF AN EARLIER VISIT. CHARGES IN CASH ONLY.');

-- A third admission still confined.
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, AttendingDoctor2, HowAdm, Age, UserID) VALUES
 ('000080003', '00001010', '00001010', NULL, datetime('now', 'localtime', '-4 days'), NULL, NULL, '202', '1003', '1003',
  NULL, 'A', '', 'SUPER1');
INSERT INTO tbPatient2 (IDNum, transplantID, dialysisID, VIP, PackageId, PatientsMed, PatientClass, OkeyER, OkeyLab,
    OkeyXray, OkeyUltra, OkeyCT, OkeyHS, OkeyNU, OkeyAU, OkeyRTS, OkeyPT, OkeyPH, OkeyCS) VALUES
 ('000080003', '0', '0', 0, NULL, 0, 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis, AdmImpression, ChiefComplaint, FinalDiagnosis, Height, Weight) VALUES
 ('000080003', 'URINARY TRACT INFECTION', 'UTI, T/C PYELONEPHRITIS', 'FLANK PAIN AND FEVER', NULL, '158', '62');
