-- PhilHealth memberships of the demo visits, and the first admission's diet.
INSERT INTO tbPatientMembership (IDNum, Membership, UserID) VALUES
 ('000080002', 'EMPLOYED', 'NURSE1'),
 ('000090001B', 'EMPLOYED', 'NURSE1');
UPDATE tbPatient2 SET DietID = 'SD' WHERE IDNum = '000080001';
