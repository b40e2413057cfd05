-- The cash credit-memo advises: the counter of advise numbers ("ER" + CMAdvisenum) and one line per item of a paid
-- cash assessment that is to be credited back. Status blank or NULL: pending until the cashier processes it ("P").
CREATE TABLE tbAssessmentNum (
    CMAdvisenum VARCHAR(10)
);
INSERT INTO tbAssessmentNum (CMAdvisenum) VALUES ('1');
CREATE TABLE tbCashCMAdvise (
    AdviseLineID INTEGER PRIMARY KEY AUTOINCREMENT,
    AdviseNum VARCHAR(20) NOT NULL,
    ORNumber VARCHAR(20) NOT NULL,
    PatientName VARCHAR(150),
    ItemID VARCHAR(20),
    RevenueID VARCHAR(10),
    UnitPrice FLOAT,
    Quantity FLOAT,
    Amount FLOAT,
    UserID VARCHAR(20),
    AdviseDate DATETIME,
    Status VARCHAR(1)
);
CREATE INDEX ix_tbCashCMAdvise_ORNumber ON tbCashCMAdvise (ORNumber);
CREATE INDEX ix_tbCashCMAdvise_AdviseNum ON tbCashCMAdvise (AdviseNum);
CREATE INDEX ix_tbCashAssessment_ORNumber ON tbCashAssessment (ORNumber);
