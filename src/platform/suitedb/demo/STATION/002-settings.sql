-- The demo nursing settings and parameters (the last parameter row is not in force).
INSERT INTO tbNursing_Settings (
    ERClinicalDFSTAT, ERAutoRemarks, HideERPatientType, HideERAssessmentEntry, HideERPackage, HideERPreprinted, HideERBuildFile, DisableERRegistrationIfOPD, ShowERCensusByShift, ERRateI, ShowPrecautions, DisableERCash, EREnableEditOldPxName, ERDisableSOAOnPending, ERAllowEditAdmTime, ERMustDiagnosis, ERMustComplaints, ERMustVSRegistration, ERHideClearanceIn, NoRequestingAfterFinalNotice, TagforOR, ERPersonalAsCharge, ShowLBAbnormal, ERSuppliesSellingPriceIn, ERShowZeroOnHand, AppendDrugDescCharge, PrintPHCSRequest, AssessmentMaxItems, UseMasterSearchPx, DisableERClassificationTag
) VALUES (
    0, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0
);
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('RadioPortableAmount', '100', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('DefaultDosage', 'PRN', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERHeightUnit', 'cm.', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERShowRegisteredBy', '1', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ShowERNoDays', '1', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERShowTotalCurrent', '1', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERShowMedicalCert', '1', '1');
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ERAllowDecimalQty', '1', '0');
