-- Ward orders of the first ER visit saved earlier today, one save each (one request date and user per save): two
-- medicines and a supply, for the reprint of their request forms.
INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, DepartmentID, ItemID, Description, Quantity, Amount,
    Dosage, RequestNum, RECORDSTATUS, toinclude, RequestDate, RequestBy, UserID, DoctorID, StationID, Remarks, Stat)
VALUES
 ('000090001B', '00001001', 'PH', 'PH', 'PH0002', 'AMOXICILLIN 500MG CAPSULE', 21, 12.5, 'TID', 'PH00000121', NULL, 0,
  datetime('now', 'localtime', 'start of day', '+7 hours', '+40 minutes'), 'NURSE1', 'NURSE1', '1001', 'ER',
  'AFTER MEALS', 'N'),
 ('000090001B', '00001001', 'PH', 'PH', 'PH0003', 'OMEPRAZOLE 20MG CAPSULE', 7, 18.75, 'OD', 'PH00000122', NULL, 0,
  datetime('now', 'localtime', 'start of day', '+7 hours', '+40 minutes'), 'NURSE1', 'NURSE1', '1001', 'ER',
  'BEFORE BREAKFAST', 'N'),
 ('000090001B', '00001001', 'CS', 'CS', 'CS0001', 'IV CANNULA G22', 2, 45, NULL, 'CS00000121', NULL, 0,
  datetime('now', 'localtime', 'start of day', '+7 hours', '+45 minutes'), 'NURSE1', 'NURSE1', '1001', 'ER', NULL,
  'N');
