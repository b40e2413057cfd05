/*
 * Shows the clinical departments' assessment window, with the patient header, the entry grid and
 * the list of assessments already entered. The constructor builds the controls and hands them to
 * the grid, which holds the entry rules; the window itself only routes buttons and clicks. Loading
 * the entry comes first, then the caller's values, which fill the header and from it the visit,
 * and last the list, which is read by that visit's number. The visit is shared with the grid by
 * address, so both work for the same patient.
 */
#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modCharging.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/db/Value.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace assessments {

namespace kit = charging::kit;

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAssessmentClinical"));
    setWindowTitle(QStringLiteral("Assessment Entry For Clinical Departments"));
    // No control box: the window closes by its own "E&xit" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildLayout();
    // The layout must be built before this, since the context takes the control pointers as they
    // are now. visit_ is passed by address while still unfilled; TakeValues fills it later and the
    // grid sees the change.
    grid_ = std::make_unique<ClinicalAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_, nullptr, this});
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    kit::ConnectControls(
        this, Command1, *this, [this](int i) { Command1_Click(i); }, [this](int i) { cmdOption_Click(i); },
        [this] { mshflexList_Click(); }, [this] { mshflexList_DblClick(); });
}

frmAssessmentClinical::~frmAssessmentClinical() = default;

void frmAssessmentClinical::BuildLayout()
{
    QVBoxLayout* main = kit::NewWindowColumn(this);

    // ---- The patient header.
    block_ = new kit::PatientBlock(this, kit::ChargeWindow::ClinicalAssessment, *this);
    main->addWidget(frame3);

    // ---- The entry grid, its buttons and message, the department codes.
    auto* middle = new QHBoxLayout;
    fraCharges = kit::NewEntryFrame(this, QStringLiteral("fraCharges"), *this);
    middle->addWidget(fraCharges, 4);

    auto* side = new QVBoxLayout;
    // The order of the captions fixes the indexes that Command1_Click switches on: 0 saves, 1
    // ignores, 2 exits, 3 refreshes and 4 deletes. Moving a caption means moving its case as well.
    kit::NewButtons(this, "Command1", std::array<const char*, 5>{"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"},
                    Command1);
    // Index 3, "&Refresh", is left out here because it goes into the bottom row beside the list it
    // reloads.
    for (int i : {4, 0, 1, 2})
        side->addWidget(Command1[std::size_t(i)]);
    side->addWidget(kit::NewMessageFrame(this, *this), 1);
    lblMessage->setWordWrap(true);
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false);
    cmdCDF->setAutoDefault(false);
    side->addWidget(cmdCDF);
    middle->addLayout(side, 1);

    Frame1 = kit::NewDepartmentFrame(this, QStringLiteral("Frame1"), lvwDepartments);
    middle->addWidget(Frame1, 2);
    main->addLayout(middle);

    // ---- The assessments entered.
    txtMessage = ui::NewShownBox(this, QStringLiteral("txtMessage"));
    txtMessage->setText(QStringLiteral("No Assessment Entered"));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    kit::NewListFrame(this, QStringLiteral("List of Assessments Entered"), txtMessage, *this);
    main->addWidget(fraList);
    kit::GiveEntryTheRoom(main, 1, 2, *this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1[3]);
    // Has to run before the loop below, which places the option buttons it makes.
    kit::NewListButtons(this, *this);
    for (QPushButton* option : cmdOption)
        bottom->addWidget(option);
    lblNote = kit::NewNote(this, QStringLiteral("Note: To cancel assessment, click on the List of Charges Entered.Use "
                                                "the Arrow Keys to choose and then press the Enter Key or Double Click "
                                                "the Assessment."));
    bottom->addWidget(lblNote, 1);
    kit::NewStationLabel(this, *this, false);
    bottom->addWidget(lblDeptCode);
    main->addLayout(bottom);

    ui::SetSizeTwips(this, 15315, 7515);
}

void frmAssessmentClinical::TakeValues(const core::WindowValues& values)
{
    kit::TakeDepartments(lvwDepartments, lblDeptCode, values);
    // The header takes the values first because ReadVisit builds the visit from this window. In
    // the reverse order the visit would be read from a header not yet filled.
    block_->Take(values);
    // The window's own patient: what the slip prints and the grid prices for.
    visit_ = kit::ReadVisit(*this, kit::ChargeWindow::ClinicalAssessment);
}

void frmAssessmentClinical::Form_Load()
{
    kit::LoadEntry(*grid_, kit::ChargeWindow::ClinicalAssessment);
    mshflexList->setEnabled(false);
}

void frmAssessmentClinical::reject()
{
    // Qt calls reject() when Escape is pressed. It is ignored unless the window is already
    // closing, so a stray key cannot throw away the rows being entered.
    if (own_.IsClosing())
        QDialog::reject();
}

void frmAssessmentClinical::Command1_Click(int index)
{
    OwnHandler([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            grid_->IgnoreAll();
            break;
        case 2:
            // Marks the window as closing before it is dismissed, so that a reject() arriving from
            // then on is let through. The base class is called directly to end the dialog.
            own_.Closing();
            QDialog::reject();
            break;
        case 3:
            Get_Assessments();
            break;
        case 4:
            kit::DeleteCurrentRow(*grid_, kit::ChargeWindow::ClinicalAssessment);
            break;
        default:
            break;
        }
    });
}

void frmAssessmentClinical::cmdOption_Click(int index)
{
    // The buttons, like the list's double click, run inside OwnHandler. Index 0 reprints, and any
    // other index revokes.
    OwnHandler([&] {
        if (index == 0)
            Reprint();
        else
            Revoke();
    });
}

bool frmAssessmentClinical::Check_LocationID(const QString& revenueCode) const
{
    return core::CheckRevenueLocationID(revenueCode);
}

void frmAssessmentClinical::Get_Assessments()
{
    ui::FlexGrid* list = mshflexList;
    // One width for each column of cl. A column added there without a width here would get 0, and
    // 0 is how the amount column is hidden when HospShowAmount is off.
    const int widths[cl::Count] = {1,    1000, 2500, 1000, 1000, core::HospShowAmount ? 3000 : 0, 1000,
                                   1000, 2500, 1000, 1000, 1000, 4000};
    // The list belongs to the visit read in TakeValues, so a reload before that call would ask for
    // a visit number not yet set.
    const db::Recordset rs = data::ClinicalAssessmentStatus(core::Conn(), visit_.IdNum);
    kit::FillStatusList(list, rs, kit::ChargeWindow::ClinicalAssessment, widths, cl::Count, txtMessage);
}

void frmAssessmentClinical::mshflexList_Click()
{
    // Revoking becomes possible as soon as the list is clicked, while reprinting also depends on
    // the hospital printing charge slips.
    cmdOption[0]->setEnabled(core::HospPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

void frmAssessmentClinical::mshflexList_DblClick()
{
    OwnHandler([this] { Revoke(); });
}

core::WindowValues ShowAssessmentClinical(const core::WindowValues& values)
{
    frmAssessmentClinical window(core::MainForm.data());
    // The load runs first, as the chart's first touch of the department list loads the window; then the chart's
    // values, then the list (the first activation's reload), then the modal showing.
    if (!core::Guarded([&] {
            window.Form_Load();
            window.TakeValues(values);
        }))
        return {};
    // Guarded apart from the loading above: if the list cannot be read, the window still opens for
    // entry, whereas a failure in the load or the values returns before anything is shown.
    core::Guarded([&] { window.Get_Assessments(); });
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    // The result is empty on both ways out, so a caller cannot tell from it whether anything was
    // saved.
    return {};
}

} // namespace assessments
