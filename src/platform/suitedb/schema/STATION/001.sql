-- Users' rights, the rights the rights window offers, and the station log.
CREATE TABLE tbNurseUserRights (
    EmployeeID VARCHAR(20) NOT NULL PRIMARY KEY,
    EmployeeRights VARCHAR(500)
);
CREATE TABLE tbNurseUserSettings (
    ItemID VARCHAR(5) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    Status CHAR(1) DEFAULT 'A'
);
CREATE TABLE tbStationLogs (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    Idnum VARCHAR(20),
    Transdate DATETIME,
    Remarks VARCHAR(1000),
    UserID VARCHAR(20),
    Hostname VARCHAR(100),
    StationID VARCHAR(10)
);
CREATE INDEX ix_tbStationLogs_Idnum ON tbStationLogs (Idnum);
CREATE INDEX ix_tbStationLogs_Transdate ON tbStationLogs (Transdate);
CREATE INDEX ix_tbStationLogs_UserID ON tbStationLogs (UserID, Transdate);
