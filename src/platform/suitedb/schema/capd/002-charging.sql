-- Peritoneal-dialysis ware and the patients under the PD First Z-package.
CREATE TABLE tbcapdware_Invent (
    ItemID VARCHAR(20) NOT NULL,
    Description VARCHAR(100),
    TransType VARCHAR(50)
);
CREATE INDEX ix_tbcapdware_Invent_ItemID ON tbcapdware_Invent (ItemID);
CREATE TABLE tbcapdZFirstPackage (
    HospNum VARCHAR(10),
    IdNum VARCHAR(10),
    LastPDTransaction VARCHAR(100)
);
CREATE INDEX ix_tbcapdZFirstPackage_HospNum ON tbcapdZFirstPackage (HospNum);
