-- The vital signs of a visit.

-- Adds one reading to the visit: its date and time, the blood pressure ("systolic/diastolic"), the temperature, the
-- pulse and respiratory rates, and the user who signed in for the save.
CREATE PROCEDURE Nurse_UpdateVitalSigns @IdNum, @TransDate, @BloodPressure, @Temperature, @PulseRate, @RespRate,
    @UserID
AS
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, UserID)
VALUES (LTRIM(RTRIM(@IdNum)), CONVERT(datetime, @TransDate), @BloodPressure, @Temperature, @PulseRate, @RespRate,
        LTRIM(RTRIM(@UserID)));
GO
