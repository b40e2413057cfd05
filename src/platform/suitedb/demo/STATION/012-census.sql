-- The death details of the census's dead-on-arrival demo visit (000091007B).
INSERT INTO tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) VALUES
 ('00091007', 'D', datetime('now', 'localtime', 'start of day', '-15 days', '+6 hours'),
  datetime('now', 'localtime', 'start of day', '-15 days', '+9 hours'), 'SAN ISIDRO FUNERAL SERVICES', 'NURSE1');
