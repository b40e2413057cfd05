-- The assessment slip's print buffer: the lines of one assessment, filled by sp_ER_PrintAssessment just before its
-- slip prints. Every station writes here; a slip reads the lines of its own assessment number only.
CREATE TABLE tbERAssessPrint (
    LineID INTEGER PRIMARY KEY AUTOINCREMENT,
    AssessNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(150),
    Quantity FLOAT,
    Amount FLOAT,
    Remarks VARCHAR(150),
    PrintDate DATETIME
);
CREATE INDEX ix_tbERAssessPrint_AssessNum ON tbERAssessPrint (AssessNum);
