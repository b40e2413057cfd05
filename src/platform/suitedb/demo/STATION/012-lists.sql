-- The medicines and supplies the pharmacy and the central supply issued for the feverish patient of the day shift
-- (the replenishment report of that day), the death details of the patient dead on arrival, and the discharge
-- notice of the patient who left against advice, forwarded by billing.
INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, DepartmentID, ItemID, Description, Quantity, Amount,
    RequestNum, RECORDSTATUS, toinclude, RequestDate, RequestBy, UserID, DoctorID, StationID, Stat, ProcessBy,
    ProcessDate) VALUES
 ('000094001B', '00094001', 'PH', 'PH', '10011', 'BIOGESIC 500 MG TABLET', 4, 5.25, 'L0094001', 'X', 0,
  datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+20 minutes'), 'NURSE1', 'NURSE1', '1002',
  'ER', 'N', 'PHARMA1', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+40 minutes')),
 ('000094001B', '00094001', 'PH', 'PH', '10016', 'SOLMUX 500 MG CAPSULE', 6, 10.50, 'L0094002', 'X', 0,
  datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+20 minutes'), 'NURSE1', 'NURSE1', '1002',
  'ER', 'N', 'PHARMA1', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+40 minutes')),
 ('000094001B', '00094001', 'CS', 'CS', '20011', 'IV CANNULA G22', 1, 70, 'L0094003', 'X', 0,
  datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+25 minutes'), 'NURSE1', 'NURSE1', '1002',
  'ER', 'N', 'CSR1', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+50 minutes')),
 ('000094001B', '00094001', 'CS', 'CS', '20013', 'EXAMINATION GLOVES M', 4, 14, 'L0094004', 'X', 0,
  datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+25 minutes'), 'NURSE1', 'NURSE1', '1002',
  'ER', 'N', 'CSR1', datetime('now', 'localtime', 'start of day', '-12 days', '+9 hours', '+50 minutes'));
INSERT INTO tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) VALUES
 ('00094004', 'D', datetime('now', 'localtime', 'start of day', '-6 days', '+7 hours', '+40 minutes'),
  datetime('now', 'localtime', 'start of day', '-6 days', '+9 hours'), 'LA FUNERARIA PAZ', 'NURSE1');
INSERT INTO TBNURSEDISCHARGENOTICE (IDNUM, HospNum, PatientName, PatientType, RECORDSTATUS, OrderedDate, BillUpTo,
    FinalDiagnosis, Remarks, Noticedate, UserID) VALUES
 ('000094005B', '00094005', 'ROXAS, TERESITA BAUTISTA', 'O', 'Y',
  datetime('now', 'localtime', 'start of day', '-4 days', '+11 hours', '+30 minutes'),
  datetime('now', 'localtime', 'start of day', '-4 days', '+12 hours'), 'ACUTE GASTRITIS', 'LEFT AGAINST ADVICE',
  datetime('now', 'localtime', 'start of day', '-4 days', '+11 hours', '+40 minutes'), 'NURSE1');
