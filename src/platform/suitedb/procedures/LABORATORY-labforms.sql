-- The laboratory request form's print buffer (tbLabRequestForm): emptied per user, filled one exam at a time, read by
-- the request-form reports. Entries of the saving connection only (its @@SPID), so that two stations of one user never mix.

-- Empties the user's buffer entries.
CREATE PROCEDURE Lab_CleanUp_tbLabRequestForm @UserID
AS
DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = @UserID AND SessionID = @@SPID;
GO

-- Adds one exam to the buffer of @Owner: the form kind, the exam, its specimen, the section, the nurse, the STAT
-- flag as the caller words it, the account, the request, the doctor, the request date as text and the user.
CREATE PROCEDURE Lab_SaveRequestForm @FormKind, @ExamID, @SpecimenID, @Owner, @SectionID, @Nurse, @Stat,
    @AccountNum, @RequestNum, @DoctorCode, @RequestDate, @UserID
AS
INSERT INTO LABORATORY..tbLabRequestForm (UserID, SessionID, FormKind, ExamID, SpecimenID, SectionID, NurseID, Stat,
    AccountNum, RequestNum, DoctorCode, RequestDate, TransBy)
VALUES (@Owner, @@SPID, @FormKind, @ExamID, @SpecimenID, @SectionID, @Nurse, @Stat, @AccountNum, @RequestNum, @DoctorCode,
    @RequestDate, @UserID);
GO
