-- The ER station's slips of medicines and supplies only, of the period reports' demo visits.
INSERT INTO tbInvStockcardStation (RefNum, StationID, TransDate) VALUES
 ('Q9200102', 'ER', datetime('now', 'localtime', 'start of day', '-20 days', '+9 hours')),
 ('Q9200202', 'ER', datetime('now', 'localtime', 'start of day', '-18 days', '+15 hours')),
 ('Q9200602', 'ER', datetime('now', 'localtime', 'start of day', '-8 days', '+17 hours'));
