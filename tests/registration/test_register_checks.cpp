// The checks before a save: each check of the list on a window that passes every other one, the sites and settings
// that switch checks off, the age and senior-citizen update, the company account, and the screening tests.

#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modSettings.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <utility>
#include <vector>

namespace
{

using registration::frmRegister;

// Stands in the tab column for "the check leaves the current page alone". Tab indexes start at 0,
// so -1 can't be mistaken for a page.
constexpr int kStays = -1;
// The fixed "now" of these tests. Several dates below are worked out from it: 03/06/2025 is
// tomorrow, 03/20/1965 is exactly 21900 days back, and the hour 20 is the end point of the
// admission notice cases. Moving it means reworking those cases.
const QDateTime kServerNow(QDate(2025, 3, 5), QTime(20, 0, 0));

using Change = std::function<void(frmRegister&)>;
using Target = std::function<QWidget*(frmRegister&)>;
using Params = std::vector<std::pair<const char*, const char*>>;

// The parameters the checks read, all back at their defaults unless a case sets them.
const char* const kCheckParameters[] = {
    "ERRequireServices",
    "ERRequireDoctors",
    "ERRequireBroughtBy",
    "ERRequireHowAdmitted",
    "ERRequireChiefComplaint",
    "ERRequirePHIC",
    "ERRequireHMO",
    "ERRequireSC",
    "ERRequiredAdmDiagnosisRegistration",
    "ERShowAddlInfo",
};

// Takes a pointer to member instead of a widget because the tables are built before a window
// exists; the box is looked up in the window handed to the returned function. Being a template, it
// serves line edits and plain-text boxes alike, as both have clear().
template <class Box> Change Clear(Box* frmRegister::*box)
{
    return [box](frmRegister& w) { (w.*box)->clear(); };
}
// The same for a box in an array member. The index counts from 0 and isn't checked against N, so a
// row must name an existing box.
template <class Box, std::size_t N> Change Clear(std::array<Box*, N> frmRegister::*boxes, int index)
{
    return [boxes, index](frmRegister& w) { (w.*boxes)[std::size_t(index)]->clear(); };
}
// Keeps only the pointer to the text, not a copy, so the text must outlive the returned function.
// The string literals in the tables do.
Change Type(QLineEdit* frmRegister::*box, const char* text)
{
    return [box, text](frmRegister& w) { (w.*box)->setText(QString::fromUtf8(text)); };
}
template <std::size_t N> Change Type(std::array<QLineEdit*, N> frmRegister::*boxes, int index, const char* text)
{
    return [boxes, index, text](frmRegister& w) { (w.*boxes)[std::size_t(index)]->setText(QString::fromUtf8(text)); };
}
// With on set to false it takes back a choice that FilledWindow made: Select(&frmRegister::grpSex,
// 0, false) undoes the option 0 picked there and leaves the group without an answer.
Change Select(ui::OptionGroup* frmRegister::*group, int index, bool on = true)
{
    return [group, index, on](frmRegister& w) { (w.*group)->setValue(index, on); };
}
// Runs a first and b second on the same window. The order counts where both touch one group: for
// the ambulance rows option 0 of grpBrought is taken back before option 5 is chosen. Both
// functions are held by value, so temporaries can be passed in.
Change Both(Change a, Change b)
{
    return [a, b](frmRegister& w) {
        a(w);
        b(w);
    };
}
// Names the widget expected to hold the focus, resolved only when the row's window exists. The
// result is widened to QWidget* so that line edits, combo boxes and the masked date box fit one
// column.
template <class Box> Target Focus(Box* frmRegister::*box)
{
    return [box](frmRegister& w) -> QWidget* { return w.*box; };
}
template <class Box, std::size_t N> Target Focus(std::array<Box*, N> frmRegister::*boxes, int index)
{
    return [boxes, index](frmRegister& w) -> QWidget* { return (w.*boxes)[std::size_t(index)]; };
}

// Gives the tests a known starting point: a fixed server clock, a few codes on file and default
// settings. The usual order is Configure, then FilledWindow, then one change to the window, then
// ValidateRegistration, because a window works with the settings in force when it was opened.
class RegisterChecksTest : public testsupport::RegisterTest
{
protected:
    // Adds the town 9999, the service TSV and the complaint TCC that the cases use as codes on
    // file. The other codes typed by FilledWindow, such as doctor 1001 or civil status 1, aren't
    // added here and must already be in the test data.
    RegisterChecksTest()
    {
        // SetServerClock hands back the clock it replaces, which is kept for the destructor.
        previousClock_ = db::sqlitefn::SetServerClock([] { return kServerNow; });
        Exec("INSERT INTO BUILD_FILE..tbCOAddress (ZipCode, Town, Province) VALUES ('9999', 'TESTTOWN', 'TESTPROV')");
        Exec("INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('TSV', 'TEST SERVICE')");
        Exec("INSERT INTO BUILD_FILE..tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('TCC', 'TEST')");
        // Starts from no special site, no parameters and vital signs not required, so a test that
        // never calls Configure still runs with known settings.
        Configure("", {}, false);
    }
    // The clock is set through a free function and not on this object, so it would outlive the
    // fixture. Without putting the old one back, tests run later in the same process would still
    // see March 5, 2025.
    ~RegisterChecksTest() override { db::sqlitefn::SetServerClock(previousClock_); }

    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }

