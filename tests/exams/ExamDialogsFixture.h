#pragma once

// The fixture of the exam pickers' dialogs: the demo suite database with NURSE1 signed in, the program's code look-up
// on it, the dialogs registered by name, and a stand-in for the open chart's request entry (its visit number and a
// window whose caption the request details dialog rebuilds).

#include "chart/ChartFixture.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "exams/ExamsState.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace testsupport {

// The Alt keys of a window's visible captions: each reaches one control, and no two visible captions share one.
inline void ExpectDistinctAltKeys(QWidget& window)
{
    QSet<QString> seen;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(key.toString())) << key.toString().toStdString() << " twice in "
                                                    << window.objectName().toStdString();
        seen.insert(key.toString());
    }
    EXPECT_FALSE(seen.isEmpty());
}


class ExamDialogsTest : public ChartTest {
protected:
    ExamDialogsTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        ResetValues();
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
        exams::RegisterWindows();
    }
    void TearDown() override
    {
        core::SetChartRequestEntry(nullptr);
        for (const QString& name : {core::windows::frmRemarks, core::windows::frmRequestingDoctor,
                                    core::windows::frmMessageAlert, core::windows::frmCytology}) {
            core::CloseWindow(name);
            core::UnregisterWindow(name);
        }
        testsupport::DeleteWindowsNamed({QStringLiteral("frmReportViewer"), QStringLiteral("frmCytology")});
        core::CodeSearch.reset();
        ResetValues();
        ChartTest::TearDown();
    }

    // The program-wide values these dialogs read and leave.
    static void ResetValues()
    {
        core::ResetRequestValues();
        core::ResetRequestCheckValues();
        core::SiteCode.clear();
        core::NurseClinicalDFSTAT = false;
        core::NurseAutoRemarks.clear();
        core::HospRequireRadioReason = false;
        core::InOutPatient = QStringLiteral("I");
        core::TransplantText = QStringLiteral("Non_Transplant");
        core::DialysisText = QStringLiteral("None");
        core::PatientTransplantFlag = QStringLiteral("0");
        core::PatientDialysisFlag = QStringLiteral("0");
        core::PatientDoctorCode1.clear();
        core::SelectedHospNum.clear();
    }

    // The open chart as the pickers reach it: the visit in its header and its window.
    void ChartOpenFor(const QString& idNum)
    {
        chartWindow_ = std::make_unique<QWidget>();
        chartWindow_->setWindowTitle(QStringLiteral("CHART"));
        basket_ = new ui::FlexGrid(chartWindow_.get());
        entry_.mshflexOrders = basket_;
        entry_.HeaderText = [idNum](const QString& box) { return box == core::keys::txtId ? idNum : QString(); };
        core::SetChartRequestEntry(&entry_);
    }

    // A key typed into a widget (press and release).
    static void Key(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(widget, &release);
    }
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            Key(widget, c.toUpper().unicode(), QString(c));
    }
    static void Enter(QWidget* widget) { Key(widget, Qt::Key_Return, QStringLiteral("\r")); }
    static void Escape(QWidget* widget) { Key(widget, Qt::Key_Escape, QString(QChar(27))); }

    // Whether the last modal window shown was accepted.
    bool LastModalAccepted() const
    {
        for (auto it = prompts_.Shown().rbegin(); it != prompts_.Shown().rend(); ++it)
            if (it->kind == ui::Prompt::Kind::Modal)
                return it->answer == ui::Answer::Ok;
        return false;
    }
    QStringList Texts() const { return prompts_.Texts(); }

    std::unique_ptr<QWidget> chartWindow_;
    ui::FlexGrid* basket_ = nullptr;
    core::ChartRequestEntry entry_;
};

} // namespace testsupport
