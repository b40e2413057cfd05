-- The standard remarks of the demo kitchen's other diets.
UPDATE tbCoDiet SET Remark = 'NO RESTRICTIONS.' WHERE DietID = '01';
UPDATE tbCoDiet SET Remark = 'MINCED OR MASHED; NO RAW VEGETABLES.' WHERE DietID = 'SD';
UPDATE tbCoDiet SET Remark = 'LIQUIDS ONLY, AS TOLERATED.' WHERE DietID = '03';