    // The site, the parameters switched on or off and the nursing setting for vital signs, as the next window
    // loads them.
    void Configure(const QString& site, const Params& params, bool vitalSignsRequired)
    {
        // There is no WHERE clause here or in the next update, so the value goes into whatever
        // rows the table holds.
        Exec("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?", {site});
        Exec("UPDATE STATION..tbNursing_Settings SET ERMustVSRegistration = ?", {vitalSignsRequired ? 1 : 0});
        // Deleting the rows first is what brings a parameter back to its default. Without it a
        // value set by one table row, such as ERRequireSC, would still be in force for the next. A
        // parameter used in a case must therefore also be listed in kCheckParameters.
        for (const char* field : kCheckParameters)
            Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
        for (const auto& [field, value] : params)
            Exec("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {field, value});
        // Must come after the rows are written. FilledWindow and the fault loop look at
        // core::SiteCode, which has to follow the site just stored.
        core::LoadHospitalSettings();
    }

    // A window opened for the configured site with every box that any site requires filled in.
    std::unique_ptr<frmRegister> FilledWindow()
    {
        auto w = OpenWindow();
        // Done before the boxes are used. Qt gives no focus to a disabled widget, and the fault
        // cases expect the focus to land in several of these boxes.
        w->EnablePatientEntry(true);
        w->txtName[0]->setText("DELA CRUZ");
        w->txtName[1]->setText("JUAN");
        w->txtName[2]->clear(); // an empty middle name passes
        w->grpSex->setValue(0, true);
        // Gives age 45 on the fixed clock (16486 days / 365 = 45.2), well under 60, so the
        // senior-card checks stay out of the way unless a case sets an older date.
        w->mskBirthDate->SetText("01/15/1980");
        // The age has to be filled along with the date; an empty age fails the birth-date check
        // even when the date is good.
        w->txtBirth->setText("45");
        w->txtBirthPlace->setText("MANILA");
        w->txtCivil->setText("1");
        w->txtNationality->setText("1");
        w->txtReligion->setText("1");
        // The zip code added by the constructor, as is the service code TSV further down; both are
        // tested against the file and not just for being filled in.
        w->txtTown->setText("9999");
        w->txtTelNo->setText("5551234");
        w->txtMobile->setText("09171234567");
        w->txtOccupation->setText("CLERK");
        w->txtEducAttainment->setText("COLLEGE");
        w->txtEmergencyName->setText("PEDRO DELA CRUZ");
        w->txtEmergencyAddress->setText("QUEZON CITY");
        w->txtEmergencyTelNo->setText("5554321");
        w->txtMother->setText("MARIA SANTOS");
        w->txtStreet->setText("1 RIZAL ST");
        w->txtBarangay->setText("POBLACION");
        w->txtService[0]->setText("TSV");
        w->txtDoctor[0]->setText("1001");
        w->grpBrought->setValue(0, true);
        w->grpHowADM->setValue(0, true);
        // Option 0 is the company account, which would also need a valid code in txtAccount.
        // Option 1 keeps that check out of the starting window.
        w->grpAccountType->setValue(1, true);
        w->txtChief->setPlainText("FEVER");
        w->txtWeight->setText("60");
        w->txtHeight->setText("165");
        w->txtBP->setText("120/80");
        w->txtTemperature->setText("37");
        w->txtPulse->setText("80");
        w->txtRespiratory->setText("18");
        w->txtAdmissionType[0]->setText("E");
        // An empty combo box stays at index -1 even after setCurrentIndex(0), and -1 is what the
        // ZQ class and type checks refuse. A placeholder item is therefore added when the list
        // came up empty.
        for (QComboBox* list : {w->cboClass, w->cboType}) {
            if (list->count() == 0)
                list->addItem("TEST");
            list->setCurrentIndex(0);
        }
        // Insurance, senior card and PWD answered "No", so that the checks that require an answer pass too.
        w->grpPhilhealth->setValue(1, true);
        w->grpHMO->setValue(1, true);
        w->grpSCcard->setValue(1, true);
        w->grpPWD->setValue(1, true);
        // Only BALQ asks for a classification, and for the admitting diagnosis when its parameter
        // is on. These lines read the site in force now, so Configure must have run before.
        if (core::SiteCode == "BALQ") {
            w->grpClass->setValue(3, true);
            w->txtAdmDiagnosis->setPlainText("ACUTE GASTROENTERITIS");
        }
        // Drops whatever was shown while the window opened and was filled, so that a test counts
        // only the prompts of its own calls.
        prompts_.Clear();
        return w;
    }

    // The clock in force before the constructor ran; the destructor puts it back.
    db::sqlitefn::Clock previousClock_;
};

// Runs one window per row. It must first pass as filled, then a single fault is put in, and the
// second validation must fail with exactly one prompt and the row's text, icon, title, tab and
// focus. To add a check, add a row whose site and parameters still let the untouched window pass.
TEST_F(RegisterChecksTest, EachCheckStopsTheSaveWithItsMessageTabAndFocus)
{
    // One row of the table. Site, parameters and vital signs set the scene, change puts the fault
    // in, and the remaining fields say what the user must see. Icon and title come last with
    // defaults, so only rows that differ from an Information prompt titled "Notification" spell
    // them out.
    struct Fault {
        const char* name;
        const char* site;
        Params params;
        bool vitalSigns;
        Change change;
        const char* message;
        // The page expected in front after the check, counted from 0, or kStays when the check
        // doesn't switch pages.
        int tab;
        Target focus; // empty: the focus does not move
        ui::Icon icon = ui::Icon::Information;
        const char* title = "Notification";
    };
    // clang-format off
    const std::vector<Fault> faults = {
        {"no last name", "", {}, false, Clear(&frmRegister::txtName, 0),
         "Can't save incomplete data! Please check patient's name.", kStays, Focus(&frmRegister::txtName, 0)},
        {"no first name", "", {}, false, Type(&frmRegister::txtName, 1, "  "),
         "Can't save incomplete data! Please check patient's name.", kStays, Focus(&frmRegister::txtName, 0)},
        {"no sex", "", {}, false, Select(&frmRegister::grpSex, 0, false),
         "Can't save incomplete data! Please select gender of patient.", kStays, {}},
        {"no birth date", "", {}, false, [](frmRegister& w) { w.mskBirthDate->SetText(""); },
         "Can't save incomplete data! Please enter the BirthDate/Age of the patient.", kStays,
         Focus(&frmRegister::mskBirthDate)},
        {"birth date without age", "", {}, false, Clear(&frmRegister::txtBirth),
         "Can't save incomplete data! Please enter the BirthDate/Age of the patient.", kStays,
         Focus(&frmRegister::mskBirthDate)},
        {"impossible birth date", "", {}, false, [](frmRegister& w) { w.mskBirthDate->SetText("02/30/1980"); },
         "Invalid birthdate.", kStays, Focus(&frmRegister::mskBirthDate), ui::Icon::Critical, "Message"},
        {"birth date after today", "", {}, false, [](frmRegister& w) { w.mskBirthDate->SetText("03/06/2025"); },
         "Invalid birthdate.", kStays, Focus(&frmRegister::mskBirthDate), ui::Icon::Critical, "Message"},
        {"GADEN birthplace", "GADEN", {}, false, Clear(&frmRegister::txtBirthPlace),
         "Can't save incomplete data. Please fill up Birthplace.", kStays, Focus(&frmRegister::txtBirthPlace),
         ui::Icon::None},
        {"no civil status", "", {}, false, Clear(&frmRegister::txtCivil),
         "Can't save incomplete data. Please check civil status of patient.", 0, Focus(&frmRegister::txtCivil)},
        {"civil status not on file", "", {}, false, Type(&frmRegister::txtCivil, "ZZ"),
         "Invalid Civil Status Code. Please check civil status of patient.", 0, Focus(&frmRegister::txtCivil)},
        {"no nationality", "", {}, false, Clear(&frmRegister::txtNationality),
         "Can't save incomplete data. Please check nationality of patient.", 0, Focus(&frmRegister::txtNationality)},
        {"nationality not on file", "", {}, false, Type(&frmRegister::txtNationality, "ZZ"),
         "Invalid Nationality Code. Please check nationality of patient.", 0, Focus(&frmRegister::txtNationality)},
        {"no religion", "", {}, false, Clear(&frmRegister::txtReligion),
         "Can't save incomplete data. Please check religion of patient.", 0, Focus(&frmRegister::txtReligion)},
        {"religion not on file", "", {}, false, Type(&frmRegister::txtReligion, "ZZ"),
         "Invalid Religion Code. Please check religion of patient.", 0, Focus(&frmRegister::txtReligion)},
        {"no town", "", {}, false, Clear(&frmRegister::txtTown),
         "Can't save incomplete data. Please check Town/Province of patient.", 0, Focus(&frmRegister::txtTown)},
        {"town not on file", "", {}, false, Type(&frmRegister::txtTown, "0000"),
         "Invalid Zip Code for Town/Province. Please check Town/Province of patient.", 0, Focus(&frmRegister::txtTown)},
        {"GADEN mobile", "GADEN", {}, false, Clear(&frmRegister::txtMobile),
         "Can't save incomplete data. Please fill up Mobile No.", kStays, Focus(&frmRegister::txtMobile),
         ui::Icon::None},
        {"GADEN occupation", "GADEN", {}, false, Clear(&frmRegister::txtOccupation),
         "Can't save incomplete data. Please fill up Occupation.", kStays, Focus(&frmRegister::txtOccupation),
         ui::Icon::None},
        {"GADEN education", "GADEN", {}, false, Clear(&frmRegister::txtEducAttainment),
         "Can't save incomplete data. Please fill up Educational Attainment.", kStays,
         Focus(&frmRegister::txtEducAttainment), ui::Icon::None},
        {"GADEN contact name", "GADEN", {}, false, Clear(&frmRegister::txtEmergencyName),
         "Can't save incomplete data. Please fill up name of emergency contact person.", kStays,
         Focus(&frmRegister::txtEmergencyName), ui::Icon::None},
        {"GADEN contact address", "GADEN", {}, false, Clear(&frmRegister::txtEmergencyAddress),
         "Can't save incomplete data. Please fill up address of emergency contact person.", kStays,
         Focus(&frmRegister::txtEmergencyAddress), ui::Icon::None},
        {"GADEN contact telephone", "GADEN", {}, false, Clear(&frmRegister::txtEmergencyTelNo),
         "Can't save incomplete data. Please fill up telephone no. of emergency contact person.", kStays,
         Focus(&frmRegister::txtEmergencyTelNo), ui::Icon::None},
        {"GADEN mother", "GADEN", {}, false, Clear(&frmRegister::txtMother),
         "Can't save incomplete data. Please fill up mother's maiden name.", kStays, Focus(&frmRegister::txtMother),
         ui::Icon::None},
        {"vital signs: weight", "", {}, true, Clear(&frmRegister::txtWeight),
         "Can't save incomplete data! Please provide patient's weight.", 1, Focus(&frmRegister::txtWeight),
         ui::Icon::None},
        {"vital signs: height", "", {}, true, Clear(&frmRegister::txtHeight),
         "Can't save incomplete data! Please provide patient's height.", 1, Focus(&frmRegister::txtHeight),
         ui::Icon::None},
        {"vital signs: blood pressure", "WOF", {}, true, Clear(&frmRegister::txtBP),
         "Can't save incomplete data! Please provide patient's blood pressure.", 1, Focus(&frmRegister::txtBP),
         ui::Icon::None},
        {"vital signs: temperature", "", {}, true, Clear(&frmRegister::txtTemperature),
         "Can't save incomplete data! Please provide patient's temperature.", 1, Focus(&frmRegister::txtTemperature),
         ui::Icon::None},
        {"vital signs: pulse", "", {}, true, Clear(&frmRegister::txtPulse),
         "Can't save incomplete data! Please provide patient's pulse rate.", 1, Focus(&frmRegister::txtPulse),
         ui::Icon::None},
        {"vital signs: respiratory rate", "", {}, true, Clear(&frmRegister::txtRespiratory),
         "Can't save incomplete data! Please provide patient's respiratory rate.", 1,
         Focus(&frmRegister::txtRespiratory), ui::Icon::None},
        {"no service", "", {}, false, Clear(&frmRegister::txtService, 0),
         "Can't save incomplete data. Please check service for the patient.", 1, Focus(&frmRegister::txtService, 0)},
        {"service not on file, even when not required", "", {{"ERRequireServices", "0"}}, false,
         Type(&frmRegister::txtService, 2, " ZZ "), "Service code ZZ is not a valid service code.", 1,
         Focus(&frmRegister::txtService, 2)},
        {"no doctor", "", {}, false, Clear(&frmRegister::txtDoctor, 0),
         "Can't save incomplete data. Please check attending doctor.", 1, Focus(&frmRegister::txtDoctor, 0)},
        {"doctor not on file", "", {}, false, Type(&frmRegister::txtDoctor, 4, "ZZ"),
         "Doctor code ZZ is not a valid doctor code.", 1, Focus(&frmRegister::txtDoctor, 4)},
        {"nobody brought the patient", "", {}, false, Select(&frmRegister::grpBrought, 0, false),
         "Can't save incomplete data. Please select who brought patient to the hospital.", 1, {}},
        {"uncoordinated ambulance counts only at BALQ", "", {}, false,
         Both(Select(&frmRegister::grpBrought, 0, false), Select(&frmRegister::grpBrought, 5)),
         "Can't save incomplete data. Please select who brought patient to the hospital.", 1, {}},
        {"not told how admitted", "", {}, false, Select(&frmRegister::grpHowADM, 0, false),
         "Can't save incomplete data. Please select how patient was admitted.", 1, {}},
        {"company without account", "", {}, false,
         Both(Select(&frmRegister::grpAccountType, 0), Clear(&frmRegister::txtAccount)),
         "Can't save incomplete data. Please check account type of patient.", 1, Focus(&frmRegister::txtAccount)},
        {"company account not on file", "", {}, false,
         Both(Select(&frmRegister::grpAccountType, 0), Type(&frmRegister::txtAccount, "NOSUCH")),
         "Account code does not exist.", kStays, Focus(&frmRegister::txtAccount)},
        {"no chief complaint", "", {}, false, Clear(&frmRegister::txtChief),
         "Can't save incomplete data. Please check chief complaints of patient.", 1, Focus(&frmRegister::txtChief)},
        {"chief complaint not on file", "", {}, false, Type(&frmRegister::txtChiefID, 1, "ZZ"),
         "Chief complaint code ZZ is invalid.", 1, Focus(&frmRegister::txtChiefID, 1)},
        {"KEWBAR weight", "KEWBAR", {}, false, Type(&frmRegister::txtWeight, "  "),
         "Can't save incomplete data. Please provide patient's weight.", kStays, Focus(&frmRegister::txtWeight)},
        {"KEWBAR blood pressure", "KEWBAR", {}, false, Clear(&frmRegister::txtBP),
         "Can't save incomplete data. Please provide patient's blood pressure.", kStays, Focus(&frmRegister::txtBP)},
        {"KEWBAR temperature", "KEWBAR", {}, false, Clear(&frmRegister::txtTemperature),
         "Can't save incomplete data. Please provide patient's temperature.", kStays,
         Focus(&frmRegister::txtTemperature)},
        {"KEWBAR pulse", "KEWBAR", {}, false, Clear(&frmRegister::txtPulse),
         "Can't save incomplete data. Please provide patient's pulse rate.", kStays, Focus(&frmRegister::txtPulse)},
        {"ORQ telephone", "ORQ", {}, false, Clear(&frmRegister::txtTelNo),
         "Can't save incomplete data. Please provide patient's telephone number.", kStays,
         Focus(&frmRegister::txtTelNo)},
        {"ORQ admission type", "ORQ", {}, false, Clear(&frmRegister::txtAdmissionType, 0),
         "Can't save incomplete data. Please  fill up the Admission Type.", kStays,
         Focus(&frmRegister::txtAdmissionType, 0)},
        {"ZQ patient class", "ZQ", {}, false, [](frmRegister& w) { w.cboClass->setCurrentIndex(-1); },
         "Can't save incomplete data. Please fill up patient class.", kStays, Focus(&frmRegister::cboClass)},
        {"ZQ patient type", "ZQ", {}, false, [](frmRegister& w) { w.cboType->setCurrentIndex(-1); },
         "Can't save incomplete data. Please fill up patient type.", kStays, Focus(&frmRegister::cboType)},
        {"FYLOR street", "FYLOR", {}, false, Clear(&frmRegister::txtStreet),
         "Can't save incomplete data. Please fill up St./House #.", kStays, Focus(&frmRegister::txtStreet)},
        {"FYLOR barangay", "FYLOR", {}, false, Clear(&frmRegister::txtBarangay),
         "Can't save incomplete data. Please fill up Barangay.", kStays, Focus(&frmRegister::txtBarangay)},
        {"PhilHealth not answered", "", {{"ERRequirePHIC", "1"}}, false, Select(&frmRegister::grpPhilhealth, 1, false),
         "Can't save incomplete data. Please provide Philhealth information.", 2, {}},
        {"PhilHealth without number", "", {{"ERRequirePHIC", "1"}}, false, Select(&frmRegister::grpPhilhealth, 0),
         "Can't save incomplete data. Please provide Philhealth number.", 2, {}},
        {"HMO not answered", "", {{"ERRequireHMO", "1"}}, false, Select(&frmRegister::grpHMO, 1, false),
         "Can't save incomplete data. Please provide HMO information.", 2, {}},
        {"HMO without name", "", {{"ERRequireHMO", "1"}}, false, Select(&frmRegister::grpHMO, 0),
         "Can't save incomplete data. Please provide name of HMO.", 2, {}},
        {"senior card not answered", "", {{"ERRequireSC", "1"}}, false,
         [](frmRegister& w) {
             // Exactly 21900 days before the fixed clock, which makes 60 periods of 365 days: the
             // youngest age at which the card is asked for. One day later, 03/21/1965, gives 59
             // and the check is skipped.
             w.mskBirthDate->SetText("03/20/1965");
             // Takes back the "No" that FilledWindow gave, leaving the question open.
             w.grpSCcard->setValue(1, false);
         },
         "Can't save incomplete data. Please provide senior citizen card information.", 2, {}},
        {"senior card without number", "", {{"ERRequireSC", "1"}}, false,
         [](frmRegister& w) {
             w.mskBirthDate->SetText("03/20/1965");
             // Answers that there is a card while the number stays empty, so this row gets past
             // the unanswered check and stops at the next one.
             w.grpSCcard->setValue(0, true);
         },
         "Can't save incomplete data. Please provide senior citizen card number.", 2, {}},
        {"BALQ classification", "BALQ", {}, false, Select(&frmRegister::grpClass, 3, false),
         "Can't save incomplete data. Please provide Patient Classification.", 1, {}, ui::Icon::Information, "Message"},
        {"BALQ complaint OTHERS without text", "BALQ", {}, false,
         [](frmRegister& w) {
             // A code that is on file, so the test of complaint codes passes and the row reaches
             // the check on the text.
             w.txtChiefID[0]->setText("TCC");
             // Written with blanks around it and in lower case on purpose: the entry must still be
             // recognised as OTHERS.
             w.lblChiefID[0]->setText(" others ");
             // At other sites a code alone is enough without text, as the "complaint code alone"
             // row of the next test shows. Here the empty text must stop the save.
             w.txtChief->clear();
         },
         "Please manually enter patient's chief complaints.", 1, Focus(&frmRegister::txtChief)},
        {"BALQ admitting diagnosis", "BALQ", {{"ERRequiredAdmDiagnosisRegistration", "1"}}, false,
         Clear(&frmRegister::txtAdmDiagnosis), "Please provide admitting diagnosis.", 1,
         Focus(&frmRegister::txtAdmDiagnosis)},
        {"PWD card not answered", "", {{"ERShowAddlInfo", "1"}}, false, Select(&frmRegister::grpPWD, 0),
         "Can't save incomplete data. Please provide PWD card information.", 4, {}},
        {"PWD card without number", "", {{"ERShowAddlInfo", "1"}}, false,
         Both(Select(&frmRegister::grpPWD, 0), Select(&frmRegister::grpPWDCard, 0)),
         "Can't save incomplete data. Please provide PWD card number.", 4, {}},
    };
    // clang-format on

    for (const Fault& f : faults) {
        // Adds the row's name to a failure message; without it a failure inside the loop wouldn't
        // tell which row it came from.
        SCOPED_TRACE(f.name);
        // Comes before FilledWindow, since the window takes its settings on opening and
        // FilledWindow fills extra boxes for BALQ.
        Configure(f.site, f.params, f.vitalSigns);
        auto w = FilledWindow();
        // Proves that the untouched window passes under this row's settings, so the failure below
        // can only come from the change. An ASSERT ends the whole test, so rows after a broken one
        // aren't run.
        ASSERT_TRUE(w->ValidateRegistration()) << prompts_.LastText().toStdString();
        prompts_.Clear();

        // Calling an empty std::function throws std::bad_function_call, hence the test before the
        // call.
        if (f.change)
            f.change(*w);
        // Starts on a page other than the expected one, so that a check that fails to switch is
        // noticed. A row expecting tab 1 starts on 0, and one expecting 0 starts on 1. A kStays
        // row starts on 2, or on 3 for ZQ, and must still be there afterwards.
        const int startTab = f.tab == kStays ? (core::SiteCode == "ZQ" ? 3 : 2) : (f.tab == 0 ? 1 : 0);
        w->tabRegistration->setCurrentIndex(startTab);
        // No row expects the focus in the middle-name box, so it serves as a marker: finding the
        // focus still here means the check didn't move it.
        w->txtName[2]->setFocus();

        EXPECT_FALSE(w->ValidateRegistration());
        // One prompt only: validation has to stop at the first failed check and not run on to
        // others. The ASSERT also protects front() below, which isn't allowed on an empty list.
        ASSERT_EQ(prompts_.Shown().size(), 1u) << prompts_.Texts().join(" | ").toStdString();
        const ui::Prompt& p = prompts_.Shown().front();
        EXPECT_EQ(p.text.toStdString(), f.message);
        EXPECT_EQ(p.icon, f.icon);
        EXPECT_EQ(p.title.toStdString(), f.title);
        EXPECT_EQ(w->tabRegistration->currentIndex(), f.tab == kStays ? startTab : f.tab);
        // Without a focus function in the row, the marker box must have kept the focus.
        QWidget* expected = f.focus ? f.focus(*w) : w->txtName[2];
        // QWidget::focusWidget() gives the child that last took the focus within this window, so
        // the comparison doesn't depend on the window being the active one on the desktop. The
        // message prints the actual widget's name, or nothing when there is none.
        EXPECT_EQ(w->focusWidget(), expected) << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "");
    }
}

