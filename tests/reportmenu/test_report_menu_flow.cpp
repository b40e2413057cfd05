// Every report entry of the Reports menu as the user reaches it: the real pickers (confirmed at what they propose,
// a shift chosen where one is asked), the real report engine and the shipped definitions on the demo database. Each
// click must open its report window under the entry's title with no message, so a definition that is missing, that
// refuses a value its entry passes, or whose query fails on the suite database shows here.

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/Prompts.h"
#include "reportmenu/ReportMenuState.h"
#include "reportmenu/ReportRows.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ReportMenuFlow : public ::testing::Test {
protected:
    ReportMenuFlow() : scope_(prompts_) {}

    void SetUp() override
    {
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 RIZAL AVENUE, QUEZON CITY";
        session_.Conn().Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {"NURSE1"});
        session_.Conn().Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                                {"NURSE1", "|18|21"});
        reportmenu::RegisterWindows();
        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        main_.show();
        core::MainForm = &main_;
    }
    void TearDown() override
    {
        area_->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::MainForm = nullptr;
        core::SiteCode.clear();
    }

    // The picker the next click shows is confirmed as it opens; the date-and-shift picker gets its first shift.
    void ConfirmThePicker()
    {
        prompts_.OnModal([](QDialog& d) {
            if (auto* shift = d.findChild<QRadioButton*>(QStringLiteral("Option1(0)")))
                shift->click();
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOption(0)"));
            ASSERT_NE(ok, nullptr) << qPrintable(d.objectName());
            ok->click();
        });
    }

    testsupport::CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    QMainWindow main_;
    QMdiArea* area_ = nullptr;

private:
    ui::ScopedPrompts scope_;
};

TEST_F(ReportMenuFlow, EveryEntryOpensItsReportOnTheDemoDatabase)
{
    for (const reportmenu::ReportRow& row : reportmenu::AllReportRows()) {
        if (row.servicePick) // its service list is the code look-up's own window
            continue;
        SCOPED_TRACE(qPrintable(row.menu + u' ' + row.file));
        core::SiteCode = row.site.isEmpty() ? QStringLiteral("NIXOL") : row.site;
        const std::size_t before = testsupport::Messages(prompts_).size();
        if (row.picker != reportmenu::PickerKind::None)
            ConfirmThePicker();
        core::ShowWindow(row.menu);
        QApplication::processEvents();
        const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
        for (std::size_t i = before; i < messages.size(); ++i)
            ADD_FAILURE() << messages[i].text.toStdString();
        const QList<QMdiSubWindow*> windows = area_->subWindowList();
        ASSERT_FALSE(windows.isEmpty());
        EXPECT_EQ(windows.back()->widget()->windowTitle(), row.title);
        ASSERT_TRUE(core::CurrentReport);
        EXPECT_FALSE(core::CurrentReport->Render().AllTexts().isEmpty());
        area_->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
