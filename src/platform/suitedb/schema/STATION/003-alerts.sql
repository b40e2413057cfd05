-- The discharge notices still open (final order sent, or being processed by billing), which the main window counts
-- every minute.
CREATE INDEX ix_TBNURSEDISCHARGENOTICE_Open ON TBNURSEDISCHARGENOTICE (IDNUM) WHERE RECORDSTATUS IN ('F', 'P');