// The counterpart of the fault table: entries that would fail elsewhere or under other settings
// must pass here without a prompt. Many rows pair with a fault row, for instance the uncoordinated
// ambulance, refused with no site set and accepted at BALQ.
TEST_F(RegisterChecksTest, SitesAndSettingsThatLetAnEntryPass)
{
    // Like Fault but without expected results, since passing always means a true result and no
    // prompt.
    struct Pass {
        const char* name;
        const char* site;
        Params params;
        bool vitalSigns;
        Change change;
    };
    // clang-format off
    const std::vector<Pass> passes = {
        {"FYLOR: nationality not on file", "FYLOR", {}, false, Type(&frmRegister::txtNationality, "ZZ")},
        {"FYLOR: no nationality, religion or town", "FYLOR", {}, false,
         [](frmRegister& w) {
             w.txtNationality->clear();
             w.txtReligion->clear();
             w.txtTown->clear();
         }},
        {"FYLOR: religion and town not on file", "FYLOR", {}, false,
         Both(Type(&frmRegister::txtReligion, "ZZ"), Type(&frmRegister::txtTown, "0000"))},
        {"FYLOR: nobody brought, not told how admitted", "FYLOR", {}, false,
         Both(Select(&frmRegister::grpBrought, 0, false), Select(&frmRegister::grpHowADM, 0, false))},
        {"BALQ: no religion", "BALQ", {}, false, Clear(&frmRegister::txtReligion)},
        {"BALQ: religion not on file", "BALQ", {}, false, Type(&frmRegister::txtReligion, "ZZ")},
        {"BALQ: uncoordinated ambulance", "BALQ", {}, false,
         Both(Select(&frmRegister::grpBrought, 0, false), Select(&frmRegister::grpBrought, 5))},
        {"BALQ: admitting diagnosis not required", "BALQ", {}, false, Clear(&frmRegister::txtAdmDiagnosis)},
        {"HOLSY: no chief complaint", "HOLSY", {}, false, Clear(&frmRegister::txtChief)},
        {"HOLSY: complaint code not on file", "HOLSY", {}, false, Type(&frmRegister::txtChiefID, 0, "ZZ")},
        {"complaint code alone", "", {}, false,
         Both(Clear(&frmRegister::txtChief), Type(&frmRegister::txtChiefID, 2, "TCC"))},
        {"services only in boxes 4 and 5", "", {}, false,
         [](frmRegister& w) {
             // The array counts from 0, so indexes 3 and 4 are boxes 4 and 5. With the first box
             // empty, the row shows that a service in a later box satisfies the check.
             w.txtService[0]->clear();
             w.txtService[3]->setText("TSV");
             w.txtService[4]->setText("TSV");
         }},
        {"services not required", "", {{"ERRequireServices", "0"}}, false, Clear(&frmRegister::txtService, 0)},
        {"doctors not required", "", {{"ERRequireDoctors", "0"}}, false, Clear(&frmRegister::txtDoctor, 0)},
        {"doctor names are not codes", "", {}, false, Type(&frmRegister::txtDoctor, 6, "NOT A CODE")},
        {"brought by not required", "", {{"ERRequireBroughtBy", "0"}}, false,
         Select(&frmRegister::grpBrought, 0, false)},
        {"how admitted not required", "", {{"ERRequireHowAdmitted", "0"}}, false,
         Select(&frmRegister::grpHowADM, 0, false)},
        {"chief complaint not required", "", {{"ERRequireChiefComplaint", "0"}}, false, Clear(&frmRegister::txtChief)},
        {"senior card asked of no one under 60", "", {{"ERRequireSC", "1"}}, false,
         [](frmRegister& w) { w.mskBirthDate->SetText("03/21/1965"); }},
        {"WOF: vital signs without weight and height", "WOF", {}, true,
         Both(Clear(&frmRegister::txtWeight), Clear(&frmRegister::txtHeight))},
        {"KEWBAR vital signs only there", "", {}, false,
         [](frmRegister& w) {
             // The same four boxes that KEWBAR insists on in the fault table; with no site set and
             // the vital-signs setting off, they may be empty.
             for (QLineEdit* box : {w.txtWeight, w.txtBP, w.txtTemperature, w.txtPulse})
                 box->clear();
         }},
        {"insurance and PWD answered No need no number", "",
         {{"ERRequirePHIC", "1"}, {"ERRequireHMO", "1"}, {"ERRequireSC", "1"}, {"ERShowAddlInfo", "1"}}, false,
         [](frmRegister& w) { w.mskBirthDate->SetText("03/20/1965"); }},
        {"PWD not asked when the additional information is off", "", {}, false, Select(&frmRegister::grpPWD, 0)},
    };
    // clang-format on
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.name);
        Configure(p.site, p.params, p.vitalSigns);
        auto w = FilledWindow();
        // Called without a test for an empty function, so a row in this table must always bring a
        // change.
        p.change(*w);
        EXPECT_TRUE(w->ValidateRegistration());
        // A true result isn't enough: a prompt shown on the way would also be an error.
        // FilledWindow has cleared the list, so whatever is in it comes from the change or the
        // validation.
        EXPECT_EQ(prompts_.Texts(), QStringList()) << prompts_.Texts().join(" | ").toStdString();
    }
}

