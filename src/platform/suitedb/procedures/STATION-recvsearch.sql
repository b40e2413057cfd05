-- The receivable patient search's colouring.

-- A row when billing has put the visit on cash basis for ER charges (OkeyER = 0); none otherwise. The patient
-- kind ("I" or "O") is taken for the callers' sake: the visit number alone tells the account.
CREATE PROCEDURE sp_Nurse_Check_Patient_If_CashBasis @IdNum, @InOutPatient
AS
SELECT IDNum
  FROM PATIENT_DATA..tbPatient2
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND OkeyER = 0;
GO
