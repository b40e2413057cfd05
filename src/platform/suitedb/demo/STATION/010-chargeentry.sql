-- The company mark-up of company admissions.
INSERT INTO tbCoMarkUp (Markup) VALUES (10);
