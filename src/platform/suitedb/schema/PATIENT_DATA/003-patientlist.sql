-- What the ER patient list and the main window's census read besides the visits themselves.

-- Why billing has put an admission or visit on cash basis for ER charges (OkeyER = 0), as the billing officer wrote it.
ALTER TABLE tbPatient2 ADD COLUMN CashBasisRemarks VARCHAR(255);

-- The visits the ER still works on: not discharged, or discharged and not yet billed. However long the history,
-- this stays a few hundred rows, so the patient list and the census read it through these partial indexes (the
-- first also holds the columns the list shows, newest first). A query uses them only when it repeats the
-- condition exactly as written here.
CREATE INDEX ix_tbOutPatient_Current ON tbOutPatient (AdmDate, IdNum, HospNum, DcrDate, BillingDate, UserID)
    WHERE DcrDate IS NULL OR BillingDate IS NULL;
-- Admissions still confined, and every admission newest first for the searches by a common last name.
CREATE INDEX ix_tbPatient_Current ON tbPatient (AdmDate) WHERE DcrDate IS NULL;
CREATE INDEX ix_tbPatient_AdmDate ON tbPatient (AdmDate);

-- The departments the ER may charge, in the order the charge and assessment windows list them. Status "A" in force.
CREATE TABLE tbERChargingCode (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    ItemName VARCHAR(100) NOT NULL,
    SortOrder INTEGER NOT NULL,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('LB', 'LABORATORY', 1);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('XR', 'X-RAY', 2);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('US', 'ULTRASOUND', 3);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('CT', 'CT-SCAN', 4);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('HS', 'HEART STATION', 5);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('PH', 'PHARMACY (MEDICINES)', 6);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('CS', 'CENTRAL SUPPLY', 7);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('OX', 'OXYGEN', 8);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('ER', 'EMERGENCY ROOM', 9);
INSERT INTO tbERChargingCode (RevenueID, ItemName, SortOrder) VALUES ('MD', 'DOCTORS FEE', 10);
