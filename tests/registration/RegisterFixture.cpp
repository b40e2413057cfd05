/*
 * Drives the registration window for the tests by sending key events, answering the sign-in
 * dialog, filling in a patient and reading back what was saved or shown. The first group of key
 * helpers sends to a widget the test names, while the keyboard functions look up the receiver
 * before each key, so a box that passes the focus on also passes on the rest of the text.
 * RegisterTest lends its own look-ups to the program's globals and takes them back in its
 * destructor. A test that saves calls PrepareSaves first, then opens a window and fills it.
 */
#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "registration/RegistrationState.h"
#include "platform/ui/MaskedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace testsupport {

void Press(QWidget* widget, int key, const QString& text)
{
    // sendEvent runs the handlers before it returns, so the caller can check their effect at once.
    // The release goes to the same widget even if the press moved the focus, and the widget must
    // therefore survive the press.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void Type(QWidget* widget, const QString& text)
{
    // Qt's letter keys carry the capital's code, so "a" is sent as key 0x41 with the text "a", and
    // "5" as key 0x35 with the text "5".
    for (const QChar c : text)
        Press(widget, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
}

void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }

void Focus(registration::frmRegister& w, QWidget* box)
{
    QTabWidget* tabs = w.tabRegistration;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(box)) {
            tabs->setTabVisible(i, true);
            tabs->setCurrentIndex(i);
        }
    // A widget cannot take the focus while a parent is hidden, so each hidden level is shown, from
    // the box up to but not including the window. The window itself has to be shown and active
    // already.
    for (QWidget* p = box; p && p != &w; p = p->parentWidget())
        if (p->isHidden())
            p->show();
    box->setFocus();
    // A failed assertion leaves this helper only; the calling test runs on.
    ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
}

QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "-"; }

