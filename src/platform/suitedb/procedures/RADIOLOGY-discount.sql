-- The radiology discounts of a patient and an item.

-- The patient's discount type: the one given for the visit before the one for every visit.
CREATE PROCEDURE spRadio_GetDiscountType @HospNum, @IdNum
AS
SELECT TOP 1 DiscType FROM RADIOLOGY..tbRadioDiscountType
 WHERE HospNum = LTRIM(RTRIM(@HospNum)) AND (IdNum = LTRIM(RTRIM(@IdNum)) OR IdNum IS NULL)
 ORDER BY CASE WHEN IdNum IS NULL THEN 1 ELSE 0 END, DiscountTypeID DESC;
GO

-- The price of an X-ray ("XR"), ultrasound ("US") or CT-scan ("CT") exam at rate A (raised by the department's
-- mark-up when @WithMarkUp is "1"), its discount for the discount type (a rate given for the classification before
-- one for every classification) and the net amount. No row for an item the department does not have.
CREATE PROCEDURE spRadio_GetDiscount @RevenueID, @ItemCode, @DiscountType, @MSSClassification, @WithMarkUp
AS
SELECT p.Price AS Price,
       ROUND(p.Price * ISNULL((SELECT TOP 1 d.DiscountRate FROM RADIOLOGY..tbRadioDiscount d
                                WHERE d.RevenueID = p.RevenueID AND d.DiscType = @DiscountType
                                  AND (d.MSSClassification = @MSSClassification OR ISNULL(d.MSSClassification, '') = '')
                                ORDER BY CASE WHEN ISNULL(d.MSSClassification, '') = '' THEN 1 ELSE 0 END), 0), 2) AS Discount,
       p.Price - ROUND(p.Price * ISNULL((SELECT TOP 1 d.DiscountRate FROM RADIOLOGY..tbRadioDiscount d
                                WHERE d.RevenueID = p.RevenueID AND d.DiscType = @DiscountType
                                  AND (d.MSSClassification = @MSSClassification OR ISNULL(d.MSSClassification, '') = '')
                                ORDER BY CASE WHEN ISNULL(d.MSSClassification, '') = '' THEN 1 ELSE 0 END), 0), 2) AS NetAmount
FROM (SELECT e.RevenueID AS RevenueID,
             ROUND(e.RateA * CASE WHEN @WithMarkUp = '1'
                                  THEN 1 + ISNULL((SELECT m.MarkUpRate FROM RADIOLOGY..tbRadioMarkUp m
                                                    WHERE m.RevenueID = e.RevenueID), 0)
                                  ELSE 1 END, 2) AS Price
        FROM (SELECT 'XR' AS RevenueID, RateA FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = @ItemCode AND @RevenueID = 'XR'
              UNION ALL
              SELECT 'US', RateA FROM BUILD_FILE..tbcoUltraExam WHERE UltraExamID = @ItemCode AND @RevenueID = 'US'
              UNION ALL
              SELECT 'CT', RateA FROM BUILD_FILE..tbCoCTExam WHERE CtExamID = @ItemCode AND @RevenueID = 'CT') e) p;
GO
