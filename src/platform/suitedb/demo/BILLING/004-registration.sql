-- Closed accounts of the demo patients: one still owing part of its bill, one paid in full.
INSERT INTO tbBillAccountBalance (IdNum, HospNum, BillingDate, TotalBill, TotalPayment) VALUES
 ('000090009B', '00001014', '2025-01-13 03:00:00', 3500, 1000),
 ('000090008B', '00001013', '2024-11-04 15:00:00', 1200, 1200),
 ('000090004B', '00001008', '2024-02-10 14:00:00', 1680, 1680);
INSERT INTO tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, TransDate,
    UserID) VALUES
 ('00001014', '000090009B', 'ER', '5914', 'EMERGENCY ROOM FEE', 'CS00000095', 1, 500, '2025-01-12 21:15:00', 'NURSE1'),
 ('00001014', '000090009B', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 'CS00000096', 1, 350, '2025-01-12 21:40:00', 'MT01'),
 ('00001014', '000090009B', 'US', 'US001', 'WHOLE ABDOMEN', 'CS00000097', 1, 1800, '2025-01-12 22:30:00', 'US01'),
 ('00001014', '000090009B', 'PH', 'PH0001', 'PARACETAMOL 500MG TABLET', 'CS00000098', 4, 22.2, '2025-01-12 22:00:00',
  'PHARMA1');
