-- A CDF fund for the first demo ER patient (00001001, visit 000090001B): 5,000.00 credited in two parts and
-- 1,200.00 used.
INSERT INTO tbParsCDFTransaction (hospnum, Amount, TransDate) VALUES
 ('00001001', 3000, '2024-10-01 09:00:00'),
 ('00001001', 2000, '2024-11-01 09:00:00');
INSERT INTO tbParsCDFUtilized (hospnum, IdNum, Amount, TransDate) VALUES ('00001001', '000070003', 1200, '2024-10-15 10:00:00');
