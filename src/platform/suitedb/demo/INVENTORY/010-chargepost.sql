-- A supply issued on the second ER visit's first charge slip.
INSERT INTO tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, TransType, TransDate, UserID)
VALUES ('00001002', '000090002B', 'PH0003', '21', 'C900001T', 1, 85, 'I', datetime('now', 'localtime', '-95 minutes'),
        'NURSE1');
