// The registration as a nurse goes through it on the demo hospital: keys typed into the box that has the focus,
// Enter to search and to confirm the codes, the toolbar to save, the registered-patient list to edit or revoke.
// Nothing the program fills itself is filled by the test.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "registration/frmMessage.h"
#include "registration/frmRegisteredERPatient.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "support/TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

using registration::frmRegister;

QWidget* Focused() { return QApplication::focusWidget(); }
QString FocusedName() { return Focused() ? Focused()->objectName() : QStringLiteral("-"); }

// One key on a control, then whatever the key posted (the Tab of Enter) is delivered.
void KeyTo(QWidget* target, int key, const QString& text)
{
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// Keys go to the box that has the focus; Enter's move is delivered before the next key.
using testsupport::keyboard::Enter;
using testsupport::keyboard::Type;
using testsupport::keyboard::TypeEnter;

void ClickToolbar(frmRegister& w, const char* key)
{
    auto* action = w.Toolbar1->findChild<QAction*>(QString::fromLatin1(key));
    ASSERT_NE(action, nullptr) << key;
    action->trigger();
    QApplication::processEvents();
}

class RegisterFlow : public testsupport::RegisterTest {
protected:
    RegisterFlow()
    {
        core::SetCloseChartAndRefreshList([this] { ++listRefreshes_; });
    }
    ~RegisterFlow() override { core::SetCloseChartAndRefreshList({}); }

    std::unique_ptr<frmRegister> Open()
    {
        auto w = OpenWindow();
        QApplication::setActiveWindow(w.get());
        w->activateWindow();
        QApplication::processEvents();
        prompts_.Clear();
        return w;
    }

    // The nurse clicks into a box (showing its page first) and types.
    void ClickInto(frmRegister& w, QWidget* box)
    {
        QTabWidget* tabs = w.tabRegistration;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
        QApplication::setActiveWindow(&w);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(Focused(), box) << box->objectName().toStdString();
    }

    void Click(QRadioButton* option)
    {
        option->click();
        QApplication::processEvents();
    }

    // The consultation data the checks ask for, typed with Enter confirming each code.
    void FillConsultation(frmRegister& w)
    {
        ClickInto(w, w.txtService[0]);
        TypeEnter(QStringLiteral("MED"));
        EXPECT_EQ(w.lblServiceDesc[0]->text(), "INTERNAL MEDICINE");
        EXPECT_EQ(Focused(), w.txtService[1]) << FocusedName().toStdString();

        ClickInto(w, w.txtDoctor[0]);
        TypeEnter(QStringLiteral("1001"));
        EXPECT_FALSE(w.txtDoctor[5]->text().isEmpty());
        EXPECT_EQ(Focused(), w.txtDoctor[1]) << FocusedName().toStdString();

        ClickInto(w, w.txtChiefID[0]);
        TypeEnter(QStringLiteral("001"));
        EXPECT_FALSE(w.lblChiefID[0]->text().trimmed().isEmpty());
        ClickInto(w, w.txtChief);
        Type(QStringLiteral("FEVER SINCE YESTERDAY"));

        // Vital signs, one after the other with Enter.
        ClickInto(w, w.txtWeight);
        TypeEnter(QStringLiteral("55"));
        EXPECT_EQ(Focused(), w.txtBP) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("120/80"));
        ClickInto(w, w.txtTemperature);
        TypeEnter(QStringLiteral("38.5"));
        EXPECT_EQ(Focused(), w.txtPulse) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("90"));
        EXPECT_EQ(Focused(), w.txtRespiratory) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("20"));

        Click(w.optHowADM[0]);
        Click(w.optBrought[1]);
    }

    // Toolbar "Save" with the sign-in; the data sheet window of the demo hospital is noted and closed.
    void Save(frmRegister& w)
    {
        QueueSignIn();
        prompts_.OnModal([this](QDialog& d) { sheets_ << d.windowTitle(); });
        ClickToolbar(w, "Save");
    }

    // The registered-patient list (opened next) finds the patient by the hospital number typed with Enter, and
    // the nurse picks the visit with Enter on its row; frmMessage then gets `answer` ("E" edit, "R" revoke).
    void QueuePick(const QString& hospNum, const QString& idNum, const char* answer)
    {
        prompts_.OnModal([hospNum, idNum](QDialog& d) {
            auto& list = dynamic_cast<registration::frmRegisteredERPatient&>(d);
            QApplication::setActiveWindow(&list);
            list.txtSearch[1]->setFocus();
            list.txtSearch[1]->setText(hospNum);
            KeyTo(list.txtSearch[1], Qt::Key_Return, QStringLiteral("\r"));
            ui::FlexGrid& grid = *list.mshflexList;
            int row = -1;
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.TextMatrix(r, 2) == idNum)
                    row = r;
            ASSERT_GT(row, 0) << "visit not listed";
            grid.setRow(row);
            KeyTo(&grid, Qt::Key_Return, QStringLiteral("\r"));
        });
        prompts_.OnModal([answer](QDialog& d) {
            auto& message = dynamic_cast<registration::frmMessage&>(d);
            (QString::fromLatin1(answer) == u"E" ? message.cmdEdit : message.cmdRevoke)->click();
        });
    }
    void PickRegistered(frmRegister& w, const QString& hospNum, const QString& idNum, const char* answer)
    {
        QueuePick(hospNum, idNum, answer);
        ClickToolbar(w, "Registered");
        QApplication::setActiveWindow(&w);
    }

    QString SavedMessage(const QString& hospNum, const QString& idNum, const QString& erNum) const
    {
        return QStringLiteral("Hospital Number : ") + hospNum + QString(24, u' ') + u'\n' +
               QStringLiteral("Admission Number : ") + idNum + u'\n' + QStringLiteral("ER Number : ") + erNum;
    }

    int Fees(const QString& idNum)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = '5914'"),
                     {idNum});
    }

    // Registers a new patient by keys as far as the save; returns the numbers the saved message names.
    struct Numbers {
        QString hospNum, idNum, erNum;
    };
    Numbers RegisterNewPatient()
    {
        auto w = Open();
        w->txtName[0]->setFocus();
        QApplication::processEvents();
        TypeEnter(QStringLiteral("MAGSAYSAY"));   // the search: nobody of that name, the first name is next
        EXPECT_EQ(Focused(), w->txtName[1]) << FocusedName().toStdString();
        EXPECT_TRUE(w->optType[1]->isChecked());
        EXPECT_FALSE(w->RegSearchPending);
        TypeEnter(QStringLiteral("ana"));
        EXPECT_EQ(w->txtName[1]->text(), "ANA");
        TypeEnter(QStringLiteral("ramos"));
        EXPECT_EQ(Focused(), w->optSex[0]) << FocusedName().toStdString();
        Click(w->optSex[1]);
        EXPECT_EQ(Focused(), w->mskBirthDate) << FocusedName().toStdString();
        w->mskBirthDate->setCursorPosition(0);
        TypeEnter(QStringLiteral("05141980"));
        EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "05/14/1980");
        const QDate today = core::ServerNow.date();
        EXPECT_EQ(w->txtBirth->text(), QString::number(QDate(1980, 5, 14).daysTo(today) / 365));
        EXPECT_EQ(Focused(), w->txtBirthPlace) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("manila"));
        EXPECT_EQ(Focused(), w->txtCivil) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("1"));
        EXPECT_EQ(w->lblCivil->text(), "SINGLE");
        EXPECT_EQ(Focused(), w->txtNationality) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("1"));
        EXPECT_EQ(w->lblNationality->text(), "FILIPINO");
        TypeEnter(QStringLiteral("1"));
        EXPECT_EQ(w->lblReligion->text(), "ROMAN CATHOLIC");
        EXPECT_EQ(Focused(), w->txtTelNo) << FocusedName().toStdString();
        ClickInto(*w, w->txtStreet);
        TypeEnter(QStringLiteral("5 mabini st."));
        TypeEnter(QStringLiteral("san roque"));
        EXPECT_EQ(Focused(), w->txtTown) << FocusedName().toStdString();
        TypeEnter(QStringLiteral("1100"));
        EXPECT_FALSE(w->lblTown->text().isEmpty());

        FillConsultation(*w);
        Save(*w);

        const QStringList texts = prompts_.Texts();
        EXPECT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        const Numbers n{w->txtHospital[0]->text(), w->txtHospital[2]->text(), w->txtHospital[3]->text()};
        EXPECT_EQ(prompts_.LastText(), SavedMessage(n.hospNum, n.idNum, n.erNum));
        EXPECT_EQ(sheets_, QStringList{"ER DATA SHEET"});
        EXPECT_EQ(listRefreshes_, 1);
        EXPECT_FALSE(w->isVisible());
        return n;
    }

    int listRefreshes_ = 0;
    QStringList sheets_;
};

