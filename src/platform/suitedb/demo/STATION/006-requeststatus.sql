-- Results of the demo requests, and more requests so that every demo visit's status lists show rows: the first ER
-- visit and the first admission have processed requests with and without results, pending ones and a revoked one.
UPDATE TBNURSECOMMUNICATIONFILE SET ResultDate = datetime('now', 'localtime', '-100 minutes'), ResultBy = 'XRAY1'
 WHERE RequestNum = 'XR00000111';
UPDATE TBNURSECOMMUNICATIONFILE SET ResultDate = datetime('now', 'localtime', '-44 hours'), ResultBy = 'MT01'
 WHERE RequestNum = 'LB00000112';
UPDATE TBNURSECOMMUNICATIONFILE SET ResultDate = datetime('now', 'localtime', '-40 minutes'), ResultBy = 'MT03'
 WHERE RequestNum = 'LB00000103';

INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, DepartmentID, ItemID, Description, Quantity, Amount,
    RequestNum, RECORDSTATUS, toinclude, RequestDate, RequestBy, UserID, DoctorID, StationID, Stat, Specimen, Remarks,
    ProcessBy, ProcessDate, RevokeBy, RevokeDate) VALUES
 ('000090001B', '00001001', 'XR', 'XR', 'XR002', 'SKULL APL', 1, 520, 'XR00000113', NULL, 0,
  datetime('now', 'localtime', '-20 minutes'), 'NURSE1', 'NURSE1', '1001', 'ER', 'N', NULL, 'FALL FROM HEIGHT',
  NULL, NULL, NULL, NULL),
 ('000090002B', '00001002', 'LB', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 1, 350, 'LB00000114', NULL, 0,
  datetime('now', 'localtime', '-15 minutes'), 'NURSE1', 'NURSE1', '1002', 'ER', 'N', 'BL', NULL, NULL, NULL, NULL,
  NULL),
 ('000080002', '00001007', 'LB', 'LB', 'LB002', 'URINALYSIS', 1, 150, 'LB00000115', 'X', 0,
  datetime('now', 'localtime', '-20 hours'), 'NURSE1', 'NURSE1', '1004', 'ER', 'N', 'UR', NULL, 'MT03',
  datetime('now', 'localtime', '-19 hours'), NULL, NULL),
 ('000080002', '00001007', 'XR', 'XR', 'XR001', 'CHEST PA', 1, 450, 'XR00000115', NULL, 0,
  datetime('now', 'localtime', '-3 hours'), 'NURSE1', 'NURSE1', '1004', 'ER', 'N', NULL, NULL, NULL, NULL, NULL,
  NULL),
 ('000080002', '00001007', 'US', 'US', 'US001', 'WHOLE ABDOMEN', 1, 1800, 'US00000115', 'R', 0,
  datetime('now', 'localtime', '-18 hours'), 'NURSE1', 'NURSE1', '1004', 'ER', 'N', NULL, NULL, NULL, NULL,
  'SUPER1', datetime('now', 'localtime', '-17 hours'));
UPDATE TBNURSECOMMUNICATIONFILE SET ResultDate = datetime('now', 'localtime', '-18 hours'), ResultBy = 'MT03'
 WHERE RequestNum = 'LB00000115';
