-- The heart station's log book: one row per heart-station request it has taken, with the kind of result form it
-- was resulted on and the result itself.
-- FormType: "A" echocardiogram, "D" ECG, "E" treadmill exercise test (TreadmillType: 1 Bruce, 2 modified Bruce,
-- 3 low performance, 4 elderly protocol), "F" dobutamine echocardiography, "G" Holter, "H" lower-extremity venous
-- duplex scan, "I" lower-extremity arterial duplex scan, "K" carotid duplex scan, "L" stress echocardiography.
CREATE TABLE tbHrtLogBook (
    RequestNum VARCHAR(20) NOT NULL,
    IdNum VARCHAR(20),
    HospNum VARCHAR(20),
    ItemID VARCHAR(20),
    Examination VARCHAR(200),
    FormType VARCHAR(1),
    TreadmillType INTEGER,
    ExamDate DATETIME,
    Findings TEXT,
    Impression TEXT,
    Cardiologist VARCHAR(100),
    Technician VARCHAR(100),
    Status VARCHAR(1) NOT NULL DEFAULT 'R'
);
CREATE INDEX ix_tbHrtLogBook_RequestNum ON tbHrtLogBook (RequestNum);
CREATE INDEX ix_tbHrtLogBook_IdNum ON tbHrtLogBook (IdNum);
