/*
 * Drives the charge slip's modal dialogs by key events and reads their results back from a grid
 * and from program-wide values. A test queues a script for the dialog, the dialog is opened
 * through the window registry, and the script finds controls by name and presses keys while the
 * dialog is open. The results are checked after the call returns. The script must be queued before
 * the dialog is opened.
 */
#pragma once

// What the tests of the charge slip's dialogs share: keys sent to a control, a control found by name, and a fixture
// with the dialogs registered as the program registers them, on the demo suite database with the scripted prompts.

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingState.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modChargeValues.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace chargedialogs {

namespace cg = charging::cg;
using core::windows::frmDoctorsFee;
using core::windows::frmInputMarkUp;
using core::windows::frmMarkUp;
using core::windows::frmPSIReading;

// The events go straight to the widget, whatever has the focus, and are handled before the call
// returns. The release follows even when the press has closed or moved something, so the widget
// must outlive both.
inline void Press(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}
inline void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }
// Sends one character at a time with key code 0, so a handler that filters input sees each
// character's text but no real key code.
inline void Type(QLineEdit* box, const QString& text)
{
    for (const QChar ch : text)
        Press(box, 0, QString(ch));
}

// A missing control is reported but does not stop the test; the result is then null.
template <class T>
T* Find(QDialog& dialog, const char* name)
{
    T* control = dialog.template findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(control) << name;
    return control;
}

class ChargeDialogs : public ::testing::Test {
protected:
    // The members are built before this body runs, so the session is already open when the dialogs
    // are registered.
    ChargeDialogs() { charging::RegisterWindows(); }

    // The grid row as the caller prepares it before the tank reading: column 11 "1", 12 to 14 empty.
    void PrepareOxygenRow()
    {
        grid.setCols(cg::Count);
        grid.setRows(3);
        grid.setTextMatrix(1, cg::ItemCode, QStringLiteral("5940"));
        grid.setTextMatrix(1, cg::Description, QStringLiteral("OXYGEN PER PSI"));
        grid.setTextMatrix(1, cg::PSIFlag, QStringLiteral("1"));
        for (int c : {cg::PSIInitialReading, cg::PSILastReading, cg::PSITankNo})
            grid.setTextMatrix(1, c, QString());
        // The consumed quantity is program-wide, so a value from an earlier reading is cleared
        // before the dialog runs.
        core::PsiConsumedQty = 0;
    }
    void ShowPsi(std::function<void(QDialog&)> script)
    {
        PrepareOxygenRow();
        prompts.OnModal(std::move(script));
        core::ShowWindow(frmPSIReading, {{core::keys::Grid, QVariant::fromValue<QObject*>(&grid)},
                                         {core::keys::SelectedRow, 1},
                                         {core::keys::Code, QStringLiteral("5940")},
                                         {core::keys::Description, QStringLiteral("OXYGEN PER PSI")}});
    }
    QStringList Readings() const
    {
        return {grid.TextMatrix(1, cg::PSIFlag), grid.TextMatrix(1, cg::PSIInitialReading),
                grid.TextMatrix(1, cg::PSILastReading), grid.TextMatrix(1, cg::PSITankNo)};
    }

    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed before them.
    ui::ScopedPrompts scope{prompts};
    ui::FlexGrid grid;
};

} // namespace chargedialogs