// The age is the number of days since birth divided by 365, rounded down, with leap days not
// allowed for. From 03/20/1965 to 03/05/2025 are 21900 days, giving 60; from 03/21/1965 there are
// 21899, giving 59. Validation also writes the age into the box, locks it and sets the senior
// option.
TEST_F(RegisterChecksTest, AgeCountsWhole365DayPeriodsAndSetsTheSeniorOption)
{
    struct Case {
        const char* birth;
        const char* age;
        bool senior;
    } cases[] = {
        {"03/20/1965", "60", true}, // 60 x 365 days before the server date, fifteen days before the birthday
        {"03/21/1965", "59", false},
        {"03/05/2025", "0", false}, // born today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        auto w = FilledWindow();
        // Puts the box into the opposite of the expected state. The age 1 is none of the expected
        // values, yet it isn't empty, so the birth-date check is passed and the new age must have
        // been written by the validation.
        w->txtBirth->setEnabled(true);
        w->txtBirth->setText("1");
        w->mskBirthDate->SetText(c.birth);
        w->txtCivil->clear(); // the age stays when a later check fails
        // Fails because of the emptied civil status, which is tested after the birth date.
        EXPECT_FALSE(w->ValidateRegistration());
        EXPECT_EQ(w->txtBirth->text(), c.age);
        EXPECT_FALSE(w->txtBirth->isEnabled());
        EXPECT_TRUE(w->txtBirth->isReadOnly());
        // The two options are tested separately, so neither both on nor both off would pass.
        EXPECT_EQ(w->optSenior[0]->isChecked(), c.senior);
        EXPECT_EQ(w->optSenior[1]->isChecked(), !c.senior);
        EXPECT_EQ(w->fraSCcard->isEnabled(), c.senior); // the option's own reaction ran
    }
}

