-- Discharged visits that still take late charges in the receivable update: an admission (with posted late charges
-- to list, reprint and cancel), an admission whose account billing has already invoiced, an admission on cash basis
-- for ER charges, and an ER visit.
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, AttendingDoctor2, HowAdm, Age, LateCharges, UserID) VALUES
 ('000070011', '00001004', '00001004', NULL, datetime('now', 'localtime', '-12 days'),
  datetime('now', 'localtime', '-8 days'), datetime('now', 'localtime', '-8 days'), '201', '1001', '1002', NULL, 'A', '',
  1, 'NURSE1'),
 ('000070012', '00001006', 'C002', NULL, datetime('now', 'localtime', '-20 days'), datetime('now', 'localtime', '-15 days'),
  datetime('now', 'localtime', '-15 days'), '301', '1004', '1004', '1001', 'C', '', 1, 'NURSE1'),
 ('000070013', '00001008', '00001008', NULL, datetime('now', 'localtime', '-9 days'),
  datetime('now', 'localtime', '-6 days'), datetime('now', 'localtime', '-6 days'), '202', '1003', '1003', NULL, 'A', '',
  1, 'NURSE1');
INSERT INTO tbPatient2 (IDNum, transplantID, dialysisID, VIP, PackageId, PatientsMed, PatientClass, OkeyER, OkeyLab,
    OkeyXray, OkeyUltra, OkeyCT, OkeyHS, OkeyNU, OkeyAU, OkeyRTS, OkeyPT, OkeyPH, OkeyCS) VALUES
 ('000070011', '0', '0', 0, NULL, 0, 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
 ('000070012', '0', '0', 0, NULL, 0, 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
 ('000070013', '0', '0', 0, NULL, 0, 'P', 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Doctor2, Service1, Service2, PackageID, HMOApprovalNum, LateCharges, UserID) VALUES
 ('000070014B', '00001002', datetime('now', 'localtime', '-5 days'), datetime('now', 'localtime', '-5 days', '+4 hours'),
  'O', datetime('now', 'localtime', '-5 days', '+4 hours'), '00001002', 'E', 'P', '1001', '1002', 'MED', NULL, NULL,
  NULL, 1, 'NURSE1');
UPDATE tbPatient2 SET DietID = '01' WHERE IDNum = '000070011';
INSERT INTO tbpatientHistory (IDNum, AdmDiagnosis) VALUES ('000070011', 'COMMUNITY ACQUIRED PNEUMONIA');
