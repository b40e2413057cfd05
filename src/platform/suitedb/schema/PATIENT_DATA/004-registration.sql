-- What the ER registration stores beside the patient master and the visit rows.

-- The last visit number and the last ER number handed out (one row each). A new registration draws the next free
-- number inside its own transaction, so a rolled-back registration gives its numbers back.
CREATE TABLE tbERNumberCounter (
    CounterName VARCHAR(10) NOT NULL PRIMARY KEY,
    LastNumber INTEGER NOT NULL
);
INSERT INTO tbERNumberCounter (CounterName, LastNumber) VALUES ('IDNUM', 0);
INSERT INTO tbERNumberCounter (CounterName, LastNumber) VALUES ('ERNUM', 0);

-- "For admission" notices from the ER to the admitting department. RECORDSTATUS: empty or NULL pending, "A" admitted,
-- "S" and "R" set aside.
CREATE TABLE tbER_Admitting_Communication (
    CommunicationID INTEGER PRIMARY KEY AUTOINCREMENT,
    HOSPNUM VARCHAR(20) NOT NULL,
    OPDIDNum VARCHAR(20),
    RECORDSTATUS VARCHAR(1),
    requestdate DATETIME,
    Remarks VARCHAR(255),
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbER_Admitting_Communication_HospNum ON tbER_Admitting_Communication (HOSPNUM, requestdate);

-- The informant of an ER visit: the person who gave the patient's data at registration.
CREATE TABLE tbERInformant (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    InformantName VARCHAR(150),
    InformantAddress VARCHAR(255),
    InformantRelation VARCHAR(50),
    InformantContact VARCHAR(50),
    TransDate DATETIME
);

-- Registrations allowed despite an unpaid balance of earlier accounts: who allowed them, and the balance then.
CREATE TABLE tbAdmitWithBalanceLogs (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    Balance NUMERIC(14, 2),
    TransDate DATETIME
);
CREATE INDEX ix_tbAdmitWithBalanceLogs_HospNum ON tbAdmitWithBalanceLogs (HospNum);

-- ER registrations that were revoked: the visit's numbers and dates as they were, and who revoked them when.
CREATE TABLE tbERRevokedRegistration (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20),
    ERNum VARCHAR(20),
    AdmDate DATETIME,
    UserID VARCHAR(20),
    RevokeDate DATETIME
);

-- A patient's visits newest first (the registered-patient list, past consultations, the open-visit check), and the
-- master search by first name when no last name is given.
CREATE INDEX ix_tbOutPatient_HospNum_AdmDate ON tbOutPatient (HospNum, AdmDate);
CREATE INDEX ix_tbMaster_FirstName ON tbMaster (FirstName, LastName);
