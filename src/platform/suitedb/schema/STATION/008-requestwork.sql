-- The work rows of one request save, per user and per connection (SessionID, the saving connection's @@SPID), so
-- that one user saving on two stations at once never empties the other's rows. Each save deletes its own rows first.
--
-- The laboratory rows of the save, read by the laboratory request form. RequestNum is the request the row was saved
-- as (filled when the procedure finds it); ReferenceNum the laboratory reference of a directly charged request.
CREATE TABLE TBNURSE_STATREQUEST (
    UserID VARCHAR(20) NOT NULL,
    SessionID INTEGER NOT NULL DEFAULT 0,
    ItemID VARCHAR(20),
    SpecimenID VARCHAR(20),
    SectionID VARCHAR(10),
    Stat VARCHAR(1),
    StationID VARCHAR(10),
    RequestDate DATETIME,
    RequestNum VARCHAR(20),
    ReferenceNum VARCHAR(20)
);
CREATE INDEX ix_TBNURSE_STATREQUEST_User ON TBNURSE_STATREQUEST (UserID, SessionID);
-- The requests of the save that the departments charge at once (direct charging).
CREATE TABLE TBNURSE_DEPARTMENTCHARGING (
    UserID VARCHAR(20) NOT NULL,
    SessionID INTEGER NOT NULL DEFAULT 0,
    IDNum VARCHAR(20),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    RequestNum VARCHAR(20),
    Quantity FLOAT,
    Amount FLOAT
);
CREATE INDEX ix_TBNURSE_DEPARTMENTCHARGING_User ON TBNURSE_DEPARTMENTCHARGING (UserID, SessionID);
