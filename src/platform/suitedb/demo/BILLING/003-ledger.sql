-- Charges of the first ER visit and of the first admission, with a returned medicine credited back.
INSERT INTO tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID) VALUES
 ('00001001', '000090001B', 'ER', '5914', 'ER FEE', 'CS00000091', 1, 500, datetime('now', 'localtime', '-175 minutes'),
  'NURSE1'),
 ('00001001', '000090001B', 'ER', '5930', 'ECG', 'CS00000092', 1, 400, datetime('now', 'localtime', '-172 minutes'),
  'NURSE1'),
 ('00001001', '000090001B', 'LB', 'LB010', 'CHEMISTRY PROFILE 3', 'CS00000101', 1, 900,
  datetime('now', 'localtime', '-150 minutes'), 'MT01'),
 ('00001001', '000090001B', 'XR', 'XR001', 'CHEST PA', 'CS00000111', 1, 450,
  datetime('now', 'localtime', '-130 minutes'), 'XRAY1'),
 ('00001001', '000090001B', 'PH', 'PH0001', 'PARACETAMOL 500MG TABLET', 'CS00000112', 2, 11.1,
  datetime('now', 'localtime', '-140 minutes'), 'PHARMA1'),
 ('00001001', '000090001B', 'PH', 'PH0001', 'PARACETAMOL 500MG TABLET (RETURNED)', 'CM00000001', -1, -5.55,
  datetime('now', 'localtime', '-60 minutes'), 'PHARMA1');
INSERT INTO tbBillDailyBill (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID) VALUES
 ('00001003', '000080001', 'ER', '5914', 'ER FEE', 'CS00000081', 1, 500, datetime('now', 'localtime', '-48 hours'),
  'NURSE1'),
 ('00001003', '000080001', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 'CS00000082', 1, 350,
  datetime('now', 'localtime', '-46 hours'), 'MT01'),
 ('00001003', '000080001', 'XR', 'XR001', 'CHEST PA', 'CS00000083', 1, 450, datetime('now', 'localtime', '-45 hours'),
  'XRAY1');
