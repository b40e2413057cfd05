#include "core/modSettings.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

namespace core {

using namespace Qt::StringLiterals;

namespace {

// How a column's value becomes its setting.
enum class Kind {
    Text,        // the value as text
    SiteCode,    // the text upper-cased, then trimmed of blanks
    Boolean,     // a bit or number: not zero; a text: True / False in any letter case, or a number
    Integer,     // a 16-bit Integer, rounded half to even
    Double,
};

// What the loader puts in place before it reads.
enum class Reset {
    Kept,      // not reset: a column that cannot be read keeps the value of the last load that read it
    Cleared,   // False, 0 or the empty text
    True,      // True
    FalseText, // the text "False"
};

using Target = std::variant<QString*, bool*, qint16*, double*>;

struct Column {
    const char16_t* name;
    Target target;
    Kind kind;
    Reset reset;
};

// PATIENT_DATA..tbHospitalInfo, in the order the columns are read.
const Column HospitalColumns[] = {
    {u"Company", &HospitalName, Kind::Text, Reset::Kept},
    {u"Address1", &HospitalAddress, Kind::Text, Reset::Kept},
    {u"Bygeneric", &HospByGeneric, Kind::Boolean, Reset::Kept},
    {u"MTSServerName", &AppServerName, Kind::Text, Reset::Kept},
    {u"IsNursePrint", &HospNursePrint, Kind::Boolean, Reset::Cleared},
    {u"PhoneNum", &HospitalPhone, Kind::Text, Reset::Kept},
    {u"clientname", &SiteCode, Kind::SiteCode, Reset::Kept},
    {u"IsLBDirectCharging", &HospLBDirectCharging, Kind::Boolean, Reset::Kept},
    {u"IsXRDirectCharging", &HospXRDirectCharging, Kind::Boolean, Reset::Kept},
    {u"IsUSDirectCharging", &HospUSDirectCharging, Kind::Boolean, Reset::Kept},
    {u"IsCTDirectCharging", &HospCTDirectCharging, Kind::Boolean, Reset::Kept},
    {u"IsHSDirectCharging", &HospHSDirectCharging, Kind::Boolean, Reset::Kept},
    {u"IsShowAmount", &HospShowAmount, Kind::Boolean, Reset::Cleared},
    {u"IsPrintChargeSlip", &HospPrintChargeSlip, Kind::Boolean, Reset::Kept},
    {u"IsShowERDischargeNotice", &HospShowERDischargeNotice, Kind::Boolean, Reset::Cleared},
    {u"IsAllowSupervisorCodeForCancellationOfCharges", &HospSupervisorForCancel, Kind::Boolean, Reset::Cleared},
    {u"IsAllowEntryOfReasonForCancellation", &HospReasonForCancel, Kind::Boolean, Reset::Cleared},
    {u"PSIOxygenComputationType", &HospPSIOxygenComputation, Kind::Integer, Reset::Cleared},
    {u"IsAllowERPastHistoryFreeTextTyping", &HospPastHistoryFreeText, Kind::Boolean, Reset::Cleared},
    {u"isstat", &HospStat, Kind::Boolean, Reset::Cleared},
    {u"CashStatRate", &HospCashStatRate, Kind::Double, Reset::Kept},
    {u"AllowZeroOnHand", &StockOnHandCheck, Kind::Boolean, Reset::Cleared},
    {u"IsShowSOP", &HospShowSOP, Kind::Boolean, Reset::Cleared},
    {u"IsListCost", &HospListCost, Kind::Boolean, Reset::Cleared},
    {u"isMarkUp", &HospMarkUp, Kind::Boolean, Reset::Kept},
    {u"ISALLOWERREVOKE", &HospAllowERRevoke, Kind::Boolean, Reset::Cleared},
    {u"isAllowERPostChargesIfCashBasis", &HospPostChargesIfCashBasis, Kind::Boolean, Reset::Cleared},
    {u"isAllowERCashIfPostCharge", &HospCashIfPostCharge, Kind::Boolean, Reset::Cleared},
    {u"isCompanyPrice", &HospCompanyPrice, Kind::Boolean, Reset::Cleared},
    {u"isAllowEditAmount", &HospAllowEditAmount, Kind::Boolean, Reset::Cleared},
    {u"IsMervale", &HospMervale, Kind::Boolean, Reset::Cleared},
    {u"blnRequireRadioReason", &HospRequireRadioReason, Kind::Boolean, Reset::Cleared},
    {u"ERRevokeOtherStation", &HospERRevokeOtherStation, Kind::Boolean, Reset::Cleared},
    {u"IsAllowPostReturnMedicinesInER", &HospAllowPostReturnMedicinesInER, Kind::Boolean, Reset::Cleared},
    {u"AllowZeroMD", &HospAllowZeroMD, Kind::Boolean, Reset::Cleared},
};

// STATION..tbNursing_Settings, in the order the columns are read. ERShowZeroOnHand replaces the hospital's
// AllowZeroOnHand when it can be read, so it has no reset of its own.
const Column NursingColumns[] = {
    {u"ERClinicalDFSTAT", &NurseClinicalDFSTAT, Kind::Boolean, Reset::Cleared},
    // A Null leaves its reset, the empty text, which is what the remarks are when there are none.
    {u"ERAutoRemarks", &NurseAutoRemarks, Kind::Text, Reset::Cleared},
    {u"HideERPatientType", &NurseHideERPatientType, Kind::Boolean, Reset::Cleared},
    {u"HideERAssessmentEntry", &NurseHideERAssessmentEntry, Kind::Boolean, Reset::Cleared},
    {u"HideERPackage", &NurseHideERPackage, Kind::Boolean, Reset::Cleared},
    {u"HideERPreprinted", &NurseHideERPreprinted, Kind::Boolean, Reset::Cleared},
    {u"HideERBuildFile", &NurseHideERBuildFile, Kind::Boolean, Reset::Cleared},
    {u"DisableERRegistrationIfOPD", &NurseDisableERRegistrationIfOPD, Kind::Boolean, Reset::Cleared},
    {u"ShowERCensusByShift", &NurseShowERCensusByShift, Kind::Boolean, Reset::Cleared},
    {u"ERRateI", &NurseERRateI, Kind::Boolean, Reset::Cleared},
    {u"ShowPrecautions", &NurseShowPrecautions, Kind::Text, Reset::FalseText},
    {u"DisableERCash", &NurseDisableERCash, Kind::Boolean, Reset::Cleared},
    {u"EREnableEditOldPxName", &NurseEREnableEditOldPxName, Kind::Boolean, Reset::Cleared},
    {u"ERDisableSOAOnPending", &NurseERDisableSOAOnPending, Kind::Boolean, Reset::Cleared},
    {u"ERAllowEditAdmTime", &NurseERAllowEditAdmTime, Kind::Boolean, Reset::Cleared},
    {u"ERMustDiagnosis", &NurseERMustDiagnosis, Kind::Boolean, Reset::Cleared},
    {u"ERMustComplaints", &NurseERMustComplaints, Kind::Boolean, Reset::Cleared},
    {u"ERMustVSRegistration", &NurseERMustVSRegistration, Kind::Boolean, Reset::Cleared},
    {u"ERHideClearanceIn", &NurseERHideClearanceIn, Kind::Boolean, Reset::Cleared},
    {u"NoRequestingAfterFinalNotice", &NurseNoRequestingAfterFinalNotice, Kind::Boolean, Reset::Cleared},
    {u"TagforOR", &NurseTagforOR, Kind::Boolean, Reset::Cleared},
    {u"ERPersonalAsCharge", &NurseERPersonalAsCharge, Kind::Boolean, Reset::Cleared},
    {u"ShowLBAbnormal", &NurseShowLBAbnormal, Kind::Boolean, Reset::Cleared},
    {u"ERSuppliesSellingPriceIn", &NurseERSuppliesSellingPriceIn, Kind::Boolean, Reset::Cleared},
    {u"ERShowZeroOnHand", &StockOnHandCheck, Kind::Boolean, Reset::Kept},
    {u"AppendDrugDescCharge", &NurseAppendDrugDescCharge, Kind::Boolean, Reset::Cleared},
    {u"PrintPHCSRequest", &NursePrintPHCSRequest, Kind::Boolean, Reset::Cleared},
    {u"AssessmentMaxItems", &NurseAssessmentMaxItems, Kind::Integer, Reset::Cleared},
    {u"UseMasterSearchPx", &NurseUseMasterSearchPx, Kind::Boolean, Reset::Cleared},
    {u"DisableERClassificationTag", &NurseDisableERClassificationTag, Kind::Boolean, Reset::True},
};

void ApplyReset(const Column& column)
{
    if (column.reset == Reset::Kept)
        return;
    std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, QString>)
                *value = column.reset == Reset::FalseText ? u"False"_s : QString();
            else if constexpr (std::is_same_v<T, bool>)
                *value = column.reset == Reset::True;
            else
                *value = 0;
        },
        column.target);
}

