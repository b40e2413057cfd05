-- The class of the company that guarantees the visit; "P" marks a health-plan (HMO) patient. NULL for a personal
-- account. No row for an unknown visit.
CREATE PROCEDURE Radiology_CheckIfHMO @IdNum
AS
SELECT v.IDNum, v.AccountNum, c.Class
  FROM (SELECT IDNum, AccountNum FROM PATIENT_DATA..tbPatient WHERE IDNum = LTRIM(RTRIM(@IdNum))
        UNION ALL
        SELECT IdNum, AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = LTRIM(RTRIM(@IdNum))) v
  LEFT JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = v.AccountNum;
GO
