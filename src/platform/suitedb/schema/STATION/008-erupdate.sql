-- The death details of a patient, one row per hospital number: written by the ER record update of a visit that
-- ended in a death, read back when a later visit of the patient shows its death tab.
CREATE TABLE tbERDeathMaster (
    DeathID INTEGER PRIMARY KEY AUTOINCREMENT,
    Hospnum VARCHAR(20) NOT NULL,
    DeathType VARCHAR(1),
    DateTimeExpired DATETIME,
    DateTimeReleased DATETIME,
    FuneralParlor VARCHAR(150),
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbERDeathMaster_Hospnum ON tbERDeathMaster (Hospnum);
