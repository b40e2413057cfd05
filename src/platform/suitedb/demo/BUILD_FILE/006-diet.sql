-- The demo kitchen's diets.
INSERT INTO tbCoDiet (DietID, Diet) VALUES
 ('01', 'REGULAR DIET'), ('SD', 'SOFT DIET'), ('03', 'FULL LIQUID DIET'), ('04', 'CLEAR LIQUID DIET'),
 ('05', 'LOW SALT, LOW FAT DIET'), ('06', 'DIABETIC DIET'), ('NPO', 'NOTHING PER ORAL'), ('08', 'HIGH PROTEIN DIET');
