-- The diet orders the station posts for an admission: the diet, when it was ordered, its remarks, the nurse who
-- signed for it (by name) and whether an extra meal goes with it. The admission's current diet is kept in
-- PATIENT_DATA..tbPatient2 (DietID, DietRemarks) by the same post.
CREATE TABLE tbNurseDietOrder (
    DietOrderID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    DietID VARCHAR(10) NOT NULL,
    DietDate DATETIME,
    Remarks VARCHAR(255),
    OrderedBy VARCHAR(150),
    ExtraMeal VARCHAR(1),
    TransDate DATETIME
);
CREATE INDEX ix_tbNurseDietOrder_IdNum ON tbNurseDietOrder (IdNum, DietDate);
