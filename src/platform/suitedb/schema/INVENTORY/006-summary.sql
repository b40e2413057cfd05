-- The item master of the pharmacy and the central supply: one row per item the stock cards carry.
-- ItemType: "M" medicine, "S" supply. DrugName is the brand name; Dosage the strength and form ("500 MG TABLET").
CREATE TABLE tbInvMaster (
    ItemID VARCHAR(20) NOT NULL PRIMARY KEY,
    DrugName VARCHAR(100) NOT NULL,
    GenericName VARCHAR(100),
    Dosage VARCHAR(50),
    ItemType VARCHAR(1) NOT NULL DEFAULT 'M'
);
