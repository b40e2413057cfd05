-- The chart's small dialogs: height and weight, the station log, the standard operating procedures.

-- Stores the visit's height and weight, as typed, in its clinical history: the out-patient visit's for a visit number
-- ending in "B", the admission's otherwise. A visit without its history row gets one.
CREATE PROCEDURE sp_Nurse_Save_Patient_HTWT @IdNum, @Height, @Weight
AS
UPDATE PATIENT_DATA..tbOutPatientHistory SET Height = @Height, Weight = @Weight
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND RIGHT(RTRIM(@IdNum), 1) = 'B';
INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, HospNum, Height, Weight)
SELECT o.IdNum, o.HospNum, @Height, @Weight
  FROM PATIENT_DATA..tbOutPatient o
 WHERE o.IdNum = LTRIM(RTRIM(@IdNum)) AND RIGHT(RTRIM(@IdNum), 1) = 'B'
   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatientHistory h WHERE h.IDNum = o.IdNum);
UPDATE PATIENT_DATA..tbPatientHistory SET Height = @Height, Weight = @Weight
 WHERE IDNum = LTRIM(RTRIM(@IdNum)) AND RIGHT(RTRIM(@IdNum), 1) <> 'B';
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, Height, Weight)
SELECT p.IDNum, @Height, @Weight
  FROM PATIENT_DATA..tbPatient p
 WHERE p.IDNum = LTRIM(RTRIM(@IdNum)) AND RIGHT(RTRIM(@IdNum), 1) <> 'B'
   AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientHistory h WHERE h.IDNum = p.IDNum);
GO

-- One row of the station log, stamped with the server's time and the workstation's name.
CREATE PROCEDURE sp_Save_Station_Logs @IdNum, @Remarks, @UserID, @StationID
AS
INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID)
VALUES (@IdNum, GETDATE(), @Remarks, @UserID, HOST_NAME(), @StationID);
GO

-- The standard operating procedures whose title or code begins with the search text (every one for an empty text),
-- by title. The text is taken literally: its wildcard characters are escaped before it goes into the pattern.
CREATE PROCEDURE sp_LoadSOP @Search
AS
SELECT SOPTitle, SOPCode, QPNumber, SOPDescription, Department
  FROM STATION..tbSOP
 WHERE SOPTitle LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(ISNULL(@Search, ''), '!', '!!'), '%', '!%'), '_', '!_'),
                                    '[', '!['), '%') ESCAPE '!'
    OR SOPCode LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(ISNULL(@Search, ''), '!', '!!'), '%', '!%'), '_', '!_'),
                                   '[', '!['), '%') ESCAPE '!'
 ORDER BY SOPTitle, SOPCode;
GO
