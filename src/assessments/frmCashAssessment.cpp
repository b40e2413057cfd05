#include "assessments/frmCashAssessment.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace assessments {

namespace cg = charging::cg;

namespace {

QPointer<frmCashAssessment> g_open;

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    QLineEdit* box = ui::NewBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

frmCashAssessment::frmCashAssessment(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    setWindowTitle(QStringLiteral("Cash Assessment Entry"));
    BuildLayout();
    grid_ = std::make_unique<CashAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_});
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { cmdCashCM_Click(); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { core::Guarded([this] { mshflexList_Click(); }); });
    // The arrow keys choose a line as a click does, so that the buttons follow the keyboard too.
    connect(mshflexList, &ui::FlexGrid::EnterCell, this, [this] { core::Guarded([this] { mshflexList_Click(); }); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { cmdOption_Click(1); });
}

frmCashAssessment::~frmCashAssessment() = default;

void frmCashAssessment::BuildLayout()
{
    auto* main = new QVBoxLayout(this);

    frame3 = ui::NewFrame(this, QStringLiteral("frame3"), QString());
    headerLayout_ = new QGridLayout(frame3);
    txtPatient = HeaderBox(frame3, "txtPatient");
    txtDoctor1 = HeaderBox(frame3, "txtDoctor1");
    txtDoctor2 = HeaderBox(frame3, "txtDoctor2");
    txtDoctor3 = HeaderBox(frame3, "txtDoctor3");
    txtId = HeaderBox(frame3, "txtId");
    txtPno = HeaderBox(frame3, "txtPno");
    txtDateAdmitted = HeaderBox(frame3, "txtDateAdmitted");
    txtDateDischarged = HeaderBox(frame3, "txtDateDischarged");
    txtDob = HeaderBox(frame3, "txtDob");
    txtRoom = HeaderBox(frame3, "txtRoom");
    txtAge = HeaderBox(frame3, "txtAge");
    txtSex = HeaderBox(frame3, "txtSex");
    txtBloodType = HeaderBox(frame3, "txtBloodType");
    txtStatus = HeaderBox(frame3, "txtStatus");
    txtAdiet = HeaderBox(frame3, "txtAdiet");
    txtDiagnosis = HeaderBox(frame3, "txtDiagnosis");
    lblSex = ui::NewLabel(frame3, QStringLiteral("Sex"), QStringLiteral("lblSex"));
    const auto put = [this](int row, int pair, const QString& caption, QLineEdit* box, QLabel* label = nullptr) {
        if (!label)
            label = ui::NewLabel(frame3, caption);
        label->setBuddy(box);
        headerLayout_->addWidget(label, row, pair * 2);
        headerLayout_->addWidget(box, row, pair * 2 + 1);
    };
    put(0, 0, QStringLiteral("Patient Name"), txtPatient);
    put(0, 1, QStringLiteral("Admission #"), txtId);
    put(0, 2, QStringLiteral("Birthdate"), txtDob);
    put(0, 3, QStringLiteral("Age"), txtAge);
    put(0, 4, QStringLiteral("Status"), txtStatus);
    put(1, 0, QStringLiteral("Admitting Dr.:"), txtDoctor1);
    put(1, 1, QStringLiteral("Hospital #"), txtPno);
    put(1, 2, QStringLiteral("Room #"), txtRoom);
    put(1, 3, QString(), txtSex, lblSex);
    put(1, 4, QStringLiteral("Diet"), txtAdiet);
    put(2, 0, QStringLiteral("Attending Dr.:"), txtDoctor2);
    put(2, 1, QStringLiteral("ADM. Date"), txtDateAdmitted);
    put(2, 2, QStringLiteral("DCR. Date"), txtDateDischarged);
    put(2, 3, QStringLiteral("B.T."), txtBloodType);
    put(2, 4, QStringLiteral("Diag."), txtDiagnosis);
    put(3, 0, QStringLiteral("Attending Dr.:"), txtDoctor3);
    const int chars = frame3->fontMetrics().averageCharWidth();
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDiagnosis})
        box->setMinimumWidth(16 * chars);
    for (QLineEdit* box : {txtId, txtPno, txtDob, txtAge, txtStatus, txtRoom, txtSex, txtAdiet, txtDateAdmitted,
                           txtDateDischarged, txtBloodType})
        box->setMinimumWidth(7 * chars);
    headerLayout_->setColumnStretch(1, 3);
    headerLayout_->setColumnStretch(9, 2);
    main->addWidget(frame3);

    auto* middle = new QHBoxLayout;
    fradept = ui::NewFrame(this, QStringLiteral("fradept"), QStringLiteral("Department Codes"));
    lvwDepartments = new QTreeWidget(fradept);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setFocusPolicy(Qt::NoFocus);
    auto* deptLayout = new QVBoxLayout(fradept);
    deptLayout->addWidget(lvwDepartments);
    middle->addWidget(fradept, 1);

    auto* right = new QVBoxLayout;
    fraEntry = ui::NewFrame(this, QStringLiteral("fraEntry"), QString());
    auto* entryLayout = new QVBoxLayout(fraEntry);
    mshflexEntry = new ui::FlexGrid(fraEntry);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    entryLayout->addWidget(mshflexEntry);
    right->addWidget(fraEntry, 3);
    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    lblMessage = ui::NewLabel(fraMessage, QString(), QStringLiteral("lblMessage"));
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMessage);
    right->addWidget(fraMessage);
    middle->addLayout(right, 3);
    main->addLayout(middle, 3);

    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Cash Assessment Entered"));
    auto* listLayout = new QVBoxLayout(fraList);
    txtMessage = ui::NewLabel(fraList, QStringLiteral("No Assessment Entered"), QStringLiteral("txtMessage"));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    lblNote = ui::NewLabel(fraList,
                           QStringLiteral("Note :  To cancel assessment, click on the List of Cash Assessment "
                                          "Entered.Use the Arrow Keys to choose and then press the Enter Key or Double "
                                          "Click the Assessment."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    listLayout->addWidget(lblNote);
    main->addWidget(fraList, 2);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Save", "&Ignore All", "E&xit", "&Refresh", "&Delete"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("Command1", i));
        Command1[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        Command1[std::size_t(i)]->setAutoDefault(false);
    }
    const char* options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(options[i]));
        cmdOption[std::size_t(i)]->setEnabled(false);
        cmdOption[std::size_t(i)]->setAutoDefault(false);
    }
    cmdCashCM = ui::New<QPushButton>(this, QStringLiteral("cmdCashCM"));
    cmdCashCM->setText(QStringLiteral("Cash Credit Memo"));
    cmdCashCM->setEnabled(false);
    cmdCashCM->hide();
    lblDeptCode = ui::NewLabel(this, QString(), QStringLiteral("lblDeptCode"));
    for (int i : {0, 4, 1, 3})
        buttons->addWidget(Command1[std::size_t(i)]);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdCashCM);
    buttons->addStretch(1);
    buttons->addWidget(lblDeptCode);
    buttons->addWidget(Command1[2]);
    main->addLayout(buttons);
}

