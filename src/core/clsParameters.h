/*
 * Keeps a set of database settings in memory, so that asking for one costs a member read and no
 * query. The initialisers of the private members are the defaults, and LoadParameters returns to
 * them by assigning a newly made object over itself before it applies the rows. The getters can
 * therefore be called before any load and then give the defaults. SetHospitalRadioReason has to
 * come before LoadParameters, as its value only takes effect during a load. Nothing here locks, so
 * a load must not run while another thread reads.
 */
#pragma once

#include <QString>
#include <QtGlobal>

namespace core {

// The station's named parameters, read from the key-value rows of STATION..tbNurseSetup that are in force
// (status '1'). Every property has its default until LoadParameters finds its row. Keys match exactly, letter
// case counting; a Boolean is switched on only by the value "1", except the five Require... properties, which are
// on by default and switched off only by "0".
class clsParameters {
public:
    // The getters answer with the state of the last load; a row changed in the database is not
    // seen until LoadParameters runs again. Several property names differ from the key that feeds
    // them, so search the key table in LoadParameters before renaming or adding one.
    bool ShowRegisteredBy() const { return m_ShowRegisteredBy; }
    // Fed by the key "ERCheckAssessResultEntry", which lacks the word Unpaid.
    bool ChkUnpaidAssessResultEntry() const { return m_ChkUnpaidAssessResultEntry; }
    // A whole number from the key "RadioPortableAmount". No range is checked beyond 32 bits, so
    // zero and negative amounts come through as stored.
    qint32 PortableAmount() const { return m_PortableAmount; }
    bool AddlRegConfirm() const { return m_AddlRegConfirm; }
    // First of the five that are on by default. A row holding "1", an empty text or anything else
    // but "0" leaves them on.
    bool RequireChiefComplaint() const { return m_RequireChiefComplaint; }
    bool RequireHowAdmitted() const { return m_RequireHowAdmitted; }
    bool RequireBroughtBy() const { return m_RequireBroughtBy; }
    bool RequireServices() const { return m_RequireServices; }
    bool RequireDoctors() const { return m_RequireDoctors; }
    bool ERNotifyAbsconded() const { return m_ERNotifyAbsconded; }
    bool ShowConditionDischarge() const { return m_ShowConditionDischarge; }
    bool ShowK4VZNewERClass() const { return m_ShowK4VZNewERClass; }
    bool ShowAddlInfo() const { return m_ShowAddlInfo; }
    // The key starts with Nurse, not ER: "NurseCheckZPDFirstPackage".
    bool CheckZPDFirstPackage() const { return m_CheckZPDFirstPackage; }
    bool ShowMedicalCert() const { return m_ShowMedicalCert; }
    // The key is "ERHideStockMonitoring", longer than the property's name.
    bool HideStockMonitor() const { return m_HideStockMonitor; }
    bool DontPrintToInclude() const { return m_DontPrintToInclude; }
    // In spite of its name it is not one of the five: it is off until a row holds "1".
    bool RequireAdmDiagIfForAdm() const { return m_RequireAdmDiagIfForAdm; }
    bool DontAllowINCPackage() const { return m_DontAllowINCPackage; }
    bool ShowReferredACC() const { return m_ShowReferredACC; }
    bool CheckSameDayForAdmission() const { return m_CheckSameDayForAdmission; }
    bool UseNewERMarkUp() const { return m_UseNewERMarkUp; }
    // Has its own key, "ERRequiredAdmDiagnosisRegistration", and is independent of
    // RequireAdmDiagIfForAdm; either can be on without the other.
    bool RequiredAdmDiagnosisRegistration() const { return m_RequiredAdmDiagnosisRegistration; }
    bool MultiCancelChargeAssess() const { return m_MultiCancelChargeAssess; }
    bool DisableSunday5PMStatLB() const { return m_DisableSunday5PMStatLB; }
    bool MultiRevokePending() const { return m_MultiRevokePending; }
    bool HidePHCSSTATCol() const { return m_HidePHCSSTATCol; }
    // Set independently of EnableERHMORate. Loading does not make one imply the other, so a caller
    // that needs both has to test both.
    bool ERHMORateByRoomClass() const { return m_ERHMORateByRoomClass; }
    bool EnableERHMORate() const { return m_EnableERHMORate; }
    bool AutoDischargeOPD() const { return m_AutoDischargeOPD; }
    bool HideCSPHRequestAmt() const { return m_HideCSPHRequestAmt; }
    bool ERShowTotalCurrent() const { return m_ERShowTotalCurrent; }
    bool ERNoDcrDateForAdm() const { return m_ERNoDcrDateForAdm; }
    // Returns a reference to the member, so a caller that holds on to it sees the text change at
    // the next load; copy it to keep the old value. The same holds for the other text getters.
    const QString& DefaultDosage() const { return m_DefaultDosage; }
    bool ERAllowDecimalQty() const { return m_ERAllowDecimalQty; }
    bool ERHideCashLegend() const { return m_ERHideCashLegend; }
    bool AutoPrintLabRequest() const { return m_AutoPrintLabRequest; }
    bool ERShowWithClearance() const { return m_ERShowWithClearance; }
    bool DisableDataSheet() const { return m_DisableDataSheet; }
    bool ShowUpdateERRecord() const { return m_ShowUpdateERRecord; }
    bool EnableDischargeOrderOPD() const { return m_EnableDischargeOrderOPD; }
    bool ShowERNoDays() const { return m_ShowERNoDays; }
    bool DisableERDcrNotice() const { return m_DisableERDcrNotice; }
    bool ClinAssessRequireDx() const { return m_ClinAssessRequireDx; }
    bool DontRegisterWBalance() const { return m_DontRegisterWBalance; }
    bool AutoRoomCharge() const { return m_AutoRoomCharge; }
    bool ShowApprovalNo() const { return m_ShowApprovalNo; }
    bool EnableCytologyButton() const { return m_EnableCytologyButton; }
    bool HidePackageItemPrice() const { return m_HidePackageItemPrice; }
    bool DontMixPackages() const { return m_DontMixPackages; }
    bool OnlyShowPackageCSlip() const { return m_OnlyShowPackageCSlip; }
    bool NoDirectReturnSupplies() const { return m_NoDirectReturnSupplies; }
    bool DisableRevokeAdm() const { return m_DisableRevokeAdm; }
    // Empty when no row gives a rate, and otherwise in capitals, so callers have to allow for the
    // empty text.
    const QString& ERClinAssessRate() const { return m_ERClinAssessRate; }
    bool SupplyRateBasePType() const { return m_SupplyRateBasePType; }
    bool NoPackageItemExclude() const { return m_NoPackageItemExclude; }
    bool SearchAffiliatedOnly() const { return m_SearchAffiliatedOnly; }
    bool EnableHemoNotification() const { return m_EnableHemoNotification; }
    bool InventoryRoomClassRate() const { return m_InventoryRoomClassRate; }
    bool ActivateWriteToLog() const { return m_ActivateWriteToLog; }
    bool NoDefaultPatientCategory() const { return m_NoDefaultPatientCategory; }
    bool DisablePackageIfNotTagged() const { return m_DisablePackageIfNotTagged; }
    bool ShowNewFormatIncomeReport() const { return m_ShowNewFormatIncomeReport; }
    bool AllowPrintUnpaidBalance() const { return m_AllowPrintUnpaidBalance; }
    // On when there is no row, but once a row exists only "1" keeps it on. This differs from the
    // five Require... properties, where an empty value would leave the default.
    bool CarryParentsInfo() const { return m_CarryParentsInfo; }
    // This property and the two after it are off by default and need "1", unlike RequireDoctors
    // and the others of that group.
    bool RequireSC() const { return m_RequireSC; }
    bool RequireHMO() const { return m_RequireHMO; }
    bool RequirePHIC() const { return m_RequirePHIC; }
    bool EnablePulmoResultPrint() const { return m_EnablePulmoResultPrint; }
    // Not empty after a load, since an empty value in the table is ignored and the default stays.
    const QString& ERHeightUnit() const { return m_ERHeightUnit; }
    bool ERInputMarkUpPostCharge() const { return m_ERInputMarkUpPostCharge; }
    bool ShowReprintLab() const { return m_ShowReprintLab; }
    bool DisableLBCancellation() const { return m_DisableLBCancellation; }
    bool ORScheduleProcedureFreeTyping() const { return m_ORScheduleProcedureFreeTyping; }
    bool ShowInformant() const { return m_ShowInformant; }
    bool ShowDeathInfo() const { return m_ShowDeathInfo; }
    bool ER24HrCensus() const { return m_ER24HrCensus; }
    // Comes from "ERDeadOnArrivalCensus". The keys of the next two properties also end in Census,
    // although the property names do not.
    bool ERDOA() const { return m_ERDOA; }
    bool ERTransferred() const { return m_ERTransferred; }
    bool ERMedicoLegal() const { return m_ERMedicoLegal; }
    bool CensusPerAdmissionType() const { return m_CensusPerAdmissionType; }
    bool CensusByHMO() const { return m_CensusByHMO; }
    bool CensusDOHMonthly() const { return m_CensusDOHMonthly; }
    // The key has the words in another order: "ERSummaryAdmission". The next property's key,
    // "SummaryEROPD", equals its name.
    bool SummaryERAdmission() const { return m_SummaryERAdmission; }
    bool SummaryEROPD() const { return m_SummaryEROPD; }
    // Fed by "ERMonthlyIPD", again with the words turned round.
    bool IPDMonthly() const { return m_IPDMonthly; }
    bool SummaryERDiagnosis() const { return m_SummaryERDiagnosis; }
    bool ReplenishmentReport() const { return m_ReplenishmentReport; }
    bool ERLOATxn() const { return m_ERLOATxn; }
    bool PxDiagnosisPerService() const { return m_PxDiagnosisPerService; }
    bool ERAdmissionRec() const { return m_ERAdmissionRec; }
    bool ERExcludeCashInRateI() const { return m_ERExcludeCashInRateI; }
    // "ERQuantityCeiling": the quantity over which an entry grid asks whether it is meant (a number above 0).
    double QuantityCeiling() const { return m_QuantityCeiling; }

