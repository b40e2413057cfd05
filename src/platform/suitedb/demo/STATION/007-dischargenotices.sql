-- A discharge notice that the ER has already cleared (the ER clearance of this discharged visit is on file), beside
-- the admission's notice still to clear, so that the notice list shows both kinds.
INSERT INTO TBNURSEDISCHARGENOTICE (IDNUM, HospNum, PatientType, RECORDSTATUS, OrderedDate, BillUpTo, FinalDiagnosis,
    Remarks, Noticedate, UserID) VALUES
 ('000090007B', '00001009', 'O', 'P', datetime('now', 'localtime', '-40 minutes'),
  datetime('now', 'localtime', 'start of day', '+1 day'), 'DIZZINESS, RESOLVED', 'FOR BILLING',
  datetime('now', 'localtime', '-35 minutes'), 'SUPER1');
