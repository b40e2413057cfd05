-- The assessment lines get a key of their own (the status lists hand it to the revokes), the laboratory remarks and
-- specimen the clinical departments' assessment sends, and the reason of a revoke.
ALTER TABLE tbCashAssessment ADD COLUMN AssessLineID INTEGER;
ALTER TABLE tbCashAssessment ADD COLUMN LabRemarks VARCHAR(100);
ALTER TABLE tbCashAssessment ADD COLUMN LabSpecimen VARCHAR(20);
ALTER TABLE tbCashAssessment ADD COLUMN RevokeRemarks VARCHAR(255);
CREATE INDEX ix_tbCashAssessment_Line ON tbCashAssessment (AssessLineID);
