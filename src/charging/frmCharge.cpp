#include "charging/frmCharge.h"

#include "platform/vb/Conversion.h"

#include "charging/ChargingData.h"
#include "charging/frmCharge_Internal.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCDF.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "core/modValidation.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TickCell.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace charging {

namespace {

QPointer<frmCharge> g_open;

// A header box: read-only, the chart's value shown as it came.
QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    QLineEdit* box = ui::NewBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

QString ClosedAccountMessage()
{
    return QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\n\n") +
           QStringLiteral("If you have transactions to make, please notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

bool RefuseClosedAccount(db::Connection& c, const QString& idNum)
{
    if (!data::VisitAccountClosed(c, idNum))
        return false;
    core::Notify(ClosedAccountMessage(), ui::Icon::Exclamation);
    return true;
}

frmCharge::frmCharge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));
    BuildLayout();
    grid_ = std::make_unique<ChargeEntryGrid>(
        ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_});
    // The package items the picker leaves unused: the grid's own hidden grid, read by the post.
    mshflexPackageItems = grid_->PackageItemsGrid();
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
}

frmCharge::~frmCharge() = default;

void frmCharge::BuildLayout()
{
    auto* main = new QVBoxLayout(this);

    // ---- The patient header: four rows of labels and boxes.
    frame3 = ui::NewFrame(this, QStringLiteral("frame3"), QString());
    headerLayout_ = new QGridLayout(frame3);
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
    lblSex = ui::NewLabel(frame3, QStringLiteral("Sex"), QStringLiteral("lblSex"));
    lblBloodType = ui::NewLabel(frame3, QStringLiteral("B.T."), QStringLiteral("lblBloodType"));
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
    put(2, 3, QString(), txtBloodType, lblBloodType);
    put(2, 4, QStringLiteral("Diag."), txtDiagnosis);
    put(3, 0, QStringLiteral("Attending Dr.:"), txtDoctor3);
    // The names keep room for a readable name on a small screen; the other boxes for their short values.
    const int chars = frame3->fontMetrics().averageCharWidth();
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDiagnosis})
        box->setMinimumWidth(16 * chars);
    for (QLineEdit* box : {txtId, txtPno, txtDob, txtAge, txtStatus, txtRoom, txtSex, txtAdiet, txtDateAdmitted,
                           txtDateDischarged, txtBloodType})
        box->setMinimumWidth(7 * chars);
    headerLayout_->setColumnStretch(1, 3);
    headerLayout_->setColumnStretch(9, 2);
    main->addWidget(frame3);

    // ---- The departments beside the entry grid and its message.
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

    // ---- The posted charges.
    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Charges Entered"));
    auto* listLayout = new QVBoxLayout(fraList);
    txtMessage = ui::NewLabel(fraList, QStringLiteral("No Charges Entered"), QStringLiteral("txtMessage"));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    ui::TickCellDelegate::Install(*mshflexList, pl::Tick);
    lblNote = ui::NewLabel(fraList,
                           QStringLiteral("Note: To cancel charges, click on the list of charges entered. Use the Arrow "
                                          "Keys to choose and then press the Enter Key or Double Click the Charges."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    listLayout->addWidget(lblNote);
    main->addWidget(fraList, 2);

    // ---- The buttons.
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Save", "&View ER Package", "Close", "Refresh", "&Delete", "&Ignore All"};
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
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    cmdCDF->hide();
    lblDeptCode = ui::NewLabel(this, QString(), QStringLiteral("lblDeptCode"));
    for (int i : {0, 1, 4, 5, 3})
        buttons->addWidget(Command1[std::size_t(i)]);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdCDF);
    buttons->addStretch(1);
    buttons->addWidget(lblDeptCode);
    buttons->addWidget(Command1[2]);
    main->addLayout(buttons);
}

// The header's places; at site BALQ the blood type takes the sex's place in row 2 and the sex, captioned
// "Born as/Sex", moves to row 4 under the admission date.
void frmCharge::ArrangeHeader(bool balq)
{
    headerLayout_->removeWidget(lblSex);
    headerLayout_->removeWidget(txtSex);
    headerLayout_->removeWidget(lblBloodType);
    headerLayout_->removeWidget(txtBloodType);
    if (balq) {
        lblSex->setText(QStringLiteral("Born as/Sex"));
        headerLayout_->addWidget(lblBloodType, 1, 6);
        headerLayout_->addWidget(txtBloodType, 1, 7);
        headerLayout_->addWidget(lblSex, 3, 2);
        headerLayout_->addWidget(txtSex, 3, 3);
    } else {
        lblSex->setText(QStringLiteral("Sex"));
        headerLayout_->addWidget(lblSex, 1, 6);
        headerLayout_->addWidget(txtSex, 1, 7);
        headerLayout_->addWidget(lblBloodType, 2, 6);
        headerLayout_->addWidget(txtBloodType, 2, 7);
    }
}

