-- The heart-station procedures the ER charged for two of the summaries' visits.
INSERT INTO tbHrtERMasterfile (HospNum, IdNum, ItemID, Amount, Quantity, TransDate, DoctorID, UserID, RefNum,
    PatientType) VALUES
 ('00093001', '000093001B', '901', 400, 1, datetime('now', 'localtime', 'start of day', '-3 days', '+8 hours', '+50 minutes'),
  '1001', 'NURSE1', 'S930001T', 'O'),
 ('00093006', '000093006B', '902', 3500, 1, datetime('now', 'localtime', 'start of day', '-20 days', '+14 hours'),
  '1002', 'NURSE1', 'S930007T', 'O');
