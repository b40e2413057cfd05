// Windows of the main window's work area stay found: an entry whose window is already open behind others brings it
// to the front, and closing a window (a report opened from the chart) returns to the window that opened it.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>

namespace {

// A patient window of the work area: its form carries the visit in its header box txtId.
QWidget* PatientForm(const char* name, const QString& idNum)
{
    auto* form = new QWidget;
    form->setObjectName(name);
    auto* txtId = new QLineEdit(idNum, form);
    txtId->setObjectName(core::keys::txtId);
    return form;
}

class WorkArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        main_.show();
        core::MainForm = &main_;
    }
    void TearDown() override
    {
        core::UnregisterWindow(kCharge);
        core::MainForm = nullptr;
    }
    QWidget* Active() const { return area_->activeSubWindow() ? area_->activeSubWindow()->widget() : nullptr; }

    const QString kCharge = QStringLiteral("frmChargeUnderTest");
    QMainWindow main_;
    QMdiArea* area_ = nullptr;
};

TEST_F(WorkArea, AnEntryWhoseWindowIsOpenBehindTheChartBringsItToTheFront)
{
    // The charge window opens once; opened again it only takes the new values, as "Post Charges" does.
    QPointer<QWidget> charge;
    int opened = 0;
    core::RegisterWindow(kCharge, {[&](const core::WindowValues&) {
                                       ++opened;
                                       if (!charge) {
                                           charge = PatientForm("frmChargeUnderTest", "000095001B");
                                           core::ShowAsMdiChild(charge);
                                       }
                                       return core::WindowValues{};
                                   },
                                   {}});
    core::ShowAsMdiChild(PatientForm("frmSearch", {}), true);
    QWidget* chart = PatientForm("frmFinal", "000095001B");
    core::ShowAsMdiChild(chart, true);
    core::ShowWindow(kCharge);
    EXPECT_EQ(Active(), charge.data());
    core::BringToFront(chart); // the nurse goes back to the chart; the charge window stays open behind it
    ASSERT_EQ(Active(), chart);

    core::ShowWindow(kCharge);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Active(), charge.data()) << "the open charge window comes to the front";
    EXPECT_EQ(area_->subWindowList().size(), 3) << "and is not opened twice";

    // A question to the window is no opening: the chart stays in front.
    core::BringToFront(chart);
    core::ShowWindow(kCharge, {{core::keys::Query, core::keys::UnsavedRows}});
    EXPECT_EQ(Active(), chart);

    // Shown again as a child, an open window comes to the front too.
    core::ShowAsMdiChild(charge);
    EXPECT_EQ(Active(), charge.data());
    EXPECT_EQ(area_->subWindowList().size(), 3);
    EXPECT_EQ(core::OpenPatientWindow(" 000095001B "), charge.data()) << "the most recently active of the visit";
    EXPECT_EQ(core::OpenPatientWindow("000095002B"), nullptr);
}

TEST_F(WorkArea, EscapeOnAReportReturnsToTheWindowItWasOpenedFrom)
{
    testsupport::CoreSession session(true);
    core::ShowAsMdiChild(PatientForm("frmSearch", {}), true);
    QWidget* chart = PatientForm("frmFinal", "000095001B");
    core::ShowAsMdiChild(chart, true);
    ASSERT_EQ(Active(), chart);

    const QString reports =
        QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).absoluteFilePath(QStringLiteral("../../Reports"));
    core::PrepareReport(reports + "/stationlogs.RPT", {QDate(2024, 3, 1), QDate(2024, 3, 31), "NURSE1"});
    core::ShowReport(false, "Station Logs", false, false, 0);
    QApplication::processEvents();
    auto* viewer = qobject_cast<core::frmReportViewer*>(Active());
    ASSERT_TRUE(viewer);
    // Escape, as the window's key shortcut receives it.
    QShortcut* escape = nullptr;
    for (QShortcut* shortcut : viewer->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape))
            escape = shortcut;
    ASSERT_TRUE(escape);
    emit escape->activated();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area_->subWindowList().size(), 2) << "the report closed";
    EXPECT_EQ(Active(), chart) << "back on the chart, not on the patient list";
    core::CurrentReport.reset();
}

} // namespace
