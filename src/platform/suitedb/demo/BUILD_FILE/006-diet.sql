-- The demo kitchen's diets.
INSERT INTO tbCoDiet (DietID, Diet) VALUES ('REG', 'REGULAR DIET'), ('SD', 'SOFT DIET'), ('NPO', 'NOTHING PER ORAL'),
 ('DAT', 'DIET AS TOLERATED'), ('LSLF', 'LOW SALT, LOW FAT DIET');
