-- The rights the rights window offers, in the order it lists them.
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('1', 'Request Examinations, Medicines and Supplies', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('2', 'Revoke and Cancel Requests', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('3', 'Post Charges', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('6', 'Send Discharge Order and Change Diet', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('9', 'Cash Assessment Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('10', 'View Results', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('11', 'Patient Profile and Clinical Summary', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('13', 'Receivable Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('14', 'ER Registration', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('15', 'ER Result Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('18', 'View Detailed Income Reports', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('19', 'View Statement of Account', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('21', 'View Summary Income Reports', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('22', 'Revoke Charges and Assessments', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('24', 'View Vital Signs', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('26', 'Build File', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('29', 'Supervisor', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('32', 'User Logs', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('38', 'Revoke Packages', 'A');
INSERT INTO tbNurseUserSettings (ItemID, Description, Status) VALUES ('40', 'Old Census Entry (no longer used)', 'I');

-- NURSE1 an ER nurse who also views statements of account (19) and vital signs (24); SUPER1 the ER's supervisor
-- (29) with the build file (26), the user logs (32) and the income reports (18, 21).
UPDATE tbNurseUserRights SET EmployeeRights = '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|19|24' WHERE EmployeeID = 'NURSE1';
UPDATE tbNurseUserRights SET EmployeeRights = '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|18|19|21|22|24|26|29|32' WHERE EmployeeID = 'SUPER1';
INSERT INTO tbNurseUserPositions (EmployeeID, Position) VALUES ('NURSE1', 'STAFF NURSE');
INSERT INTO tbNurseUserPositions (EmployeeID, Position) VALUES ('SUPER1', 'NURSE SUPERVISOR');

-- A few station-log rows of each transaction type for the user logs.
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('NURSE1', datetime('now', 'localtime', '-1 day', 'start of day', '+7 hours'), 'Log In: Version: 8.0.105', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090001B', datetime('now', 'localtime', '-1 day', 'start of day', '+7 hours', '+20 minutes'), 'REGISTRATION: NEW ER PATIENT', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090002B', datetime('now', 'localtime', '-1 day', 'start of day', '+8 hours'), 'REGISTRATION: NEW ER PATIENT', 'SUPER1', 'ER-PC2', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090001B', datetime('now', 'localtime', '-1 day', 'start of day', '+9 hours'), 'SEND REQUEST: LABORATORY CBC', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090001B', datetime('now', 'localtime', '-1 day', 'start of day', '+9 hours', '+30 minutes'), 'CANCEL REQUEST: LABORATORY CBC', 'SUPER1', 'ER-PC2', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090001B', datetime('now', 'localtime', '-1 day', 'start of day', '+10 hours'), 'RESULT ENTRY: ER RECORD UPDATED', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090002B', datetime('now', 'localtime', '-1 day', 'start of day', '+11 hours'), 'EDIT PATIENT PROFILE: ADDRESS', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090003B', datetime('now', 'localtime', 'start of day', '+7 hours', '+15 minutes'), 'REGISTRATION: NEW ER PATIENT', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090003B', datetime('now', 'localtime', 'start of day', '+7 hours', '+45 minutes'), 'SEND REQUEST: X-RAY CHEST PA', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090002B', datetime('now', 'localtime', 'start of day', '+8 hours'), 'REVOKED REGISTRATION', 'SUPER1', 'ER-PC2', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090001B', datetime('now', 'localtime', 'start of day', '+8 hours', '+30 minutes'), 'REVOKE DISCHARGE', 'SUPER1', 'ER-PC2', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090003B', datetime('now', 'localtime', 'start of day', '+9 hours'), 'REVOKE FOR ADMISSION', 'SUPER1', 'ER-PC2', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090003B', datetime('now', 'localtime', 'start of day', '+9 hours', '+10 minutes'), 'RESULT ENTRY: ER RECORD UPDATED', 'NURSE1', 'ER-PC1', 'ER');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('000090003B', datetime('now', 'localtime', 'start of day', '+9 hours', '+20 minutes'), 'EDIT PATIENT PROFILE: CONTACT NUMBER', 'NURSE1', 'ER-PC1', 'ER');

-- A doctor-resident pair already on file.
INSERT INTO tbERBuildFile (DoctorID, DoctorName, ResidentID, ResidentName, UserID, TransDate) VALUES ('1001', 'SANTIAGO, RAMON', 'NURSE1', 'DELA CRUZ, MARIA SANTOS', 'SUPER1', datetime('now', 'localtime', '-7 days'));
