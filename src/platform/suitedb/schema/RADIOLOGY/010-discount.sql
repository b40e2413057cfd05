-- The radiology discounts: a patient's discount type (for one visit, or for every visit when IdNum is Null), the
-- discount rate (a fraction of the price) of a department for a discount type and, when given, a medical social
-- service classification, and the department's mark-up rate on a price asked with the mark-up.
CREATE TABLE tbRadioDiscountType (
    DiscountTypeID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(20) NOT NULL,
    IdNum VARCHAR(20),
    DiscType VARCHAR(2) NOT NULL
);
CREATE INDEX ix_tbRadioDiscountType ON tbRadioDiscountType (HospNum, IdNum);
CREATE TABLE tbRadioDiscount (
    DiscountID INTEGER PRIMARY KEY AUTOINCREMENT,
    RevenueID VARCHAR(10) NOT NULL,
    DiscType VARCHAR(2) NOT NULL,
    MSSClassification VARCHAR(10),
    DiscountRate NUMERIC(6, 4) NOT NULL
);
CREATE TABLE tbRadioMarkUp (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    MarkUpRate NUMERIC(6, 4) NOT NULL
);
