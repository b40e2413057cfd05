-- The radiology discounts: senior citizens 20 % (X-ray, ultrasound, CT scan), social-service class C 50 % on X-ray
-- (30 % for any other class), a 10 % X-ray mark-up; the second demo ER patient (00001002) is a senior citizen.
INSERT INTO tbRadioDiscount (RevenueID, DiscType, MSSClassification, DiscountRate) VALUES
 ('XR', 'SM', NULL, 0.20), ('US', 'SM', NULL, 0.20), ('CT', 'SM', NULL, 0.20),
 ('XR', 'QF', 'C', 0.50), ('XR', 'QF', NULL, 0.30);
INSERT INTO tbRadioMarkUp (RevenueID, MarkUpRate) VALUES ('XR', 0.10);
INSERT INTO tbRadioDiscountType (HospNum, IdNum, DiscType) VALUES ('00001002', NULL, 'SM');
