// The charge window as the chart opens it: its header and departments, the patient it charges, the question when
// the chart hands it another patient with rows typed, and Delete, Ignore All and Close.

#include "ChargeWindowFixture.h"

#include "chart/frmFinal.h"
#include "core/clsParameters.h"
#include "core/modCDF.h"

#include "support/SmallScreen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include "core/modSettings.h"
#include <QLabel>

namespace {

using charging::frmCharge;
using testsupport::GridLine;
using testsupport::kHosp;
using testsupport::kVisit;
namespace cg = charging::cg;

class ChargeWindow : public testsupport::ChargeWindowTest {};

const GridLine kFee{"ER", "5914", "ER FEE", "1", "500", "500"};
const GridLine kSyringe{"CS", "S100", "SYRINGE 5CC", "2", "15", "30", "21"};

TEST_F(ChargeWindow, PostChargesDoorOpensTheWindowOnTheChartsVisit)
{
    Nursing({{"HideERPreprinted", 1}, {"DisableERCash", 1}});
    core::LoadHospitalSettings();
    chart::frmFinal& chart = Open(kHosp, kVisit, 0, false);
    Settle();
    chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorPostCharges);

    frmCharge* w = charging::OpenChargeWindow();
    ASSERT_NE(w, nullptr) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(w->windowTitle(), "POST CHARGES");
    EXPECT_EQ(w->txtId->text(), chart.txtId->text());
    EXPECT_EQ(w->txtPno->text(), chart.txtPno->text());
    EXPECT_EQ(w->txtPatient->text(), chart.txtPatient->text());
    EXPECT_EQ(w->Visit().IdNum.trimmed(), kVisit);
    EXPECT_EQ(w->Visit().PatientKind, "O");
    EXPECT_EQ(w->Visit().Guarantor.isEmpty(), false);
    EXPECT_EQ(w->lblDeptCode->text(), core::StationCode);
    EXPECT_GT(w->lvwDepartments->topLevelItemCount(), 0);
    EXPECT_EQ(w->mshflexEntry->Rows(), 2);
    EXPECT_FALSE(w->cmdOption[0]->isEnabled());
    EXPECT_FALSE(w->cmdOption[1]->isEnabled());
    // The demo patient has a CDF fund: the window's load shows its button.
    EXPECT_FALSE(w->cmdCDF->isHidden());
    EXPECT_GT(core::CdfViewing.CDFBalance, 0);
}

// The window's patient is its own header's: another patient handed over with rows typed is a question; No keeps the
// old patient and rows, Yes clears the rows and takes the new patient.
TEST_F(ChargeWindow, AnotherPatientWithRowsTypedIsAskedAndNeverGetsThoseRows)
{
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
        frmCharge& w = OpenWindow();
        Line(w, 1, kFee);
        const QStringList typed = Cells(w);
        prompts_.Answer(answer);
        OpenWindow(ChartValues(QStringLiteral("000090002B"), QStringLiteral("00001002"), QStringLiteral("SANTOS, ANA")));
        ASSERT_EQ(prompts_.Texts().size(), 1);
        EXPECT_TRUE(prompts_.LastText().contains("000090001B")) << prompts_.LastText().toStdString();
        if (answer == ui::Answer::No) {
            EXPECT_EQ(w.Visit().IdNum, kVisit);
            EXPECT_EQ(w.txtId->text(), kVisit);
            EXPECT_EQ(Cells(w), typed);
        } else {
            EXPECT_EQ(w.Visit().IdNum, "000090002B");
            EXPECT_EQ(w.txtPatient->text(), "SANTOS, ANA");
            EXPECT_EQ(w.mshflexEntry->Rows(), 2);
            EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
        }
        prompts_.Clear();
        delete &w;
    }
    // The same patient again keeps the rows without a question.
    frmCharge& w = OpenWindow();
    Line(w, 1, kFee);
    OpenWindow();
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "5914");
}

