/*
 * Drives one registration window with synthesized keys and checks what each entry box accepts,
 * where Enter sends the focus and what the birth, temperature and disembarkment rules do. The
 * fixture puts its own clock behind the database functions before the window opens, so dates are
 * judged against `now_`. Prompts raised by the window are recorded in `prompts_`, which also holds
 * the answers queued for them. A step therefore sets the text, focuses the box, queues an answer
 * if one is needed, and only then sends Enter.
 */
#include "RegisterFixture.h"

#include "platform/db/SqliteFunctions.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using registration::frmRegister;

using testsupport::Enter;
using testsupport::Focused;
using testsupport::Press;
using testsupport::Type;

QString TextOf(QWidget* box)
{
    // The two text widgets share no text accessor, so the several-line one is picked out first.
    // Whatever remains is cast unchecked: callers may pass only a QPlainTextEdit or a QLineEdit.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
}

class RegisterEntry : public testsupport::RegisterTest {
protected:
    RegisterEntry()
    {
        // The lambda reads `now_` at each call, so a test changes the date by assigning the
        // member. It is installed before the window opens, so that opening already sees the fixed
        // time.
        previousClock_ = db::sqlitefn::SetServerClock([this] { return now_; });
        w_ = OpenWindow();
        // Qt reports a focus widget only for the active window; without this the focus checks
        // would find nothing.
        QApplication::setActiveWindow(w_.get());
        w_->EnablePatientEntry(true);
        // Drops whatever opening the window showed, so that tests count only their own prompts.
        prompts_.Clear();
    }
    ~RegisterEntry() override
    {
        // The window goes first, while the clock it may ask still works. The old clock must then
        // come back, because the installed one holds a pointer to this fixture.
        w_.reset();
        db::sqlitefn::SetServerClock(previousClock_);
    }

    void Focus(QWidget* box) { testsupport::Focus(*w_, box); }

    QDateTime now_{QDate(2026, 3, 15), QTime(10, 30)};
    db::sqlitefn::Clock previousClock_;
    std::unique_ptr<frmRegister> w_;
};

TEST_F(RegisterEntry, EachBoxFiltersItsKeys)
{
    enum Kind { Upper, Plain, Number, Free };
    // Indexed by Kind: what is left of "a-1' z./". Upper capitalizes and drops the apostrophe,
    // Number keeps only the digit, point and slash. Plain and Free give the same result for this
    // input.
    const QString expected[] = {"A-1 Z./", "a-1 z./", "1./", "a-1 z./"};
    const std::pair<QWidget*, Kind> boxes[] = {
        {w_->txtName[1], Upper},         {w_->txtBirthPlace, Upper},   {w_->txtEmergencyReltoPx, Upper},
        {w_->txtFatherAddress, Upper},   {w_->txtSeafarer, Upper},     {w_->txtChief, Upper},
        {w_->txtTrauma[3], Upper},       {w_->txtVesselName, Upper},   {w_->txtTelNo, Plain},
        {w_->txtEmail, Plain},           {w_->txtBP, Plain},           {w_->txtMotherTelNo, Plain},
        {w_->txtHousehold, Number},      {w_->txtTemperature, Number}, {w_->txtActionSlipNo, Number},
        {w_->txtInformantContact, Free}, {w_->txtAdmDiagnosis, Free},  {w_->txtCivil, Free},
        {w_->txtDoctor[0], Free},        {w_->txtChiefID[1], Free},
    };
    for (const auto& [box, kind] : boxes) {
        Type(box, QStringLiteral("a-1' z./"));
        EXPECT_EQ(TextOf(box), expected[kind]) << box->objectName().toStdString();
    }
    // The embarkment date takes digits only, not even the blank its mask would allow.
    Type(w_->dtpEmbarkment, QStringLiteral("a- 12"));
    EXPECT_EQ(w_->dtpEmbarkment->Text(), "12/  /    ");
}

