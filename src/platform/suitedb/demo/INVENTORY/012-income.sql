-- The medicines and supplies issued on the ER station's slips of the four visits of the last month, and one issued on
-- the out-patient department's slip.
INSERT INTO tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, TransType, TransDate, UserID,
    RoomID, RevenueID, InOutPatient) VALUES
 ('00096001', '000096001B', 'PH0001', '20', 'N9600101', 4, 24, 'I', datetime('now', 'localtime', '-20 days', '+10 minutes'),
  'NURSE1', 'ER/OPD', 'PH', 'O'),
 ('00096001', '000096001B', 'CS0001', '21', 'N9600101', 1, 45, 'I', datetime('now', 'localtime', '-20 days', '+10 minutes'),
  'NURSE1', 'ER/OPD', 'CS', 'O'),
 ('00096002', '000096002B', 'CS0003', '21', 'N9600201', 4, 32, 'I', datetime('now', 'localtime', '-12 days', '+15 minutes'),
  'NURSE1', 'ER/OPD', 'CS', 'O'),
 ('00096003', '000096003B', 'PH0002', '20', 'N9600301', 2, 100, 'I', datetime('now', 'localtime', '-6 days', '+5 minutes'),
  'NURSE1', 'ER/OPD', 'PH', 'O'),
 ('00096004', '000096004B', 'PH0001', '20', 'N9600402', 2, 12, 'I', datetime('now', 'localtime', '-3 days', '+2 hours'),
  'LABUSER', 'ER/OPD', 'PH', 'O');
