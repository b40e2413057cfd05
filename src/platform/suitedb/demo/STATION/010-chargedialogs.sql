-- The ER mark-up types: two percentages, an amount and one no longer offered.
INSERT INTO tbERMarkUp (Markup, Description, Status, Operation) VALUES
 (0.30, 'SCHEDULED 30%', 'A', '*'),
 (0.60, 'STAT 60%', 'A', '*'),
 (50, 'AFTER HOURS FEE', 'A', '+'),
 (0.10, 'OLD HOLIDAY RATE', 'I', '*');
