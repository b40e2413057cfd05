-- Accounts-receivable codes of the charges, special patient types and the HMO prices by rate class.
CREATE TABLE tbNurseARCode (
    RevenueID VARCHAR(10) NOT NULL,
    CodeFamily VARCHAR(10) NOT NULL,
    TypeCode VARCHAR(2) NOT NULL,
    ARCode VARCHAR(20),
    PRIMARY KEY (RevenueID, CodeFamily, TypeCode)
);
-- isSpecial: 0 an ordinary patient, 1 or 9 a patient charged at rate F; kept as the server sends it.
CREATE TABLE tbNursePatientType (
    IdNum VARCHAR(10) NOT NULL,
    PatientKind VARCHAR(1) NOT NULL,
    isSpecial,
    PRIMARY KEY (IdNum, PatientKind)
);
CREATE TABLE tbNurseHMORate (
    RevenueID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    RateClass VARCHAR(2) NOT NULL,
    HMORate NUMERIC(12, 2),
    PRIMARY KEY (RevenueID, ItemID, RateClass)
);
