/*
 * Finds a patient from typed text and shows the patient's details, ER visits and record updates.
 * Leaving the hospital-number box or pressing Refresh leads to txtHospNum_Validate, which runs the
 * shared patient look-up, fills the boxes from its result and then loads both lists by the number
 * now in the box. A grid's enabled state doubles as the sign that it holds rows, and the visit
 * handlers test it. A click or right-click stores a visit number for the certificate menu, while a
 * double-click hands its visit to the update window through program-wide values. The flag
 * validating_ keeps focus changes made during a finding from starting another.
 */
#include "disposition/frmPatientIndex.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "disposition/PatientIndexData.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace disposition {

const QString frmPatientIndex::GuidelineText = QStringLiteral(
    "Guideline: Enter Hospital No. or type in the name of the patient (Lastname, FirstName, MiddleName) then press "
    "ENTER.");
const QString frmPatientIndex::HospNumGuideline = QStringLiteral(
    "Guideline: Enter hospital # or type in the name of the patient (Lastname, FirstName, MiddleName) then press "
    "enter to continue...");
const QString frmPatientIndex::NoConsultationText = QStringLiteral("This patient has no consultation record on file.");

namespace {

// The update history's column widths in twips: date, visit, user name, remarks.
constexpr int kUpdateWidths[] = {2000, 1000, 4000, 4000};

// Gives access to the program-wide look-up and turns a missing one into an error, so that guarded
// callers report it instead of following a null pointer. FillPatientBoxes calls it unguarded, but
// only after a finding has already succeeded through it.
components::clsPatientSearch& Search()
{
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up is not available."));
    return *core::PatientSearch;
}

// Puts one grid on a page, together with the page's layout, so each page can take one list. The
// grid starts disabled because it has no rows yet; the loaders enable it when rows arrive.
ui::FlexGrid* NewList(QWidget* parent, const QString& name)
{
    auto* grid = ui::New<ui::FlexGrid>(parent, name);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setSelectionModeByRow(true);
    grid->setEnabled(false);
    auto* layout = ui::Column(parent);
    layout->addWidget(grid);
    return grid;
}

} // namespace