// A new patient registered, edited and revoked from the registered-patient list.
TEST_F(RegisterFlow, NewPatientRegisteredEditedAndRevoked)
{
    KeepTheRegistrationDemoVisitsOnly();
    // The demo hospital charges the ER fee with each registration, and a visit with charges cannot be revoked:
    // this visit is registered without the fee.
    session_.Conn().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'AutoRoomCharge'"));
    core::AppParams.LoadParameters();
    const int mastersBefore = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"));
    const Numbers n = RegisterNewPatient();
    if (HasFailure())
        return;
    // The demo hospital's next numbers.
    EXPECT_EQ(n.idNum, "000090014B");
    EXPECT_EQ(n.erNum, "00009013");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), mastersBefore + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(LastName, '/', FirstName, '/', MiddleName, '/', Sex, '/', "
                                    "BirthPlace, '/', ZipCode, '/', CivilStatus) FROM PATIENT_DATA..tbMaster "
                                    "WHERE HospNum = ?"),
                     {n.hospNum}),
              "MAGSAYSAY/ANA/RAMOS/F/MANILA/1100/1");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(HospNum, '/', OPDStatus, '/', OPDType, '/', HospPlan, '/', "
                                    "AccountNum, '/', Service1, '/', Doctor1) FROM PATIENT_DATA..tbOutPatient "
                                    "WHERE IdNum = ?"),
                     {n.idNum}),
              n.hospNum + "/E/N/P/" + n.hospNum + "/MED/1001");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {n.idNum}), n.erNum);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(BloodPressure, '/', Temperature, '/', PulseRate, '/', "
                                    "RespiratoryRate, '/', Weight, '/', ChiefComplaintID1, '/', HowAdm, '/', "
                                    "BroughtBy) FROM PATIENT_DATA..tboutpatienthistory WHERE IdNum = ?"),
                     {n.idNum}),
              "120/80/38.5/90/20/55/001/A/2");
    // Without the automatic fee no ER fee is posted.
    EXPECT_EQ(Fees(n.idNum), 0);

    // Edit: the vital signs change, the numbers stay.
    {
        prompts_.Clear();
        sheets_.clear();
        auto w = Open();
        PickRegistered(*w, n.hospNum, n.idNum, "E");
        EXPECT_EQ(w->txtHospital[0]->text(), n.hospNum);
        EXPECT_EQ(w->txtHospital[2]->text(), n.idNum);
        EXPECT_EQ(w->txtHospital[3]->text(), n.erNum);
        EXPECT_EQ(w->txtName[0]->text(), "MAGSAYSAY");
        EXPECT_EQ(w->txtBP->text(), "120/80");
        EXPECT_EQ(w->lblServiceDesc[0]->text(), "INTERNAL MEDICINE");
        EXPECT_EQ(w->lblChiefID[0]->text().trimmed(),
                  Scalar(QStringLiteral("SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = '001' "
                                        "AND OtherSectionID = 'AA'")).trimmed());
        EXPECT_TRUE(w->optHowADM[0]->isChecked());
        EXPECT_TRUE(w->optBrought[1]->isChecked());

        ClickInto(*w, w->txtBP);
        w->txtBP->selectAll();
        TypeEnter(QStringLiteral("140/90"));
        Save(*w);
        EXPECT_EQ(prompts_.LastText(), SavedMessage(n.hospNum, n.idNum, n.erNum));
        EXPECT_EQ(listRefreshes_, 2);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT BloodPressure FROM PATIENT_DATA..tboutpatienthistory WHERE IdNum = ?"),
                     {n.idNum}),
              "140/90");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?"), {n.hospNum}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), mastersBefore + 1);
    EXPECT_EQ(Fees(n.idNum), 0);

    // Revoke from the same list.
    {
        prompts_.Clear();
        auto w = Open();
        QueuePick(n.hospNum, n.idNum, "R");
        QueueSignIn();
        prompts_.Answer(ui::Answer::Yes); // "Registration for this patient will be revoked! ..."
        ClickToolbar(*w, "Registered");
        EXPECT_EQ(prompts_.LastText(), "Patient's registration successfully revoked.");
        EXPECT_EQ(listRefreshes_, 3);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {n.idNum}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {n.idNum}), 0);

    // The station log, as the user-logs window lists it by transaction type: the registration, the edit and the
    // revoke, each of this visit, by the user who signed in, naming the patient (also after the revoke removed the
    // visit).
    for (const auto& [type, remarks] : {std::pair{"A", "REGISTRATION: NEW ER PATIENT"},
                                        std::pair{"H", "EDIT PATIENT PROFILE: ER REGISTRATION"},
                                        std::pair{"E", "REVOKED REGISTRATION"}}) {
        db::Recordset rs = session_.Conn().OpenProcedure(QStringLiteral("STATION..GetLogsByTransaction"),
                                                         {QString::fromLatin1(type), QStringLiteral("")});
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            if (rs.Text(QStringLiteral("Adm. #")) == n.idNum)
                rows << rs.Text(QStringLiteral("Patient Name")) + u'|' + rs.Text(QStringLiteral("Details")) + u'|' +
                            rs.Text(QStringLiteral("Employee"));
        ASSERT_EQ(rows.size(), 1) << type << ": " << rows.join(u'/').toStdString();
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("MAGSAYSAY, ANA RAMOS|") + QString::fromLatin1(remarks) + u'|'))
            << rows[0].toStdString();
    }
}

