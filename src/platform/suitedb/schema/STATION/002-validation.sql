-- The standard remarks nurses pick from, by kind: RemarkType 7 holds the reasons given for a cancellation,
-- revocation or return. Only active remarks (Status 'A') are offered.
CREATE TABLE tbNurseCMRemarks (
    RemarkCode VARCHAR(10) NOT NULL PRIMARY KEY,
    Remarks VARCHAR(200) NOT NULL,
    RemarkType INTEGER NOT NULL DEFAULT 7,
    Status CHAR(1) DEFAULT 'A'
);
CREATE INDEX ix_tbNurseCMRemarks_Type ON tbNurseCMRemarks (RemarkType, RemarkCode);
