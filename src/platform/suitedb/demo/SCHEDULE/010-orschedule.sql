-- The operating room's rooms and day frame, its booking kinds, the bookings of today and the next two days, and
-- two requests the ER sent (one the operating room has confirmed), so that the OR schedule request entry and its
-- list of requests show something on a fresh database.
INSERT INTO tbORRoom (RoomID, RoomName, SortOrder, Status) VALUES
 ('OR1', 'OR 1 - MAJOR', 1, 'A'), ('OR2', 'OR 2 - MAJOR', 2, 'A'), ('OR3', 'OR 3 - MINOR', 3, 'A'),
 ('OR4', 'OR 4 - OB', 4, 'A'), ('OR9', 'OR 9 - CLOSED', 9, 'I');
INSERT INTO tbORApplication (ApplicationID, StartTime, DayLength, ScheduleIncrement) VALUES
 (1, '1899-12-30 07:00:00', 720, 30);
INSERT INTO tbORCategory (CategoryID, CategoryName) VALUES
 ('EL', 'Elective'), ('EM', 'Emergency'), ('OB', 'Obstetric'), ('MN', 'Minor');
INSERT INTO tbORSchedule (RoomID, ScheduleDate, StartTime, Length, Description, CategoryID) VALUES
 ('OR1', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+8 hours'), 120,
  'CHOLECYSTECTOMY - DR. SANTOS', 'EL'),
 ('OR1', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+11 hours'), 90,
  'HERNIORRHAPHY - DR. SANTOS', 'EL'),
 ('OR2', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+9 hours', '+30 minutes'), 60,
  'APPENDECTOMY - DR. SANTOS', 'EM'),
 ('OR2', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+10 hours'), 60,
  'OPEN REDUCTION, RIGHT RADIUS - DR. AQUINO', 'EL'),
 ('OR3', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+13 hours'), 30,
  'EXCISION OF LIPOMA - DR. SANTOS', 'MN'),
 ('OR4', date('now', 'localtime'), datetime('now', 'localtime', 'start of day', '+7 hours', '+30 minutes'), 90,
  'CESAREAN SECTION', 'OB'),
 ('OR1', date('now', 'localtime', '+1 day'), datetime('now', 'localtime', 'start of day', '+1 day', '+8 hours'), 180,
  'THYROIDECTOMY - DR. SANTOS', 'EL'),
 ('OR3', date('now', 'localtime', '+2 days'), datetime('now', 'localtime', 'start of day', '+2 days', '+9 hours'), 60,
  'INCISION AND DRAINAGE - DR. SANTOS', 'MN');
INSERT INTO tbORScheduleRequest (ScheduleDate, Description, ScheduleTime, IdNum, UserID, ProcedureCode, SurgeonCode,
    AnesthesiologistCode, HospNum, StationCode, Remarks, CoSurgeon1Code, CoSurgeon2Code, CoSurgeon3Code, CONClearance,
    BOClearance, BloodClearance, CPPClearance, BloodClearanceRemarks, BOClearanceRemarks, ProcedureText, TimeWord,
    RequestDate, Status) VALUES
 (datetime('now', 'localtime', 'start of day', '+1 day', '+14 hours'), 'Patient Name :DEMO Procedure :APPENDECTOMY ',
  datetime('now', 'localtime', 'start of day', '+1 day', '+14 hours'), '000090001B', 'NURSE1', 'OR01', '1003', '1002',
  '00001001', 'ER', 'NPO SINCE MIDNIGHT', '', '', '', '1', '0', '0', '1', '', '', 'APPENDECTOMY', '',
  datetime('now', 'localtime', '-1 hours'), ''),
 (datetime('now', 'localtime', 'start of day', '+1 day'), 'Patient Name :DEMO Procedure :EXCISION OF LIPOMA ',
  datetime('now', 'localtime', 'start of day', '+1 day'), '000090002B', 'NURSE1', 'OR05', '1003', '', '00001002',
  'ER', '', '', '', '', '0', '0', '0', '0', '', '', 'EXCISION OF LIPOMA', 'On Call AM',
  datetime('now', 'localtime', '-2 hours'), 'Confirmed');
