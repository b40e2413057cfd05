-- What the request save stores with each request row beyond the columns the station's lists read: the patient's
-- kind, the dosage and section, the transplant and dialysis flags at the time of the request, the morning pick-up,
-- the portable machine, the reason of the procedure, the connection (SessionID, its @@SPID) and user that saved it,
-- and the reference under which a department charged it at once (direct charging).
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN PatientKind VARCHAR(1);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN Dosage VARCHAR(100);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN SectionID VARCHAR(10);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN TransplantFlag VARCHAR(1);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN DialysisFlag VARCHAR(1);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN AMPickUp INTEGER;
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN Portable INTEGER;
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN Reason VARCHAR(255);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN SessionID INTEGER;
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN ChargeRefNum VARCHAR(10);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN ChargeDate DATETIME;

-- The installation's request numbers: each request takes the next one, drawn inside the saving transaction, so
-- that two stations never give the same number. LABREFERENCE numbers the laboratory's direct charges. They start
-- above every number the station's demo rows carry.
CREATE TABLE tbNurseRequestCounter (
    CounterName VARCHAR(20) NOT NULL PRIMARY KEY,
    LastNumber INTEGER NOT NULL
);
INSERT INTO tbNurseRequestCounter (CounterName, LastNumber) VALUES ('REQUESTNUM', 1000);
INSERT INTO tbNurseRequestCounter (CounterName, LastNumber) VALUES ('LABREFERENCE', 1000);