TEST_F(ChargeWindow, DeleteBlanksTheOnlyRowAndRemovesAnyOtherAndRenumbers)
{
    frmCharge& w = OpenWindow();
    ui::FlexGrid* g = w.mshflexEntry;

    // The empty row: refused before any question.
    g->setRow(1);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Row cannot be deleted because there are no entries yet.");

    // The only entry row of a two-row grid is blanked and stays numbered 1.
    g->setTextMatrix(1, cg::DeptCode, QStringLiteral("ER"));
    const int next = w.Entry().Entry().NextRowNo;
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, cg::DeptCode).isEmpty());
    EXPECT_EQ(g->TextMatrix(1, cg::Number), "1");
    EXPECT_EQ(w.Entry().Entry().NextRowNo, next);

    // A row of a longer grid goes and the rows below move up, renumbered.
    Line(w, 1, kFee);
    Line(w, 2, kSyringe);
    w.Entry().Entry().NextRowNo = 4;
    g->setRow(1);
    prompts_.Answer(ui::Answer::No);
    w.Command1[4]->click();
    EXPECT_EQ(g->Rows(), 4) << "answered No";
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, cg::ItemCode), "S100");
    EXPECT_EQ(g->TextMatrix(1, cg::Number), "1");
    EXPECT_EQ(g->TextMatrix(2, cg::Number), "2");
    EXPECT_EQ(w.Entry().Entry().NextRowNo, 3);

    // A package row, where package items may not be left out: refused before the question.
    Parameter(QStringLiteral("NoPackageItemExclude"), QStringLiteral("1"));
    g->setTextMatrix(1, cg::ItemPackageID, QStringLiteral("PK1"));
    g->setRow(1);
    prompts_.Clear();
    w.Command1[4]->click();
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().startsWith("Sorry, you are not allowed to exclude package items.\r\n\r\n"));
    EXPECT_EQ(g->Rows(), 3);
}

TEST_F(ChargeWindow, IgnoreAllAndCloseAnsweredNoKeepTheRows)
{
    frmCharge& w = OpenWindow();
    Line(w, 1, kFee);
    const QStringList typed = Cells(w);
    prompts_.Answer(ui::Answer::No).Answer(ui::Answer::No);
    w.Command1[5]->click();
    w.Command1[2]->click();
    Settle();
    EXPECT_EQ(prompts_.Texts(), (QStringList{"Entered data will be cleared. Do you want to continue?",
                                             "Are you sure you want to leave Post Charges?"}));
    ASSERT_EQ(charging::OpenChargeWindow(), &w);
    EXPECT_EQ(Cells(w), typed);

    prompts_.Answer(ui::Answer::Yes);
    w.Command1[5]->click();
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[2]->click();
    Settle();
    EXPECT_EQ(charging::OpenChargeWindow(), nullptr);
}

TEST_F(ChargeWindow, AtBalqTheSexMovesToTheFourthRowAsBornAs)
{
    Hospital({{"clientname", "BALQ"}, {"IsShowAmount", 1}});
    frmCharge& w = OpenWindow();
    auto* header = qobject_cast<QGridLayout*>(w.frame3->layout());
    ASSERT_NE(header, nullptr);
    const auto rowOf = [header](QWidget* box) {
        int row = -1, col = -1, rows = 0, cols = 0;
        header->getItemPosition(header->indexOf(box), &row, &col, &rows, &cols);
        return row;
    };
    EXPECT_EQ(w.lblSex->text(), "Born as/Sex");
    EXPECT_EQ(rowOf(w.txtSex), rowOf(w.txtDoctor3));
    EXPECT_EQ(rowOf(w.txtBloodType), rowOf(w.txtPno));
}

// On a 1366 x 768 screen at 150 % the window fits the main window's work area with its grids, list and buttons at a
// usable size, each in view when it takes the focus.
TEST(ChargeWindowScreenFit, TheWindowFitsASmallScreenWithEveryControlReachable)
{
    if (testsupport::RanOnSmallScreen("ChargeWindowScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    charging::RegisterWindows();
    core::ShowWindow(core::windows::frmCharge, testsupport::ChargeWindowTest::ChartValues());
    frmCharge* w = charging::OpenChargeWindow();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* top = w->window();
    EXPECT_TRUE(area.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())));
    QWidget* controls[] = {w->mshflexEntry, w->mshflexList, w->lvwDepartments, w->Command1[0], w->Command1[2],
                           w->Command1[5], w->cmdOption[1], w->txtPatient};
    for (QWidget* control : controls) {
        EXPECT_GE(control->width(), 40) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 15) << control->objectName().toStdString();
        const QRect shownAt(control->mapTo(top, QPoint(0, 0)), control->size());
        EXPECT_TRUE(top->rect().intersects(shownAt)) << control->objectName().toStdString();
    }
    for (QPushButton* button : w->Command1)
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
            << button->text().toStdString();
    delete w;
    core::UnregisterWindow(core::windows::frmCharge);
}

} // namespace
