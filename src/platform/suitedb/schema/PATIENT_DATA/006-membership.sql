-- The PhilHealth membership of a visit (admission or out-patient visit) as the admitting office recorded it, such as
-- "EMPLOYED" or "PENSIONER/RETIREE-DEPENDENT"; no row or an empty text: not a member.
CREATE TABLE tbPatientMembership (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    Membership VARCHAR(50),
    UserID VARCHAR(20)
);
