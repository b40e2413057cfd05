-- Demo codes of the registration: patient classes, admission types, vessels, towns, and the chief complaints the
-- complaint look-up offers (other-revenue section "AA", the same codes and names as tbcoChiefComplaint).
INSERT INTO tbcoPatientClass (ClassCode, Classification, STATUS, SortOrder) VALUES
 ('01', 'REGULAR', 1, 1), ('02', 'SENIOR CITIZEN', 1, 2), ('03', 'PERSON WITH DISABILITY', 1, 3),
 ('04', 'INDIGENT', 1, 4), ('05', 'HOSPITAL EMPLOYEE', 1, 5), ('09', 'RETIRED CLASS', 0, 9);
INSERT INTO tbCoAdmissionType (AdmissiontypeID, AdmissionType, Status, SortOrder) VALUES
 ('01', 'EMERGENCY', '1', 1), ('02', 'ELECTIVE', '1', 2), ('03', 'TRANSFER FROM OTHER HOSPITAL', '1', 3),
 ('04', 'REFERRAL', '1', 4), ('05', 'NEWBORN', '1', 5), ('09', 'OLD ADMISSION TYPE', '0', 9);
INSERT INTO tbCoVessel (vesselcode, vesselname) VALUES
 ('V001', 'MV PACIFIC STAR'), ('V002', 'MV PACIFIC DAWN'), ('V003', 'MT OCEAN GRACE'), ('V004', 'MV SUNRISE');
INSERT INTO tbCoAddress (ZipCode, Town, Province) VALUES
 ('1100', 'QUEZON CITY', 'METRO MANILA'), ('1004', 'MALATE, MANILA', 'METRO MANILA'),
 ('1007', 'PACO, MANILA', 'METRO MANILA'), ('1012', 'TONDO, MANILA', 'METRO MANILA'),
 ('1604', 'PASIG CITY', 'METRO MANILA'), ('2000', 'SAN FERNANDO', 'PAMPANGA'), ('4102', 'BACOOR', 'CAVITE'),
 ('5000', 'ILOILO CITY', 'ILOILO'), ('6000', 'CEBU CITY', 'CEBU'), ('8000', 'DAVAO CITY', 'DAVAO DEL SUR');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES
 ('007', 'DIZZINESS'), ('008', 'VOMITING'), ('009', 'OTHERS');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, SectionID, IsOpenCLose)
SELECT 'AA', ChiefComplaintID, ChiefComplaint, 0, 'AA', '0' FROM tbcoChiefComplaint;
-- The fee the registration charges every new ER visit.
UPDATE tbCoOtherRevenue SET OtherRevenue = 'EMERGENCY ROOM FEE' WHERE OtherSectionID = 'ER' AND OtherRevenueID = '5914';
