-- The kitchen's standing remark of a diet, proposed with the diet a request for admission carries.
ALTER TABLE tbCoDiet ADD COLUMN Remark VARCHAR(255);
