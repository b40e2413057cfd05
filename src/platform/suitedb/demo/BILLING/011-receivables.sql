-- Billing has invoiced the second discharged admission: the receivable update refuses it.
INSERT INTO tbARInvoice (IdNum, InvoiceNum, InvoiceDate, UserID) VALUES
 ('000070012', 'AR-2026-0042', datetime('now', 'localtime', '-10 days'), 'BILLING1');
-- Late charges already posted to the first discharged admission: a laboratory exam and an ER procedure on one slip.
INSERT INTO tbBillDailyBill (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID, StationID, RoomID) VALUES
 ('00001004', '000070011', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 'C900101T', 1, 350,
  datetime('now', 'localtime', '-2 days'), 'NURSE1', 'ER', '201'),
 ('00001004', '000070011', 'ER', '5914', 'ER FEE', 'C900101T', 1, 500, datetime('now', 'localtime', '-2 days'),
  'NURSE1', 'ER', '201');
