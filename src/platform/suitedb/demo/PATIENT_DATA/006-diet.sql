-- The demo admissions' diets.
UPDATE tbPatient2 SET DietID = '01' WHERE IDNum = '000080001';
UPDATE tbPatient2 SET DietID = '06', DietRemarks = 'NO SWEETS' WHERE IDNum = '000080002';