// Follows one window through a good account, a refused one, an empty box and a box of blanks, so
// each step starts from what the one before left behind.
TEST_F(RegisterChecksTest, CompanyAccountIsLookedUpAndEmployeesMedicineRefused)
{
    auto w = FilledWindow();
    w->grpAccountType->setValue(0, true);
    w->txtAccount->setText("C001");
    EXPECT_TRUE(w->ValidateRegistration());
    EXPECT_EQ(w->txtAccount->text(), "C001");
    // The label was not filled by the test: the look-up has to fetch the name for the code.
    EXPECT_EQ(w->lblAccount->text(), "MAXICARE HEALTHCARE CORP.");

    w->txtAccount->setText("C003");
    EXPECT_FALSE(w->ValidateRegistration());
    EXPECT_EQ(prompts_.LastText(), "Records indicate that this account is under EMPLOYEE'S MEDICINE.");
    EXPECT_EQ(w->tabRegistration->currentIndex(), 1);
    // A refused code is removed but the box stays usable and has the focus, so another code can be
    // typed at once.
    EXPECT_EQ(w->txtAccount->text(), "");
    EXPECT_TRUE(w->txtAccount->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->txtAccount);
    EXPECT_FALSE(w->ValidateRegistration()); // the emptied box now fails the account check itself
    EXPECT_EQ(prompts_.LastText(), "Can't save incomplete data. Please check account type of patient.");

    // Blanks are an entry: they go to the look-up, whose own list is closed here without a choice.
    w->txtAccount->setText("   ");
    prompts_.Clear();
    EXPECT_FALSE(w->ValidateRegistration());
    EXPECT_EQ(prompts_.LastText(), "Account code does not exist.");
}

