-- The summary of ER visits by service that ER_SummaryService prepares for a period and the summary-by-service
-- report prints: one row per service and per preparing connection (SessionID, the connection's @@SPID), each row
-- carrying the period it was prepared for. A new preparation replaces only its own connection's rows, so two
-- stations preparing at once never print each other's summary.
CREATE TABLE tbERSummaryService (
    SessionID INTEGER NOT NULL,
    DateFrom DATETIME NOT NULL,
    DateTo DATETIME NOT NULL,
    SortOrder INTEGER NOT NULL DEFAULT 0,
    ServiceID VARCHAR(20),
    Service VARCHAR(100),
    Patients INTEGER NOT NULL DEFAULT 0,
    Male INTEGER NOT NULL DEFAULT 0,
    Female INTEGER NOT NULL DEFAULT 0,
    SentHome INTEGER NOT NULL DEFAULT 0,
    Admitted INTEGER NOT NULL DEFAULT 0,
    Referred INTEGER NOT NULL DEFAULT 0,
    DAMA INTEGER NOT NULL DEFAULT 0,
    Absconded INTEGER NOT NULL DEFAULT 0,
    Died INTEGER NOT NULL DEFAULT 0,
    Others INTEGER NOT NULL DEFAULT 0,
    PreparedAt DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbERSummaryService_SessionID_SortOrder ON tbERSummaryService (SessionID, SortOrder);
