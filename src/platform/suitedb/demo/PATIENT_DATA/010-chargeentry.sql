-- Health-insurance types of admissions.
INSERT INTO tbAdmPHICTable (PHICCode, PHIC) VALUES ('NN', 'NONE');
INSERT INTO tbAdmPHICTable (PHICCode, PHIC) VALUES ('PH', 'PHILHEALTH');