// The religion code itself is good, so only the missing table can make the check fail. An error
// while testing a code must not let the entry through.
TEST_F(RegisterChecksTest, ADatabaseErrorInACodeTestIsShownAndCountsAsNotOnFile)
{
    auto w = FilledWindow();
    // Dropped only after the window has been opened and filled, so the error arises in the
    // validation and not earlier. The table name is built with SchemaName because this statement
    // goes through ExecuteNative and not through Execute with its two-dot names.
    session_.Conn().ExecuteNative("DROP TABLE " + session_.Conn().SchemaName("BUILD_FILE") + ".tbCoReligion");
    EXPECT_FALSE(w->ValidateRegistration());
    const QStringList texts = prompts_.Texts();
    // The database error comes first and the check's ordinary message second. The ASSERT protects
    // the two index accesses that follow.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("tbCoReligion", Qt::CaseInsensitive)) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "Invalid Religion Code. Please check religion of patient.");
}

// Calls PatientNameBirthExists directly, without a validation, so only the comparison of the names
// and the date decides the result.
TEST_F(RegisterChecksTest, SameNameAndBirthDateOnFile)
{
    // The two rows differ in how the middle name is missing: NULL for JOSE, an empty string for
    // PACIANO. In SQL a comparison of NULL with '' isn't true, which is why only PACIANO can be
    // found with an empty box.
    Exec(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) "
        "VALUES ('T0000001', 'RIZAL', 'JOSE', NULL, '1961-06-19'), ('T0000002', 'RIZAL', 'PACIANO', '', '1951-03-09')");
    auto w = FilledWindow();
    struct Case {
        const char* last;
        const char* first;
        const char* middle;
        const char* birth;
        bool exists;
    } cases[] = {
        {"RIZAL", "PACIANO", "", "03/09/1951", true},     // an empty middle name on file matches
        {" RIZAL ", " PACIANO", " ", "03/09/1951", true}, // names are compared trimmed
        {"RIZAL", "PACIANO", "", "03/10/1951", false},
        {"RIZAL", "JOSE", "", "06/19/1961", false}, // a missing middle name does not match an empty one
        {"RIZAL", "JOSE", "MERCADO", "06/19/1961", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.birth);
        // The window is shared by the cases, so all three names and the date are set again each
        // time and nothing is carried over.
        w->txtName[0]->setText(c.last);
        w->txtName[1]->setText(c.first);
        w->txtName[2]->setText(c.middle);
        w->mskBirthDate->SetText(c.birth);
        EXPECT_EQ(w->PatientNameBirthExists(), c.exists);
    }
}

