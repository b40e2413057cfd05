-- The list of patients tagged for operation reads the tags of the last month by their date.
CREATE INDEX IF NOT EXISTS ix_TBERFOROR_Transdate ON TBERFOROR (Transdate);
