-- The check that a new ER number was never given before reads the revoked registrations by ER number.
CREATE INDEX ix_tbERRevokedRegistration_ERNum ON tbERRevokedRegistration (ERNum);
