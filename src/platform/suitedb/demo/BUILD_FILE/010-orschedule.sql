-- The operations the operating room offers, for the OR schedule request's procedure look-up.
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, SectionID, IsOpenCLose, Status) VALUES
 ('OR', 'OR01', 'APPENDECTOMY', 15000, 'OR', '0', 'A'),
 ('OR', 'OR02', 'CHOLECYSTECTOMY', 25000, 'OR', '0', 'A'),
 ('OR', 'OR03', 'HERNIORRHAPHY', 18000, 'OR', '0', 'A'),
 ('OR', 'OR04', 'OPEN REDUCTION INTERNAL FIXATION', 30000, 'OR', '0', 'A'),
 ('OR', 'OR05', 'EXCISION OF LIPOMA', 5000, 'OR', '0', 'A'),
 ('OR', 'OR06', 'INCISION AND DRAINAGE', 3000, 'OR', '0', 'A');
UPDATE tbCoOtherRevenue SET RateG = COALESCE(RateG, RateA), RateH = COALESCE(RateH, RateA), RateI = COALESCE(RateI, RateA)
 WHERE OtherSectionID = 'OR';
