-- The code look-up prices an exam or a service at every rate class "A" to "I": the catalogues gain the class-G price.
ALTER TABLE tbCoLabExam ADD COLUMN RateG NUMERIC(12, 2);
ALTER TABLE tbCoXrayExam ADD COLUMN RateG NUMERIC(12, 2);
ALTER TABLE tbcoUltraExam ADD COLUMN RateG NUMERIC(12, 2);
ALTER TABLE tbCoOtherRevenue ADD COLUMN RateG NUMERIC(12, 2);
