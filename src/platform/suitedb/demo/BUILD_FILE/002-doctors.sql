INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1001', 'SANTIAGO', 'RAMON', 'DIAZ', 'EMERGENCY MEDICINE', 1, 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1002', 'VILLANUEVA', 'CARMEN', 'ORTIZ', 'INTERNAL MEDICINE', 1, 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1003', 'SANTOS', 'EDUARDO', 'LIM', 'GENERAL SURGERY', 1, 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1004', 'MERCADO', 'LUISA', 'TAN', 'PEDIATRICS', 1, 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1005', 'AQUINO', 'BENITO', 'CRUZ', 'ORTHOPEDICS', 0, 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Affiliated, Status) VALUES ('1006', 'DOMINGO', 'FELIPE', 'REYES', 'FAMILY MEDICINE', 1, 'I');
