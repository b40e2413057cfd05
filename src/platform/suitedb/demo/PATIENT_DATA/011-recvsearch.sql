-- Discharged patients for the receivable update's search: ER visits and admissions, one billed, one billed and
-- invoiced to accounts receivable (BILLING demo), one on cash basis; last names MAGBANUA and LACSON.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, HouseStreet, Barangay,
    AccountNum, DateCreated) VALUES
 ('00000901', 'MAGBANUA', 'ELENA', 'SORIANO', 'F', '1982-04-02 00:00:00', '2', '5 MAGSAYSAY ST.', 'SAN ROQUE',
  '00000901', '2024-03-01 08:00:00'),
 ('00000902', 'MAGBANUA', 'RAMON', 'SORIANO', 'M', '1980-09-19 00:00:00', '2', '5 MAGSAYSAY ST.', 'SAN ROQUE',
  'C001', '2024-03-01 08:05:00'),
 ('00000903', 'LACSON', 'LORNA', 'DIZON', 'F', '1971-12-08 00:00:00', '3', '14 QUEZON AVE.', 'POBLACION',
  '00000903', '2024-05-11 09:00:00'),
 ('00000904', 'MAGBANUA', 'TERESA', 'GOMEZ', 'F', '1958-06-23 00:00:00', '3', '9 DEL PILAR ST.', 'MALATE',
  '00000904', '2023-10-02 10:00:00'),
 ('00000905', 'LACSON', 'DANILO', 'REYES', 'M', '1966-02-27 00:00:00', '2', '30 TAFT AVE.', 'MALATE',
  'C002', '2023-11-20 11:00:00');

-- ER visits, discharged: one open for late charges, one billed to its health plan, one on cash basis.
INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, AccountNum, OPDStatus, HospPlan,
    Doctor1, Service1, UserID) VALUES
 ('000070901B', '00000901', datetime('now', 'localtime', '-3 days'), datetime('now', 'localtime', '-3 days', '+4 hours'),
  'O', NULL, '00000901', 'E', 'P', '1001', 'MED', 'NURSE1'),
 ('000070902B', '00000902', datetime('now', 'localtime', '-6 days'), datetime('now', 'localtime', '-6 days', '+3 hours'),
  'O', datetime('now', 'localtime', '-5 days'), 'C001', 'E', 'C', '1002', 'MED', 'NURSE1'),
 ('000070903B', '00000903', datetime('now', 'localtime', '-2 days'), datetime('now', 'localtime', '-2 days', '+5 hours'),
  'O', NULL, '00000903', 'E', 'P', '1001', 'MED', 'NURSE1');
INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, isPWD, isEmergencyCase, ArrivalCondition,
    Dcrdate, UserID) VALUES
 ('000070901B', '00000901', '00007901', 'P', datetime('now', 'localtime', '-3 days'), 0, 1, 1,
  datetime('now', 'localtime', '-3 days', '+4 hours'), 'NURSE1'),
 ('000070902B', '00000902', '00007902', 'C', datetime('now', 'localtime', '-6 days'), 0, 0, 0,
  datetime('now', 'localtime', '-6 days', '+3 hours'), 'NURSE1'),
 ('000070903B', '00000903', '00007903', 'P', datetime('now', 'localtime', '-2 days'), 0, 1, 1,
  datetime('now', 'localtime', '-2 days', '+5 hours'), 'NURSE1');

-- Admissions, discharged: one open for late charges, one billed and invoiced.
INSERT INTO tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, BillingDate, RoomID, AdmittingDoctor,
    AttendingDoctor1, HowAdm, Age, UserID) VALUES
 ('000070904', '00000904', '00000904', datetime('now', 'localtime', '-9 days'), datetime('now', 'localtime', '-4 days'),
  NULL, '202', '1001', '1002', 'D', '', 'NURSE1'),
 ('000070905', '00000905', 'C002', datetime('now', 'localtime', '-20 days'), datetime('now', 'localtime', '-15 days'),
  datetime('now', 'localtime', '-14 days'), '301', '1002', '1001', 'D', '', 'NURSE1');

-- Billing put the ER visits of LORNA LACSON and RAMON MAGBANUA on cash basis (RAMON is billed as well: his row
-- shows blue).
INSERT INTO tbPatient2 (IDNum, PatientClass, OkeyER, CashBasisRemarks) VALUES
 ('000070903B', 'P', 0, 'UNPAID BALANCE OF A PREVIOUS VISIT'),
 ('000070902B', 'C', 0, 'BALANCE OF THE HEALTH PLAN NOT COVERED'),
 ('000070901B', 'P', 1, NULL),
 ('000070904', 'P', 1, NULL);
