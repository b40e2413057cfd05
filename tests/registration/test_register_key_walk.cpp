// A new patient registered by the keyboard alone: every step is a key pressed where the focus is (the window's or
// the open dialog's), the dialogs and message boxes are the real ones and are answered by keys, and the visit in the
// database holds what was typed.

#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "platform/ui/Prompts.h"
#include "registration/frmRegister.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

using registration::frmRegister;

using namespace testsupport::keyboard;

QWidget* KeyTarget() { return Target(); }
QString FocusName() { return TargetName(); }

// The dialogs that open while the walk waits, each answered by its script as soon as it is the modal window.
class ModalAnswers : public QObject {
public:
    ModalAnswers()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    void Then(std::function<void(QWidget&)> script) { scripts_.push_back(std::move(script)); }
    QStringList messages; // the texts of the message boxes met

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || !modal->isVisible())
            return;
        last_ = modal;
        QApplication::setActiveWindow(modal); // the window manager gives a new dialog the activation
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            Enter(); // its default button
            return;
        }
        if (scripts_.empty()) {
            ADD_FAILURE() << "an unexpected dialog: " << modal->windowTitle().toStdString();
            Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            return;
        }
        auto script = std::move(scripts_.front());
        scripts_.pop_front();
        script(*modal);
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::deque<std::function<void(QWidget&)>> scripts_;
};

class RegisterKeyWalk : public testsupport::RegisterTest {
protected:
    RegisterKeyWalk() { PrepareSaves(); }

    // Enter until the focus reaches the box; the boxes passed are noted.
    void EnterUntil(QWidget* box, int most)
    {
        for (int i = 0; i < most && KeyTarget() != box; ++i) {
            passed_ << FocusName();
            Enter();
        }
        ASSERT_EQ(KeyTarget(), box) << "Enter stopped at " << FocusName().toStdString();
    }
    void TabUntil(QWidget* box, int most)
    {
        for (int i = 0; i < most && KeyTarget() != box; ++i)
            Key(Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_EQ(KeyTarget(), box) << "Tab stopped at " << FocusName().toStdString();
    }

    QStringList passed_;
};

TEST_F(RegisterKeyWalk, ANewPatientIsRegisteredByKeysAlone)
{
    ui::QtPrompts real;
    ui::ScopedPrompts scope(real);
    ModalAnswers answers;

    auto w = OpenWindow();
    SetWindow(w.get());
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_EQ(FocusName(), "txtName(0)") << "the window opens at the last name";

    TypeEnter(QStringLiteral("magsaysay")); // the search finds nobody: a new patient
    ASSERT_EQ(FocusName(), "txtName(1)");
    TypeEnter(QStringLiteral("ana"));
    TypeEnter(QStringLiteral("ramos"));
    ASSERT_EQ(FocusName(), "optSex(0)");
    Key(Qt::Key_Down); // Female
    ASSERT_EQ(FocusName(), "optSex(1)");
    Enter();
    ASSERT_EQ(FocusName(), "mskBirthDate");
    TypeEnter(QStringLiteral("05141980"));
    ASSERT_EQ(FocusName(), "txtBirthPlace");
    TypeEnter(QStringLiteral("manila"));
    TypeEnter(QStringLiteral("1")); // civil status
    TypeEnter(QStringLiteral("1")); // nationality
    TypeEnter(QStringLiteral("1")); // religion
    ASSERT_EQ(FocusName(), "txtTelNo");
    Enter();
    TypeEnter(QStringLiteral("09175550101"));
    EnterUntil(w->txtStreet, 5);
    TypeEnter(QStringLiteral("5 mabini st."));
    TypeEnter(QStringLiteral("san roque"));
    TypeEnter(QStringLiteral("1100")); // town
    ASSERT_EQ(FocusName(), "txtEducAttainment");

    // On through the rest of the page and the hospital numbers to the consultation page.
    EnterUntil(w->txtWeight, 40);
    EXPECT_TRUE(passed_.contains("txtHospital(3)")) << passed_.join(u' ').toStdString();
    EXPECT_EQ(w->tabRegistration->currentIndex(), 1);
    TypeEnter(QStringLiteral("55"));
    TypeEnter(QStringLiteral("120/80"));
    Enter(); // height
    TypeEnter(QStringLiteral("98"));
    ASSERT_EQ(FocusName(), "txtTemperature");
    TypeEnter(QStringLiteral("38.5"));
    TypeEnter(QStringLiteral("90"));
    TypeEnter(QStringLiteral("20"));
    Enter(); // waist
    ASSERT_EQ(FocusName(), "optHowADM(0)");
    Key(Qt::Key_Down);
    Key(Qt::Key_Down); // Wheelchair
    Enter();
    ASSERT_EQ(FocusName(), "optBrought(0)");
    Key(Qt::Key_Down); // Relatives
    Enter();
    ASSERT_EQ(FocusName(), "txtAdmissionType(0)");
    TabUntil(w->txtService[0], 3);
    TypeEnter(QStringLiteral("med"));
    ASSERT_EQ(FocusName(), "txtService(1)");
    TabUntil(w->txtDoctor[0], 6);
    TypeEnter(QStringLiteral("1001"));
    TabUntil(w->txtChiefID[0], 10);
    TypeEnter(QStringLiteral("001"));
    TabUntil(w->txtChief, 4);
    Type(QStringLiteral("fever since yesterday"));

    // Alt+S saves; the sign-in is typed into its boxes; the message that follows is answered with Enter.
    answers.Then([](QWidget&) {
        TypeEnter(QStringLiteral("NURSE1"));
        TypeEnter(QStringLiteral("nurse"));
    });
    Key(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);
    for (QDeadlineTimer deadline(10000); w->isVisible() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(w->isVisible()) << answers.messages.join(u'|').toStdString();
    ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join(u'|').toStdString();
    EXPECT_TRUE(answers.messages.front().startsWith("Hospital Number : ")) << answers.messages.front().toStdString();

    const QString idNum = w->txtHospital[2]->text();
    const QString hospNum = w->txtHospital[0]->text();
    ASSERT_FALSE(idNum.isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(LastName, ',', FirstName, ',', MiddleName, ',', Sex) FROM "
                                    "PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                     {hospNum}),
              "MAGSAYSAY,ANA,RAMOS,F");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(BirthPlace, ',', HouseStreet, ',', Barangay, ',', ZipCode) FROM "
                                    "PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                     {hospNum}),
              "MANILA,5 MABINI ST.,SAN ROQUE,1100");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CellNum FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"), {hospNum}),
              "09175550101");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(HospNum, ',', Service1, ',', Doctor1) FROM "
                                    "PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
                     {idNum}),
              hospNum + ",MED,1001");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(Weight, ',', BloodPressure, ',', OxygenSaturation, ',', "
                                    "Temperature, ',', PulseRate, ',', RespiratoryRate, ',', HowAdm, ',', BroughtBy, "
                                    "',', ChiefComplaintID1, ',', ChiefComplaint) FROM "
                                    "PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?"),
                     {idNum}),
              "55,120/80,98,38.5,90,20,C,2,001,FEVER SINCE YESTERDAY");
}

} // namespace
