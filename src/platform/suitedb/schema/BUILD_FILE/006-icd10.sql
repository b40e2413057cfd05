-- The ICD-10 codes the code search offers: the code and its description; Status 'A' for a code in use.
CREATE TABLE tbCoICD10 (
    ICDCode VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(255) NOT NULL,
    Status VARCHAR(1) DEFAULT 'A'
);
CREATE INDEX ix_tbCoICD10_Description ON tbCoICD10 (Description);