    // Puts every property back to its default and reads the rows again, in the order the server returns them.
    // HospRequireRadioReason is derived again too: the hospital setting as last read (SetHospitalRadioReason),
    // replaced by the key "ERRequireRadioReason" when a row has it. A failure (no connection, a
    // failing query, a "RadioPortableAmount" that is no number or does not fit 32 bits) is shown through
    // ShowErrorBox and ends the load: the rows not read yet are not applied.
    void LoadParameters();

    // The hospital setting blnRequireRadioReason as the settings loader has just read it, before the parameters.
    void SetHospitalRadioReason(bool on) { hospitalRadioReason_ = on; }

private:
    // The one member that is an input and not a result. LoadParameters has to save it by hand
    // around the reset, and any other member meant to outlive a load would need the same
    // treatment.
    bool hospitalRadioReason_ = false; // kept from one load to the next
    bool m_ShowRegisteredBy = false;
    bool m_ChkUnpaidAssessResultEntry = false;
    // Stays at 100 when the row is absent, its value is empty or its conversion fails.
    qint32 m_PortableAmount = 100;
    bool m_AddlRegConfirm = false;
    // These five must start as true, because their rule can only switch off; starting as false,
    // they could not be turned on by any row.
    bool m_RequireChiefComplaint = true;
    bool m_RequireHowAdmitted = true;
    bool m_RequireBroughtBy = true;
    bool m_RequireServices = true;
    bool m_RequireDoctors = true;
    bool m_ERNotifyAbsconded = false;
    bool m_ShowConditionDischarge = false;
    bool m_ShowK4VZNewERClass = false;
    bool m_ShowAddlInfo = false;
    bool m_CheckZPDFirstPackage = false;
    bool m_ShowMedicalCert = false;
    bool m_HideStockMonitor = false;
    bool m_DontPrintToInclude = false;
    bool m_RequireAdmDiagIfForAdm = false;
    bool m_DontAllowINCPackage = false;
    bool m_ShowReferredACC = false;
    bool m_CheckSameDayForAdmission = false;
    bool m_UseNewERMarkUp = false;
    bool m_RequiredAdmDiagnosisRegistration = false;
    bool m_MultiCancelChargeAssess = false;
    bool m_DisableSunday5PMStatLB = false;
    bool m_MultiRevokePending = false;
    bool m_HidePHCSSTATCol = false;
    bool m_ERHMORateByRoomClass = false;
    bool m_EnableERHMORate = false;
    bool m_AutoDischargeOPD = false;
    bool m_HideCSPHRequestAmt = false;
    bool m_ERShowTotalCurrent = false;
    bool m_ERNoDcrDateForAdm = false;
    // Used only when no row exists for "DefaultDosage"; a row with an empty value replaces it.
    QString m_DefaultDosage = QStringLiteral("PRN");
    bool m_ERAllowDecimalQty = false;
    bool m_ERHideCashLegend = false;
    bool m_AutoPrintLabRequest = false;
    bool m_ERShowWithClearance = false;
    bool m_DisableDataSheet = false;
    bool m_ShowUpdateERRecord = false;
    bool m_EnableDischargeOrderOPD = false;
    bool m_ShowERNoDays = false;
    bool m_DisableERDcrNotice = false;
    bool m_ClinAssessRequireDx = false;
    bool m_DontRegisterWBalance = false;
    bool m_AutoRoomCharge = false;
    bool m_ShowApprovalNo = false;
    bool m_EnableCytologyButton = false;
    bool m_HidePackageItemPrice = false;
    bool m_DontMixPackages = false;
    bool m_OnlyShowPackageCSlip = false;
    bool m_NoDirectReturnSupplies = false;
    bool m_DisableRevokeAdm = false;
    QString m_ERClinAssessRate;
    bool m_SupplyRateBasePType = false;
    bool m_NoPackageItemExclude = false;
    bool m_SearchAffiliatedOnly = false;
    bool m_EnableHemoNotification = false;
    bool m_InventoryRoomClassRate = false;
    bool m_ActivateWriteToLog = false;
    bool m_NoDefaultPatientCategory = false;
    bool m_DisablePackageIfNotTagged = false;
    bool m_ShowNewFormatIncomeReport = false;
    bool m_AllowPrintUnpaidBalance = false;
    // Starts as true although it is not in the key table; LoadParameters sets it in a branch of
    // its own.
    bool m_CarryParentsInfo = true;
    bool m_RequireSC = false;
    bool m_RequireHMO = false;
    bool m_RequirePHIC = false;
    bool m_EnablePulmoResultPrint = false;
    QString m_ERHeightUnit = QStringLiteral("cm.");
    bool m_ERInputMarkUpPostCharge = false;
    bool m_ShowReprintLab = false;
    bool m_DisableLBCancellation = false;
    bool m_ORScheduleProcedureFreeTyping = false;
    bool m_ShowInformant = false;
    bool m_ShowDeathInfo = false;
    bool m_ER24HrCensus = false;
    bool m_ERDOA = false;
    bool m_ERTransferred = false;
    bool m_ERMedicoLegal = false;
    bool m_CensusPerAdmissionType = false;
    bool m_CensusByHMO = false;
    bool m_CensusDOHMonthly = false;
    bool m_SummaryERAdmission = false;
    bool m_SummaryEROPD = false;
    bool m_IPDMonthly = false;
    bool m_SummaryERDiagnosis = false;
    bool m_ReplenishmentReport = false;
    bool m_ERLOATxn = false;
    bool m_PxDiagnosisPerService = false;
    bool m_ERAdmissionRec = false;
    bool m_ERExcludeCashInRateI = false;
    // A double, so a fractional ceiling such as 2.5 is kept as it is. Loading only ever stores
    // numbers above 0, so the value can be compared against without a check for zero.
    double m_QuantityCeiling = 1000;
};

} // namespace core
