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

namespace cg = charging::cg;

namespace {

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    QLineEdit* box = ui::NewBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAssessmentClinical"));
    setWindowTitle(QStringLiteral("Assessment Entry For Clinical Departments"));
    // No control box: the window closes by its own "E&xit" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildLayout();
    grid_ = std::make_unique<ClinicalAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_, nullptr, this});
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
}

frmAssessmentClinical::~frmAssessmentClinical() = default;

void frmAssessmentClinical::BuildLayout()
{
    auto* main = new QVBoxLayout(this);

    // ---- The patient header.
    frame3 = ui::NewFrame(this, QStringLiteral("frame3"), QString());
    auto* header = new QGridLayout(frame3);
    txtPatient = HeaderBox(frame3, "txtPatient");
    txtDoctor1 = HeaderBox(frame3, "txtDoctor1");
    txtDoctor2 = HeaderBox(frame3, "txtDoctor2");
    txtDoctor3 = HeaderBox(frame3, "txtDoctor3");
    txtId = HeaderBox(frame3, "txtId");
    txtPno = HeaderBox(frame3, "txtPno");
    txtDateAdmitted = HeaderBox(frame3, "txtDateAdmitted");
    txtDob = HeaderBox(frame3, "txtDob");
    txtRoom = HeaderBox(frame3, "txtRoom");
    txtDateDischarged = HeaderBox(frame3, "txtDateDischarged");
    txtAge = HeaderBox(frame3, "txtAge");
    txtSex = HeaderBox(frame3, "txtSex");
    txtBloodType = HeaderBox(frame3, "txtBloodType");
    txtStatus = HeaderBox(frame3, "txtStatus");
    txtAdiet = HeaderBox(frame3, "txtAdiet");
    txtDiagnosis = HeaderBox(frame3, "txtDiagnosis");
    const auto put = [&](int row, int pair, const QString& caption, QLineEdit* box) {
        QLabel* label = ui::NewLabel(frame3, caption);
        label->setBuddy(box);
        header->addWidget(label, row, pair * 2);
        header->addWidget(box, row, pair * 2 + 1);
    };
    put(0, 0, QStringLiteral("Patient Name"), txtPatient);
    put(0, 1, QStringLiteral("Admission #"), txtId);
    put(0, 2, QStringLiteral("Birthdate"), txtDob);
    put(0, 3, QStringLiteral("Age"), txtAge);
    put(0, 4, QStringLiteral("Status"), txtStatus);
    put(1, 0, QStringLiteral("Admitting Dr.:"), txtDoctor1);
    put(1, 1, QStringLiteral("Hospital #"), txtPno);
    put(1, 2, QStringLiteral("Room #"), txtRoom);
    put(1, 3, QStringLiteral("Sex"), txtSex);
    put(1, 4, QStringLiteral("Diet"), txtAdiet);
    put(2, 0, QStringLiteral("Attending Dr.:"), txtDoctor2);
    put(2, 1, QStringLiteral("ADM. Date"), txtDateAdmitted);
    put(2, 2, QStringLiteral("DCR. Date"), txtDateDischarged);
    put(2, 3, QStringLiteral("B.T."), txtBloodType);
    put(2, 4, QStringLiteral("Diag."), txtDiagnosis);
    put(3, 0, QStringLiteral("Attending Dr.:"), txtDoctor3);
    const int chars = frame3->fontMetrics().averageCharWidth();
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDiagnosis})
        box->setMinimumWidth(14 * chars);
    for (QLineEdit* box : {txtId, txtPno, txtDob, txtAge, txtStatus, txtRoom, txtSex, txtAdiet, txtDateAdmitted,
                           txtDateDischarged, txtBloodType})
        box->setMinimumWidth(6 * chars);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(9, 2);
    main->addWidget(frame3);

    // ---- The entry grid, its buttons and message, the department codes.
    auto* middle = new QHBoxLayout;
    fraCharges = ui::NewFrame(this, QStringLiteral("fraCharges"), QString());
    auto* entryLayout = new QVBoxLayout(fraCharges);
    mshflexEntry = new ui::FlexGrid(fraCharges);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    entryLayout->addWidget(mshflexEntry);
    middle->addWidget(fraCharges, 4);

    auto* side = new QVBoxLayout;
    const char* captions[] = {"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("Command1", i));
        Command1[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        Command1[std::size_t(i)]->setAutoDefault(false);
    }
    for (int i : {4, 0, 1, 2})
        side->addWidget(Command1[std::size_t(i)]);
    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    lblMessage = ui::NewLabel(fraMessage, QString(), QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMessage);
    side->addWidget(fraMessage, 1);
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false);
    cmdCDF->setAutoDefault(false);
    side->addWidget(cmdCDF);
    middle->addLayout(side, 1);

    Frame1 = ui::NewFrame(this, QStringLiteral("Frame1"), QStringLiteral("Department Codes"));
    lvwDepartments = new QTreeWidget(Frame1);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setFocusPolicy(Qt::NoFocus);
    auto* deptLayout = new QVBoxLayout(Frame1);
    deptLayout->addWidget(lvwDepartments);
    middle->addWidget(Frame1, 2);
    main->addLayout(middle, 3);

    // ---- The assessments entered.
    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Assessments Entered"));
    auto* listLayout = new QVBoxLayout(fraList);
    txtMessage = HeaderBox(fraList, "txtMessage");
    txtMessage->setText(QStringLiteral("No Assessment Entered"));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->hide();
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    main->addWidget(fraList, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1[3]);
    const char* options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(options[i]));
        cmdOption[std::size_t(i)]->setEnabled(false);
        cmdOption[std::size_t(i)]->setAutoDefault(false);
        bottom->addWidget(cmdOption[std::size_t(i)]);
    }
    lblNote = ui::NewLabel(this,
                           QStringLiteral("Note: To cancel assessment, click on the List of Charges Entered.Use the "
                                          "Arrow Keys to choose and then press the Enter Key or Double Click the "
                                          "Assessment."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    bottom->addWidget(lblNote, 1);
    lblDeptCode = ui::NewLabel(this, QString(), QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();
    bottom->addWidget(lblDeptCode);
    main->addLayout(bottom);

    ui::SetSizeTwips(this, 15315, 7515);
}

void frmAssessmentClinical::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    if (values.contains(Departments)) {
        lvwDepartments->clear();
        for (const QVariant& row : values.value(Departments).toList()) {
            const QStringList cells = row.toStringList();
            lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{cells.value(0), cells.value(1)}));
        }
    }
    if (values.contains(lblDeptCode->objectName()))
        lblDeptCode->setText(values.value(lblDeptCode->objectName()).toString());
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob,
                           txtRoom, txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet,
                           txtDiagnosis})
        if (values.contains(box->objectName()))
            box->setText(values.value(box->objectName()).toString());
    ReadVisit();
}

