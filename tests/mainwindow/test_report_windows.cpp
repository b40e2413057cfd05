// The report windows as a nurse uses them from the main window: closing with Escape, the print button's picture,
// the export choices and the export's save dialog.

#include "core/ProgramState.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Sends the press and the release straight to the widget. The handlers have run by the time it
// returns, and the widget needs no keyboard focus.
void PressEscape(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A left click at the widget's centre, for labels, which have no click() of their own. The release
// reports no button held, as Qt does once the button is up.
void Click(QWidget* widget)
{
    const QPointF at(widget->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Keeps the order in which the dialogs were shown, so index 0 is the first export's dialog, and
// leaves out prompts of other kinds.
std::vector<ui::Prompt> SaveDialogs(const ui::ScriptedPrompts& prompts)
{
    std::vector<ui::Prompt> found;
    for (const ui::Prompt& p : prompts.Shown())
        if (p.kind == ui::Prompt::Kind::SaveFile)
            found.push_back(p);
    return found;
}

// Gives the reports a plain main window with an MDI area in place of the station's own. The report
// is prepared once in SetUp, and each test then shows it in a viewer or a modal sheet.
class ReportWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::HospitalName = "ER GENERAL HOSPITAL";
        qputenv("HOME", home_.path().toUtf8()); // the user's documents folder is the test's own
        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        main_.show();
        core::MainForm = &main_;
        core::PrepareReport(login::ProgramFolder() + "\\Reports\\StationLogs.rpt",
                            {QDate(2024, 3, 1), QDate(2024, 3, 31), "NURSE1"});
    }
    void TearDown() override
    {
        area_->closeAllSubWindows();
        // Deleting a closed window may be put off to the event loop, which does not run here.
        // Sending the deferred deletions now removes the viewers before their report is released.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::CurrentReport.reset();
        core::MainForm = nullptr;
    }
    // Shows the prepared report and returns its viewer, or null if the first sub-window holds
    // another kind of widget. An ASSERT cannot be used in a function that returns a value, so the
    // callers assert the pointer again before using it.
    core::frmReportViewer* OpenViewer(const QString& caption)
    {
        core::ShowReport(false, caption, false, false, 125);
        QApplication::processEvents();
        auto* viewer = qobject_cast<core::frmReportViewer*>(area_->subWindowList().value(0)->widget());
        EXPECT_TRUE(viewer);
        return viewer;
    }

    testsupport::CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_{prompts_};
    QTemporaryDir home_;
    QTemporaryDir dir_;
    QMainWindow main_;
    QMdiArea* area_ = nullptr;
};

TEST_F(ReportWindows, EscapeClosesTheViewerAndTheModalSheet)
{
    core::frmReportViewer* viewer = OpenViewer("Station Logs");
    ASSERT_TRUE(viewer);
    // The key goes to the page area inside the viewer, so it has to find its way up to the window
    // that closes.
    PressEscape(viewer->CRViewer1->findChild<QWidget*>("pageArea"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area_->subWindowList().isEmpty());

    bool closed = false;
    // The answer runs while the sheet is open, so its visibility is read there, right after the
    // key and before ShowReport returns.
    prompts_.OnModal([&](QDialog& dialog) {
        PressEscape(dialog.findChild<QWidget*>("pageArea"));
        closed = !dialog.isVisible();
    });
    core::ShowReport(false, "ER DATA SHEET", false, true, 125);
    EXPECT_TRUE(closed);
}

TEST_F(ReportWindows, ThePrintButtonShowsAPrinterNotTheSaveButtonsDisk)
{
    core::frmReportViewer* viewer = OpenViewer("Station Logs");
    ASSERT_TRUE(viewer);
    auto* print = viewer->CRViewer1->findChild<QToolButton*>("printButton");
    ASSERT_TRUE(print);
    const QImage shown = print->icon().pixmap(16, 16).toImage();
    const QImage disk = viewer->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16, 16).toImage();
    // Checked on its own, because an empty picture would also differ from the disk and let the
    // next check pass.
    EXPECT_FALSE(shown.isNull());
    EXPECT_NE(shown, disk);
}

TEST_F(ReportWindows, AClickOnAnExportChoicesLabelExportsAsItsPictureDoes)
{
    core::frmReportViewer* viewer = OpenViewer("Station Logs");
    ASSERT_TRUE(viewer);
    const QString workbook = QDir(dir_.path()).filePath("logs.xlsx");
    const QString text = QDir(dir_.path()).filePath("logs.rtf");
    // The answers are used up in order: the workbook's name for the first export, the text file's
    // for the second.
    prompts_.AnswerFile(workbook).AnswerFile(text);
    viewer->controls.cmdExport->click();
    Click(viewer->controls.lblExcel);
    // Making a choice closes the panel of choices, so the export button is clicked again before
    // the second one.
    EXPECT_FALSE(viewer->controls.pctMore->isVisible());
    viewer->controls.cmdExport->click();
    Click(viewer->controls.lblRTF);
    EXPECT_TRUE(QFile::exists(workbook));
    EXPECT_TRUE(QFile::exists(text));
    EXPECT_EQ(viewer->controls.lblExcel->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ReportWindows, TheSaveDialogNamesTheReportStartsInTheDocumentsFolderAndAddsTheFormatsExtension)
{
    core::frmReportViewer* viewer = OpenViewer("Station Logs: March");
    ASSERT_TRUE(viewer);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Confirms that the changed HOME took effect before a default path is compared with it.
    ASSERT_TRUE(documents.startsWith(home_.path()));
    // Names typed without an extension, or with the old workbook's one.
    prompts_.AnswerFile(QDir(dir_.path()).filePath("march")).AnswerFile(QDir(dir_.path()).filePath("march.xls"));
    prompts_.AnswerFile(QDir(dir_.path()).filePath("march"));
    viewer->imgExcel_Click();
    viewer->imgExcel_Click();
    viewer->imgRTF_Click();
    const std::vector<ui::Prompt> dialogs = SaveDialogs(prompts_);
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].title, "Export Station Logs: March");
    EXPECT_EQ(dialogs[0].text, "Microsoft Excel Workbook (*.xlsx)");
    // The title keeps the caption's colon but the file name drops it: "Station Logs: March"
    // becomes "Station Logs March.xlsx".
    EXPECT_EQ(dialogs[0].defaultText, QDir(documents).filePath("Station Logs March.xlsx"));
    EXPECT_EQ(dialogs[1].defaultText, QDir(dir_.path()).filePath("march.xlsx")) << "the last file, as written";
    EXPECT_EQ(dialogs[2].text, "Rich Text Format (*.rtf)");
    // The dialog starts from the last file written. The second answer, march.xls, was saved as
    // march.xlsx, and the text format turns that into march.rtf.
    EXPECT_EQ(dialogs[2].defaultText, QDir(dir_.path()).filePath("march.rtf"));
    EXPECT_TRUE(QFile::exists(QDir(dir_.path()).filePath("march.xlsx")));
    EXPECT_TRUE(QFile::exists(QDir(dir_.path()).filePath("march.rtf")));
    // The names as typed must not exist as files beside the corrected ones.
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("march")));
    EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("march.xls")));
}

} // namespace
