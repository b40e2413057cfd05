-- Transactions a supervisor allowed with his access code (a blocklisted patient's registration among them).
CREATE TABLE tbNurseSupervisorTransaction (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    SupervisorID VARCHAR(20),
    RefNum VARCHAR(20),
    Remarks VARCHAR(255),
    Amount NUMERIC(14, 2),
    Quantity NUMERIC(10, 2),
    TransDate DATETIME
);
CREATE INDEX ix_tbNurseSupervisorTransaction_IdNum ON tbNurseSupervisorTransaction (IdNum);
