/*
 * Builds a grid of read-only patient boxes for the charge-entry windows and turns what they show
 * into a ChargeVisit. The constructor lays the boxes out by the window's row of BlockRules and
 * stores their pointers in the window's PatientBoxes; Take and Clear then reach them through
 * Boxes(). The box texts are the source of the visit: VisitOfBlock copies them and ReadVisit adds
 * database values, so the boxes must be filled before either is called. OtherVisit compares
 * incoming values with a visit already read. The remaining functions build and fill the department
 * list, which shares no state with the block.
 */
#include "charging/ChargeKit_Block.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingData.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modPatientLookups.h"
#include "platform/ui/Controls.h"
#include "platform/ui/IdentityBox.h"
#include "platform/vb/Conversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace charging::kit {

namespace {

// The longest texts of the dates the block shows, with the widest digit in every place of a digit.
const QString kDateSample = QStringLiteral("00/00/0000");
const QString kDateTimeSample = QStringLiteral("00/00/0000 00:00:00 AM");

// The name matters beyond layout: Take looks up each box's new text by its objectName().
QLineEdit* LockedBox(QWidget* parent, const char* name, bool noFocus)
{
    QLineEdit* box = ui::NewBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    if (noFocus)
        box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

// Take and Clear work through this list, so a box left out would be neither filled nor cleared.
// The array has a fixed size: with fewer entries than 16 the rest would be null pointers, which
// both loops would dereference.
std::array<QLineEdit*, 16> PatientBoxes::Boxes() const
{
    return {txtPatient, txtDoctor1,        txtDoctor2, txtDoctor3, txtId,        txtPno,    txtDateAdmitted, txtDob,
            txtRoom,    txtDateDischarged, txtAge,     txtSex,     txtBloodType, txtStatus, txtAdiet,        txtDiagnosis};
}

int VisitNumberChars() { return core::ColumnWidth(u"BILLING..tbBillOPDailyOut.IdNum"); }

int HospitalNumberChars() { return core::ColumnWidth(u"BILLING..tbBillOPDailyOut.HospNum"); }

// idNum, hospNum and birthDate may be null for a header without that box; patient and the entries
// of both lists are passed on without such a check.
void ShowIdentity(QLineEdit* patient, QLineEdit* idNum, QLineEdit* hospNum, QLineEdit* birthDate,
                  std::initializer_list<QLineEdit*> dateTimes, std::initializer_list<QLineEdit*> texts)
{
    ui::ShowFromStart(patient);
    if (idNum)
        ui::IdentityBox(idNum, VisitNumberChars());
    if (hospNum)
        ui::IdentityBox(hospNum, HospitalNumberChars());
    // The birth date is measured by the 10-character date alone, the boxes in dateTimes by the
    // 22-character sample with a time.
    if (birthDate)
        ui::IdentityBox(birthDate, ui::CharsOf(birthDate, kDateSample));
    for (QLineEdit* box : dateTimes)
        ui::IdentityBox(box, ui::CharsOf(box, kDateTimeSample));
    for (QLineEdit* box : texts)
        ui::ShowFromStart(box);
}

// The block keeps a reference to `boxes`, so that struct must outlive it. The boxes are children
// of the block and go with it, after which the pointers in the struct are stale. hasBlock isn't
// consulted here: the caller decides whether a window gets a block.
PatientBlock::PatientBlock(QWidget* parent, ChargeWindow window, PatientBoxes& boxes)
    : QGroupBox(parent), window_(window), boxes_(boxes)
{
    setObjectName(QStringLiteral("frame3"));
    const BlockRules& rules = BlockRulesOf(window);
    boxes_.frame3 = this;
    grid_ = new QGridLayout(this);
    const bool noFocus = rules.locked;
    boxes_.txtPatient = LockedBox(this, "txtPatient", noFocus);
    boxes_.txtDoctor1 = LockedBox(this, "txtDoctor1", noFocus);
    boxes_.txtDoctor2 = LockedBox(this, "txtDoctor2", noFocus);
    boxes_.txtDoctor3 = LockedBox(this, "txtDoctor3", noFocus);
    boxes_.txtId = LockedBox(this, "txtId", noFocus);
    boxes_.txtPno = LockedBox(this, "txtPno", noFocus);
    boxes_.txtDateAdmitted = LockedBox(this, "txtDateAdmitted", noFocus);
    boxes_.txtDob = LockedBox(this, "txtDob", noFocus);
    boxes_.txtRoom = LockedBox(this, "txtRoom", noFocus);
    boxes_.txtDateDischarged = LockedBox(this, "txtDateDischarged", noFocus);
    boxes_.txtAge = LockedBox(this, "txtAge", noFocus);
    boxes_.txtSex = LockedBox(this, "txtSex", noFocus);
    boxes_.txtBloodType = LockedBox(this, "txtBloodType", noFocus);
    boxes_.txtStatus = LockedBox(this, "txtStatus", noFocus);
    boxes_.txtAdiet = LockedBox(this, "txtAdiet", noFocus);
    boxes_.txtDiagnosis = LockedBox(this, "txtDiagnosis", noFocus);
    // Only the size changes, on a copy of the box's present font; with 0 the font is left as it
    // is.
    if (rules.diagnosisPoints > 0) {
        QFont small = boxes_.txtDiagnosis->font();
        small.setPointSizeF(rules.diagnosisPoints);
        boxes_.txtDiagnosis->setFont(small);
    }
    // These two captions are made here and handed to Put because ArrangeForSite later renames and
    // moves them; the other captions are made in Put and not kept.
    boxes_.lblSex = ui::NewLabel(this, QStringLiteral("Sex"), QStringLiteral("lblSex"));
    boxes_.lblBloodType = ui::NewLabel(this, QStringLiteral("B.T."), QStringLiteral("lblBloodType"));

    PatientBoxes& b = boxes_;
    Put(0, 0, QStringLiteral("Patient Name"), b.txtPatient);
    Put(0, 1, QString::fromLatin1(rules.admissionLabel), b.txtId);
    Put(0, 2, QStringLiteral("Birthdate"), b.txtDob);
    Put(0, 3, QStringLiteral("Age"), b.txtAge);
    Put(0, 4, QStringLiteral("Status"), b.txtStatus);
    Put(1, 0, QStringLiteral("Admitting Dr.:"), b.txtDoctor1);
    Put(1, 1, QString::fromLatin1(rules.hospitalLabel), b.txtPno);
    Put(1, 2, QStringLiteral("Room #"), b.txtRoom);
    Put(1, 3, QString(), b.txtSex, b.lblSex);
    Put(1, 4, QStringLiteral("Diet"), b.txtAdiet);
    Put(2, 0, QStringLiteral("Attending Dr.:"), b.txtDoctor2);
    Put(2, 1, QStringLiteral("ADM. Date"), b.txtDateAdmitted);
    Put(2, 2, QStringLiteral("DCR. Date"), b.txtDateDischarged);
    Put(2, 3, QString(), b.txtBloodType, b.lblBloodType);
    Put(2, 4, QStringLiteral("Diag."), b.txtDiagnosis);
    Put(3, 0, QStringLiteral("Attending Dr.:"), b.txtDoctor3);

    // The names keep room for a readable name on a small screen, the short values for theirs; the numbers and the
    // dates are never narrower than their values.
    const int chars = fontMetrics().averageCharWidth();
    // Widths are counted in the block's own font, also for a diagnosis box with a smaller one. At
    // an average of 6 pixels a character, nameChars 10 gives 60 pixels and shortChars 4 gives 24.
    for (QLineEdit* box : {b.txtPatient, b.txtDoctor1, b.txtDoctor2, b.txtDoctor3, b.txtDiagnosis})
        box->setMinimumWidth(rules.nameChars * chars);
    for (QLineEdit* box : {b.txtAge, b.txtStatus, b.txtRoom, b.txtSex, b.txtAdiet, b.txtBloodType})
        box->setMinimumWidth(rules.shortChars * chars);
    ShowIdentity(b.txtPatient, b.txtId, b.txtPno, b.txtDob, {b.txtDateAdmitted, b.txtDateDischarged},
                 {b.txtDoctor1, b.txtDoctor2, b.txtDoctor3, b.txtRoom, b.txtAge, b.txtSex, b.txtBloodType,
                  b.txtStatus, b.txtAdiet, b.txtDiagnosis});
    // Column 1 holds the patient and doctor boxes, column 9 status, diet and diagnosis. They share
    // spare width 3 to 2; the columns without a stretch factor get none of it while these can
    // grow.
    grid_->setColumnStretch(1, 3);
    grid_->setColumnStretch(9, 2);
    // Close rows and columns: the block leaves the window's height to the entry grid.
    grid_->setContentsMargins(6, 2, 6, 2);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(2);
}

// Each pair takes two grid columns, label then box: pair 3 goes to columns 6 and 7. The caption is
// used only when no label is given.
void PatientBlock::Put(int row, int pair, const QString& caption, QLineEdit* box, QLabel* label)
{
    if (!label)
        label = ui::NewLabel(this, caption);
    label->setBuddy(box);
    grid_->addWidget(label, row, pair * 2);
    grid_->addWidget(box, row, pair * 2 + 1);
}

// Can be called again with either value: each branch that changes something sets the whole
// arrangement, not just a difference.
void PatientBlock::ArrangeForSite(bool balq)
{
    PatientBoxes& b = boxes_;
    switch (BlockRulesOf(window_).balq) {
    case BalqSex::Stays:
        return;
    case BalqSex::CaptionOnly:
        b.lblSex->setText(balq ? QStringLiteral("Born as/Sex") : QStringLiteral("Sex"));
        return;
    case BalqSex::MovesToRow4:
        break;
    }
    // removeWidget only takes them out of the grid; they stay children of the block and are placed
    // again below. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(b.lblSex), static_cast<QWidget*>(b.txtSex),
                       static_cast<QWidget*>(b.lblBloodType), static_cast<QWidget*>(b.txtBloodType)})
        grid_->removeWidget(w);
    // Grid rows count from 0, so row 4 of the enum's comment is row 3 here. Blood type moves up
    // from row 2 to row 1, and sex goes below the admission date. The other branch restores the
    // constructor's cells.
    if (balq) {
        b.lblSex->setText(QStringLiteral("Born as/Sex"));
        grid_->addWidget(b.lblBloodType, 1, 6);
        grid_->addWidget(b.txtBloodType, 1, 7);
        grid_->addWidget(b.lblSex, 3, 2);
        grid_->addWidget(b.txtSex, 3, 3);
    } else {
        b.lblSex->setText(QStringLiteral("Sex"));
        grid_->addWidget(b.lblSex, 1, 6);
        grid_->addWidget(b.txtSex, 1, 7);
        grid_->addWidget(b.lblBloodType, 2, 6);
        grid_->addWidget(b.txtBloodType, 2, 7);
    }
}

