-- A supply on the late-charge slip of the first discharged admission.
INSERT INTO tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, TransType, TransDate, UserID)
VALUES ('00001004', '000070011', 'PH0003', '21', 'C900101T', 1, 85, 'I', datetime('now', 'localtime', '-2 days'),
        'NURSE1');
