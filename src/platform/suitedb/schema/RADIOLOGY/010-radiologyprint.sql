-- What the radiology result inquiry gives besides the result print's values: the section of the X-ray department
-- that read the exam (XraySectionID: "Q" mammography), who transcribed the reading and who verified it.
ALTER TABLE tbXRResult ADD COLUMN XraySectionID VARCHAR(2);
ALTER TABLE tbXRResult ADD COLUMN TranscribedBy VARCHAR(100);
ALTER TABLE tbXRResult ADD COLUMN VerifiedBy VARCHAR(100);
ALTER TABLE tbUlResult ADD COLUMN XraySectionID VARCHAR(2);
ALTER TABLE tbUlResult ADD COLUMN TranscribedBy VARCHAR(100);
ALTER TABLE tbUlResult ADD COLUMN VerifiedBy VARCHAR(100);
ALTER TABLE tbCTResult ADD COLUMN XraySectionID VARCHAR(2);
ALTER TABLE tbCTResult ADD COLUMN TranscribedBy VARCHAR(100);
ALTER TABLE tbCTResult ADD COLUMN VerifiedBy VARCHAR(100);