// A key present with an empty value empties its box. When the values may be partial, call Clear
// first, or texts of the previous visit remain.
void PatientBlock::Take(const core::WindowValues& values)
{
    for (QLineEdit* box : boxes_.Boxes())
        if (values.contains(box->objectName()))
            box->setText(values.value(box->objectName()).toString());
}

void PatientBlock::Clear()
{
    for (QLineEdit* box : boxes_.Boxes())
        box->clear();
}

// Reads the boxes only, not the database. "12345B" and "12345b " give "O"; "12345" and an empty
// number give "I". The trimming serves this test alone: IdNum keeps the box's text.
ChargeVisit VisitOfBlock(const PatientBoxes& boxes)
{
    ChargeVisit visit;
    visit.IdNum = boxes.txtId->text();
    visit.HospNum = boxes.txtPno->text();
    visit.PatientKind = visit.IdNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("O")
                                                                                              : QStringLiteral("I");
    visit.Room = boxes.txtRoom->text();
    visit.PatientName = boxes.txtPatient->text();
    return visit;
}

ChargeVisit ReadVisit(const PatientBoxes& boxes, ChargeWindow window)
{
    ChargeVisit visit = VisitOfBlock(boxes);
    // Without a visit number there is nothing to look up, so the visit goes back with the block's
    // values only.
    if (visit.IdNum.trimmed().isEmpty())
        return visit;
    const data::ChargeVisitValues v = data::ReadChargeVisit(core::Conn(), visit.IdNum, visit.Room);
    visit.RoomClass = v.RoomClass;
    // These rules must follow the assignment of v.RoomClass, since they replace it with "H". The
    // first applies to kind "O" only; the second doesn't look at the kind.
    if (BlockRulesOf(window).visitRateRules) {
        if (visit.PatientKind == QLatin1String("O") && core::AtSite(u"NIXOL") && core::IsOPDRateTypeH(visit.IdNum))
            visit.RoomClass = QStringLiteral("H");
        if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(visit.IdNum))
            visit.RoomClass = QStringLiteral("H");
    }
    visit.Membership = v.Membership;
    visit.AdmissionType = v.AdmissionType;
    const QString account = v.AccountNum.trimmed();
    // With hospital number "1001", an account of "" or " 1001 " gives "PERSONAL", while "C20"
    // gives the company's name.
    visit.Guarantor = account.isEmpty() || account == visit.HospNum.trimmed() ? QStringLiteral("PERSONAL") : v.Company;
    // At ORQ an admission of type "9" prices with the company mark-up.
    if (BlockRulesOf(window).visitRateRules && core::AtSite(u"ORQ"))
        visit.CoMarkUpRate = vb::Val(data::VisitCoMarkUpRate(core::Conn(), visit.IdNum));
    return visit;
}

