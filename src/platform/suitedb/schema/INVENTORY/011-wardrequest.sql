-- The generic names the pharmacy takes requests by: a code of its own (never an item code), the generic name and its
-- classification. A request by generic name lets the pharmacy choose the brand it issues.
CREATE TABLE tbInvGeneric (
    GenericID VARCHAR(10) NOT NULL PRIMARY KEY,
    GenericName VARCHAR(100) NOT NULL,
    ClassificationName VARCHAR(50)
);
CREATE INDEX ix_tbInvGeneric_Name ON tbInvGeneric (GenericName);
-- The handling tags of an item: 1 high alert (a medicine whose wrong use does grave harm), 1 kept refrigerated.
ALTER TABLE tbInvMaster ADD COLUMN HighAlert INTEGER;
ALTER TABLE tbInvMaster ADD COLUMN Refrigerated INTEGER;
