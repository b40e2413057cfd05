-- Bill adjustments a supervisor allowed: one row per request or charge line whose cash-basis condition the
-- supervisor let pass, with the reference (request or charge-slip number) and the remarks of the approval.
CREATE TABLE tbBillAdjustInfo (
    AdjustID INTEGER PRIMARY KEY AUTOINCREMENT,
    IdNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Amount NUMERIC(12, 2),
    SupervisorID VARCHAR(20),
    Quantity NUMERIC(10, 2),
    RefNum VARCHAR(20),
    Remarks VARCHAR(255),
    TransDate DATETIME
);
CREATE INDEX ix_tbBillAdjustInfo_IdNum ON tbBillAdjustInfo (IdNum);
