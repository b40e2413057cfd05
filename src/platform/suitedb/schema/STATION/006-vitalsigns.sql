-- The vital-signs readings of a visit, one row per reading: the time of the reading (the server's), the blood
-- pressure as "systolic/diastolic", the temperature, pulse and respiratory rates as typed, and the user who signed in
-- to save it. The chart lists a visit's readings in time order and its profile shows the newest.
CREATE TABLE tbNurseVitalSigns (
    VitalSignID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(20) NOT NULL,
    TransDate DATETIME NOT NULL,
    BP VARCHAR(10),
    Temperature VARCHAR(10),
    PulseRate VARCHAR(10),
    RespRate VARCHAR(10),
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbNurseVitalSigns_IDNum_TransDate ON tbNurseVitalSigns (IDNum, TransDate);
