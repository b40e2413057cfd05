// The checks before a save: one ordered list over the window's boxes and options, the first failing check telling
// the nurse what is missing and taking her to it. Also the code existence tests the list uses and the screening
// tests around the search and the save (same name and birth date, recent admission notice, absconded patient).

#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/clsCodeSearch.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Error.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Strings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <initializer_list>
#include <stdexcept>

namespace registration
{

namespace
{

using core::AtSite;

// Lies outside the range of real tab indexes, so Fail can tell it apart from them and leave the
// current tab as it is.
constexpr int kStays = -1;
constexpr int kCompanyAccountKind = 3;

const QString kNotification = QStringLiteral("Notification");

// The text is trimmed first, so a box holding only spaces counts as blank, just like an empty one.
bool IsBlank(const QLineEdit* box)
{
    return vb::Trim(box->text()).isEmpty();
}
bool IsBlank(const QPlainTextEdit* box)
{
    return vb::Trim(box->toPlainText()).isEmpty();
}


// A null pointer is accepted and counts as not chosen.
bool IsChosen(const QAbstractButton* option)
{
    return option && option->isChecked();
}

// One checked option is enough. An empty list gives false.
bool AnyChosen(std::initializer_list<const QAbstractButton*> options)
{
    for (const QAbstractButton* o : options)
        if (IsChosen(o))
            return true;
    return false;
}

// How a failing check tells the nurse: its message box, then the tab of the fault and the box that takes the focus.
struct Notice {
    // A check that writes only a message in the braces gets the two defaults below, the
    // information icon and the Notification title. The order of the fields matters, because the
    // callers fill them by position.
    QString message;
    ui::Icon icon = ui::Icon::Information;
    QString title = kNotification;
};

Notice Plain(const QString& message)
{
    return {message, ui::Icon::None, kNotification};
}

// Always returns false, so a check can report and leave the list in a single return statement. The
// message comes first, then the tab, then the focus: a widget on a tab page that is not showing
// cannot take the keyboard, so the page has to come forward before its box is focused. A null
// focus leaves the focus where it is, as the checks on option buttons do.
bool Fail(frmRegister& w, const Notice& notice, QWidget* focus, int tab)
{
    ui::MsgBox(notice.message, ui::Buttons::Ok, notice.icon, notice.title);
    if (tab != kStays)
        w.tabRegistration->setCurrentIndex(tab);
    if (focus)
        focus->setFocus();
    return false;
}

// Turns a disabled box into null, which Fail reads as no focus to set. The message is still shown.
// The box itself must not be null.
QWidget* IfEnabled(QWidget* box)
{
    return box->isEnabled() ? box : nullptr;
}

// True when the statement gives a row for the trimmed text of the box. A database error is shown and counts as a
// code that is not on file.
bool CodeOnFile(const QString& sql, const QLineEdit* box)
{
    // The code travels as a bound parameter, so quotes in the typed text cannot alter the
    // statement. When the query throws, the nurse sees the database error first and then, because
    // of the false, the invalid code message of the check that asked.
    try {
        return !core::Conn().OpenRecordset(sql, {vb::Trim(box->text())}).IsEOF();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

// The birth date typed into the window (null when it is no whole date).
QDate TypedBirthDate(const frmRegister& w)
{
    return QDate::fromString(w.BirthDateText(), QStringLiteral("MM/dd/yyyy"));
}

// The age in whole 365-day periods up to the server's date goes into the age box, which is then closed to entry;
// the senior-citizen option follows it (its click reaction runs).
void ApplyAgeAndSenior(frmRegister& w)
{
    const QDate birth = TypedBirthDate(w);
    const QDate today = core::ServerNow.date();
    // Integer division drops the started period: 21,899 days give 59 and 21,900 days give 60,
    // which is where the senior option switches over. If either date is not valid the age is 0 and
    // the second option is chosen.
    const qint64 age = birth.isValid() && today.isValid() ? birth.daysTo(today) / 365 : 0;
    w.txtBirth->setText(QString::number(age));
    w.txtBirth->setEnabled(false);
    w.txtBirth->setReadOnly(true);
    if (age > 59)
        w.optSenior[0]->setChecked(true);
    else
        w.optSenior[1]->setChecked(true);
}

// Rows 28 to 30: the company account. True when the list goes on.
bool CheckCompanyAccount(frmRegister& w)
{
    QLineEdit* account = w.txtAccount;
    if (account->text().isEmpty())
        return Fail(w, {QStringLiteral("Can't save incomplete data. Please check account type of patient.")}, account,
                    1);

    // A missing look-up object is raised as an exception, not reported as a failed check. It
    // passes through ValidateRegistration, which does not catch it, so the caller of the check
    // list has to.
    if (!core::CodeSearch)
        throw std::runtime_error("The code look-up is not available.");
    components::clsCodeSearch& search = *core::CodeSearch;
    // Tests isHidden and not isVisible, since a box on a tab that is not selected is not visible
    // although nobody has hidden it. Enabling comes before the focus because a disabled widget
    // does not accept it.
    const auto focusAccount = [&] {
        if (!account->isHidden()) {
            account->setEnabled(true);
            account->setFocus();
        }
    };
    // The search has to succeed before CompanyRecord is read below. On failure the typed code
    // stays in the box for correction.
    if (!search.SearchListing(account->text(), kCompanyAccountKind)) {
        core::Notify(QStringLiteral("Account code does not exist."));
        focusAccount();
        return false;
    }
    const components::CompanyEntry company = search.CompanyRecord();
    // This account does exist but is refused for a registration. The box is emptied, so saving
    // again without a new entry stops at the empty account check at the top of this function.
    if (core::IsEmployeeMedicineAccount(company.AccountNumber)) {
        core::Notify(QStringLiteral("Records indicate that this account is under EMPLOYEE'S MEDICINE."));
        w.tabRegistration->setCurrentIndex(1);
        account->clear();
        focusAccount();
        return false;
    }
    // The box takes the account number from the record found, replacing what was typed, and the
    // label shows the company that belongs to it.
    account->setText(company.AccountNumber);
    w.lblAccount->setText(company.CompanyName);
    return true;
}

} // namespace

// Returns at the first failing check, so the nurse sees one problem per attempt, and true means
// that the whole list was passed. It is more than a pure test: the age, the senior option and the
// company account are written into the window on the way, and they stay written even if a later
// check fails.
bool frmRegister::ValidateRegistration()
{
    frmRegister& w = *this;
    const bool fylor = AtSite("FYLOR");
    const bool balq = AtSite("BALQ");
    const bool gaden = AtSite("GADEN");
    const QString incomplete = QStringLiteral("Can't save incomplete data. ");

    // Name, sex, birth date.
    if (IsBlank(txtName[1]) || IsBlank(txtName[0]))
        return Fail(w, {QStringLiteral("Can't save incomplete data! Please check patient's name.")}, txtName[0],
                    kStays);
    if (!AnyChosen({optSex[0], optSex[1]}))
        return Fail(w, {QStringLiteral("Can't save incomplete data! Please select gender of patient.")}, nullptr,
                    kStays);
    // An untouched date is caught here, before the validity test, so that the nurse is asked to
    // enter one and not told that it is invalid. A blank age box fails too, even when the date is
    // filled in.
    if (mskBirthDate->IsEmptyMask() || IsBlank(txtBirth))
        return Fail(w, {QStringLiteral("Can't save incomplete data! Please enter the BirthDate/Age of the patient.")},
                    mskBirthDate, kStays);
    if (!IsValidBirthDate())
        return Fail(w, {QStringLiteral("Invalid birthdate."), ui::Icon::Critical, QStringLiteral("Message")},
                    mskBirthDate, kStays);
    // Must wait until the date has passed the validity test, and must run before the senior
    // citizen card check further down, which reads the option set here. It replaces any age or
    // senior choice made by hand.
    ApplyAgeAndSenior(w);

    if (gaden && IsBlank(txtBirthPlace))
        return Fail(w, Plain(incomplete + QStringLiteral("Please fill up Birthplace.")), IfEnabled(txtBirthPlace),
                    kStays);

    // Codes of the personal information.
    if (IsBlank(txtCivil))
        return Fail(w, {incomplete + QStringLiteral("Please check civil status of patient.")}, txtCivil, 0);
    // The blank test comes first, so an empty code gets its own message and is not looked up. The
    // other codes in this block follow the same pattern.
    if (!CivilStatusExists())
        return Fail(w, {QStringLiteral("Invalid Civil Status Code. Please check civil status of patient.")}, txtCivil,
                    0);
    // FYLOR skips nationality, religion and town altogether and has its own street and barangay
    // checks near the end. BALQ skips only religion.
    if (!fylor) {
        if (IsBlank(txtNationality))
            return Fail(w, {incomplete + QStringLiteral("Please check nationality of patient.")}, txtNationality, 0);
        if (!NationalityExists())
            return Fail(w, {QStringLiteral("Invalid Nationality Code. Please check nationality of patient.")},
                        txtNationality, 0);
        if (!balq) {
            if (IsBlank(txtReligion))
                return Fail(w, {incomplete + QStringLiteral("Please check religion of patient.")}, txtReligion, 0);
            if (!ReligionExists())
                return Fail(w, {QStringLiteral("Invalid Religion Code. Please check religion of patient.")},
                            txtReligion, 0);
        }
        if (IsBlank(txtTown))
            return Fail(w, {incomplete + QStringLiteral("Please check Town/Province of patient.")}, txtTown, 0);
        if (!ZipCodeExists())
            return Fail(w,
                        {QStringLiteral("Invalid Zip Code for Town/Province. Please check Town/Province of patient.")},
                        txtTown, 0);
    }

    // The rows are tested from top to bottom, so their order is the order in which the nurse is
    // asked for the missing entries.
    if (gaden) {
        const struct {
            QLineEdit* box;
            const char* message;
        } required[] = {
            {txtMobile, "Please fill up Mobile No."},
            {txtOccupation, "Please fill up Occupation."},
            {txtEducAttainment, "Please fill up Educational Attainment."},
            {txtEmergencyName, "Please fill up name of emergency contact person."},
            {txtEmergencyAddress, "Please fill up address of emergency contact person."},
            {txtEmergencyTelNo, "Please fill up telephone no. of emergency contact person."},
            {txtMother, "Please fill up mother's maiden name."},
        };
        for (const auto& r : required)
            if (IsBlank(r.box))
                return Fail(w, Plain(incomplete + QString::fromUtf8(r.message)), r.box, kStays);
    }

    // Consultation information.
    if (core::NurseERMustVSRegistration && !CheckRequiredVitalSigns())
        return false;

    // Any one of the five boxes satisfies the requirement, not necessarily the first. The focus
    // goes to the first one, if it is enabled.
    if (core::AppParams.RequireServices()) {
        bool any = false;
        for (int i = 0; i < 5; ++i)
            any = any || !IsBlank(txtService[i]);
        if (!any)
            return Fail(w, {incomplete + QStringLiteral("Please check service for the patient.")},
                        IfEnabled(txtService[0]), 1);
    }
    // Runs even where services are not required: an optional code that was typed must still exist.
    // Empty boxes are passed over, so gaps between filled ones are allowed.
    for (int i = 0; i < 5; ++i) {
        const QString code = vb::Trim(txtService[i]->text());
        if (!code.isEmpty() && !core::ServiceExists(code))
            return Fail(w, {QStringLiteral("Service code ") + code + QStringLiteral(" is not a valid service code.")},
                        txtService[i], 1);
    }

    if (core::AppParams.RequireDoctors()) {
        bool any = false;
        for (int i = 0; i < 5; ++i)
            any = any || !IsBlank(txtDoctor[i]);
        if (!any)
            return Fail(w, {incomplete + QStringLiteral("Please check attending doctor.")}, txtDoctor[0], 1);
    }
    // As with the services, each doctor code entered must be on file whether or not a doctor is
    // required.
    for (int i = 0; i < 5; ++i) {
        const QString code = vb::Trim(txtDoctor[i]->text());
        if (!code.isEmpty() && !core::DoctorExists(code))
            return Fail(w, {QStringLiteral("Doctor code ") + code + QStringLiteral(" is not a valid doctor code.")},
                        txtDoctor[i], 1);
    }

    // The sixth option counts as an answer at BALQ only. Elsewhere, choosing optBrought[5] still
    // leads to the message.
    if (core::AppParams.RequireBroughtBy() && !fylor &&
        !AnyChosen({optBrought[0], optBrought[1], optBrought[2], optBrought[3], optBrought[4]}) &&
        !(balq && IsChosen(optBrought[5])))
        return Fail(w, {incomplete + QStringLiteral("Please select who brought patient to the hospital.")}, nullptr, 1);
    if (core::AppParams.RequireHowAdmitted() && !fylor &&
        !AnyChosen({optHowADM[0], optHowADM[1], optHowADM[2], optHowADM[3]}))
        return Fail(w, {incomplete + QStringLiteral("Please select how patient was admitted.")}, nullptr, 1);

    // The company account is examined only when the first account type is chosen.
    // CheckCompanyAccount shows its own messages, so nothing is added here.
    if (IsChosen(optAccountType[0]) && !CheckCompanyAccount(w))
        return false;

    // HOLSY is exempt from both steps, the requirement and the look-up of the codes.
    if (!AtSite("HOLSY")) {
        // Either the free text or any one of the three codes is enough.
        if (core::AppParams.RequireChiefComplaint() && IsBlank(txtChief) && IsBlank(txtChiefID[0]) &&
            IsBlank(txtChiefID[1]) && IsBlank(txtChiefID[2]))
            return Fail(w, {incomplete + QStringLiteral("Please check chief complaints of patient.")}, txtChief, 1);
        for (int i = 0; i < 3; ++i) {
            const QString code = vb::Trim(txtChiefID[i]->text());
            if (!code.isEmpty() && !core::ChiefComplaintExists(code))
                return Fail(w, {QStringLiteral("Chief complaint code ") + code + QStringLiteral(" is invalid.")},
                            txtChiefID[i], 1);
        }
    }

    // Site-specific boxes.
    if (AtSite("KEWBAR")) {
        // The second column completes the message: an empty txtPulse gives "Please provide
        // patient's pulse rate."
        const struct {
            QLineEdit* box;
            const char* what;
        } vitals[] = {
            {txtWeight, "weight"},
            {txtBP, "blood pressure"},
            {txtTemperature, "temperature"},
            {txtPulse, "pulse rate"},
        };
        for (const auto& v : vitals)
            if (IsBlank(v.box))
                return Fail(w, {incomplete + QStringLiteral("Please provide patient's %1.").arg(QLatin1String(v.what))},
                            v.box, kStays);
    }
    if (AtSite("ORQ")) {
        if (IsBlank(txtTelNo))
            return Fail(w, {incomplete + QStringLiteral("Please provide patient's telephone number.")}, txtTelNo,
                        kStays);
        if (IsBlank(txtAdmissionType[0]))
            return Fail(w, {incomplete + QStringLiteral("Please  fill up the Admission Type.")}, txtAdmissionType[0],
                        kStays);
    }
    if (AtSite("ZQ")) {
        if (cboClass->currentText().isEmpty())
            return Fail(w, {incomplete + QStringLiteral("Please fill up patient class.")}, cboClass, kStays);
        if (cboType->currentText().isEmpty())
            return Fail(w, {incomplete + QStringLiteral("Please fill up patient type.")}, cboType, kStays);
    }
    if (fylor) {
        if (IsBlank(txtStreet))
            return Fail(w, {incomplete + QStringLiteral("Please fill up St./House #.")}, txtStreet, kStays);
        if (IsBlank(txtBarangay))
            return Fail(w, {incomplete + QStringLiteral("Please fill up Barangay.")}, txtBarangay, kStays);
    }

    // Insurance and senior citizen.
    if (core::AppParams.RequirePHIC()) {
        // Two stages: first a choice must be made, then the number is demanded only if the first
        // option was chosen. The HMO, senior citizen and PWD checks are built the same way.
        if (!AnyChosen({optPhilhealth[0], optPhilhealth[1]}))
            return Fail(w, {incomplete + QStringLiteral("Please provide Philhealth information.")}, nullptr, 2);
        if (IsChosen(optPhilhealth[0]) && IsBlank(txtPHIC))
            return Fail(w, {incomplete + QStringLiteral("Please provide Philhealth number.")}, nullptr, 2);
    }
    if (core::AppParams.RequireHMO()) {
        if (!AnyChosen({optHMO[0], optHMO[1]}))
            return Fail(w, {incomplete + QStringLiteral("Please provide HMO information.")}, nullptr, 2);
        if (IsChosen(optHMO[0]) && IsBlank(txtHMOInsurance))
            return Fail(w, {incomplete + QStringLiteral("Please provide name of HMO.")}, nullptr, 2);
    }
    // Depends on ApplyAgeAndSenior having set the option earlier in this run: at age 60 the card
    // questions apply, at 59 they are passed over.
    if (core::AppParams.RequireSC() && IsChosen(optSenior[0])) {
        if (!AnyChosen({optSCcard[0], optSCcard[1]}))
            return Fail(w, {incomplete + QStringLiteral("Please provide senior citizen card information.")}, nullptr,
                        2);
        if (IsChosen(optSCcard[0]) && IsBlank(txtSCcard))
            return Fail(w, {incomplete + QStringLiteral("Please provide senior citizen card number.")}, nullptr, 2);
    }

    if (balq) {
        if (!AnyChosen({optClass[3], optClass[4]}))
            return Fail(w,
                        {incomplete + QStringLiteral("Please provide Patient Classification."), ui::Icon::Information,
                         QStringLiteral("Message")},
                        nullptr, 1);
        // The general complaint check accepts a code alone, but a first code whose label reads
        // OTHERS says nothing specific, so free text is needed as well. Trimming and upper case
        // let " Others " match too.
        if (vb::UCase(vb::Trim(lblChiefID[0]->text())) == QLatin1String("OTHERS") && IsBlank(txtChief))
            return Fail(w, {QStringLiteral("Please manually enter patient's chief complaints.")}, txtChief, 1);
        // Demanded only while its frame has not been hidden, so the nurse is not asked for a box
        // she cannot reach.
        if (core::AppParams.RequiredAdmDiagnosisRegistration() && !frAdmDiagnosis->isHidden() &&
            IsBlank(txtAdmDiagnosis))
            return Fail(w, {QStringLiteral("Please provide admitting diagnosis.")}, txtAdmDiagnosis, 1);
    }

    if (core::AppParams.ShowAddlInfo() && IsChosen(optPWD[0])) {
        if (!AnyChosen({optPWDCard[0], optPWDCard[1]}))
            return Fail(w, {incomplete + QStringLiteral("Please provide PWD card information.")}, nullptr, 4);
        if (IsChosen(optPWDCard[0]) && IsBlank(txtPWDCard))
            return Fail(w, {incomplete + QStringLiteral("Please provide PWD card number.")}, nullptr, 4);
    }
    return true;
}

// Shows its own message and sets the focus itself, so ValidateRegistration only passes the false
// on. It stops at the first missing reading in table order.
bool frmRegister::CheckRequiredVitalSigns()
{
    // WOF does not have to give weight and height. The other four readings apply at every site
    // where this check runs.
    const bool wof = core::AtSite("WOF");
    const struct {
        QLineEdit* box;
        bool applies;
        const char* what;
    } vitals[] = {
        {txtWeight, !wof, "weight"},     {txtHeight, !wof, "height"},
        {txtBP, true, "blood pressure"}, {txtTemperature, true, "temperature"},
        {txtPulse, true, "pulse rate"},  {txtRespiratory, true, "respiratory rate"},
    };
    for (const auto& v : vitals) {
        if (!v.applies || !v.box->text().isEmpty())
            continue;
        // Here the tab changes before the message, unlike in Fail, so the page with the missing
        // reading is already in front while the nurse reads it.
        tabRegistration->setCurrentIndex(1);
        core::Notify(
            QStringLiteral("Can't save incomplete data! Please provide patient's %1.").arg(QLatin1String(v.what)),
            ui::Icon::None);
        v.box->setFocus();
        return false;
    }
    return true;
}

// Like the three tests below, this reads its box directly and leaves blank input to the caller.
// TOP 1 is enough because only the existence of a row matters.
bool frmRegister::CivilStatusExists()
{
    return CodeOnFile(
        QStringLiteral("SELECT TOP 1 CivilStatusID FROM BUILD_FILE..TBCOCIVILSTATUS WHERE CivilStatusID = ?"),
        txtCivil);
}

bool frmRegister::NationalityExists()
{
    return CodeOnFile(
        QStringLiteral("SELECT TOP 1 NationalityID FROM BUILD_FILE..tbCoNationality WHERE NationalityID = ?"),
        txtNationality);
}

bool frmRegister::ReligionExists()
{
    return CodeOnFile(QStringLiteral("SELECT TOP 1 ReligionID FROM BUILD_FILE..tbCoReligion WHERE ReligionID = ?"),
                      txtReligion);
}

// The town box holds a zip code, and that code is what is looked up.
bool frmRegister::ZipCodeExists()
{
    return CodeOnFile(QStringLiteral("SELECT TOP 1 ZipCode FROM BUILD_FILE..tbCOAddress WHERE ZipCode = ?"), txtTown);
}

// Inside the save's transaction the server keeps the range it read locked until the end of the transaction, so
// that a second station saving the same new patient waits here instead of finding no row and inserting a twin.
bool frmRegister::PatientNameBirthExists()
{
    return !core::Conn()
                .OpenRecordset(QStringLiteral("SELECT TOP 1 HOSPNUM FROM PATIENT_DATA..TBMASTER "
                                              "WITH (UPDLOCK, HOLDLOCK) "
                                              "WHERE LASTNAME = ? AND FIRSTNAME = ? AND MIDDLENAME = ? "
                                              "AND CONVERT(varchar(10), BIRTHDATE, 101) = ?"),
                               {vb::Trim(txtName[0]->text()), vb::Trim(txtName[1]->text()),
                                vb::Trim(txtName[2]->text()), BirthDateText()})
                .IsEOF();
}

// ISNULL keeps notices without a status in the result; a plain comparison with NULL would drop
// them. DATEDIFF counts the hour boundaries crossed, not the full hours elapsed: a request made at
// 08:59 gives 12 at 20:00 and no longer counts, while one made at 08:00 gives 11 at 19:59 and
// still does. Errors go to the caller.
bool frmRegister::HasRecentAdmissionNotice(const QString& hospNum)
{
    return !core::Conn()
                .OpenRecordset(QStringLiteral("SELECT TOP 1 HOSPNUM FROM PATIENT_DATA..tbER_Admitting_Communication "
                                              "WHERE HOSPNUM = ? AND ISNULL(RECORDSTATUS, '') <> 'S' "
                                              "AND ISNULL(RECORDSTATUS, '') <> 'R' "
                                              "AND DATEDIFF(hh, requestdate, GETDATE()) < 12"),
                               {hospNum})
                .IsEOF();
}

// Only a first row whose trimmed Absconded value is "1" gives true. The end-of-rows test must stay
// in front, since without a row there is no column to read.
bool frmRegister::IsAbsconded(const QString& hospNum)
{
    try {
        const db::Recordset rs =
            core::Conn().OpenProcedure(QStringLiteral("Station..CheckIfAbsconded"), {vb::Trim(hospNum)});
        return !rs.IsEOF() && vb::Trim(rs.Text(QStringLiteral("Absconded"))) == QLatin1String("1");
    } catch (const std::exception&) {
        // A failing procedure gives the same answer as a patient who has not absconded, and no
        // message is shown, unlike in CodeOnFile. The caller cannot tell the two cases apart.
        return false;
    }
}

} // namespace registration