// At site BALQ the sex, captioned "Born as/Sex", and the blood type sit together beside the age.
void frmCashAssessment::ArrangeHeader(bool balq)
{
    lblSex->setText(balq ? QStringLiteral("Born as/Sex") : QStringLiteral("Sex"));
}

int frmCashAssessment::UnsavedRows() const
{
    int rows = 0;
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (grid_->QualifiedRow(row))
            ++rows;
    return rows;
}

core::WindowValues frmCashAssessment::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    if (values.value(Query).toString() == core::keys::UnsavedRows)
        return {{core::keys::UnsavedRows, this->UnsavedRows()}, {IdNum, visit_.IdNum}};

    const QString newId = values.value(txtId->objectName()).toString();
    const QString newHosp = values.value(txtPno->objectName()).toString();
    const bool otherPatient = newId.trimmed().compare(visit_.IdNum.trimmed(), Qt::CaseInsensitive) != 0 ||
                              newHosp.trimmed().compare(visit_.HospNum.trimmed(), Qt::CaseInsensitive) != 0;
    if (otherPatient && !visit_.IdNum.trimmed().isEmpty() && this->UnsavedRows() > 0) {
        // Rows typed for another visit go only when the caller says so; otherwise this patient and its rows stay.
        if (!values.value(ClearUnsavedRows).toBool())
            return {};
        grid_->Reset_EntryGrid();
    }
    if (values.contains(Departments)) {
        lvwDepartments->clear();
        for (const QVariant& row : values.value(Departments).toList()) {
            const QStringList cells = row.toStringList();
            lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{cells.value(0), cells.value(1)}));
        }
    }
    if (values.contains(lblDeptCode->objectName()))
        lblDeptCode->setText(values.value(lblDeptCode->objectName()).toString());
    if (values.contains(Caption))
        setWindowTitle(values.value(Caption).toString());
    TakeHeader(values);
    if (otherPatient) {
        ReadVisit();
        Get_Assessments();
    }
    return {};
}

