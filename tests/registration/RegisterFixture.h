#pragma once

// The registration tests' fixture: the demo suite database with NURSE1 signed in, the program's patient and code
// look-ups on its connection, scripted prompts, and the registration values emptied.

#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <memory>
#include <initializer_list>
#include <optional>

class QWidget;

namespace testsupport {

// A key pressed and released on the widget, with the text it types.
void Press(QWidget* widget, int key, const QString& text = {});
// Types the text key by key: a letter as its key, with the character typed as the key's text.
void Type(QWidget* widget, const QString& text);
void Enter(QWidget* widget);
// Puts the focus into a box of the registration window, showing its page (and the page's tab) first.
void Focus(registration::frmRegister& w, QWidget* box);
// The name of the widget with the focus ("-": none).
QString Focused();

// The keyboard as the nurse uses it: each key goes where the focus is (the open modal dialog's, else the active
// window's) and whatever it posted is delivered before the next.
namespace keyboard {
// The window that gets the activation back when a dialog it opened has closed and nothing is active (what the
// window manager does); none by default.
void SetWindow(QWidget* window);
// Where the next key goes; nullptr when nothing has the focus.
QWidget* Target();
QString TargetName();
void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(const QString& text);
void Enter();
void TypeEnter(const QString& text);
} // namespace keyboard

// Signs in the transaction dialog when the next modal window the prompts show asks for it.
void QueueSignIn(ui::ScriptedPrompts& prompts, const QString& user = QStringLiteral("NURSE1"),
                 const QString& password = QStringLiteral("nurse"));

// Fills the window as the search leaves it for a patient who is not on file, with every entry the checks ask for.
void FillNewPatient(registration::frmRegister& w, const QString& lastName, const QString& firstName);
// Types those entries only, into the window as it stands (the search's new-patient path has run).
void TypeNewPatient(registration::frmRegister& w, const QString& lastName, const QString& firstName);
// A date box's text or mask as a workstation with slashes shows it (a dash workstation's dashes read as slashes).
QString Slashed(QString text);
// The message that closes a successful save.
QString SavedMessage(const QString& hospNum, const QString& idNum, const QString& erNum);

class RegisterTest : public ::testing::Test {
protected:
    RegisterTest();
    ~RegisterTest() override;

    // Lets a registration save run through: town 1100 on file, the nursing settings `fields` on (DisableDataSheet,
    // so that no data sheet follows the save, and any others the test needs), the parameters read again, and no
    // patient list to refresh afterwards.
    void PrepareSaves(std::initializer_list<const char*> fields = {"DisableDataSheet"});
    // A fresh registration window, set up as the main window opens it (not shown modally).
    std::unique_ptr<registration::frmRegister> OpenWindow();
    // Signs in the transaction dialog with NURSE1 when the next modal window asks for it.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"));
    // Runs a statement on the program's connection and returns the first column of its first row (null: empty).
    QString Scalar(const QString& sql, const db::Args& args = {});
    int Count(const QString& sql, const db::Args& args = {});
    // How many modal windows the prompts have shown.
    int ModalsShown() const;
    // The first message box whose text starts so (null: none).
    const ui::Prompt* FindMessage(const QString& start) const;
    // For the tests of the numbers a new visit gets: they count on from the registration's own demo visits (up to
    // 000090013B, ER number 00009012), so the demo visits of the reports, numbered further on, are set aside.
    void KeepTheRegistrationDemoVisitsOnly()
    {
        session_.Conn().Execute(
            QStringLiteral("DELETE FROM PATIENT_DATA..tbERMaster WHERE IdNum > '000090013B' OR ERNum > '00009012'"));
        session_.Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IdNum > '000090013B'"));
    }

    CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    std::optional<ui::ScopedPrompts> scope_;
    components::clsPatientSearch search_;
    std::shared_ptr<components::clsCodeSearch> codeSearch_;
};

} // namespace testsupport
