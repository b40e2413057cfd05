/*
 * Decides whether a request may start from a given button or list, and words the refusal when it
 * may not. Check_CanRequest takes its texts and cash-basis flag from TextsOf, or from OtherTexts
 * for an "Other Departments" item, then runs its tests in a fixed order and stops at the first
 * that fails. For "Other Departments" the cash-basis test is left to CheckCashBasis, which has to
 * be called after the gate has passed.
 */
#include "chart/RequestEntry.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "core/modRights.h"
#include "platform/components/clsPatientSearch.h"

#include <QLineEdit>

namespace chart {

namespace {

using Flag = bool components::clsAdmission::*;

// C1 and C2 stop in mid-sentence: Check_CanRequest appends E when it shows the message, so a
// change to either half must still read on into the other.
const QString C1 = QStringLiteral("If you have requests to make, please notify the Billing staff");
const QString C2 = QStringLiteral("If you have requests to make, notify the Billing staff");
const QString E = QStringLiteral(" immediately for further instructions.");
// Ends in a blank because the cash-basis text follows it directly, as in "under cash basis for (
// Xray Charges )".
const QString K = QStringLiteral("The patient's account has been placed under cash basis ");
const QString A1 =
    QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
const QString A2 =
    QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for further instructions.");
const QString A3 = QStringLiteral("Please refer to Credit & Collection Department for further instructions.");
const QString CrLf = QStringLiteral("\r\n");

// The texts of one gate: the department, the refusal without right "1", the clearance refusal less its ending E,
// the admission's cash-basis flag (none: no cash-basis step) and the cash-basis refusal less its beginning K.
struct GateTexts {
    QString dept;
    QString rightRefusal;
    QString cleared;
    // Points to a bool of the admission: true lets the request through, false refuses it. Test for
    // null before applying it.
    Flag flag = nullptr;
    QString cashBasis;
};

// The button and the list of one department share its code and flag and differ only in wording, so
// a change of flag has to be made in both cases.
GateTexts TextsOf(RequestEntry::EntryPoint entry)
{
    using EP = RequestEntry::EntryPoint;
    using A = components::clsAdmission;
    switch (entry) {
    case EP::LabButton:
        return {QStringLiteral("LB"), QStringLiteral("Sorry, you don't have access right to request Laboratory Exams."),
                QStringLiteral("Patient is already cleared by (Laboratory Department). ") + C1, &A::OkeyLab,
                QStringLiteral("for (Laboratory Charges) by the Billing Officer. ") + A1};
    case EP::UltraButton:
        return {QStringLiteral("US"), QStringLiteral("Sorry, you don't have access right to Request Ultrasound Exams."),
                QStringLiteral("Patient is already cleared by (Ultrasound Department). ") + C2, &A::OkeyUltra,
                QStringLiteral("for ( Ultrasound Charges ) by the Billing Officer. ") + A2};
    case EP::XrayButton:
        return {QStringLiteral("XR"), QStringLiteral("Sorry, you don't have access right to Request Xray Exams."),
                QStringLiteral("Patient is already cleared by (Xray Department). ") + C2, &A::OkeyXray,
                QStringLiteral("for ( Xray Charges ) by the Billing Officer. ") + A2};
    case EP::LabList:
        return {QStringLiteral("LB"), QStringLiteral("Sorry, you don't have access right to request laboratory exams."),
                QStringLiteral("Patient is already cleared by (Laboratory Department). ") + C1, &A::OkeyLab,
                QStringLiteral("for ( Laboratory Charges ) by the Billing Officer. ") + A1};
    case EP::UltraList:
        return {QStringLiteral("US"), QStringLiteral("Sorry, you don't have access right to request Ultrasound exams."),
                QStringLiteral("Patient is already cleared by (Ultrasound Department). ") + C2, &A::OkeyUltra,
                QStringLiteral("for ( Ultrasound Charges ) by the Billing Officer. ") + A1};
    case EP::XrayList:
        return {QStringLiteral("XR"), QStringLiteral("Sorry, you don't have access right to Request Xray Exams."),
                QStringLiteral("Patient is already cleared by (Xray Department). ") + C2, &A::OkeyXray,
                QStringLiteral("for ( Xray Charges ) by the Billing Officer. ") + A1};
    // Check_CanRequest uses OtherTexts for this entry; here it would end in the empty result,
    // whose null flag means no cash-basis test.
    case EP::OtherList:
        break;
    }
    return {};
}

// "Other Departments": the department words of the clearance refusal and the cash-basis flag and text by the item's
// code (the last two characters of its text).
GateTexts OtherTexts(const QString& itemText)
{
    using A = components::clsAdmission;
    // A text ending in "PA" gives the words "Pulmonary" and the flag OkeyRTS through the table
    // below.
    const QString code = itemText.right(2);
    struct Known {
        const char* code;
        const char* words;
        Flag flag;
        const char* cashBasis;
        const QString* advice;
    };
    // The loop follows advice wherever cashBasis is set, so a row must fill in both or neither.
    static const Known known[] = {
        {"PT", "Physical Therapy", &A::OkeyPT, "for ( Physical Therapy Charges ) by the Billing Officer. ", &A2},
        {"CT", "CT-Scan ", &A::OkeyCT, "for ( CT-SCAN Charges ) by the Billing Officer. ", &A2},
        {"NU", "Nuclear Medicine", &A::OkeyNU, "for ( Nuclear Charges ) by the Billing Officer. ", &A2},
        {"NE", "Neurology", nullptr, nullptr, nullptr},
        {"HS", "Heart Station", &A::OkeyHS, "for ( Heart Station Charges ) by the Billing Officer. ", &A2},
        {"AU", "Audiometry", &A::OkeyAU, "for ( Audiometry Charges ) by the Credit & Collection Officer. ", &A3},
        {"PA", "Pulmonary", &A::OkeyRTS, "for ( Pulmonary Charges ) by the Billing Officer. ", &A2},
        {"MI", "MAGNETIC RESONANCE IMAGING", nullptr, nullptr, nullptr},
        {"MR", "MAGNETIC RESONANCE IMAGING", nullptr, nullptr, nullptr},
        {"WC", "CENTRE FOR WOMEN", nullptr, nullptr, nullptr},
    };
    GateTexts texts;
    texts.dept = code;
    texts.rightRefusal = QStringLiteral("Sorry, you don't have access right to request exams.");
    // A code that is not in the table keeps this default, the item text less its code, and a null
    // flag, so it has no cash-basis test.
    QString words = itemText.left(itemText.size() - 2);
    for (const Known& k : known) {
        if (code != QLatin1String(k.code))
            continue;
        words = QString::fromLatin1(k.words);
        texts.flag = k.flag;
        if (k.cashBasis)
            texts.cashBasis = QString::fromLatin1(k.cashBasis) + *k.advice;
        break;
    }
    texts.cleared = QStringLiteral("Patient is already cleared by (") + words + QStringLiteral(" Department). ") + C2;
    return texts;
}

} // namespace

RequestEntry::Gate RequestEntry::Check_CanRequest(EntryPoint entry, const QString& otherItemText, bool ticked)
{
    const bool other = entry == EntryPoint::OtherList;
    const GateTexts texts = other ? OtherTexts(otherItemText) : TextsOf(entry);

    if (!core::HasUserRight(QStringLiteral("1"))) {
        core::Notify(texts.rightRefusal);
        return Gate::Refused;
    }
    // Has a result of its own, so a caller can tell this stop from a refusal; no text is shown at
    // this point.
    if (core::IsAccountClosed(Patient(), chart.PatientKind()))
        return Gate::AccountClosed;
    if (core::IsDepartmentCleared(VisitNumber(), texts.dept)) {
        core::Notify(texts.cleared + E);
        return Gate::Refused;
    }
    // A final or pending discharge notice.
    if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(VisitNumber())) {
        // Unticking an "Other Departments" item starts no request, so it gets no message. The
        // catalogue lists do show it on an untick, because they leave `ticked` at its default.
        if (!other || ticked)
            core::Notify(QStringLiteral("Final discharge order was already sent for ") + chart.txtPatient->text() +
                             QStringLiteral(".") + CrLf + CrLf +
                             QStringLiteral("You have to revoke the discharge order to send additional requests."),
                         ui::Icon::Critical);
        return Gate::Refused;
    }
    // The flag is tested for null before it is used. Example: an in-patient (kind "I") whose
    // OkeyXray is false is refused at XrayList, while a patient of another kind passes this step.
    if (!other && chart.PatientKind() == QLatin1String("I") && texts.flag && !(Patient().Admission.*texts.flag)) {
        core::Notify(K + texts.cashBasis, ui::Icon::Exclamation);
        return Gate::Refused;
    }
    return Gate::Passed;
}

// Builds the texts again from the item, so it needs nothing kept from the gate. For an in-patient,
// "PT" with OkeyPT false shows the message and returns false; "NE" has no flag and returns true.
bool RequestEntry::CheckCashBasis(const QString& otherItemText)
{
    const GateTexts texts = OtherTexts(otherItemText);
    if (chart.PatientKind() != QLatin1String("I") || !texts.flag || (Patient().Admission.*texts.flag))
        return true;
    core::Notify(K + texts.cashBasis, ui::Icon::Exclamation);
    return false;
}

} // namespace chart
