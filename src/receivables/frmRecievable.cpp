#include "receivables/frmRecievable.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Format.h"
#include "receivables/ReceivableEntryGrid.h"
#include "receivables/ReceivablesData.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace receivables {

namespace {

namespace cg = charging::cg;

QPointer<frmRecievable> g_open;

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    QLineEdit* box = ui::NewBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QString DateTimeText(const QDateTime& when)
{
    return when.isNull() ? QString() : vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

short DaysFrom(const QDateTime& admitted)
{
    if (admitted.isNull())
        return 0;
    return short(admitted.date().daysTo(core::ServerNow.date()));
}

QString NameOf(const components::PatientMaster& p)
{
    const auto part = [](const QString& s) {
        QString t = s;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    return part(p.LastName) + QStringLiteral(", ") + part(p.FirstName) + QLatin1Char(' ') + part(p.MiddleName);
}

components::clsPatientSearch& Search()
{
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up is not ready."));
    return *core::PatientSearch;
}

} // namespace

frmRecievable::frmRecievable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRecievable"));
    setWindowTitle(QStringLiteral("Receivable Update"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    BuildLayout();
    grid_ = std::make_unique<ReceivableEntryGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_, nullptr, this});
    mshflexPackageItems = grid_->PackageItemsGrid();
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
}

// A window destroyed without being closed (the program ending) points nothing back: the look-up may be gone.
frmRecievable::~frmRecievable() = default;

void frmRecievable::BuildLayout()
{
    auto* main = new QVBoxLayout(this);

    // ---- The patient header: four rows of labels and locked boxes.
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
    QFont small = txtDiagnosis->font();
    small.setPointSizeF(6.75);
    txtDiagnosis->setFont(small);
    const auto put = [&](int row, int pair, const char* caption, QLineEdit* box) {
        QLabel* label = ui::NewLabel(frame3, QString::fromLatin1(caption));
        label->setBuddy(box);
        header->addWidget(label, row, pair * 2);
        header->addWidget(box, row, pair * 2 + 1);
    };
    put(0, 0, "Patient Name", txtPatient);
    put(1, 0, "Admitting Dr.:", txtDoctor1);
    put(2, 0, "Attending Dr.:", txtDoctor2);
    put(3, 0, "Attending Dr.:", txtDoctor3);
    put(0, 1, "Admission#", txtId);
    put(1, 1, "Hospital#", txtPno);
    put(2, 1, "ADM. Date", txtDateAdmitted);
    put(0, 2, "Birthdate", txtDob);
    put(1, 2, "Room #", txtRoom);
    put(2, 2, "DCR. Date", txtDateDischarged);
    put(0, 3, "Age", txtAge);
    put(1, 3, "Sex", txtSex);
    put(2, 3, "B.T.", txtBloodType);
    put(0, 4, "Status", txtStatus);
    put(1, 4, "Diet", txtAdiet);
    put(2, 4, "Diag.", txtDiagnosis);
    const int chars = frame3->fontMetrics().averageCharWidth();
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtDiagnosis})
        box->setMinimumWidth(16 * chars);
    for (QLineEdit* box : {txtId, txtPno, txtDob, txtAge, txtStatus, txtRoom, txtSex, txtAdiet, txtDateAdmitted,
                           txtDateDischarged, txtBloodType})
        box->setMinimumWidth(7 * chars);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(9, 2);

    // ---- The entry grid, the button column and the message, beside the department codes.
    fraEntry = ui::NewFrame(this, QStringLiteral("fraEntry"), QString());
    auto* entryLayout = new QVBoxLayout(fraEntry);
    mshflexEntry = new ui::FlexGrid(fraEntry);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    entryLayout->addWidget(mshflexEntry);

    const char* captions[] = {"&Save", "&View ER Packages", "E&xit", "Search Patient", "&Delete", "&Refresh"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("Command1", i));
        Command1[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        Command1[std::size_t(i)]->setAutoDefault(false);
    }
    QFont bold = Command1[3]->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Command1[3]->setFont(bold);
    Command1[0]->setEnabled(false);
    auto* buttonColumn = new QVBoxLayout;
    for (int i : {3, 4, 0, 1, 2})
        buttonColumn->addWidget(Command1[std::size_t(i)]);
    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    lblMessage = ui::NewLabel(fraMessage, QString(), QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::Box);
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMessage);
    buttonColumn->addWidget(fraMessage, 1);

    fradept = ui::NewFrame(this, QStringLiteral("fradept"), QStringLiteral("Department Codes"));
    lvwDepartments = new QTreeWidget(fradept);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setFocusPolicy(Qt::NoFocus);
    auto* deptLayout = new QVBoxLayout(fradept);
    deptLayout->addWidget(lvwDepartments);

    // ---- The posted charges and the buttons under them.
    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Charges Entered"));
    auto* listLayout = new QVBoxLayout(fraList);
    txtMessage = ui::NewLabel(fraList, QStringLiteral("No Charges Entered"), QStringLiteral("txtMessage"));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);

    const char* options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(options[i]));
        cmdOption[std::size_t(i)]->setEnabled(false);
        cmdOption[std::size_t(i)]->setAutoDefault(false);
    }
    lblNote = ui::NewLabel(this,
                           QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow "
                                          "Keys to choose and then press the Enter Key or Double Click the Charges.."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblDeptCode = ui::NewLabel(this, QString(), QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(frame3);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(fraEntry, 4);
    entryRow->addLayout(buttonColumn, 1);
    left->addLayout(entryRow, 3);
    left->addWidget(fraList, 2);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 4);
    top->addWidget(fradept, 1);
    main->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(Command1[5]);
    bottom->addWidget(cmdOption[0]);
    bottom->addWidget(cmdOption[1]);
    main->addLayout(bottom);
}

