-- The demo catalogues priced at the classes G, H and I too (the class-A price where none was given), so that the
-- coded request grid prices every patient.
UPDATE tbCoLabExam SET RateG = COALESCE(RateG, RateA), RateH = COALESCE(RateH, RateA), RateI = COALESCE(RateI, RateA);
UPDATE tbCoXrayExam SET RateG = COALESCE(RateG, RateA), RateH = COALESCE(RateH, RateA), RateI = COALESCE(RateI, RateA);
UPDATE tbcoUltraExam SET RateG = COALESCE(RateG, RateA), RateH = COALESCE(RateH, RateA), RateI = COALESCE(RateI, RateA);
UPDATE tbCoOtherRevenue SET RateG = COALESCE(RateG, RateA), RateH = COALESCE(RateH, RateA), RateI = COALESCE(RateI, RateA);