// A Boolean from a bit, a number, or a text holding True, False (any letter case) or a number. Throws when the
// value is none of these.
bool ToBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate
        || value.typeId() == QMetaType::QTime || value.typeId() == QMetaType::QByteArray)
        throw vb::TypeMismatch();
    return vb::CBool(value);
}

// Reads one column of the current row into its setting. A column that is missing, Null or does not convert leaves
// the setting as it is.
void ReadColumn(const db::Recordset& row, const Column& column)
{
    try {
        const std::optional<QVariant> read = row.TryValue(QString::fromUtf16(column.name));
        if (!read)
            return;
        const QVariant& value = *read;
        switch (column.kind) {
        case Kind::Text:
            *std::get<QString*>(column.target) = vb::CStr(value);
            break;
        case Kind::SiteCode:
            *std::get<QString*>(column.target) = vb::Trim(vb::UCase(vb::CStr(value)));
            break;
        case Kind::Boolean:
            *std::get<bool*>(column.target) = ToBoolean(value);
            break;
        case Kind::Integer:
            *std::get<qint16*>(column.target) = qint16(vb::CInt(value));
            break;
        case Kind::Double:
            *std::get<double*>(column.target) = vb::CDbl(value);
            break;
        }
    } catch (...) {
        // Not readable: the value stays as it was.
    }
}

