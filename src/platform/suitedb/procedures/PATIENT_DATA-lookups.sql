-- Look-ups of out-patient visits and discharged accounts.

-- The rate class of an out-patient visit: "H" when a health plan or HMO (company class "P" or "H") guarantees the
-- visit, "A" (cash rates) otherwise. No row for a number that is not an out-patient visit.
CREATE PROCEDURE sp_Get_OPD_Classification @IdNum
AS
SELECT o.IdNum, CASE WHEN LTRIM(RTRIM(ISNULL(c.Class, ''))) IN ('P', 'H') THEN 'H' ELSE 'A' END AS RateType
  FROM PATIENT_DATA..tbOutPatient o
  LEFT JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = o.AccountNum
 WHERE o.IdNum = LTRIM(RTRIM(@IdNum));
GO

-- Whether late charges may still be posted to the visit: 1 until billing has invoiced the account to accounts
-- receivable. No row for an unknown visit.
CREATE PROCEDURE sp_Check_Patient_For_ReceivableUpdate @IdNum
AS
SELECT v.IDNum, CASE WHEN i.IdNum IS NULL THEN 1 ELSE 0 END AS IsReceivableUpdate
  FROM (SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE IDNum = LTRIM(RTRIM(@IdNum))
        UNION ALL
        SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = LTRIM(RTRIM(@IdNum))) v
  LEFT JOIN BILLING..tbARInvoice i ON i.IdNum = v.IDNum;
GO
