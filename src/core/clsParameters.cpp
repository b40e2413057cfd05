/*
 * Turns the rows of a settings table into typed properties, which the rest of the program reads
 * through getters. A load first puts the object back to its defaults, then walks the rows once.
 * Plain on/off keys are looked up in a table that names the field and the rule for its value,
 * while the other keys go through a chain of comparisons, each with its own conversion. One
 * result, HospRequireRadioReason, lives outside the object, so a load changes program-wide state
 * too. The hospital's own setting must have been handed over before the load, because it is the
 * starting value for that global.
 */
#include "core/clsParameters.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

#include <QHash>

#include <exception>

namespace core {

using namespace Qt::StringLiterals;

// The reset comes before the database is touched, so a load that fails at the query leaves
// defaults, not the values of the previous load. Rows are applied one at a time as they are read;
// there is no final swap, so a failure halfway leaves a mix of applied rows and defaults. Keys
// that match nothing are passed over silently.
void clsParameters::LoadParameters()
{
    // How the value of a Boolean key is taken.
    enum class Rule {
        OnByOne,   // "1" switches it on; any other value changes nothing
        OffByZero, // on by default; "0" switches it off; any other value changes nothing
    };
    // Ties a key to a member of the class rather than to a member of one object, so one table
    // serves every instance. The field must be a bool; settings of other types need their own
    // branch in the row loop.
    struct BooleanKey {
        QString key;
        Rule rule;
        bool clsParameters::*field;
    };
    // Built on the first call and reused by later ones, since it holds nothing that depends on the
    // object or on the rows. A new plain switch needs only a line here, a member with a default
    // and a getter. The default must suit the rule: false for OnByOne and true for OffByZero,
    // because neither rule can move a field the other way.
    static const QHash<QString, BooleanKey> booleans = [] {
        const BooleanKey keys[] = {
            {u"ERShowRegisteredBy"_s, Rule::OnByOne, &clsParameters::m_ShowRegisteredBy},
            {u"ERCheckAssessResultEntry"_s, Rule::OnByOne, &clsParameters::m_ChkUnpaidAssessResultEntry},
            {u"ERAddlRegConfirm"_s, Rule::OnByOne, &clsParameters::m_AddlRegConfirm},
            {u"ERRequireChiefComplaint"_s, Rule::OffByZero, &clsParameters::m_RequireChiefComplaint},
            {u"ERRequireHowAdmitted"_s, Rule::OffByZero, &clsParameters::m_RequireHowAdmitted},
            {u"ERRequireBroughtBy"_s, Rule::OffByZero, &clsParameters::m_RequireBroughtBy},
            {u"ERRequireServices"_s, Rule::OffByZero, &clsParameters::m_RequireServices},
            {u"ERRequireDoctors"_s, Rule::OffByZero, &clsParameters::m_RequireDoctors},
            {u"ERNotifyAbsconded"_s, Rule::OnByOne, &clsParameters::m_ERNotifyAbsconded},
            {u"ERShowConditionDischarge"_s, Rule::OnByOne, &clsParameters::m_ShowConditionDischarge},
            {u"ERShowK4VZNewERClass"_s, Rule::OnByOne, &clsParameters::m_ShowK4VZNewERClass},
            {u"ERShowAddlInfo"_s, Rule::OnByOne, &clsParameters::m_ShowAddlInfo},
            {u"NurseCheckZPDFirstPackage"_s, Rule::OnByOne, &clsParameters::m_CheckZPDFirstPackage},
            {u"ERShowMedicalCert"_s, Rule::OnByOne, &clsParameters::m_ShowMedicalCert},
            {u"ERHideStockMonitoring"_s, Rule::OnByOne, &clsParameters::m_HideStockMonitor},
            {u"DontPrintToInclude"_s, Rule::OnByOne, &clsParameters::m_DontPrintToInclude},
            {u"ERRequireAdmDiagIfForAdm"_s, Rule::OnByOne, &clsParameters::m_RequireAdmDiagIfForAdm},
            {u"ERDontAllowINCPackage"_s, Rule::OnByOne, &clsParameters::m_DontAllowINCPackage},
            {u"ERShowReferredACC"_s, Rule::OnByOne, &clsParameters::m_ShowReferredACC},
            {u"ERCheckSameDayForAdmission"_s, Rule::OnByOne, &clsParameters::m_CheckSameDayForAdmission},
            {u"UseNewERMarkUp"_s, Rule::OnByOne, &clsParameters::m_UseNewERMarkUp},
            {u"ERRequiredAdmDiagnosisRegistration"_s, Rule::OnByOne, &clsParameters::m_RequiredAdmDiagnosisRegistration},
            {u"ERMultiCancelChargeAssess"_s, Rule::OnByOne, &clsParameters::m_MultiCancelChargeAssess},
            {u"ERDisableSunday5PMStatLB"_s, Rule::OnByOne, &clsParameters::m_DisableSunday5PMStatLB},
            {u"ERMultiRevokePending"_s, Rule::OnByOne, &clsParameters::m_MultiRevokePending},
            {u"ERHidePHCSSTATCol"_s, Rule::OnByOne, &clsParameters::m_HidePHCSSTATCol},
            {u"ERHMORateByRoomClass"_s, Rule::OnByOne, &clsParameters::m_ERHMORateByRoomClass},
            {u"EnableERHMORate"_s, Rule::OnByOne, &clsParameters::m_EnableERHMORate},
            {u"ERAutoDischargeOPD"_s, Rule::OnByOne, &clsParameters::m_AutoDischargeOPD},
            {u"HideCSPHRequestAmt"_s, Rule::OnByOne, &clsParameters::m_HideCSPHRequestAmt},
            {u"ERShowTotalCurrent"_s, Rule::OnByOne, &clsParameters::m_ERShowTotalCurrent},
            {u"ERNoDcrDateForAdm"_s, Rule::OnByOne, &clsParameters::m_ERNoDcrDateForAdm},
            {u"ERAllowDecimalQty"_s, Rule::OnByOne, &clsParameters::m_ERAllowDecimalQty},
            {u"ERHideCashLegend"_s, Rule::OnByOne, &clsParameters::m_ERHideCashLegend},
            {u"ERAutoPrintLabRequest"_s, Rule::OnByOne, &clsParameters::m_AutoPrintLabRequest},
            {u"ERShowWithClearance"_s, Rule::OnByOne, &clsParameters::m_ERShowWithClearance},
            {u"DisableDataSheet"_s, Rule::OnByOne, &clsParameters::m_DisableDataSheet},
            {u"ShowUpdateERRecord"_s, Rule::OnByOne, &clsParameters::m_ShowUpdateERRecord},
            {u"EnableDischargeOrderOPD"_s, Rule::OnByOne, &clsParameters::m_EnableDischargeOrderOPD},
            {u"ShowERNoDays"_s, Rule::OnByOne, &clsParameters::m_ShowERNoDays},
            {u"DisableERDcrNotice"_s, Rule::OnByOne, &clsParameters::m_DisableERDcrNotice},
            {u"ClinAssessRequireDx"_s, Rule::OnByOne, &clsParameters::m_ClinAssessRequireDx},
            {u"ERDontRegisterWBalance"_s, Rule::OnByOne, &clsParameters::m_DontRegisterWBalance},
            {u"AutoRoomCharge"_s, Rule::OnByOne, &clsParameters::m_AutoRoomCharge},
            {u"ShowApprovalNo"_s, Rule::OnByOne, &clsParameters::m_ShowApprovalNo},
            {u"EnableCytologyButton"_s, Rule::OnByOne, &clsParameters::m_EnableCytologyButton},
            {u"HidePackageItemPrice"_s, Rule::OnByOne, &clsParameters::m_HidePackageItemPrice},
            {u"DontMixPackages"_s, Rule::OnByOne, &clsParameters::m_DontMixPackages},
            {u"OnlyShowPackageCSlip"_s, Rule::OnByOne, &clsParameters::m_OnlyShowPackageCSlip},
            {u"NoDirectReturnSupplies"_s, Rule::OnByOne, &clsParameters::m_NoDirectReturnSupplies},
            {u"ERDisableRevokeAdm"_s, Rule::OnByOne, &clsParameters::m_DisableRevokeAdm},
            {u"ERSupplyRateBasePType"_s, Rule::OnByOne, &clsParameters::m_SupplyRateBasePType},
            {u"NoPackageItemExclude"_s, Rule::OnByOne, &clsParameters::m_NoPackageItemExclude},
            {u"SearchAffiliatedOnly"_s, Rule::OnByOne, &clsParameters::m_SearchAffiliatedOnly},
            {u"EnableHemoNotification"_s, Rule::OnByOne, &clsParameters::m_EnableHemoNotification},
            {u"InventoryRoomClassRate"_s, Rule::OnByOne, &clsParameters::m_InventoryRoomClassRate},
            {u"ERActivateWriteToLog"_s, Rule::OnByOne, &clsParameters::m_ActivateWriteToLog},
            {u"ERNoDefaultPatientCategory"_s, Rule::OnByOne, &clsParameters::m_NoDefaultPatientCategory},
            {u"DisablePackageIfNotTagged"_s, Rule::OnByOne, &clsParameters::m_DisablePackageIfNotTagged},
            {u"ShowNewFormatIncomeReport"_s, Rule::OnByOne, &clsParameters::m_ShowNewFormatIncomeReport},
            {u"ERAllowPrintUnpaidBalance"_s, Rule::OnByOne, &clsParameters::m_AllowPrintUnpaidBalance},
            {u"ERRequireSC"_s, Rule::OnByOne, &clsParameters::m_RequireSC},
            {u"ERRequireHMO"_s, Rule::OnByOne, &clsParameters::m_RequireHMO},
            {u"ERRequirePHIC"_s, Rule::OnByOne, &clsParameters::m_RequirePHIC},
            {u"EnablePulmoResultPrint"_s, Rule::OnByOne, &clsParameters::m_EnablePulmoResultPrint},
            {u"ERInputMarkUpPostCharge"_s, Rule::OnByOne, &clsParameters::m_ERInputMarkUpPostCharge},
            {u"ShowReprintLab"_s, Rule::OnByOne, &clsParameters::m_ShowReprintLab},
            {u"DisableLBCancellation"_s, Rule::OnByOne, &clsParameters::m_DisableLBCancellation},
            {u"ORScheduleProcedureFreeTyping"_s, Rule::OnByOne, &clsParameters::m_ORScheduleProcedureFreeTyping},
            {u"ERShowInformant"_s, Rule::OnByOne, &clsParameters::m_ShowInformant},
            {u"ERShowDeathInfo"_s, Rule::OnByOne, &clsParameters::m_ShowDeathInfo},
            {u"ER24HrCensus"_s, Rule::OnByOne, &clsParameters::m_ER24HrCensus},
            {u"ERDeadOnArrivalCensus"_s, Rule::OnByOne, &clsParameters::m_ERDOA},
            {u"ERTransferredCensus"_s, Rule::OnByOne, &clsParameters::m_ERTransferred},
            {u"ERMedicoLegalCensus"_s, Rule::OnByOne, &clsParameters::m_ERMedicoLegal},
            {u"ERCensusPerAdmissionType"_s, Rule::OnByOne, &clsParameters::m_CensusPerAdmissionType},
            {u"ERCensusByHMO"_s, Rule::OnByOne, &clsParameters::m_CensusByHMO},
            {u"ERCensusDOHMonthly"_s, Rule::OnByOne, &clsParameters::m_CensusDOHMonthly},
            {u"ERSummaryAdmission"_s, Rule::OnByOne, &clsParameters::m_SummaryERAdmission},
            {u"SummaryEROPD"_s, Rule::OnByOne, &clsParameters::m_SummaryEROPD},
            {u"ERMonthlyIPD"_s, Rule::OnByOne, &clsParameters::m_IPDMonthly},
            {u"SummaryERDiagnosis"_s, Rule::OnByOne, &clsParameters::m_SummaryERDiagnosis},
            {u"ReplenishmentReport"_s, Rule::OnByOne, &clsParameters::m_ReplenishmentReport},
            {u"ERLOATxn"_s, Rule::OnByOne, &clsParameters::m_ERLOATxn},
            {u"PxDiagnosisPerService"_s, Rule::OnByOne, &clsParameters::m_PxDiagnosisPerService},
            {u"ERAdmissionRec"_s, Rule::OnByOne, &clsParameters::m_ERAdmissionRec},
            {u"ERExcludeCashInRateI"_s, Rule::OnByOne, &clsParameters::m_ERExcludeCashInRateI},
        };
        QHash<QString, BooleanKey> byKey;
        // A key listed twice would keep only its last entry, since insert replaces the value
        // already stored under that key. The first field would then stay at its default whatever
        // the rows say.
        for (const BooleanKey& k : keys)
            byKey.insert(k.key, k);
        return byKey;
    }();

    // The assignment below overwrites every member, this one included, so the hospital setting is
    // carried across it in a local.
    const bool hospitalRadioReason = hospitalRadioReason_;
    *this = clsParameters{};
    // Put back so that the next load can start from it as well. The global gets the same value
    // before any row is read, so it is right even when the query fails or no row overrides it.
    hospitalRadioReason_ = hospitalRadioReason;
    HospRequireRadioReason = hospitalRadioReason;
    // A single try surrounds the query and the whole loop, so one value that cannot be converted
    // stops all rows after it, not just its own.
    try {
        // The query names no order, so where two rows carry the same key, which of them is read
        // last is up to the server. That matters for the keys whose last row wins.
        db::Recordset row = Conn().OpenRecordset(u"select * from STATION..tbNurseSetup where status = '1'"_s);
        for (; !row.IsEOF(); row.MoveNext()) {
            // A Null key or value counts as the empty text; neither is trimmed.
            const QString key = row.Text(u"Field"_s);
            // Without trimming, " 1" is not "1": under OnByOne such a row leaves the switch off.
            const QString value = row.Text(u"value"_s);
            // A key found here never reaches the comparisons below, so a special key must not be
            // added to the table as well: its branch would go dead.
            if (const auto it = booleans.constFind(key); it != booleans.constEnd()) {
                // Each rule moves its field in one direction only, so repeated rows do not cancel
                // each other. With rows "1" and then "0" for an OnByOne key, the first sets true,
                // the second matches neither condition, and the switch stays on.
                if (it->rule == Rule::OnByOne && value == u"1")
                    this->*(it->field) = true;
                else if (it->rule == Rule::OffByZero && value == u"0")
                    this->*(it->field) = false;
            } else if (key == u"ERQuantityCeiling") {
                // Zero, a negative number or text that yields no number keeps the ceiling reached
                // so far. With no earlier row, "250" gives 250 while "0" leaves the default of
                // 1000.
                if (vb::Val(value) > 0)
                    m_QuantityCeiling = vb::Val(value);
            } else if (key == u"RadioPortableAmount") {
                // An empty value is skipped because converting it would fail and end the load.
                // When a conversion does fail, the assignment has not happened yet, so the amount
                // keeps its earlier value.
                if (!value.isEmpty())
                    m_PortableAmount = vb::CLng(value);
            } else if (key == u"DefaultDosage") {
                // Taken as it stands, so a row with an empty value replaces the default text with
                // an empty one.
                m_DefaultDosage = value;
            } else if (key == u"ERClinAssessRate") {
                // Upper case is fixed here, so code comparing the rate must compare with capitals:
                // a stored "a" is read back as "A".
                m_ERClinAssessRate = vb::UCase(value);
            } else if (key == u"ERCarryParentsInfo") {
                // Assigned outright, unlike the table's switches: any value but "1" turns it off,
                // and a later row can reverse an earlier one.
                m_CarryParentsInfo = value == u"1";
            } else if (key == u"ERHeightUnit") {
                // An empty value keeps the unit already set, so this text does not become empty
                // through a row.
                if (!value.isEmpty())
                    m_ERHeightUnit = value;
            } else if (key == u"ERRequireRadioReason") {
                // Overrides the hospital setting in both directions: with the setting on, a row
                // holding "0" or nothing turns the global off. hospitalRadioReason_ is left alone,
                // so once the row is gone the next load returns to the hospital's value.
                HospRequireRadioReason = value == u"1";
            }
        }
    } catch (const std::exception& error) {
        // The error goes no further than this box, and the method returns nothing, so a caller
        // cannot tell a complete load from one that was cut short.
        ShowErrorBox(error);
    }
}

} // namespace core
