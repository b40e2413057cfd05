-- The ER charges of the census's company and HMO demo visits (slips K0000001 to K0000005), which the HMO census for
-- accounts receivable totals per account.
INSERT INTO tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID, StationID) VALUES
 ('00091002', '000091002B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'K0000001', 1, 500,
  datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours', '+10 minutes'), 'NURSE1', 'ER'),
 ('00091002', '000091002B', 'LB', 'K-CBC', 'COMPLETE BLOOD COUNT', 'K0000002', 1, 350,
  datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours', '+40 minutes'), 'NURSE1', 'ER'),
 ('00091004', '000091004B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'K0000003', 1, 500,
  datetime('now', 'localtime', 'start of day', '-7 days', '+9 hours', '+15 minutes'), 'NURSE1', 'ER'),
 ('00091004', '000091004B', 'US', 'K-WAB', 'WHOLE ABDOMEN ULTRASOUND', 'K0000003', 1, 1800,
  datetime('now', 'localtime', 'start of day', '-7 days', '+9 hours', '+15 minutes'), 'NURSE1', 'ER'),
 ('00091005', '000091005B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'K0000004', 1, 500,
  datetime('now', 'localtime', 'start of day', '-9 days', '+22 hours', '+10 minutes'), 'SUPER1', 'ER'),
 ('00091009', '000091009B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'K0000005', 1, 500,
  datetime('now', 'localtime', 'start of day', '-25 days', '+11 hours', '+10 minutes'), 'SUPER1', 'ER'),
 ('00091009', '000091009B', 'XR', 'K-XFA', 'X-RAY FOREARM, AP/LATERAL', 'K0000005', 1, 650,
  datetime('now', 'localtime', 'start of day', '-25 days', '+11 hours', '+30 minutes'), 'SUPER1', 'ER');