// Hours are counted by how often the clock passes a full hour, not by elapsed time. From 9:00 to
// 20:00 that is 20 - 9 = 11, still recent; from 8:59 it is 20 - 8 = 12, no longer recent. The
// remaining cases lie a single boundary back, so there only the status decides.
TEST_F(RegisterChecksTest, RecentAdmissionNoticeCountsServerHourBoundaries)
{
    struct Case {
        const char* status; // nullptr: no value
        QDateTime requested;
        bool recent;
    } cases[] = {
        {"A", QDateTime(QDate(2025, 3, 5), QTime(9, 0)), true},   // 11 hour boundaries to 20:00
        {"A", QDateTime(QDate(2025, 3, 5), QTime(8, 59)), false}, // 12, though only 11 h 1 min ago
        {nullptr, QDateTime(QDate(2025, 3, 5), QTime(19, 30)), true},
        {"", QDateTime(QDate(2025, 3, 5), QTime(19, 30)), true},
        {"S", QDateTime(QDate(2025, 3, 5), QTime(19, 30)), false},
        {"R", QDateTime(QDate(2025, 3, 5), QTime(19, 30)), false},
    };
    // One window does for the whole list, because the answer must come from the table at each call
    // and not from what was loaded on opening.
    auto w = OpenWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status ? c.status : "null") + " " + c.requested.toString().toStdString());
        // Leaves the new row as the only one; a recent notice from an earlier case would otherwise
        // still count.
        Exec("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication");
        Exec("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, RECORDSTATUS, requestdate) VALUES (?, "
             "?, ?)",
             {"00001001", c.status ? db::Arg(c.status) : db::Arg(),
              db::DateArg{c.requested, "mm/dd/yyyy hh:mm:ss AM/PM"}});
        EXPECT_EQ(w->HasRecentAdmissionNotice("00001001"), c.recent);
        // Another patient's number must find nothing, which shows that the query looks at the
        // hospital number as well as at the time and status.
        EXPECT_FALSE(w->HasRecentAdmissionNotice("00001002"));
    }
}