// The window's own patient: what the slip prints and the grid prices for.
void frmAssessmentClinical::ReadVisit()
{
    visit_ = {};
    visit_.IdNum = txtId->text();
    visit_.HospNum = txtPno->text();
    visit_.PatientKind =
        visit_.IdNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("O") : QStringLiteral("I");
    visit_.Room = txtRoom->text();
    visit_.PatientName = txtPatient->text();
    if (visit_.IdNum.trimmed().isEmpty())
        return;
    const charging::data::ChargeVisitValues v = charging::data::ReadChargeVisit(core::Conn(), visit_.IdNum, visit_.Room);
    visit_.RoomClass = v.RoomClass;
    visit_.Membership = v.Membership;
    visit_.AdmissionType = v.AdmissionType;
    const QString account = v.AccountNum.trimmed();
    visit_.Guarantor = account.isEmpty() || account == visit_.HospNum.trimmed() ? QStringLiteral("PERSONAL") : v.Company;
}

void frmAssessmentClinical::Form_Load()
{
    core::SlipNumberDrawn = false;
    grid_->Entry().txtEntry()->clear();
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    core::LoadHospitalSettings();
    grid_->Reset_EntryGrid();
    mshflexList->setEnabled(false);
}

void frmAssessmentClinical::OwnHandler(const std::function<void()>& handler)
{
    ++ownHandlers_;
    core::Guarded(handler);
    --ownHandlers_;
    // The activation that the closing of the handler's own dialogs causes is not a return to the window.
    quietActivation_ = true;
    QTimer::singleShot(0, this, [this] { quietActivation_ = false; });
}

void frmAssessmentClinical::Form_Activate()
{
    if (ownHandlers_ > 0 || quietActivation_ || exiting_ || grid_->Entry().Busy())
        return;
    core::Guarded([this] { Get_Assessments(); });
}

void frmAssessmentClinical::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmAssessmentClinical::reject()
{
    if (exiting_)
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
            exiting_ = true;
            QDialog::reject();
            break;
        case 3:
            Get_Assessments();
            break;
        case 4:
            DeleteCurrentRow();
            break;
        default:
            break;
        }
    });
}

void frmAssessmentClinical::DeleteCurrentRow()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    const int row = g->Row();
    if (!grid_->QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure to delete this item?")))
        return;
    bool removed = false;
    if (g->Rows() < 3) {
        editor->clear();
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(row, c, QString());
    } else {
        removed = g->RemoveItem(row);
        editor->setText(g->Text());
    }
    editor->hide();
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, cg::Number, QString::number(r));
    if (removed)
        --grid_->Entry().NextRowNo;
}

void frmAssessmentClinical::cmdOption_Click(int index)
{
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
    list->setRedraw(false);
    list->Clear();
    list->setRows(2);
    list->setCols(cl::Count);
    const int widths[cl::Count] = {1,    1000, 2500, 1000, 1000, core::HospShowAmount ? 3000 : 0, 1000,
                                   1000, 2500, 1000, 1000, 1000, 4000};
    for (int c = 0; c < cl::Count; ++c)
        list->setColWidth(c, widths[c]);
    list->setRedraw(true);

    const db::Recordset rs = data::ClinicalAssessmentStatus(core::Conn(), visit_.IdNum);
    std::vector<QStringList> rows;
    for (const std::vector<QVariant>& values : rs.Rows()) {
        QStringList cells;
        for (const QVariant& v : values)
            cells << (db::IsNull(v) ? QString() : v.toString());
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) {
        txtMessage->show();
        list->setEnabled(false);
        return;
    }
    list->Fill(rs.FieldNames(), rows);
    txtMessage->hide();
    list->setEnabled(true);
    list->setRow(1);
}

void frmAssessmentClinical::mshflexList_Click()
{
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
    core::Guarded([&] { window.Get_Assessments(); });
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace assessments