// One differing number is enough. A missing key reads as empty, so values without txtId name
// another visit unless the visit's own number is empty too.
bool OtherVisit(const ChargeVisit& visit, const core::WindowValues& values)
{
    const QString idNum = values.value(QStringLiteral("txtId")).toString().trimmed();
    const QString hospNum = values.value(QStringLiteral("txtPno")).toString().trimmed();
    return idNum.compare(visit.IdNum.trimmed(), Qt::CaseInsensitive) != 0 ||
           hospNum.compare(visit.HospNum.trimmed(), Qt::CaseInsensitive) != 0;
}

// lvwDepartments is an output: it receives the new list, which the frame owns and deletes.
QGroupBox* NewDepartmentFrame(QWidget* parent, const QString& frameName, QTreeWidget*& lvwDepartments)
{
    QGroupBox* frame = ui::NewFrame(parent, frameName, QStringLiteral("Department Codes"));
    lvwDepartments = new QTreeWidget(frame);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setFocusPolicy(Qt::NoFocus);
    // The list scrolls: it gives way to the entry grid beside it on a small screen.
    lvwDepartments->setMinimumHeight(3 * lvwDepartments->fontMetrics().height());
    // Ignored drops the list's own height hint, leaving the three-line minimum as its floor; the
    // horizontal policy is kept.
    lvwDepartments->setSizePolicy(lvwDepartments->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(lvwDepartments);
    return frame;
}

void AddDepartment(QTreeWidget* lvwDepartments, const QString& code, const QString& name)
{
    // The tree takes ownership of the item. Codes aren't checked for duplicates.
    lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{code, name}));
}

void TakeDepartments(QTreeWidget* lvwDepartments, QLabel* lblDeptCode, const core::WindowValues& values,
                     QWidget* captioned)
{
    // An empty list under this key clears the departments; a missing key keeps them.
    if (values.contains(core::keys::Departments)) {
        lvwDepartments->clear();
        for (const QVariant& row : values.value(core::keys::Departments).toList()) {
            const QStringList cells = row.toStringList();
            // value() gives an empty string past the end, so a row holding only a code is listed
            // with a blank name.
            AddDepartment(lvwDepartments, cells.value(0), cells.value(1));
        }
    }
    if (values.contains(lblDeptCode->objectName()))
        lblDeptCode->setText(values.value(lblDeptCode->objectName()).toString());
    if (captioned && values.contains(core::keys::Caption))
        captioned->setWindowTitle(values.value(core::keys::Caption).toString());
}

} // namespace charging::kit
