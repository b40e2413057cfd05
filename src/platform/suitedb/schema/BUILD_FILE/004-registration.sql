-- Code tables of the ER registration.

-- Patient classes (STATUS 1 in use) and admission types (Status '1' in use), in the order the lists show them.
CREATE TABLE tbcoPatientClass (
    ClassCode VARCHAR(10) NOT NULL PRIMARY KEY,
    Classification VARCHAR(100),
    STATUS INTEGER DEFAULT 1,
    SortOrder INTEGER DEFAULT 0
);
CREATE TABLE tbCoAdmissionType (
    AdmissiontypeID VARCHAR(10) NOT NULL PRIMARY KEY,
    AdmissionType VARCHAR(100),
    Status VARCHAR(1) DEFAULT '1',
    SortOrder INTEGER DEFAULT 0
);

-- Vessels of seafarers.
CREATE TABLE tbCoVessel (
    vesselcode VARCHAR(20) NOT NULL PRIMARY KEY,
    vesselname VARCHAR(100)
);
CREATE INDEX ix_tbCoVessel_Name ON tbCoVessel (vesselname);

-- Towns and provinces; the zip code is what the patient master keeps as the patient's town.
CREATE TABLE tbCoAddress (
    ZipCode VARCHAR(10) NOT NULL PRIMARY KEY,
    Town VARCHAR(100),
    Province VARCHAR(100)
);