// An outpatient record with status S marks the patient as absconded. The second half shows how
// errors are handled here: unlike in the code tests of the validation, a failed query gives false
// and no prompt.
TEST_F(RegisterChecksTest, AbscondedPatientAndTrappedErrors)
{
    Exec("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'S' WHERE IdNum = '000090001B'");
    const QString absconded = Scalar("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090001B'");
    // If the record weren't in the test data, the update above would change nothing and the number
    // would be empty; stopping here keeps the later expectations meaningful.
    ASSERT_FALSE(absconded.isEmpty());
    // Picks some patient without an S record. A NULL HospNum among the S records would make NOT IN
    // match no one, and the number would come back empty.
    const QString other = Scalar("SELECT TOP 1 HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum NOT IN "
                                 "(SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE OPDStatus = 'S')");
    auto w = OpenWindow();
    // The number is passed with blanks around it and must still be found.
    EXPECT_TRUE(w->IsAbsconded(" " + absconded + " "));
    EXPECT_FALSE(w->IsAbsconded(other));

    // Makes the next query fail although the patient was found a moment ago, so the false below
    // comes from the error and not from the data.
    session_.Conn().ExecuteNative("DROP TABLE " + session_.Conn().SchemaName("PATIENT_DATA") + ".tbOutPatient");
    prompts_.Clear();
    EXPECT_FALSE(w->IsAbsconded(absconded));
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace
