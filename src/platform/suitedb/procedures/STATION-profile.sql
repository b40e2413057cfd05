-- The patient profile of the chart: the patient's allergies and the visit's nursing profile.

-- Writes the patient's allergy row: the hospital number, codes 1 to 5, the others text, codes 6 to 12. A row left
-- for the patient is replaced.
CREATE PROCEDURE Nurse_Save_Allergy @Hospnum, @A1, @A2, @A3, @A4, @A5, @Others, @A6, @A7, @A8, @A9, @A10, @A11, @A12
AS
DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = @Hospnum;
INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5,
       Others, AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12)
VALUES (@Hospnum, @A1, @A2, @A3, @A4, @A5, @Others, @A6, @A7, @A8, @A9, @A10, @A11, @A12);
GO

-- Saves the nursing profile of a visit (one row per hospital and visit number; saving again replaces it). The
-- first 29 arguments are sent at every site; the last 17 only at site ZQ: a call without them leaves those
-- columns as they are.
CREATE PROCEDURE Nurse_Save_Profile @Hospnum, @IDNum, @BriefHistory, @PEskin, @PEheadneck, @PEthorax, @PEabdomen,
    @PEextremeties, @PElympnodes, @PEgenitalia, @PErectal, @PEneurological, @PH1, @PH2, @PH3, @PH4, @PSH1, @PSH2,
    @PSH3, @FH1, @FH2, @FH3, @FH4, @Transdate, @UserID, @Others, @PEOthers, @Pasthistory, @PshOthers, @Feeding,
    @CurrentMedication, @CourseWard, @AdmImpression, @GrowthDevHistory, @ImmunizationStatus, @PhysicalExamination,
    @Smoker, @Alcoholic, @DrugUser, @SmokePackYears, @General, @Chest, @Heart, @internal, @Speculum, @PEHEEnt
AS
UPDATE STATION..tbNurseProfile
   SET BriefHistory = @BriefHistory, PEskin = @PEskin, PEheadneck = @PEheadneck, PEthorax = @PEthorax,
       PEabdomen = @PEabdomen, PEextremeties = @PEextremeties, PElympnodes = @PElympnodes,
       PEgenitalia = @PEgenitalia, PErectal = @PErectal, PEneurological = @PEneurological, PH1 = @PH1, PH2 = @PH2,
       PH3 = @PH3, PH4 = @PH4, PSH1 = @PSH1, PSH2 = @PSH2, PSH3 = @PSH3, FH1 = @FH1, FH2 = @FH2, FH3 = @FH3,
       FH4 = @FH4, Transdate = @Transdate, UserID = @UserID, Others = @Others, PEOthers = @PEOthers,
       Pasthistory = @Pasthistory, PshOthers = @PshOthers,
       Feeding = COALESCE(@Feeding, Feeding), CurrentMedication = COALESCE(@CurrentMedication, CurrentMedication),
       CourseWard = COALESCE(@CourseWard, CourseWard), AdmImpression = COALESCE(@AdmImpression, AdmImpression),
       GrowthDevHistory = COALESCE(@GrowthDevHistory, GrowthDevHistory),
       ImmunizationStatus = COALESCE(@ImmunizationStatus, ImmunizationStatus),
       PhysicalExamination = COALESCE(@PhysicalExamination, PhysicalExamination),
       Smoker = COALESCE(@Smoker, Smoker), Alcoholic = COALESCE(@Alcoholic, Alcoholic),
       DrugUser = COALESCE(@DrugUser, DrugUser), SmokePackYears = COALESCE(@SmokePackYears, SmokePackYears),
       General = COALESCE(@General, General), Chest = COALESCE(@Chest, Chest), Heart = COALESCE(@Heart, Heart),
       internal = COALESCE(@internal, internal), Speculum = COALESCE(@Speculum, Speculum),
       PEHEEnt = COALESCE(@PEHEEnt, PEHEEnt)
 WHERE Hospnum = @Hospnum AND IDNum = @IDNum;
INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen,
       PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1,
       FH2, FH3, FH4, Transdate, UserID, Others, PEOthers, Pasthistory, PshOthers, Feeding, CurrentMedication,
       CourseWard, AdmImpression, GrowthDevHistory, ImmunizationStatus, PhysicalExamination, Smoker, Alcoholic,
       DrugUser, SmokePackYears, General, Chest, Heart, internal, Speculum, PEHEEnt)
SELECT @Hospnum, @IDNum, @BriefHistory, @PEskin, @PEheadneck, @PEthorax, @PEabdomen, @PEextremeties, @PElympnodes,
       @PEgenitalia, @PErectal, @PEneurological, @PH1, @PH2, @PH3, @PH4, @PSH1, @PSH2, @PSH3, @FH1, @FH2, @FH3, @FH4,
       @Transdate, @UserID, @Others, @PEOthers, @Pasthistory, @PshOthers, @Feeding, @CurrentMedication, @CourseWard,
       @AdmImpression, @GrowthDevHistory, @ImmunizationStatus, @PhysicalExamination, @Smoker, @Alcoholic, @DrugUser,
       @SmokePackYears, @General, @Chest, @Heart, @internal, @Speculum, @PEHEEnt
 WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseProfile WHERE Hospnum = @Hospnum AND IDNum = @IDNum);
GO
