-- The death details of the dead-on-arrival and the expired patient of the period reports' demo visits.
INSERT INTO tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) VALUES
 ('00092003', 'D', datetime('now', 'localtime', 'start of day', '-15 days', '+22 hours', '+10 minutes'),
  datetime('now', 'localtime', 'start of day', '-14 days', '+8 hours'), 'FUNERARIA PAZ', 'NURSE1'),
 ('00092005', 'N', datetime('now', 'localtime', 'start of day', '-9 days', '+8 hours', '+40 minutes'),
  datetime('now', 'localtime', 'start of day', '-9 days', '+11 hours'), 'LA PAZ MEMORIAL CHAPELS', 'NURSE1');
