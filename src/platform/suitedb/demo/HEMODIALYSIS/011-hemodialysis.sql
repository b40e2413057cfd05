-- The demo hemodialysis unit: dialyzers, access types (one retired) and a notification of the second admission
-- that the unit has not acted on yet.
INSERT INTO tbHemoDialyzer (DialyzerID, Description) VALUES
 ('D01', 'FX 60 HIGH FLUX'), ('D02', 'FX 80 HIGH FLUX'), ('D03', 'POLYFLUX 14L LOW FLUX'),
 ('D04', 'REXEED 15L'), ('D05', 'F6HPS LOW FLUX'), ('D06', 'ELISIO 17H');
INSERT INTO tbHemoAccess (AccessID, Description, STATUS) VALUES
 ('1', 'AV FISTULA', 1), ('2', 'AV GRAFT', 1), ('3', 'INTERNAL JUGULAR CATHETER', 1),
 ('4', 'FEMORAL CATHETER', 1), ('5', 'SUBCLAVIAN CATHETER', 0), ('10', 'PERMANENT CATHETER', 1);
INSERT INTO tbHemo_Communication (HospNum, idnum, Transdate, WardID, RoomID, PatientClass, HemoDate, Duration,
    AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialyzate, Heparin, Others, ProtamineSulfate,
    TransactionType, PatientType, TreatmentType, PriorityLevel, BFR, DFR, UserID, StationID, recordstatus) VALUES
 ('00001007', '000080002', datetime('now', 'localtime', '-2 hours'), '3F', '301', 'S',
  datetime('now', 'localtime', '+4 hours'), '4', 'INTERNAL JUGULAR CATHETER', 'D01', '1004', NULL,
  'ACUTE KIDNEY INJURY', 'Bicarb', 'Regular/dose', NULL, 'NONE', '1', 'I', '0', '1', '300', '500', 'NURSE1', 'ER',
  NULL);
