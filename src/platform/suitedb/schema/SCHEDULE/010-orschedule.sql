-- The operating room's scheduling database, as far as the ER station reads and writes it: the rooms, the day's
-- frame of the room schedule, the bookings of each day and the requests for an operation slot that stations send.

-- The operating rooms, in the order the schedule shows them.
CREATE TABLE tbORRoom (
    RoomID VARCHAR(10) NOT NULL PRIMARY KEY,
    RoomName VARCHAR(50) NOT NULL,
    SortOrder INTEGER NOT NULL DEFAULT 0,
    Status CHAR(1) DEFAULT 'A'
);

-- The schedule's day: its first time (the time of day counts), its length and the increment of its rows, in
-- minutes. The first row is the one in force.
CREATE TABLE tbORApplication (
    ApplicationID INTEGER PRIMARY KEY,
    StartTime DATETIME,
    DayLength INTEGER,
    ScheduleIncrement INTEGER
);

-- The kinds of booking (elective, emergency ...).
CREATE TABLE tbORCategory (
    CategoryID VARCHAR(10) NOT NULL PRIMARY KEY,
    CategoryName VARCHAR(50) NOT NULL
);

-- A room's booking on a day: its start, its length in minutes, its text and its kind; RequestID the station's
-- request it came from, when one.
CREATE TABLE tbORSchedule (
    ScheduleID INTEGER PRIMARY KEY,
    RoomID VARCHAR(10) NOT NULL,
    ScheduleDate DATETIME NOT NULL,
    StartTime DATETIME NOT NULL,
    Length INTEGER NOT NULL DEFAULT 60,
    Description VARCHAR(1000),
    CategoryID VARCHAR(10),
    RequestID INTEGER
);
CREATE INDEX ix_tbORSchedule_ScheduleDate ON tbORSchedule (ScheduleDate);

-- A station's request for an operation slot. Status: empty while the operating room has not acted on it,
-- "Confirmed" once it booked the slot, "Revoked" when the station withdrew it.
CREATE TABLE tbORScheduleRequest (
    RequestID INTEGER PRIMARY KEY,
    ScheduleDate DATETIME,
    Description VARCHAR(1000),
    ScheduleTime DATETIME,
    IdNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    ProcedureCode VARCHAR(20),
    SurgeonCode VARCHAR(20),
    AnesthesiologistCode VARCHAR(20),
    HospNum VARCHAR(20),
    StationCode VARCHAR(10),
    Remarks TEXT,
    Reserved1 VARCHAR(50),
    Reserved2 VARCHAR(50),
    Reserved3 VARCHAR(50),
    CoSurgeon1Code VARCHAR(20),
    CoSurgeon2Code VARCHAR(20),
    Reserved4 VARCHAR(50),
    Reserved5 VARCHAR(50),
    CoSurgeon3Code VARCHAR(20),
    CONClearance VARCHAR(1),
    BOClearance VARCHAR(1),
    BloodClearance VARCHAR(1),
    CPPClearance VARCHAR(1),
    BloodClearanceRemarks TEXT,
    BOClearanceRemarks TEXT,
    ProcedureText VARCHAR(200),
    TimeWord VARCHAR(20),
    RequestDate DATETIME,
    Status VARCHAR(20) NOT NULL DEFAULT '',
    RevokedBy VARCHAR(20),
    RevokedDate DATETIME
);
CREATE INDEX ix_tbORScheduleRequest_StationCode ON tbORScheduleRequest (StationCode);
CREATE INDEX ix_tbORScheduleRequest_IdNum ON tbORScheduleRequest (IdNum);