// The hospital that posts the ER fee at registration: the fee comes with the new visit, an edit adds none, and the
// posted fee keeps the registration from being revoked.
TEST_F(RegisterFlow, AutomaticFeeOnceAndNoRevokeAfterIt)
{
    session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) "
                                           "VALUES ('AutoRoomCharge', '1', '1')"));
    core::AppParams.LoadParameters();
    const Numbers n = RegisterNewPatient();
    if (HasFailure())
        return;
    EXPECT_EQ(Fees(n.idNum), 1);

    {
        prompts_.Clear();
        auto w = Open();
        PickRegistered(*w, n.hospNum, n.idNum, "E");
        ClickInto(*w, w->txtPulse);
        w->txtPulse->selectAll();
        TypeEnter(QStringLiteral("88"));
        Save(*w);
        EXPECT_EQ(prompts_.LastText(), SavedMessage(n.hospNum, n.idNum, n.erNum));
    }
    EXPECT_EQ(Fees(n.idNum), 1);

    prompts_.Clear();
    auto w = Open();
    prompts_.OnModal([&](QDialog& d) {
        dynamic_cast<registration::frmRegisteredERPatient&>(d).txtSearch[1]->setText(n.hospNum);
        auto& list = dynamic_cast<registration::frmRegisteredERPatient&>(d);
        list.Command1_Click();
        list.mshflexList_DblClick();
    });
    prompts_.OnModal([](QDialog& d) {
        auto& message = dynamic_cast<registration::frmMessage&>(d);
        message.cmdRevoke->click();
        EXPECT_FALSE(message.cmdRevoke->isEnabled());
        message.cmdCancel->click();
    });
    ClickToolbar(*w, "Registered");
    EXPECT_EQ(prompts_.Texts(), QStringList{"Unable to revoke registration. ER charges were already been POSTED."});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {n.idNum}), 1);
}

