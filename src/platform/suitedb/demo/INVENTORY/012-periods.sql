-- Supplies and medicines issued to the period reports' demo visits, with one supply returned.
INSERT INTO tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, TransType, TransDate, UserID)
VALUES
 ('00092001', '000092001B', 'CS0001', '21', 'Q9200102', 2, 90, 'I',
  datetime('now', 'localtime', 'start of day', '-20 days', '+9 hours'), 'NURSE1'),
 ('00092002', '000092002B', 'PH0001', '20', 'Q9200202', 4, 20, 'I',
  datetime('now', 'localtime', 'start of day', '-18 days', '+15 hours'), 'NURSE1'),
 ('00092006', '000092006B', 'CS0001', '21', 'Q9200602', 3, 135, 'I',
  datetime('now', 'localtime', 'start of day', '-8 days', '+17 hours'), 'NURSE1'),
 ('00092006', '000092006B', 'CS0001', '21', 'Q9200602', -1, -45, 'C',
  datetime('now', 'localtime', 'start of day', '-8 days', '+20 hours'), 'NURSE1');
