-- Who last changed an employee's rights, and when.
ALTER TABLE tbNurseUserRights ADD COLUMN UpdatedBy VARCHAR(20);
ALTER TABLE tbNurseUserRights ADD COLUMN UpdatedDate DATETIME;

-- The position the user search shows beside a user's name (the suite's user master has none).
CREATE TABLE tbNurseUserPositions (
    EmployeeID VARCHAR(20) NOT NULL PRIMARY KEY,
    Position VARCHAR(50)
);

-- The transaction types of the user logs: a station-log row is of a type when its remarks are LIKE one of the
-- type's patterns.
CREATE TABLE tbStationLogTypes (
    TransType CHAR(1) NOT NULL,
    RemarksPattern VARCHAR(100) NOT NULL,
    PRIMARY KEY (TransType, RemarksPattern)
);
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('A', 'REGISTRATION%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('A', 'REGISTERED%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('B', 'RESULT ENTRY%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('B', 'UPDATE ER RECORD%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('C', 'CANCEL REQUEST%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('C', 'CANCELLED REQUEST%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('D', 'SEND REQUEST%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('D', 'SENT REQUEST%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('E', 'REVOKE REGISTRATION%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('E', 'REVOKED REGISTRATION%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('F', 'REVOKE DISCHARGE%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('F', 'REVOKED DISCHARGE%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('G', 'REVOKE FOR ADMISSION%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('G', 'REVOKED FOR ADMISSION%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('H', 'EDIT PATIENT PROFILE%');
INSERT INTO tbStationLogTypes (TransType, RemarksPattern) VALUES ('H', 'UPDATE PATIENT PROFILE%');

-- The doctor-resident pairs of the Build File window: one row per pair, the last save's names, user and date.
CREATE TABLE tbERBuildFile (
    DoctorID VARCHAR(10) NOT NULL,
    DoctorName VARCHAR(150),
    ResidentID VARCHAR(20) NOT NULL,
    ResidentName VARCHAR(150),
    UserID VARCHAR(20),
    TransDate DATETIME,
    PRIMARY KEY (DoctorID, ResidentID)
);
CREATE INDEX ix_tbERBuildFile_ResidentID ON tbERBuildFile (ResidentID);