void frmCashAssessment::TakeHeader(const core::WindowValues& values)
{
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob,
                           txtRoom, txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet,
                           txtDiagnosis})
        if (values.contains(box->objectName()))
            box->setText(values.value(box->objectName()).toString());
}

// The window's patient and what its slip prints of it (membership, guarantor, admission type).
void frmCashAssessment::ReadVisit()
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

void frmCashAssessment::Form_Load()
{
    core::SlipNumberDrawn = false;
    grid_->Entry().txtEntry()->clear();
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    core::LoadHospitalSettings();
    grid_->Reset_EntryGrid();
    mshflexList->setEnabled(false);
    ArrangeHeader(core::AtSite(u"BALQ"));
}

void frmCashAssessment::OwnHandler(const std::function<void()>& handler)
{
    ++ownHandlers_;
    core::Guarded(handler);
    --ownHandlers_;
    quietActivation_ = true;
    QTimer::singleShot(0, this, [this] { quietActivation_ = false; });
}

void frmCashAssessment::Form_Activate()
{
    if (ownHandlers_ > 0 || quietActivation_ || closing_)
        return;
    core::Guarded([this] { Get_Assessments(); });
}

void frmCashAssessment::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !parentWidget())
        Form_Activate();
}

void frmCashAssessment::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    QWidget::closeEvent(event);
}

void frmCashAssessment::Command1_Click(int index)
{
    OwnHandler([&] {
        switch (index) {
        case 0: Save(); break;
        case 1: IgnoreAll(); break;
        case 2: QTimer::singleShot(0, this, [this] { close(); }); break;
        case 3: Get_Assessments(); break;
        case 4: DeleteCurrentRow(); break;
        default: break;
        }
    });
}

void frmCashAssessment::IgnoreAll()
{
    ui::FlexGrid* g = mshflexEntry;
    ui::EntryGrid& entry = grid_->Entry();
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
    while (g->Rows() > 2 && g->RemoveItem(g->Rows() - 1))
        --entry.NextRowNo;
    entry.NextRowNo = 1;
    entry.MoveTo(1, cg::DeptCode);
    entry.EnterCellSteps();
}

void frmCashAssessment::DeleteCurrentRow()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    const int row = g->Row();
    if (!grid_->QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure to delete the request?")))
        return;
    if (g->Rows() < 3) {
        editor->clear();
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(row, c, QString());
    } else if (g->RemoveItem(row)) {
        --grid_->Entry().NextRowNo;
        editor->setText(g->Text());
    }
    editor->hide();
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, cg::Number, QString::number(r));
}

void frmCashAssessment::cmdOption_Click(int index)
{
    OwnHandler([&] {
        if (index == 0)
            Reprint();
        else
            Revoke();
    });
}

frmCashAssessment* OpenCashAssessment() { return g_open.data(); }

core::WindowValues ShowCashAssessment(const core::WindowValues& values)
{
    // A question is answered by the open window only; none open holds no rows.
    if (values.contains(core::keys::Query)) {
        if (frmCashAssessment* w = g_open.data())
            return w->TakeValues(values);
        return {{core::keys::UnsavedRows, 0}, {core::keys::IdNum, QString()}};
    }
    frmCashAssessment* w = g_open.data();
    if (!w) {
        w = new frmCashAssessment;
        g_open = w;
        core::ShowAsMdiChild(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            // No control box: the window's own "E&xit" closes it.
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            sub->show();
            if (QMdiArea* area = sub->mdiArea())
                QObject::connect(area, &QMdiArea::subWindowActivated, w, [w, sub](QMdiSubWindow* active) {
                    if (active == sub)
                        w->Form_Activate();
                });
        }
        core::Guarded([w] { w->Form_Load(); });
    }
    core::Guarded([&] { w->TakeValues(values); });
    w->raise();
    w->activateWindow();
    return {};
}

void CloseCashAssessment()
{
    if (frmCashAssessment* w = g_open.data())
        w->close();
}

} // namespace assessments
