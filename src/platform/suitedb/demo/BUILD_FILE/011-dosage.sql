-- The demo pharmacy's dosages.
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency) VALUES
 ('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3), ('QID', 'FOUR TIMES A DAY', 4),
 ('Q4', 'EVERY FOUR HOURS', 6), ('Q6', 'EVERY SIX HOURS', 4), ('STAT', 'AT ONCE', 1), ('PRN', 'AS NEEDED', 1);
