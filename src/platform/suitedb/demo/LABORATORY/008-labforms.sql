-- The laboratory exams the laboratory charged for the demo visits' requests, under their charge slips: the first ER
-- visit's two exams on one slip, the first admission's complete blood count on another.
INSERT INTO tbLBPostedExam (RefNum, RequestNum, IdNum, StationID, LabExamID, SectionID, Specimen, Stat, Transplant,
    Dialysis, ChargeDate, Nurse, ChargedBy) VALUES
 ('LC0000101', 'LB00000101', '000090001B', 'ER', 'LB010', 'CHEM', 'SE', 'N', '0', '0',
  datetime('now', 'localtime', '-160 minutes'), 'NURSE1', 'MT01'),
 ('LC0000101', 'LB00000111', '000090001B', 'ER', 'LB001', 'HEMA', 'BL', 'Y', '0', '0',
  datetime('now', 'localtime', '-25 minutes'), 'NURSE1', 'MT01'),
 ('LC0000102', 'LB00000112', '000080001', 'ER', 'LB001', 'HEMA', 'BL', 'N', '0', '1',
  datetime('now', 'localtime', '-46 hours'), 'NURSE1', 'MT01');