void frmRecievable::Form_Load(bool afterPosting)
{
    core::SlipNumberDrawn = false;
    core::RecvHospNum.clear();
    core::RecvIdNum.clear();
    if (!afterPosting) {
        core::RecvMembership.clear();
        core::RecvGuarantor.clear();
        core::RecvADMType.clear();
    }
    grid_->Entry().txtEntry()->clear();
    core::LoadHospitalSettings();
    grid_->Reset_EntryGrid();
    mshflexList->setEnabled(false);
    Command1[1]->setVisible(!core::NurseHideERPackage);
    LoadDepartmentList();
}

void frmRecievable::LoadDepartmentList()
{
    lvwDepartments->clear();
    for (const data::ChargingDepartment& d : data::ChargingDepartments(core::Conn()))
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{d.RevenueID, d.ItemName}));
}

void frmRecievable::ClearHeader()
{
    for (QLineEdit* box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDob,
                           txtRoom, txtDateDischarged, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet,
                           txtDiagnosis})
        box->clear();
}

void frmRecievable::LoadReceivableHeader()
{
    components::clsPatientSearch& search = Search();
    db::Connection& c = core::Conn();
    core::RefreshServerDate();
    core::DaysAdmitted = 0;
    ClearHeader();
    const QString idNum = core::RecvIdNum.trimmed();
    const QString hospNum = core::RecvHospNum;
    const auto patientBoxes = [this](const components::PatientMaster& p) {
        txtPatient->setText(NameOf(p));
        txtSex->setText(p.Sex);
        txtStatus->setText(p.CivilStatus.Description);
        txtDob->setText(p.BirthDate.isNull() ? QString()
                                             : vb::Format(QVariant(p.BirthDate), QStringLiteral("mm/dd/yyyy")));
    };
    if (components::IsOutPatientVisit(idNum)) {
        components::clsOutPatient& visit = search.PatientClass.clsOutPatient;
        if (visit.OpenOutPatient(core::RecvIdNum, hospNum)) {
            core::PatientRoomClass = QStringLiteral("A");
            core::PatientRoomID = QStringLiteral("OPD");
            components::PatientMaster& p = visit.Patient;
            if (p.LoadPatient(hospNum)) {
                patientBoxes(p);
                txtAge->setText(p.Age);
                txtPno->setText(p.HospitalNumber);
                txtRoom->setText(QStringLiteral("ER/OPD"));
                core::PatientStation = QStringLiteral("ER/OP Department");
                core::PatientAccountNo = p.Account.AccountNumber;
                txtId->setText(visit.IDNumber);
                txtDoctor2->setText(visit.Doctor2.CompleteName);
                txtDoctor3->setText(visit.Doctor3.CompleteName);
                txtDoctor1->setText(visit.Doctor1.CompleteName);
            }
            txtDateAdmitted->setText(DateTimeText(visit.AdmissionDate));
            txtDateDischarged->setText(DateTimeText(visit.DischargeDate));
            core::DaysAdmitted = DaysFrom(visit.AdmissionDate);
        }
    } else if (search.ValidateAdmission(core::RecvIdNum)) {
        components::clsAdmission& a = search.Admission;
        patientBoxes(a.Patient);
        txtDiagnosis->setText(a.History.AdmittingDiagnosis);
        core::PatientStation = a.Room.Station.Description;
        txtAge->setText(a.Age);
        txtPno->setText(a.HospitalNumber);
        txtId->setText(a.IDNumber);
        txtRoom->setText(a.Room.RoomID);
        core::PatientRoomClass = a.Room.RoomClassID;
        txtDateAdmitted->setText(DateTimeText(a.AdmissionDate));
        txtDateDischarged->setText(DateTimeText(a.DischargeDate));
        core::DaysAdmitted = DaysFrom(a.AdmissionDate);
        txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
        txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
        txtDoctor1->setText(a.AdmittingDoctor.CompleteName);
        if (search.PatientMaster.LoadPatient(txtPno->text())) {
            core::PatientCompleteAddress = search.PatientMaster.Address.CompleteAddress();
            core::PatientAccountNo = search.PatientMaster.Account.AccountNumber;
            txtBloodType->setText(search.PatientMaster.BloodType);
        }
        txtAdiet->setText(data::AdmissionDiet(c, txtId->text()).value_or(QString()));
    }
    if (const auto m = data::VisitMembership(c, txtId->text())) {
        core::RecvMembership = m->Membership;
        core::RecvADMType = m->ADMType;
    }
    TakeVisit();
}

