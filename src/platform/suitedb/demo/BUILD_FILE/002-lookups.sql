INSERT INTO tbcoservice (ServiceID, Service) VALUES ('MED', 'INTERNAL MEDICINE');
INSERT INTO tbcoservice (ServiceID, Service) VALUES ('SUR', 'SURGERY');
INSERT INTO tbcoservice (ServiceID, Service) VALUES ('PED', 'PEDIATRICS');
INSERT INTO tbcoservice (ServiceID, Service) VALUES ('OB', 'OBSTETRICS AND GYNECOLOGY');
INSERT INTO tbcoservice (ServiceID, Service) VALUES ('ORT', 'ORTHOPEDICS');

INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('001', 'FEVER');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('002', 'ABDOMINAL PAIN');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('003', 'CHEST PAIN');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('004', 'DIFFICULTY OF BREATHING');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('005', 'LACERATED WOUND');
INSERT INTO tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('006', 'HEADACHE');

INSERT INTO tbExecPackageCode (PackageID, Description) VALUES ('EXEC1', 'EXECUTIVE CHECK-UP A');
INSERT INTO tbExecPackageCode (PackageID, Description) VALUES ('EXEC2', 'EXECUTIVE CHECK-UP B');

INSERT INTO tbCoADmPackage (PackageID, Package, Amount) VALUES ('NSD', 'NORMAL DELIVERY PACKAGE', 25000);
INSERT INTO tbCoADmPackage (PackageID, Package, Amount) VALUES ('APP', 'APPENDECTOMY PACKAGE', 60000);