frmPatientIndex::frmPatientIndex(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientIndex"));
    setWindowTitle(QStringLiteral("ER Patient Index"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9));

    Frame1 = ui::NewFrame(this, QStringLiteral("Frame1"), QString());
    txtHospNum = ui::NewBox(Frame1, QStringLiteral("txtHospNum"));
    txtPatientName = ui::NewBox(Frame1, QStringLiteral("txtPatientName"));
    txtBirthDate = ui::NewBox(Frame1, QStringLiteral("txtBirthDate"));
    txtAge = ui::NewBox(Frame1, QStringLiteral("txtAge"));
    txtSex = ui::NewBox(Frame1, QStringLiteral("txtSex"));
    txtBloodType = ui::NewBox(Frame1, QStringLiteral("txtBloodType"));
    for (int i = 0; i < 3; ++i)
        txtAddress[std::size_t(i)] = ui::NewBox(Frame1, ui::Indexed("txtAddress", i));
    // These boxes only display the finding. Click focus takes them out of the Tab path but still
    // lets the user click in and copy the text. The hospital number and the blood type are not in
    // this list and keep their Tab stop.
    for (QLineEdit* box : {txtPatientName, txtBirthDate, txtAge, txtSex, txtAddress[0], txtAddress[1], txtAddress[2]}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
    }

    auto* boxes = ui::Grid(Frame1);
    auto label = [&](const QString& text, QWidget* buddy) {
        QLabel* l = ui::NewLabel(Frame1, text);
        l->setBuddy(buddy);
        return l;
    };
    boxes->addWidget(label(QStringLiteral("Hospital No."), txtHospNum), 0, 0);
    boxes->addWidget(txtHospNum, 0, 1);
    boxes->addWidget(label(QStringLiteral("Patient Name"), txtPatientName), 0, 2);
    boxes->addWidget(txtPatientName, 0, 3, 1, 5);
    boxes->addWidget(label(QStringLiteral("Birth Date"), txtBirthDate), 1, 0);
    boxes->addWidget(txtBirthDate, 1, 1);
    boxes->addWidget(label(QStringLiteral("Age"), txtAge), 1, 2);
    boxes->addWidget(txtAge, 1, 3);
    boxes->addWidget(label(QStringLiteral("Sex"), txtSex), 1, 4);
    boxes->addWidget(txtSex, 1, 5);
    boxes->addWidget(label(QStringLiteral("B.T."), txtBloodType), 1, 6);
    boxes->addWidget(txtBloodType, 1, 7);
    boxes->addWidget(label(QStringLiteral("House/Stree#"), txtAddress[0]), 2, 0);
    boxes->addWidget(txtAddress[0], 2, 1, 1, 7);
    boxes->addWidget(label(QStringLiteral("Barangay"), txtAddress[1]), 3, 0);
    boxes->addWidget(txtAddress[1], 3, 1, 1, 3);
    boxes->addWidget(label(QStringLiteral("Town/Province"), txtAddress[2]), 3, 4);
    boxes->addWidget(txtAddress[2], 3, 5, 1, 3);
    // Spare width goes to columns 3 and 7. The name box starts at column 3 and spans five columns,
    // 3 to 7, so it gains from both.
    boxes->setColumnStretch(3, 1);
    boxes->setColumnStretch(7, 1);

    cmdRefresh = ui::New<QPushButton>(this, QStringLiteral("cmdRefresh"));
    cmdRefresh->setText(QStringLiteral("&Refresh"));
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    // Enter works as Tab in this window, so neither button may become the dialog's default and be
    // pressed by it.
    for (QPushButton* button : {cmdRefresh, cmdClose})
        button->setAutoDefault(false);

    tabAdmissions = ui::New<QTabWidget>(this, QStringLiteral("tabAdmissions"));
    auto* admissionsPage = new QWidget(tabAdmissions);
    auto* updatesPage = new QWidget(tabAdmissions);
    grdAdmissionList = NewList(admissionsPage, QStringLiteral("grdAdmissionList"));
    grdUpdates = NewList(updatesPage, QStringLiteral("grdUpdates"));
    tabAdmissions->addTab(admissionsPage, QStringLiteral("&Admission/Discharge"));
    tabAdmissions->addTab(updatesPage, QStringLiteral("User Updates"));

    Label3 = ui::NewLabel(this, GuidelineText, QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    // The pop-up menu of the visit list; it stands in the menu bar from its first showing on.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuPop = menuBar->addMenu(QStringLiteral("Menu"));
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    // The menu's entry and the bar are both hidden here; the right-click handler shows both again
    // before it opens the menu.
    mnuPop->menuAction()->setVisible(false);
    mnuMedCert = mnuPop->addAction(QStringLiteral("Medical Certificate"));
    mnuMedCert->setObjectName(QStringLiteral("mnuMedCert"));
    menuBar->setVisible(false);

    auto* buttons = ui::Column();
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* top = ui::Row();
    top->addWidget(Frame1, 1);
    top->addLayout(buttons);
    auto* layout = ui::Column(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(tabAdmissions, 1);
    layout->addWidget(Label3);

    setTabOrder(txtHospNum, txtBloodType);
    setTabOrder(txtBloodType, cmdRefresh);
    setTabOrder(cmdRefresh, cmdClose);
    setTabOrder(cmdClose, tabAdmissions);
    setTabOrder(tabAdmissions, grdAdmissionList);

    ui::SetSizeTwips(this, 11520, 6915);
    ui::SetFixedDialog(this);

    // The keys: Enter moves on (a button keeps its own Enter), the apostrophe is dropped everywhere, the hospital
    // number is typed in capitals; Escape closes as in every dialog.
    ui::EnterAsTab::OnWindow(this);
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    // This filter applies to the one box, in addition to the window-wide ones, so names typed
    // there are put in capitals too.
    ui::KeyFilter::OnWidget(txtHospNum, ui::KeyMode::UpperCase);

    connect(cmdRefresh, &QPushButton::clicked, this, &frmPatientIndex::cmdRefresh_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(grdAdmissionList, &ui::FlexGrid::Click, this, &frmPatientIndex::grdAdmissionList_Click);
    connect(grdAdmissionList, &ui::FlexGrid::DblClick, this, &frmPatientIndex::grdAdmissionList_DblClick);
    connect(grdAdmissionList, &ui::FlexGrid::MouseDown, this,
            [this](int button, int, int, int) { grdAdmissionList_MouseDown(button); });
    connect(mnuMedCert, &QAction::triggered, this, &frmPatientIndex::mnuMedCert_Click);
    // The signal reports focus changes of the whole program, so OnFocusChanged has to sort out
    // those that concern this window. It is used because it names the control that gains the
    // focus, which the exception for Close depends on.
    connect(qApp, &QApplication::focusChanged, this, &frmPatientIndex::OnFocusChanged);

    ui::MoveTwips(this, 90, 90);
}

// The program-wide focus signal must not reach a window being taken apart.
frmPatientIndex::~frmPatientIndex() { disconnect(qApp, nullptr, this, nullptr); }

// Leaving the hospital-number box for any control but "&Close" validates it; the guideline follows the box.
void frmPatientIndex::OnFocusChanged(QWidget* old, QWidget* now)
{
    // The text is set even while a finding runs, so a refusal that puts the focus back into the
    // box shows the guideline again.
    if (now == txtHospNum)
        Label3->setText(HospNumGuideline);
    if (old != txtHospNum || now == txtHospNum)
        return;
    Label3->clear();
    // No finding starts when one is already running, when the user is closing, when the whole
    // program loses the focus (the new control is then null), or when the focus goes to another
    // window such as a message box.
    if (validating_ || now == cmdClose || !now || now->window() != this)
        return;
    txtHospNum_Validate();
}

// Runs one complete finding. Nothing shown is changed until a patient is found; from then on the
// order matters, because the lists are read by the number that FillPatientBoxes puts into the box.
bool frmPatientIndex::txtHospNum_Validate()
{
    if (validating_)
        return false;
    // Held until the end, because messages and setFocus() move the focus in between and would
    // otherwise start a second finding through OnFocusChanged.
    validating_ = true;
    bool found = false;
    const QString text = txtHospNum->text();
    if (!text.isEmpty()) {
        // The text is cut into last, first and middle name. "12345" has no comma, so it arrives
        // whole in the last-name part and the other two stay empty.
        QString last, first, middle;
        core::SplitPatientName(text, last, first, middle);
        // The look-up takes a hospital number in the last-name part: a text without a comma is tried as a hospital
        // number first, then as the beginning of a last name.
        core::Guarded([&] {
            components::clsPatientSearch& search = Search();
            // For "12345" the one-part look-up runs first, and the three-part one follows only if
            // it finds nobody. A text with a first name fails the isEmpty() test and goes straight
            // to the three-part look-up. An error leaves "found" false and is handled like nobody
            // found.
            found = (first.isEmpty() && middle.isEmpty() && search.ValidatePatient(last))
                    || search.ValidatePatient(last, first, middle);
        });
    }
    if (!found) {
        // The focus goes back before the flag is cleared, so this focus change still counts as
        // part of the running finding.
        txtHospNum->setFocus();
        validating_ = false;
        return false;
    }
    // A new finding: the visit chosen for the earlier patient no longer belongs to the boxes shown.
    storedIdNum_.clear();
    // Must come before both loads: it replaces a typed name with the patient's hospital number,
    // and both loads read that box.
    FillPatientBoxes();
    // After a read error (its box shown) the list is empty but the patient is not said to have no visits.
    if (LoadAdmissionList() && !grdAdmissionList->isEnabled())
        core::Notify(NoConsultationText, ui::Icon::Critical);
    // A disabled grid cannot take the focus, so with no visits the focus stays where it is.
    if (grdAdmissionList->isEnabled())
        grdAdmissionList->setFocus();
    LoadUpdateHistory();
    validating_ = false;
    return true;
}

// Copies the look-up's current patient into the boxes. The name is joined with commas, and an
// empty middle name adds no trailing one: "A", "B" and "C" give "A, B, C", while without the "C"
// it is "A, B".
void frmPatientIndex::FillPatientBoxes()
{
    const components::PatientMaster& m = Search().PatientMaster;
    txtHospNum->setText(m.HospitalNumber);
    QString name = m.LastName.trimmed() + QStringLiteral(", ") + m.FirstName.trimmed();
    if (!m.MiddleName.isEmpty())
        name += QStringLiteral(", ") + m.MiddleName;
    txtPatientName->setText(name);
    txtAddress[0]->setText(m.Address.HouseStreet);
    txtAddress[1]->setText(m.Address.Barangay);
    txtAddress[2]->setText(m.Address.Town + QStringLiteral(", ") + m.Address.Province);
    // An invalid date shows as an empty box. 4 March 1980 shows as 03/04/1980, month first.
    txtBirthDate->setText(m.BirthDate.isValid() ? m.BirthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    txtAge->setText(m.Age);
    txtBloodType->setText(m.BloodType);
    txtSex->setText(m.Sex == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F"));
}

// Fills the visit list by the number in the box. The result tells only whether the read worked;
// whether there are visits shows in the grid's enabled state. The caller needs both to tell "no
// visits" from "could not read".
bool frmPatientIndex::LoadAdmissionList()
{
    ui::FlexGrid& grid = *grdAdmissionList;
    IndexRows visits;
    const bool read = core::Guarded([&] { visits = ReadPatientVisits(core::Conn(), txtHospNum->text()); });
    // After a read error "visits" is still empty, so these steps also clear the earlier patient's
    // visits: no headings give max(1, 0) = 1 column, and the grid ends up disabled.
    grid.setRows(2);
    grid.setCols(std::max<int>(1, int(visits.headers.size())));
    grid.Clear();
    grid.Fill(visits.headers, visits.rows);
    // Each column as wide as its dates and names, so that none is cut off.
    grid.resizeColumnsToContents();
    grid.setEnabled(!visits.rows.empty());
    return read;
}

// A read error of the history shows its description alone; the window goes on.
void frmPatientIndex::LoadUpdateHistory()
{
    ui::FlexGrid& grid = *grdUpdates;
    IndexRows updates;
    try {
        // The error is caught here rather than by core::Guarded, which leaves this method free to
        // choose what the message shows.
        updates = ReadRecordUpdates(core::Conn(), txtHospNum->text());
    } catch (const std::exception& e) {
        ui::MsgBox(core::ErrorDescription(e));
        return;
    }
    grid.setRows(2);
    grid.setCols(std::max<int>(1, int(updates.headers.size())));
    grid.Clear();
    grid.Fill(updates.headers, updates.rows);
    grid.setEnabled(!updates.rows.empty());
    // Widths are set only when there are rows. The loop stops at four, the size of kUpdateWidths,
    // or earlier if the result has fewer columns.
    if (grid.isEnabled())
        for (int c = 0; c < 4 && c < grid.Cols(); ++c)
            grid.setColWidth(c, kUpdateWidths[c]);
}

void frmPatientIndex::cmdRefresh_Click()
{
    // Refresh works on the patient the look-up holds, while the finding after it goes by the text
    // in the box. The finding runs even if the refresh fails.
    core::Guarded([] { Search().PatientMaster.Refresh(); });
    txtHospNum_Validate();
}

// Remembers the visit number of the current row for the certificate menu. On the heading row or a
// disabled grid it returns early and leaves the stored number alone.
void frmPatientIndex::StoreCurrentVisit()
{
    ui::FlexGrid& grid = *grdAdmissionList;
    if (!grid.isEnabled() || grid.Row() < grid.FixedRows())
        return;
    grid.setCol(kIndexIdNumColumn);
    // The cell is addressed by row and column, so the number is right whichever column was
    // clicked.
    storedIdNum_ = grid.TextMatrix(grid.Row(), kIndexIdNumColumn);
}

void frmPatientIndex::grdAdmissionList_Click() { StoreCurrentVisit(); }

void frmPatientIndex::grdAdmissionList_DblClick()
{
    // At this one site a double-click does nothing.
    if (core::AtSite(u"ZELK"))
        return;
    // The record update opens only once its window is part of the program.
    if (!core::IsWindowBuilt(core::windows::frmUpdateERRecord))
        return;
    ui::FlexGrid& grid = *grdAdmissionList;
    if (!grid.isEnabled() || grid.Row() < grid.FixedRows())
        return;
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    // The update window is passed no values when it is opened, so the visit and the patient have
    // to be in the program-wide selection before ShowWindow runs.
    core::SelectedIdNum = grid.TextMatrix(grid.Row(), kIndexIdNumColumn);
    core::SelectedHospNum = txtHospNum->text();
    core::Guarded([] { core::ShowWindow(core::windows::frmUpdateERRecord); });
    // Once the call returns, the patient is found again so that the boxes and both lists show any
    // changes. A successful finding also clears the stored visit.
    txtHospNum_Validate();
}

void frmPatientIndex::grdAdmissionList_MouseDown(int button)
{
    // Button 2 is the right one. Stations that do not show medical certificates get no menu, and
    // the bar stays hidden there.
    if (button != 2 || !core::AppParams.ShowMedicalCert())
        return;
    // Stored before the menu opens: popup() returns at once and the choice arrives later through
    // mnuMedCert, which then reads the stored number.
    StoreCurrentVisit();
    mnuPop->menuAction()->setVisible(true);
    menuBar->setVisible(true);
    mnuPop->popup(QCursor::pos());
}

void frmPatientIndex::mnuMedCert_Click()
{
    // The menu stays in the bar after its first showing, so it can be chosen when no visit is
    // stored, for example just after a new finding.
    if (storedIdNum_.isEmpty())
        return;
    core::Guarded([&] {
        // The stored visit number decides which certificate is opened; the name is passed as shown
        // in the box and serves only for the window's title.
        core::ShowWindow(core::windows::frmMedCert,
                         {{core::keys::IdNum, storedIdNum_}, {core::keys::PName, txtPatientName->text()}});
    });
}

void ShowPatientIndex()
{
    // The window lives only for this call, so every opening starts with empty boxes and no stored
    // visit.
    frmPatientIndex window;
    ui::ShowModal(window);
}

} // namespace disposition
