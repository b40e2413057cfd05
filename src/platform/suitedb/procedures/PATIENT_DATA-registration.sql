-- The ER registration: the patient's other master data, informant and dependents, the screening look-ups, the
-- registered-patient lists and the logs of the registration.

-- The master data the patient master has no column for. No row for a patient without any.
CREATE PROCEDURE sp_Get_Other_Master_Info @HospNum
AS
SELECT CellNum, Email, Household, SpouseEmail, SpouseEMPName, SpouseEMPAddress, SpouseEMPTelNum, SpouseEMPFax,
       EmployerFax, EmployerEmail, Position, Insurance, SeniorCitizenID, Philhealth, EmploymentLocation, EmploymentType
  FROM PATIENT_DATA..tbMaster2
 WHERE Hospnum = LTRIM(RTRIM(@HospNum));
GO

-- Stores the patient's other master data; creates the patient's row when there is none. The PhilHealth number, the
-- religion and the senior-citizen card stay as they are.
CREATE PROCEDURE sp_Update_Other_Master_Info @HospNum, @CellNum, @Email, @Position, @EmploymentType,
    @EmploymentLocation, @EmployerFax, @EmployerEmail, @SpouseEMPName, @SpouseEMPAddress, @SpouseEMPTelNum,
    @SpouseEMPFax, @SpouseEmail, @Philhealth, @Insurance, @Household
AS
UPDATE PATIENT_DATA..tbMaster2
   SET CellNum = @CellNum, Email = @Email, Position = @Position, EmploymentType = @EmploymentType,
       EmploymentLocation = @EmploymentLocation, EmployerFax = @EmployerFax, EmployerEmail = @EmployerEmail,
       SpouseEMPName = @SpouseEMPName, SpouseEMPAddress = @SpouseEMPAddress, SpouseEMPTelNum = @SpouseEMPTelNum,
       SpouseEMPFax = @SpouseEMPFax, SpouseEmail = @SpouseEmail, Philhealth = @Philhealth, Insurance = @Insurance,
       Household = @Household
 WHERE Hospnum = LTRIM(RTRIM(@HospNum));
INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, CellNum, Email, Position, EmploymentType, EmploymentLocation,
       EmployerFax, EmployerEmail, SpouseEMPName, SpouseEMPAddress, SpouseEMPTelNum, SpouseEMPFax, SpouseEmail,
       Philhealth, Insurance, Household)
SELECT LTRIM(RTRIM(@HospNum)), @CellNum, @Email, @Position, @EmploymentType, @EmploymentLocation, @EmployerFax,
       @EmployerEmail, @SpouseEMPName, @SpouseEMPAddress, @SpouseEMPTelNum, @SpouseEMPFax, @SpouseEmail, @Philhealth,
       @Insurance, @Household
 WHERE LTRIM(RTRIM(ISNULL(@HospNum, ''))) <> ''
   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = LTRIM(RTRIM(@HospNum)));
GO

-- Stores the informant of an ER visit (one per visit; saving again replaces it).
CREATE PROCEDURE sp_Med_InsertUpdateInformant @IdNum, @InformantName, @InformantAddress, @InformantRelation,
    @InformantContact
AS
UPDATE PATIENT_DATA..tbERInformant
   SET InformantName = @InformantName, InformantAddress = @InformantAddress, InformantRelation = @InformantRelation,
       InformantContact = @InformantContact, TransDate = GETDATE()
 WHERE IDNum = LTRIM(RTRIM(@IdNum));
INSERT INTO PATIENT_DATA..tbERInformant (IDNum, InformantName, InformantAddress, InformantRelation, InformantContact,
       TransDate)
SELECT LTRIM(RTRIM(@IdNum)), @InformantName, @InformantAddress, @InformantRelation, @InformantContact, GETDATE()
 WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbERInformant WHERE IDNum = LTRIM(RTRIM(@IdNum)));
GO

-- The informant of an ER visit; no row when none was given.
CREATE PROCEDURE sp_Med_GetInformant @IdNum
AS
SELECT InformantName, InformantAddress, InformantRelation, InformantContact
  FROM PATIENT_DATA..tbERInformant
 WHERE IDNum = LTRIM(RTRIM(@IdNum));
GO

-- The patient's dependents in the order they were stored: the name, then the birth date as "mm/dd/yyyy".
CREATE PROCEDURE sp_ER_Get_Master_Dependents @HospNum
AS
SELECT DependentName, CONVERT(varchar(10), BirthDate, 101) AS BirthDate
  FROM PATIENT_DATA..tbMasterDependent
 WHERE SeqNum = LTRIM(RTRIM(@HospNum));
