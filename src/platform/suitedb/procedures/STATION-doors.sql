-- The chart's doors.

-- The departments of the clinical-department assessment of a visit: the ER's charging departments in use, without
-- the ward-order departments (pharmacy and central supply have their own request windows). @CashIfPostCharge is 1
-- when every patient may be assessed in cash; the list is the same either way.
CREATE PROCEDURE sp_Nurse_Get_Assess_ClinicalDeparment @IdNum, @CashIfPostCharge
AS
SELECT RevenueID, ItemName
  FROM PATIENT_DATA..tbERChargingCode
 WHERE Status = 'A' AND RevenueID NOT IN ('PH', 'CS')
 ORDER BY SortOrder, RevenueID;
GO