bool frmCharge::HasTypedRows() const
{
    const ui::FlexGrid* g = mshflexEntry;
    for (int row = 1; row < g->Rows(); ++row)
        if (grid_->QualifiedRow(row))
            return true;
    return false;
}

bool frmCharge::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    const QString newId = values.value(txtId->objectName()).toString();
    const QString newHosp = values.value(txtPno->objectName()).toString();
    const bool otherPatient = newId.trimmed().compare(visit_.IdNum.trimmed(), Qt::CaseInsensitive) != 0 ||
                              newHosp.trimmed().compare(visit_.HospNum.trimmed(), Qt::CaseInsensitive) != 0;
    if (otherPatient && !visit_.IdNum.isEmpty() && HasTypedRows()) {
        const bool clear = core::Confirm(
            QStringLiteral("Post Charges still holds charges not saved for ") + txtPatient->text().trimmed() +
            QStringLiteral(" (") + visit_.IdNum.trimmed() + QStringLiteral(").") + kCrLf +
            QStringLiteral("Clear them and post the charges of ") +
            values.value(txtPatient->objectName()).toString().trimmed() + QStringLiteral("?"));
        if (!clear)
            return false;
        grid_->Reset_EntryGrid();
    }

    if (values.contains(Departments)) {
        lvwDepartments->clear();
        for (const QVariant& row : values.value(Departments).toList()) {
            const QStringList cells = row.toStringList();
            lvwDepartments->addTopLevelItem(new QTreeWidgetItem(
                QStringList{cells.value(0), cells.value(1)}));
        }
    }
    if (values.contains(lblDeptCode->objectName()))
        lblDeptCode->setText(values.value(lblDeptCode->objectName()).toString());
    if (values.contains(Caption))
        setWindowTitle(values.value(Caption).toString());
    TakeHeader(values);
    if (otherPatient) {
        ReadVisit();
        cmdCDF->setVisible(!visit_.IdNum.trimmed().isEmpty() &&
                           core::LoadCDFBalance(visit_.IdNum, visit_.HospNum));
        Get_Charges();
    }
    return true;
}

void frmCharge::TakeHeader(const core::WindowValues& values)
{
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob,
                           txtRoom, txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet,
                           txtDiagnosis})
        if (values.contains(box->objectName()))
            box->setText(values.value(box->objectName()).toString());
}

void frmCharge::ReadVisit()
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
    const data::ChargeVisitValues v = data::ReadChargeVisit(core::Conn(), visit_.IdNum, visit_.Room);
    visit_.RoomClass = v.RoomClass;
    if (visit_.PatientKind == QLatin1String("O") && core::AtSite(u"NIXOL") && core::IsOPDRateTypeH(visit_.IdNum))
        visit_.RoomClass = QStringLiteral("H");
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(visit_.IdNum))
        visit_.RoomClass = QStringLiteral("H");
    visit_.Membership = v.Membership;
    visit_.AdmissionType = v.AdmissionType;
    const QString account = v.AccountNum.trimmed();
    visit_.Guarantor = account.isEmpty() || account == visit_.HospNum.trimmed() ? QStringLiteral("PERSONAL") : v.Company;
    // At ORQ an admission of type "9" prices with the company mark-up.
    visit_.CoMarkUpRate = core::AtSite(u"ORQ") ? vb::Val(data::VisitCoMarkUpRate(core::Conn(), visit_.IdNum)) : 0;
}

void frmCharge::Form_Load()
{
    core::SlipNumberDrawn = false;
    grid_->Entry().txtEntry()->clear();
    core::LoadHospitalSettings();
    grid_->Reset_EntryGrid();
    cmdCDF->setVisible(!visit_.IdNum.trimmed().isEmpty() && core::LoadCDFBalance(visit_.IdNum, visit_.HospNum));
    Command1[1]->setVisible(!core::NurseHideERPackage);
    ArrangeHeader(core::AtSite(u"BALQ"));
}

