-- The request save's room check.

-- The admission's room and its nursing station when the patient is no longer in the room the chart shows: no row
-- while the patient is still there (or is no admitted patient).
CREATE PROCEDURE Nurse_CheckPatientRoom @IdNum, @HospNum, @RoomID
AS
SELECT p.RoomID, r.StationID FROM PATIENT_DATA..tbPatient p
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
 WHERE p.IDNum = LTRIM(RTRIM(@IdNum)) AND p.HospNum = LTRIM(RTRIM(@HospNum))
   AND ISNULL(LTRIM(RTRIM(p.RoomID)), '') <> ''
   AND LTRIM(RTRIM(p.RoomID)) <> ISNULL(LTRIM(RTRIM(@RoomID)), '');
GO
