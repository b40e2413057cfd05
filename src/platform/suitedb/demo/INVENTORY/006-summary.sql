-- Demo items of the item master, and the medicines the earlier confinements of the demo patients were given.
INSERT INTO tbInvMaster (ItemID, DrugName, GenericName, Dosage, ItemType) VALUES
 ('PH0001', 'BIOGESIC', 'PARACETAMOL', '500 MG TABLET', 'M'),
 ('PH0002', 'VENTOLIN NEBULES', 'SALBUTAMOL', '2.5 MG/2.5 ML NEBULE', 'M'),
 ('PH0003', 'PLAIN NSS', 'SODIUM CHLORIDE 0.9%', '1 L BOTTLE', 'M'),
 ('PH0004', 'NORVASC', 'AMLODIPINE', '10 MG TABLET', 'M'),
 ('CS0001', 'IV CANNULA G18', NULL, NULL, 'S');
INSERT INTO tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, TransType, TransDate, UserID)
VALUES
 ('00001003', '000070001', 'PH0001', '20', 'PH7000101', 12, 60, 'I', '2024-05-02 15:00:00', 'NURSE1'),
 ('00001003', '000070001', 'PH0003', '20', 'PH7000101', 4, 380, 'I', '2024-05-02 15:00:00', 'NURSE1'),
 ('00001003', '000070001', 'CS0001', '21', 'CS7000101', 1, 45, 'I', '2024-05-02 15:05:00', 'NURSE1'),
 ('00001003', '000070002B', 'PH0002', '20', 'PH7000201', 3, 135, 'I', '2024-11-20 21:30:00', 'NURSE1'),
 ('00001001', '000070003', 'PH0004', '20', 'PH7000301', 6, 210, 'I', '2023-09-11 09:30:00', 'NURSE1');
