// The clinical departments' assessment window as the chart's door opens it: by name, modally, for the chart's
// visit with the visit's assessments in the list; closed only by "E&xit"; and its fit on a small screen.

#include "../charging/ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Window.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

using assessments::frmAssessmentClinical;
namespace cl = assessments::cl;

class ClinicalOpen : public testsupport::ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        assessments::RegisterWindows();
    }
    void TearDown() override
    {
        core::UnregisterWindow(core::windows::frmAssessmentClinical);
        core::UnregisterWindow(core::windows::frmClinicalAssessmentRemarks);
        ChargeWindowTest::TearDown();
    }
};

TEST_F(ClinicalOpen, TheDoorShowsTheWindowModallyWithTheVisitsAssessments)
{
    core::WindowValues values =
        ChartValues(QStringLiteral("000090002B"), QStringLiteral("00001002"), QStringLiteral("SANTOS, MARIA CRUZ"));
    values.remove(core::keys::Caption);
    bool shown = false;
    prompts_.OnModal([&](QDialog& d) {
        auto* w = dynamic_cast<frmAssessmentClinical*>(&d);
        ASSERT_TRUE(w);
        shown = true;
        EXPECT_EQ(w->windowTitle(), "Assessment Entry For Clinical Departments");
        EXPECT_EQ(w->txtId->text(), "000090002B");
        EXPECT_EQ(w->lblDeptCode->text(), "ER");
        EXPECT_TRUE(w->lblDeptCode->isHidden());
        EXPECT_FALSE(w->cmdCDF->isEnabled());
        EXPECT_FALSE(w->cmdOption[0]->isEnabled());
        EXPECT_FALSE(w->cmdOption[1]->isEnabled());
        EXPECT_EQ(w->lvwDepartments->topLevelItemCount(), 6);
        // The demo visit's pending, given and revoked assessments, with their descriptions.
        ASSERT_EQ(w->mshflexList->Rows(), 5);
        QStringList statuses, descriptions;
        for (int r = 1; r < w->mshflexList->Rows(); ++r) {
            statuses << w->mshflexList->TextMatrix(r, cl::Status);
            descriptions << w->mshflexList->TextMatrix(r, cl::Description);
        }
        EXPECT_EQ(statuses, (QStringList{"Given", "", "", "REVOKED"}));
        EXPECT_TRUE(descriptions.contains("FASTING BLOOD SUGAR"));
        EXPECT_TRUE(descriptions.contains("CHEST PA"));
        // Escape does not close the window; "E&xit" does.
        w->reject();
        EXPECT_TRUE(w->isVisible());
        w->Command1[2]->click();
        EXPECT_FALSE(w->isVisible());
    });
    core::ShowWindow(core::windows::frmAssessmentClinical, values);
    EXPECT_TRUE(shown);
}

// On a 1366 x 768 screen at 150 % the window fits the screen with its grids, lists and buttons at a usable size.
TEST(ClinicalScreenFit, TheWindowFitsASmallScreenWithEveryControlReachable)
{
    if (testsupport::RanOnSmallScreen("ClinicalScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    ui::FitWindowsToScreen();
    frmAssessmentClinical w;
    w.Form_Load();
    w.TakeValues(testsupport::ChargeWindowTest::ChartValues());
    w.show();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(w.frameGeometry()) || area.contains(QRect(w.mapToGlobal(QPoint(0, 0)), w.size())));
    QWidget* controls[] = {w.mshflexEntry, w.mshflexList, w.lvwDepartments, w.Command1[0], w.Command1[2],
                           w.cmdOption[1], w.txtPatient};
    for (QWidget* control : controls) {
        EXPECT_GE(control->width(), 40) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 15) << control->objectName().toStdString();
    }
    for (QPushButton* button : w.Command1)
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
            << button->text().toStdString();
}

} // namespace