void frmCharge::OwnHandler(const std::function<void()>& handler)
{
    ++ownHandlers_;
    core::Guarded(handler);
    --ownHandlers_;
    // The activation that the closing of the handler's own dialogs causes arrives after it: it is not a return
    // to the window.
    quietActivation_ = true;
    QTimer::singleShot(0, this, [this] { quietActivation_ = false; });
}

void frmCharge::Form_Activate()
{
    if (ownHandlers_ > 0 || quietActivation_ || closing_)
        return;
    core::Guarded([this] { Get_Charges(); });
}

void frmCharge::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !parentWidget())
        Form_Activate();
}

void frmCharge::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    QWidget::closeEvent(event);
}

void frmCharge::Command1_Click(int index)
{
    OwnHandler([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            grid_->ViewERPackage();
            grid_->Entry().txtEntry()->hide();
            break;
        case 2:
            if (core::Confirm(QStringLiteral("Are you sure you want to leave Post Charges?")))
                QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            Get_Charges();
            break;
        case 4:
            DeleteCurrentRow();
            break;
        case 5:
            if (core::Confirm(QStringLiteral("Entered data will be cleared. Do you want to continue?")))
                grid_->Reset_EntryGrid();
            break;
        default:
            break;
        }
    });
}

void frmCharge::DeleteCurrentRow()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    const int row = g->Row();
    if (core::AppParams.NoPackageItemExclude() && grid_->IsPackageRow(row)) {
        core::Notify(QStringLiteral("Sorry, you are not allowed to exclude package items.") + kCrLf + kCrLf +
                     QStringLiteral("If you want to clear the grid, please use Ignore All button."));
        return;
    }
    if (!grid_->QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure to delete the request?")))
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

void frmCharge::cmdOption_Click(int index)
{
    OwnHandler([&] {
        if (index == 0)
            Reprint();
        else if (TickMode())
            Revoke_TickedCharges();
        else
            Revoke_Charge();
    });
}

void frmCharge::cmdCDF_Click()
{
    OwnHandler([] { core::ShowWindow(core::windows::frmCdfViewing); });
}

QList<QVariant> frmCharge::SlipParameters(const QString& slip, const QString& when, const QString& postedBy,
                                          const QString& postedByName, const QString& signer, const QString& copy,
                                          int count) const
{
    return kit::SlipParameters(kit::SlipPatientOf(*this), slip, when, signer, postedBy, postedByName, copy,
                               count > 16 ? kit::SlipTail::BlankForm : kit::SlipTail::None);
}

void frmCharge::Reprint()
{
    if (!core::HospPrintChargeSlip)
        return;
    if (!core::RequireUserValidation(core::SignInFor::Confirmation))
        return;
    const int row = mshflexList->Row();
    const QString slip = mshflexList->TextMatrix(row, pl::ChargeSlip).trimmed();
    db::Connection& c = core::Conn();
    db::AtomicStep(c, [&] { data::ReprintChargeSlip(c, slip); });
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Notification"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString posted = mshflexList->TextMatrix(row, pl::TransDate).trimmed();
    const std::optional<QDateTime> at = vb::TryCDate(posted);
    const QString when =
        at ? vb::Format(QVariant(*at), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) : posted;
    const QString postedBy = mshflexList->TextMatrix(row, pl::User);
    const QList<QVariant> parameters = SlipParameters(slip, when, postedBy, postedBy, core::ValidatedUserName,
                                                      QStringLiteral("REPRINTED COPY"), blank ? 19 : 16);
    core::PrepareReport(login::ReportsFolder() +
                            (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT") : QStringLiteral("/Charge_Slip_New.RPT")),
                        parameters);
    core::ShowReport(false, QStringLiteral("Reprint ChargeSlip"), false, false, 125);
}

frmCharge* OpenChargeWindow() { return g_open.data(); }

core::WindowValues ShowChargeWindow(const core::WindowValues& values)
{
    frmCharge* w = g_open.data();
    if (!w) {
        w = new frmCharge;
        g_open = w;
        core::ShowAsMdiChild(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            if (QMdiArea* area = sub->mdiArea())
                QObject::connect(area, &QMdiArea::subWindowActivated, w, [w, sub](QMdiSubWindow* active) {
                    if (active == sub)
                        w->Form_Activate();
                });
        }
        core::Guarded([w] { w->Form_Load(); });
    }
    core::Guarded([&] { w->TakeValues(values); });
    // Open already behind the chart: its sub-window becomes the active one.
    core::BringToFront(w);
    return {};
}

void CloseChargeWindow()
{
    if (frmCharge* w = g_open.data())
        w->close();
}

} // namespace charging