// Reads the first row of the query into the columns. Returns the error's description when the query failed,
// nullopt when it ran (with or without a row).
std::optional<QString> ReadFirstRow(const QString& sql, std::span<const Column> columns)
{
    db::Recordset rs;
    try {
        rs = Conn().OpenRecordset(sql);
    } catch (const std::exception& error) {
        return ErrorDescription(error);
    } catch (...) {
        return u"unknown error"_s;
    }
    if (rs.IsEOF())
        return std::nullopt;
    for (const Column& column : columns)
        ReadColumn(rs, column);
    return std::nullopt;
}

} // namespace

void LoadHospitalSettings()
{
    try {
        // The switches that must not fall open when a table cannot be queried.
        const bool lastSupervisorForCancel = HospSupervisorForCancel;
        const bool lastReasonForCancel = HospReasonForCancel;
        const bool lastNoRequestingAfterFinalNotice = NurseNoRequestingAfterFinalNotice;
        const bool lastDisableERRegistrationIfOPD = NurseDisableERRegistrationIfOPD;
        const bool lastStockOnHandCheck = StockOnHandCheck;

        for (const Column& column : HospitalColumns)
            ApplyReset(column);
        for (const Column& column : NursingColumns)
            ApplyReset(column);

        QStringList failures;
        if (const auto error = ReadFirstRow(u"Select * from PATIENT_DATA..tbHospitalInfo"_s, HospitalColumns)) {
            HospSupervisorForCancel = lastSupervisorForCancel;
            HospReasonForCancel = lastReasonForCancel;
            StockOnHandCheck = lastStockOnHandCheck;
            failures << u"Hospital settings not read (%1): the cancellation supervisor and reason switches and the "
                        "stock check keep their last values"_s.arg(*error);
        }
        if (const auto error = ReadFirstRow(u"Select * from STATION..tbNursing_Settings"_s, NursingColumns)) {
            NurseNoRequestingAfterFinalNotice = lastNoRequestingAfterFinalNotice;
            NurseDisableERRegistrationIfOPD = lastDisableERRegistrationIfOPD;
            // The hospital row just read may switch the check on; a failed nursing query never switches it off.
            StockOnHandCheck = StockOnHandCheck || lastStockOnHandCheck;
            failures << u"Nursing settings not read (%1): the final-notice and ER-registration-only switches keep "
                        "their last values, and the stock check stays on when it was on"_s.arg(*error);
        }
        // Logged under the parameters as last loaded, before they are read again.
        for (const QString& failure : failures)
            WriteToLogSafely(failure);
    } catch (...) {
    }

    try {
        AppParams.SetHospitalRadioReason(HospRequireRadioReason);
        AppParams.LoadParameters();
    } catch (...) {
    }
}

} // namespace core
