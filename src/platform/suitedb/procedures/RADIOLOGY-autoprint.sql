-- The radiology result print's staging (tbRadioResult): one call stages one result under the printing user and
-- the visit; the report RadioResult.Rpt prints that user's rows of the visit. The caller empties the user's rows
-- of the visit first.

-- Arguments in order: patient's name, hospital number, attending doctor, exam, civil status, age, sex, visit
-- number, X-ray number, room, result date and time, interpretation (rich text), doctor's name, address,
-- telephone number, file number, control number, user, second radiologist, remarks, note, radiologist's code,
-- third and fourth radiologist.
CREATE PROCEDURE SPRADIO_ResultPrint @PatientName, @HospNum, @AttendingDoctor, @Examination, @CivilStatus, @Age,
    @Sex, @AdmNum, @XrayNum, @RoomID, @ResultDate, @Interpretation, @DoctorName, @Address, @TelNum, @FileNum,
    @ControlNum, @UserID, @Radiologist2, @Remarks, @Note, @RadCode, @Radiologist3, @Radiologist4
AS
INSERT INTO RADIOLOGY..tbRadioResult (PatientName, HospNum, AttendingDoctor, Examination, CivilStatus, Age, Sex,
    AdmNum, XrayNum, RoomID, ResultDate, Interpretation, DoctorName, Address, TelNum, FileNum, ControlNum, UserID,
    Radiologist2, Remarks, Note, RadCode, Radiologist3, Radiologist4)
VALUES (@PatientName, @HospNum, @AttendingDoctor, @Examination, @CivilStatus, @Age, @Sex, @AdmNum, @XrayNum,
    @RoomID, @ResultDate, @Interpretation, @DoctorName, @Address, @TelNum, @FileNum, @ControlNum, @UserID,
    @Radiologist2, @Remarks, @Note, @RadCode, @Radiologist3, @Radiologist4);
GO
