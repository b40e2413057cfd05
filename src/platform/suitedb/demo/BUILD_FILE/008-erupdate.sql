-- The kitchen's standing remarks of a few diets.
UPDATE tbCoDiet SET Remark = 'NO ADDED SALT; NO FRIED OR FATTY FOOD.' WHERE DietID = '05';
UPDATE tbCoDiet SET Remark = '1,800 KCAL A DAY IN SIX FEEDINGS.' WHERE DietID = '06';
UPDATE tbCoDiet SET Remark = 'NOTHING BY MOUTH, NOT EVEN WATER, UNTIL ORDERED.' WHERE DietID = 'NPO';