namespace keyboard {

namespace {
// The QPointer turns null when the window is destroyed, so Target() cannot activate a window that
// is gone.
QPointer<QWidget>& Window()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

void SetWindow(QWidget* window) { Window() = window; }

QWidget* Target()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    // Activation is handed back only when no window is active. The events are processed before the
    // focus is read, so that the focus change that comes with the activation has arrived.
    if (!QApplication::activeWindow() && Window() && Window()->isVisible()) {
        QApplication::setActiveWindow(Window());
        QApplication::processEvents();
    }
    return QApplication::focusWidget();
}

QString TargetName()
{
    QWidget* at = Target();
    return at ? at->objectName() : QStringLiteral("-");
}

void Key(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The press may close and delete the widget, as Enter on a dialog's button can. The guarded
    // pointer is then null and the release is left out.
    QPointer<QWidget> target = Target();
    ASSERT_TRUE(target) << "no widget has the focus";
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
    QApplication::processEvents();
}

void Type(const QString& text)
{
    for (const QChar c : text)
        Key(c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
}

void Enter() { Key(Qt::Key_Return, QStringLiteral("\r")); }

void TypeEnter(const QString& text)
{
    Type(text);
    Enter();
}

} // namespace keyboard

void QueueSignIn(ui::ScriptedPrompts& prompts, const QString& user, const QString& password)
{
    // The handler runs later, when the dialog opens, so it keeps copies of both strings instead of
    // references to arguments that may be gone by then. A dialog of another type makes the cast
    // throw.
    prompts.OnModal([user, password](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(user);
        f.txtAccessCode->setText(password);
        f.cmdOK->click();
    });
}

void FillNewPatient(registration::frmRegister& w, const QString& lastName, const QString& firstName)
{
    // The globals are emptied before the boxes are filled, because setText signals its change at
    // once and anything connected to it would still find the previous patient.
    core::PatientSearch->PatientMaster.Clear();
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    w.RegSearchPending = false;
    TypeNewPatient(w, lastName, firstName);
}

// Values are set directly, without key events, so handlers that wait for a key do not run; use the
// keyboard functions to test those.
void TypeNewPatient(registration::frmRegister& w, const QString& lastName, const QString& firstName)
{
    w.txtName[0]->setText(lastName);
    w.txtName[1]->setText(firstName);
    w.txtName[2]->setText(QStringLiteral("DELOS"));
    w.optSex[1]->setChecked(true);
    w.mskBirthDate->SetText(QStringLiteral("05/14/1980"));
    w.txtBirth->setText(QStringLiteral("45"));
    w.optType[1]->setChecked(true);
    w.txtBirthPlace->setText(QStringLiteral("MANILA"));
    w.txtCivil->setText(QStringLiteral("1"));
    w.txtNationality->setText(QStringLiteral("1"));
    w.txtReligion->setText(QStringLiteral("1"));
    // Matches the zip code of the town that PrepareSaves puts on file.
    w.txtTown->setText(QStringLiteral("1100"));
    w.txtStreet->setText(QStringLiteral("5 MABINI ST."));
    w.txtBarangay->setText(QStringLiteral("SAN ROQUE"));
    w.txtService[0]->setText(QStringLiteral("MED"));
    w.txtDoctor[0]->setText(QStringLiteral("1001"));
    w.optBrought[1]->setChecked(true);
    w.optHowADM[2]->setChecked(true);
    w.txtChiefID[0]->setText(QStringLiteral("001"));
    w.txtChief->setPlainText(QStringLiteral("FEVER SINCE YESTERDAY"));
    w.txtBP->setText(QStringLiteral("120/80"));
    w.txtTemperature->setText(QStringLiteral("38.5"));
    w.txtPulse->setText(QStringLiteral("90"));
    w.txtRespiratory->setText(QStringLiteral("20"));
    w.txtWeight->setText(QStringLiteral("55"));
    w.optAccountType[1]->setChecked(true);
    w.txtAccount->setText(QStringLiteral(""));
}

// Replaces each dash, so "05-14-1980" becomes "05/14/1980". The parameter is a copy, and the
// caller's text stays as it was.
QString Slashed(QString text) { return text.replace(u'-', u'/'); }

QString SavedMessage(const QString& hospNum, const QString& idNum, const QString& erNum)
{
    // The 24 blanks after the hospital number belong to the message; a comparison of the whole
    // text fails without them.
    return QStringLiteral("Hospital Number : ") + hospNum + QString(24, u' ') + u'\n' +
           QStringLiteral("Admission Number : ") + idNum + u'\n' + QStringLiteral("ER Number : ") + erNum;
}

RegisterTest::RegisterTest()
{
    scope_.emplace(prompts_);
    registration::ResetRegistrationValues();
    core::SupervisorID.clear();
    core::ValidatedUserID.clear();
    QString server;
    search_.InitConnection(session_.Conn(), server);
    // The global is a plain pointer to a member of this fixture and does not own it, which is why
    // the destructor has to clear it.
    core::PatientSearch = &search_;
    codeSearch_ = std::make_shared<components::clsCodeSearch>(session_.Conn());
    core::CodeSearch = codeSearch_;
}

RegisterTest::~RegisterTest()
{
    // This body runs before the members are destroyed, so the globals let go of the look-ups while
    // these and the session still exist.
    core::SetCloseChartAndRefreshList({});
    core::PatientSearch = nullptr;
    core::CodeSearch.reset();
    registration::ResetRegistrationValues();
    core::SupervisorID.clear();
    core::ValidatedUserID.clear();
}

// A list passed by the test replaces the default one, so it must name DisableDataSheet again if
// that is still wanted.
void RegisterTest::PrepareSaves(std::initializer_list<const char*> fields)
{
    db::Connection& c = session_.Conn();
    c.Execute("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', 'PROVINCE' "
              "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')");
    for (const char* field : fields) {
        // Deleting first leaves one row per field, whether the setting was missing, present with
        // another value or named twice.
        c.Execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {QString::fromLatin1(field)});
        c.Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')",
                  {QString::fromLatin1(field)});
    }
    // Has to follow the inserts, since the settings are read from the tables here.
    core::AppParams.LoadParameters();
    core::SetCloseChartAndRefreshList([] {});
}

std::unique_ptr<registration::frmRegister> RegisterTest::OpenWindow()
{
    auto window = std::make_unique<registration::frmRegister>();
    window->show();
    return window;
}

// The member hides the free function of the same name, so the call needs the namespace to avoid
// calling itself.
void RegisterTest::QueueSignIn(const QString& user, const QString& password)
{
    testsupport::QueueSignIn(prompts_, user, password);
}

QString RegisterTest::Scalar(const QString& sql, const db::Args& args)
{
    db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
    // No row gives a null string, which Count() turns into 0, as it does any text that is not a
    // number.
    if (rs.IsEOF())
        return {};
    return rs.Text(0);
}

int RegisterTest::Count(const QString& sql, const db::Args& args) { return Scalar(sql, args).toInt(); }

int RegisterTest::ModalsShown() const
{
    int n = 0;
    for (const ui::Prompt& p : prompts_.Shown())
        n += p.kind == ui::Prompt::Kind::Modal;
    return n;
}

const ui::Prompt* RegisterTest::FindMessage(const QString& start) const
{
    for (const ui::Prompt& p : prompts_.Shown())
        if (p.kind == ui::Prompt::Kind::Message && p.text.startsWith(start))
            return &p;
    return nullptr;
}

} // namespace testsupport
