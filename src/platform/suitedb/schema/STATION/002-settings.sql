-- The nursing settings (one row) and the station's named parameters (rows with status '1' are in force).
CREATE TABLE tbNursing_Settings (
    ERClinicalDFSTAT BIT,
    ERAutoRemarks VARCHAR(200),
    HideERPatientType BIT,
    HideERAssessmentEntry BIT,
    HideERPackage BIT,
    HideERPreprinted BIT,
    HideERBuildFile BIT,
    DisableERRegistrationIfOPD BIT,
    ShowERCensusByShift BIT,
    ERRateI BIT,
    ShowPrecautions BIT,
    DisableERCash BIT,
    EREnableEditOldPxName BIT,
    ERDisableSOAOnPending BIT,
    ERAllowEditAdmTime BIT,
    ERMustDiagnosis BIT,
    ERMustComplaints BIT,
    ERMustVSRegistration BIT,
    ERHideClearanceIn BIT,
    NoRequestingAfterFinalNotice BIT,
    TagforOR BIT,
    ERPersonalAsCharge BIT,
    ShowLBAbnormal BIT,
    ERSuppliesSellingPriceIn BIT,
    ERShowZeroOnHand BIT,
    AppendDrugDescCharge BIT,
    PrintPHCSRequest BIT,
    AssessmentMaxItems INT,
    UseMasterSearchPx BIT,
    DisableERClassificationTag BIT
);
CREATE TABLE tbNurseSetup (
    Field VARCHAR(100),
    value VARCHAR(200),
    status CHAR(1)
);