// A returning demo patient found by the last name: the window is filled from the master, the nurse adds the
// consultation, and the save opens a new visit for the same hospital number without a second master record.
TEST_F(RegisterFlow, ReturningPatientGetsANewVisit)
{
    KeepTheRegistrationDemoVisitsOnly();
    const QString hospNum = QStringLiteral("00001013");
    const int mastersBefore = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"));
    const int visitsBefore =
        Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?"), {hospNum});

    auto w = Open();
    w->txtName[0]->setFocus();
    QApplication::processEvents();
    prompts_.OnModal([hospNum](QDialog&) { ADD_FAILURE() << "one patient named LIM: no pick list expected"; });
    TypeEnter(QStringLiteral("lim"));
    prompts_.Clear();
    ASSERT_EQ(w->txtHospital[0]->text(), hospNum);
    EXPECT_EQ(w->txtName[1]->text(), "ROBERTO");
    EXPECT_EQ(w->txtName[2]->text(), "SY");
    EXPECT_TRUE(w->optSex[0]->isChecked());
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "05/05/1970");
    EXPECT_EQ(w->txtCivil->text(), "2");
    EXPECT_EQ(w->lblCivil->text(), "MARRIED");
    EXPECT_TRUE(w->fraSpouse->isEnabled());
    EXPECT_EQ(w->txtTown->text(), "6000");
    EXPECT_TRUE(w->txtHospital[2]->text().isEmpty());
    EXPECT_TRUE(w->optAccountType[1]->isChecked());
    EXPECT_EQ(w->txtAccount->text(), hospNum);

    FillConsultation(*w);
    Save(*w);
    EXPECT_EQ(prompts_.Texts().size(), 1) << prompts_.Texts().join(u'|').toStdString();
    const QString idNum = w->txtHospital[2]->text();
    EXPECT_EQ(prompts_.LastText(), SavedMessage(hospNum, idNum, w->txtHospital[3]->text()));
    EXPECT_EQ(idNum, "000090014B");
    EXPECT_EQ(listRefreshes_, 1);
    EXPECT_FALSE(w->isVisible());

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), mastersBefore);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?"), {hospNum}),
              visitsBefore + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(HospNum, '/', AccountNum, '/', Service1) FROM "
                                    "PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
                     {idNum}),
              hospNum + "/" + hospNum + "/MED");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(LastName, '/', FirstName, '/', CivilStatus) FROM "
                                    "PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                     {hospNum}),
              "LIM/ROBERTO/2");
}

} // namespace
