-- A final discharge notice of an admission that the ER has not cleared yet, and the clearance of an ER visit
-- discharged but not yet billed.
INSERT INTO TBNURSEDISCHARGENOTICE (IDNUM, HospNum, PatientName, PatientType, RECORDSTATUS, OrderedDate, BillUpTo,
    FinalDiagnosis, Remarks, Noticedate, UserID) VALUES
 ('000080001', '00001003', 'REYES, JOSE LIM', 'I', 'F', datetime('now', 'localtime', '-2 hours'),
  datetime('now', 'localtime', 'start of day', '+1 day'), 'COMMUNITY ACQUIRED PNEUMONIA, RESOLVED', 'MAY GO HOME',
  datetime('now', 'localtime', '-30 minutes'), 'SUPER1');
INSERT INTO tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate, ClearedBy, Remarks) VALUES
 ('000090007B', 'ER', datetime('now', 'localtime', '-10 minutes'), 'NURSE1', 'CLEARED FOR BILLING');
