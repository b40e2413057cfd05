-- The death details of the demo patient of the discharged visit 000090007B (status "D"), shown on its death tab
-- when the parameter ERShowDeathInfo is set.
INSERT INTO tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) VALUES
 ('00001009', 'N', datetime('now', 'localtime', '-30 minutes'), datetime('now', 'localtime', '-20 minutes'),
  'ST. PETER FUNERAL HOMES', 'NURSE1');
