-- The first charge slip of the second ER visit, ready in the print buffer for a reprint.
INSERT INTO tbERChargePrint (SlipNumber, ItemID, Description, Quantity, Amount, RevenueID, PrintDate) VALUES
 ('C900001T', 'PH0003', 'PLAIN NSS', 1, 85, 'CS', datetime('now', 'localtime', '-95 minutes'));