TEST_F(RegisterEntry, EnterMovesAlongTheTabOrder)
{
    // A disabled widget takes no focus, so neither of these can be a stop on the hops below.
    w_->txtAccount->setEnabled(false);
    w_->txtLOANum->setEnabled(false);
    const std::pair<QWidget*, QWidget*> hops[] = {
        {w_->txtName[1], w_->txtName[2]},     {w_->txtTelNo, w_->txtMobile},
        {w_->txtHousehold, w_->txtStreet},    {w_->txtMotherTelNo, w_->txtHospital[0]},
        {w_->txtWeight, w_->txtBP},           {w_->txtRespiratory, w_->txtWaist},
        {w_->txtHeight, w_->txtOxygenSat},    {w_->txtReferred, w_->txtChiefID[0]},
        {w_->txtTrauma[3], w_->txtBedNumber},
    };
    for (const auto& [from, to] : hops) {
        // Each hop sets its own start, so one wrong move does not upset the next.
        Focus(from);
        Enter(from);
        EXPECT_EQ(Focused(), to->objectName()) << "from " << from->objectName().toStdString();
    }
    // Enter in the several-line complaint text moves on too, starting no new line.
    Focus(w_->txtChief);
    Type(w_->txtChief, QStringLiteral("ab"));
    Enter(w_->txtChief);
    EXPECT_NE(Focused(), "txtChief");
    EXPECT_EQ(w_->txtChief->toPlainText(), "AB");

    // The number boxes without a rule of their own, the action-slip number and the embarkment date, move on too.
    for (QWidget* box : std::initializer_list<QWidget*>{w_->txtActionSlipNo, w_->dtpEmbarkment}) {
        Focus(box);
        Enter(box);
        EXPECT_NE(Focused(), box->objectName());
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(RegisterEntry, EnterInTheLastNameSearchesOnlyWhileArmed)
{
    // A hospital number on screen: Enter moves on.
    w_->RegSearchPending = true;
    // The search needs both the flag and an empty hospital number; here only the number holds it
    // back.
    w_->txtHospital[0]->setText(QStringLiteral("00001001"));
    Focus(w_->txtName[0]);
    Type(w_->txtName[0], QStringLiteral("zzznobody"));
    Enter(w_->txtName[0]);
    EXPECT_EQ(Focused(), "txtName(1)");
    EXPECT_TRUE(w_->RegSearchPending) << "no search ran";

    // An empty window: the search runs and takes the name as a new patient.
    w_->txtHospital[0]->clear();
    Focus(w_->txtName[0]);
    Enter(w_->txtName[0]);
    EXPECT_FALSE(w_->RegSearchPending);
    EXPECT_TRUE(w_->optType[1]->isChecked());
    EXPECT_EQ(Focused(), "txtName(1)") << "nobody found: the first name is typed next";

    // Once searched, Enter in the last name moves on.
    Focus(w_->txtName[0]);
    Enter(w_->txtName[0]);
    EXPECT_EQ(Focused(), "txtName(1)");
    EXPECT_EQ(w_->txtName[0]->text(), "ZZZNOBODY");
}

TEST_F(RegisterEntry, TemperatureOutsideTheNormalRangeAsksForConfirmation)
{
    // Both limits belong to the normal range: 37 and 42.0 pass, 36.9 and 42.1 ask. An empty box
    // asks too.
    const std::pair<const char*, bool> cases[] = {
        {"37", false}, {"37.0", false}, {"42.0", false}, {"39.5", false},
        {"36.9", true}, {"42.1", true}, {"", true},
    };
    for (const auto& [text, asks] : cases) {
        prompts_.Clear();
        w_->txtTemperature->setText(text);
        Focus(w_->txtTemperature);
        if (asks)
            prompts_.Answer(ui::Answer::No);
        // The answer has to be queued by now, since the prompt is raised while this key is
        // handled.
        Enter(w_->txtTemperature);
        if (!asks) {
            EXPECT_TRUE(prompts_.Shown().empty()) << text;
            EXPECT_EQ(Focused(), "txtPulse") << text;
            continue;
        }
        ASSERT_EQ(prompts_.Shown().size(), 1u) << text;
        const ui::Prompt& asked = prompts_.Shown().front();
        EXPECT_EQ(asked.text, "Is this entry correct?");
        EXPECT_EQ(asked.title, "Confirmation");
        EXPECT_EQ(asked.icon, ui::Icon::Question);
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(Focused(), "txtTemperature") << "No keeps the focus in the box";

        // No leaves nothing confirmed: Enter on the same text asks again, and Yes lets the focus
        // go on.
        prompts_.Answer(ui::Answer::Yes);
        Enter(w_->txtTemperature);
        EXPECT_EQ(Focused(), "txtPulse") << text;
        EXPECT_EQ(w_->txtTemperature->text(), text);
    }
}

TEST_F(RegisterEntry, BirthDateGivesTheAgeAndTheSeniorChoice)
{
    const QDate today = now_.date(); // 03/15/2026
    struct Case {
        QDate born;
        int age;
    };
    // The age is whole days divided by 365, not calendar years. 21900 days are exactly 60 × 365,
    // giving 60 although that birthday, 03/30, is still 15 days away; 21899 days give 59.
    const Case cases[] = {
        {today, 0},                    {QDate(2000, 2, 29), 26},       {QDate(1801, 1, 1), 225},
        {today.addDays(-21900), 60},   {today.addDays(-21899), 59},    {QDate(1966, 3, 15), 60},
    };
    for (const Case& c : cases) {
        w_->mskBirthDate->SetText(c.born.toString(QStringLiteral("MM/dd/yyyy")));
        Focus(w_->mskBirthDate);
        Enter(w_->mskBirthDate);
        const std::string label = c.born.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(prompts_.Shown().empty()) << label;
        EXPECT_EQ(w_->txtBirth->text(), QString::number(c.age)) << label;
        EXPECT_FALSE(w_->txtBirth->isEnabled());
        EXPECT_TRUE(w_->txtBirth->isReadOnly());
        // Option 0 is the senior choice, taken from 60 on.
        EXPECT_TRUE(w_->optSenior[c.age > 59 ? 0 : 1]->isChecked()) << label;
        EXPECT_EQ(Focused(), "txtBirthPlace") << "the disabled age box is passed by";
        EXPECT_EQ(testsupport::Slashed(w_->mskBirthDate->Text()), c.born.toString(QStringLiteral("MM/dd/yyyy")))
            << "the box is not rewritten";
    }

    // Enter in an untouched box lets the age be typed.
    w_->mskBirthDate->SetText(QString());
    Focus(w_->mskBirthDate);
    Enter(w_->mskBirthDate);
    EXPECT_TRUE(w_->txtBirth->isEnabled());
    EXPECT_FALSE(w_->txtBirth->isReadOnly());
    EXPECT_EQ(Focused(), "txtBirth");
}

TEST_F(RegisterEntry, InvalidBirthDatesAreRefused)
{
    // A marker value: a refused date that still calculated an age would overwrite it.
    w_->txtBirth->setText(QStringLiteral("33"));
    // In order: tomorrow by the test clock, a leap day in a year that had none, two dates before
    // 1801, the earliest year accepted above, then an impossible day, an impossible month and a
    // missing day.
    const char* refused[] = {"03/16/2026", "02/29/1900", "12/31/1800", "01/01/1800", "02/30/1990", "13/01/1990",
                             "01/  /1990"};
    for (const char* text : refused) {
        prompts_.Clear();
        w_->mskBirthDate->SetText(text);
        Focus(w_->mskBirthDate);
        Enter(w_->mskBirthDate);
        ASSERT_EQ(prompts_.Texts(), QStringList{"You have entered an invalid birthdate."}) << text;
        EXPECT_EQ(prompts_.Shown().front().icon, ui::Icon::Critical);
        EXPECT_EQ(prompts_.Shown().front().title, "Notification");
        EXPECT_EQ(Focused(), "mskBirthDate") << text;
        EXPECT_EQ(w_->txtBirth->text(), "33") << "nothing else changes";
        EXPECT_EQ(testsupport::Slashed(w_->mskBirthDate->Text()), QString(text)) << "the typed text stays";
    }

    // The test on its own, as the checks before a save use it.
    QString text = QStringLiteral("02/29/2000");
    EXPECT_TRUE(w_->IsValidBirthDate(text));
    // On success the argument itself is rewritten with the year first, so callers must pass a copy
    // if they need the typed form.
    EXPECT_EQ(text, "2000/02/29");
    text = QStringLiteral("02/30/2000");
    EXPECT_FALSE(w_->IsValidBirthDate(text));
}

TEST_F(RegisterEntry, DisembarkmentShowsWhetherTheMembershipLapsed)
{
    struct Case {
        const char* disembarked;
        QDate today;
        bool lapsed;
    };
    // Lapsed means six full months have passed, and a month counts once its day number is reached.
    // From 01/15 the sixth is full on 07/15 itself. From 08/31, 02/28 is still short of day 31, so
    // the change comes on 03/01.
    const Case cases[] = {
        {"08/31/2025", QDate(2026, 2, 28), false}, {"08/31/2025", QDate(2026, 3, 1), true},
        {"08/31/2023", QDate(2024, 2, 29), false}, {"08/31/2023", QDate(2024, 3, 1), true},
        {"01/15/2026", QDate(2026, 7, 14), false}, {"01/15/2026", QDate(2026, 7, 15), true},
        {"01/15/2026", QDate(2027, 1, 1), true},
    };
    for (const Case& c : cases) {
        now_ = QDateTime(c.today, QTime(8, 0));
        // Neighbouring cases share a date; emptying the box first makes the second SetText a real
        // change, judged against the new `now_`.
        w_->dtpdisEmbarkment->SetText(QString());
        w_->dtpdisEmbarkment->SetText(c.disembarked);
        // isHidden looks at the label's own state, whereas isVisible would also be false when its
        // page is not showing.
        EXPECT_EQ(!w_->lblValidity->isHidden(), c.lapsed)
            << c.disembarked << " on " << c.today.toString().toStdString();
    }

    // Digit by digit, the label keeps its state until the date is whole.
    now_ = QDateTime(QDate(2026, 3, 15), QTime(8, 0));
    w_->dtpdisEmbarkment->SetText(QStringLiteral("03/15/2026"));
    ASSERT_TRUE(w_->lblValidity->isHidden());
    const QString lapsed = QStringLiteral("01012020");
    // Stops at seven digits, "0101202", one short of a whole date.
    for (int n = 1; n < lapsed.size(); ++n) {
        w_->dtpdisEmbarkment->SetText(lapsed.left(n));
        EXPECT_TRUE(w_->lblValidity->isHidden()) << n;
    }
    w_->dtpdisEmbarkment->SetText(lapsed);
    EXPECT_FALSE(w_->lblValidity->isHidden());
    // The reverse direction: a partial date does not hide a label already shown.
    w_->dtpdisEmbarkment->SetText(QStringLiteral("0230"));
    EXPECT_FALSE(w_->lblValidity->isHidden());
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace
