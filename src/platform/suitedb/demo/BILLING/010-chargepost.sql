-- Charges posted from the charge window for the second ER visit: one slip with the ER fee, a laboratory exam and a
-- doctor's fee, a second slip whose X-ray was revoked (its credit as a line of its own).
INSERT INTO tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID, StationID, RoomID) VALUES
 ('00001002', '000090002B', 'ER', '5914', 'ER FEE', 'C900001T', 1, 500, datetime('now', 'localtime', '-95 minutes'),
  'NURSE1', 'ER', 'ER/OPD'),
 ('00001002', '000090002B', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 'C900001T', 1, 350,
  datetime('now', 'localtime', '-95 minutes'), 'NURSE1', 'ER', 'ER/OPD'),
 ('00001002', '000090002B', 'MD', '1001', 'PROFESSIONAL FEE', 'C900001T', 1, 1000,
  datetime('now', 'localtime', '-95 minutes'), 'NURSE1', 'ER', 'ER/OPD'),
 ('00001002', '000090002B', 'XR', 'XR001', 'CHEST PA', 'C900002T', 1, 450, datetime('now', 'localtime', '-60 minutes'),
  'NURSE1', 'ER', 'ER/OPD'),
 ('00001002', '000090002B', 'XR', 'XR001', 'CHEST PA', 'C900002T', -1, -450,
  datetime('now', 'localtime', '-40 minutes'), 'NURSE1', 'ER', 'ER/OPD');