GO

-- What the patient still owes of earlier accounts that billing has closed. One row; 0 when nothing is unpaid.
CREATE PROCEDURE sp_Adm_ComputePatientsOldAccounts @HospNum
AS
SELECT ISNULL(SUM(TotalBill - TotalPayment), 0) AS Amount
  FROM BILLING..tbBillAccountBalance
 WHERE HospNum = LTRIM(RTRIM(@HospNum)) AND TotalBill - TotalPayment > 0;
GO

-- The patient's open out-patient visit (not discharged), newest first, with its ER number when the ER registered it.
-- The second argument is accepted and does not change the answer.
CREATE PROCEDURE sp_Check_OPDRegistered @HospNum, @Option = NULL
AS
SELECT TOP 1 o.IdNum AS IdNum, e.ERNum AS Ernum, o.AdmDate AS AdmDate
  FROM PATIENT_DATA..tbOutPatient o
  LEFT JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
 WHERE o.HospNum = LTRIM(RTRIM(@HospNum)) AND o.DcrDate IS NULL
 ORDER BY o.AdmDate DESC, o.IdNum DESC;
GO

-- Discharges an open out-patient visit when its patient is registered at the ER.
CREATE PROCEDURE AutoDischargeOPDUponERRegistration @IdNum
AS
UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE(), OPDStatus = 'D'
 WHERE IdNum = LTRIM(RTRIM(@IdNum)) AND DcrDate IS NULL;
GO

-- The ER charges posted to a visit so far (every department's lines of the visit, both bill files). One row.
CREATE PROCEDURE sp_ER_Get_PatientBalance @HospNum, @IdNum, @DepartmentID = NULL
AS
SELECT ISNULL(SUM(Amount), 0) AS Balance FROM (
    SELECT Amount FROM BILLING..tbBillOPDailyOut WHERE IdNum = LTRIM(RTRIM(@IdNum))
    UNION ALL
    SELECT Amount FROM BILLING..tbBillDailyBill WHERE IdNum = LTRIM(RTRIM(@IdNum))
) lines;
GO

-- The patient's ER visit still in the ER (not discharged), if any: the patient is already registered.
CREATE PROCEDURE sp_ER_CheckPatient @HospNum
AS
SELECT e.IdNum AS IdNum, e.ERNum AS ERNum, o.AdmDate AS AdmDate
  FROM PATIENT_DATA..tbERMaster e
  JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = e.IdNum
 WHERE e.HospNum = LTRIM(RTRIM(@HospNum)) AND o.DcrDate IS NULL;
GO

-- Admission types in use: the one whose code is the text, else every type whose code or name begins with it (all of
-- them for an empty text; wildcards in the text are taken as they are). The description comes first, then the code.
CREATE PROCEDURE sp_Adm_SearchAdmissionType @Code
AS
SELECT AdmissionType AS Description, AdmissiontypeID AS Code
  FROM BUILD_FILE..tbCoAdmissionType
 WHERE ISNULL(Status, '1') = '1'
   AND (AdmissiontypeID = LTRIM(RTRIM(ISNULL(@Code, '')))
        OR (NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAdmissionType x
                         WHERE ISNULL(x.Status, '1') = '1' AND x.AdmissiontypeID = LTRIM(RTRIM(ISNULL(@Code, ''))))
            AND (AdmissiontypeID LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(LTRIM(RTRIM(ISNULL(@Code, ''))), '!', '!!'),
                                                         '%', '!%'), '_', '!_'), '[', '!['), '%') ESCAPE '!'
                 OR AdmissionType LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(LTRIM(RTRIM(ISNULL(@Code, ''))), '!', '!!'),
                                                      '%', '!%'), '_', '!_'), '[', '!['), '%') ESCAPE '!')))
 ORDER BY SortOrder, AdmissiontypeID;
GO

-- Logs a registration that a user allowed although the patient owes on earlier accounts, with the balance then.
CREATE PROCEDURE sp_Adm_SaveAdmitWithBalanceLogs @HospNum, @UserID
AS
INSERT INTO PATIENT_DATA..tbAdmitWithBalanceLogs (HospNum, UserID, Balance, TransDate)
SELECT LTRIM(RTRIM(@HospNum)), LTRIM(RTRIM(@UserID)),
       (SELECT ISNULL(SUM(TotalBill - TotalPayment), 0) FROM BILLING..tbBillAccountBalance
         WHERE HospNum = LTRIM(RTRIM(@HospNum)) AND TotalBill - TotalPayment > 0),
       GETDATE();
GO
