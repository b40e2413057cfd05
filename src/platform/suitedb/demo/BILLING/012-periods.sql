-- Charges of the period reports' demo visits: the ER fee and the doctors' professional fees.
INSERT INTO tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID, StationID, RoomID, DoctorID) VALUES
 ('00092001', '000092001B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'Q9200101', 1, 500,
  datetime('now', 'localtime', 'start of day', '-20 days', '+9 hours'), 'NURSE1', 'ER', 'ER/OPD', NULL),
 ('00092001', '000092001B', 'MD', '1002', 'PROFESSIONAL FEE', 'Q9200101', 1, 800,
  datetime('now', 'localtime', 'start of day', '-20 days', '+9 hours'), 'NURSE1', 'ER', 'ER/OPD', '1002'),
 ('00092002', '000092002B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'Q9200201', 1, 500,
  datetime('now', 'localtime', 'start of day', '-18 days', '+15 hours'), 'NURSE1', 'ER', 'ER/OPD', NULL),
 ('00092006', '000092006B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'Q9200601', 1, 500,
  datetime('now', 'localtime', 'start of day', '-8 days', '+17 hours'), 'NURSE1', 'ER', 'ER/OPD', NULL),
 ('00092006', '000092006B', 'MD', '1003', 'PROFESSIONAL FEE', 'Q9200601', 1, 1500,
  datetime('now', 'localtime', 'start of day', '-8 days', '+17 hours'), 'NURSE1', 'ER', 'ER/OPD', '1003'),
 ('00092008', '000092008B', 'MD', '1001', 'PROFESSIONAL FEE', 'Q9200801', 1, 600,
  datetime('now', 'localtime', 'start of day', '-5 days', '+12 hours'), 'NURSE1', 'ER', 'ER/OPD', '1001');
