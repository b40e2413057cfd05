-- Patient and admission look-ups of the station.

-- Stores the transplant and dialysis flags of an admission (patient kind "I"). A visit without its tbPatient2 row
-- is left as it is.
CREATE PROCEDURE sp_Nurse_Update_OtherInfo @IdNum, @TransplantID, @DialysisID, @PatientType
AS
UPDATE PATIENT_DATA..tbPatient2 SET transplantID = @TransplantID, dialysisID = @DialysisID
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND LTRIM(RTRIM(@PatientType)) = 'I';
GO

-- A row when the visit's patient is a senior citizen: a senior-citizen card number on the master, or sixty years of
-- age or more today.
CREATE PROCEDURE sp_Nurse_Check_Patient_IsSeniorCitizen @IdNum
AS
SELECT v.IDNum, v.HospNum, m2.SeniorCitizenID
  FROM (SELECT IDNum, HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = LTRIM(RTRIM(@IdNum))
        UNION ALL
        SELECT IdNum, HospNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = LTRIM(RTRIM(@IdNum))) v
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = v.HospNum
  LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.Hospnum = v.HospNum
 WHERE LTRIM(RTRIM(ISNULL(m2.SeniorCitizenID, ''))) <> ''
    OR (m.BirthDate IS NOT NULL AND DATEADD(year, 60, m.BirthDate) <= GETDATE());
GO

-- The department's clearance of the visit; ClearDate stays NULL until the department clears the patient.
CREATE PROCEDURE sp_Nurse_Check_ClearedDepartment @IdNum, @DepartmentID
AS
SELECT IDNum, DepartmentID, ClearDate, ClearedBy, Remarks
  FROM STATION..tbNurseDepartmentClearance
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND DepartmentID = LTRIM(RTRIM(@DepartmentID));
GO

-- One row per cash assessment of the visit, made at that station, that has not been paid (status blank or NULL).
CREATE PROCEDURE Check_UnpaidAssessments @IdNum, @StationID
AS
SELECT AssessNum, RevenueID, ItemID, Quantity, Amount, TransDate
  FROM BILLING..tbCashAssessment
 WHERE IdNum = LTRIM(RTRIM(@IdNum)) AND StationID = LTRIM(RTRIM(@StationID))
   AND LTRIM(RTRIM(ISNULL(RecordStatus, ''))) = '';
GO