// The window's patient as its header shows it, with what the grid prices by and the slip prints.
void frmRecievable::TakeVisit()
{
    visit_ = {};
    visit_.IdNum = txtId->text();
    visit_.HospNum = txtPno->text();
    visit_.PatientKind = components::IsOutPatientVisit(visit_.IdNum) ? QStringLiteral("O") : QStringLiteral("I");
    visit_.Room = txtRoom->text();
    visit_.PatientName = txtPatient->text();
    if (visit_.IdNum.trimmed().isEmpty())
        return;
    visit_.RoomClass = visit_.PatientKind == QLatin1String("O") ? QStringLiteral("A") : core::PatientRoomClass;
    visit_.Membership = core::RecvMembership;
    visit_.Guarantor = core::RecvGuarantor;
    visit_.AdmissionType = core::RecvADMType;
}

bool frmRecievable::HasTypedRows() const
{
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (grid_->QualifiedRow(row))
            return true;
    return false;
}

void frmRecievable::SearchPatient()
{
    // What the window holds before the search: its own patient and the values of its slip.
    const QString ownHosp = visit_.HospNum;
    const QString ownId = visit_.IdNum;
    core::ShowWindow(core::windows::frmSearchRecievable);
    if (!core::RecvHospNum.isEmpty() && !core::RecvIdNum.isEmpty()) {
        const bool otherPatient = core::RecvIdNum.trimmed().compare(ownId.trimmed(), Qt::CaseInsensitive) != 0 ||
                                  core::RecvHospNum.trimmed().compare(ownHosp.trimmed(), Qt::CaseInsensitive) != 0;
        bool take = true;
        if (otherPatient && !ownId.trimmed().isEmpty() && HasTypedRows()) {
            take = core::Confirm(QStringLiteral("Receivable Update still holds charges not saved for ") +
                                 txtPatient->text().trimmed() + QStringLiteral(" (") + ownId.trimmed() +
                                 QStringLiteral(").") + QStringLiteral("\r\n") +
                                 QStringLiteral("Clear them and take the patient of visit ") +
                                 core::RecvIdNum.trimmed() + QStringLiteral("?"));
            if (take) {
                grid_->Reset_EntryGrid();
            } else {
                // The window keeps its patient: the search's pick is handed back.
                core::RecvHospNum = ownHosp;
                core::RecvIdNum = ownId;
                core::RecvGuarantor = visit_.Guarantor;
                core::RecvMembership = visit_.Membership;
                core::RecvADMType = visit_.AdmissionType;
            }
        }
        if (take) {
            LoadReceivableHeader();
            Command1[0]->setEnabled(true);
        }
    }
    QLineEdit* editor = grid_->Entry().txtEntry();
    if (editor->isVisible())
        editor->setFocus();
}

void frmRecievable::Command1_Click(int index)
{
    core::Guarded([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            if (txtId->text().trimmed().isEmpty()) {
                core::Notify(QStringLiteral("Please select patient first."));
                break;
            }
            grid_->ViewERPackage();
            break;
        case 2:
            QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            SearchPatient();
            break;
        case 4:
            DeleteCurrentRow();
            break;
        case 5:
            if (txtId->text().trimmed().isEmpty()) {
                core::Notify(QStringLiteral("Please select patient first."));
                break;
            }
            Get_Charges();
            break;
        default:
            break;
        }
    });
}

void frmRecievable::DeleteCurrentRow()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    const int row = g->Row();
    if (!grid_->QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure to delete the request?"), ui::Icon::Question,
                       QStringLiteral("Notification")))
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

void frmRecievable::Form_Unload()
{
    unloaded_ = true;
    const QString selectedId = core::SelectedIdNum.trimmed();
    if (!selectedId.isEmpty() && core::PatientSearch) {
        components::clsPatientSearch& search = *core::PatientSearch;
        if (components::IsOutPatientVisit(selectedId)) {
            if (search.PatientClass.clsOutPatient.OpenOutPatient(core::SelectedIdNum, core::SelectedHospNum))
                search.PatientClass.clsOutPatient.Refresh();
        } else if (search.ValidateAdmission(core::SelectedIdNum)) {
            search.Admission.Refresh();
        }
    }
    core::CloseWindow(core::windows::frmSearchRecievable);
}

void frmRecievable::closeEvent(QCloseEvent* event)
{
    if (!unloaded_)
        core::Guarded([this] { Form_Unload(); });
    QWidget::closeEvent(event);
}

frmRecievable* OpenReceivableWindow() { return g_open.data(); }

core::WindowValues ShowReceivableWindow(const core::WindowValues&)
{
    frmRecievable* w = g_open.data();
    if (!w) {
        w = new frmRecievable;
        g_open = w;
        core::ShowAsMdiChild(w, true);
        core::Guarded([w] { w->Form_Load(); });
    }
    w->raise();
    w->activateWindow();
    return {};
}

void CloseReceivableWindow()
{
    if (frmRecievable* w = g_open.data())
        w->close();
}

} // namespace receivables
