-- The bill rows and the CDF fund the CDF balance reads.

-- The bill rows of an admission (the visit number first, the hospital number unused).
CREATE PROCEDURE sp_billing_search_for_patient_transactions_Kidney @IdNum, @HospNum
AS
SELECT b.RevenueID, b.Amount, b.ItemID, ISNULL(b.LocationID, r.LocationID) AS LocationID,
       ISNULL(b.hemorequest, 0) AS hemorequest, b.DrCr, b.LGRP
FROM BILLING..tbBillDailyBill b
LEFT JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
WHERE b.IdNum = LTRIM(RTRIM(@IdNum))
ORDER BY b.BillID;
GO

-- The bill rows of an out-patient visit (the hospital number unused, the visit number second).
CREATE PROCEDURE sp_billing_search_for_patient_transactions_Kidney_Consolidated @HospNum, @IdNum
AS
SELECT b.RevenueID, b.Amount, b.ItemID, ISNULL(b.LocationID, r.LocationID) AS LocationID,
       ISNULL(b.hemorequest, 0) AS hemorequest, b.DrCr, b.LGRP
FROM BILLING..tbBillOPDailyOut b
LEFT JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
WHERE b.IdNum = LTRIM(RTRIM(@IdNum))
ORDER BY b.BillID;
GO

-- The CDF the patient has used so far: always one row (Amount 0 when none was used).
CREATE PROCEDURE sp_Pars_Get_UtilizedCDF @HospNum
AS
SELECT ISNULL(SUM(Amount), 0) AS Amount FROM BILLING..tbParsCDFUtilized WHERE hospnum = LTRIM(RTRIM(@HospNum));
GO
