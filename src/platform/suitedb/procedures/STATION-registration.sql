-- The ER registration's checks and logs at the station.

-- Absconded 1 when the patient left an earlier out-patient visit without being discharged (the visit's status "S"),
-- else 0. One row.
CREATE PROCEDURE CheckIfAbsconded @HospNum
AS
SELECT CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient
                          WHERE HospNum = LTRIM(RTRIM(@HospNum)) AND OPDStatus = 'S')
            THEN 1 ELSE 0 END AS Absconded;
GO

-- Logs a transaction that a supervisor allowed with his access code: the visit, the department and item concerned
-- (empty when none), the supervisor, a reference number, the remark, an amount and a quantity.
CREATE PROCEDURE sp_Save_Supervisor_Transaction @IdNum, @RevenueID, @ItemID, @SupervisorID, @RefNum, @Remarks,
    @Amount, @Quantity
AS
INSERT INTO STATION..tbNurseSupervisorTransaction (IdNum, RevenueID, ItemID, SupervisorID, RefNum, Remarks, Amount,
       Quantity, TransDate)
VALUES (LTRIM(RTRIM(@IdNum)), @RevenueID, @ItemID, LTRIM(RTRIM(@SupervisorID)), @RefNum, @Remarks, @Amount,
        @Quantity, GETDATE());
GO
