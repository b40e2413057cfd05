/*
 * Fills a small modal box with the patient's name, visit numbers, admission date, room and payer.
 * The constructor builds the labels and ends with Form_Load, which takes the numbers, name and
 * date from grid row core::PatientListRow of the patient list, and the room and account from the
 * records held by core::PatientSearch. The list's In Patient option decides which of those records
 * is read. The box loads no record itself, so the row must have been selected in the list before
 * ShowPersonalInfo is called.
 */
#include "mainwindow/frmInfo.h"

#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Error.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"

#include <QLabel>
#include <QRadioButton>

namespace mainwindow {

namespace {

constexpr int BoxWidth = 5700;
constexpr int BoxHeight = 3150;
constexpr quint32 BandColor = 0xFF8080;

// The admission date as "mm/dd/yyyy hh:mm:ss AM/PM"; a cell that is no date as it is.
QString AdmissionDateText(const QString& cell)
{
    if (!vb::IsDate(cell))
        return cell;
    return vb::DateTimeText(vb::CDate(cell));
}

} // namespace

frmInfo::frmInfo(mdiERMenu& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Patient - Personal Information"));
    setModal(true);

    Shape1 = new QLabel(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    ui::SetBackColor(Shape1, BandColor);
    ui::SetGeometryTwips(Shape1, 0, 0, BoxWidth, 600);
    lblPatient = new QLabel(Shape1);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    lblPatient->setAlignment(Qt::AlignCenter);
    QFont bold = lblPatient->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblPatient->setFont(bold);
    ui::SetGeometryTwips(lblPatient, 60, 120, BoxWidth - 120, 360);

    const QString captions[5] = {QStringLiteral("Hospital No."), QStringLiteral("Admission No."),
                                 QStringLiteral("Admission Date "), QStringLiteral("Room No."),
                                 QStringLiteral("Account/Company")};
    for (int i = 0; i < 5; ++i) {
        // The five rows start at 780, 1200, 1620, 2040 and 2460 twips. The last value box ends at
        // 2460 + 345 = 2805, inside BoxHeight of 3150, so a sixth row would need a taller box.
        const int top = 780 + i * 420;
        auto* caption = new QLabel(captions[i], this);
        caption->setObjectName(QStringLiteral("lblHopital(%1)").arg(i));
        ui::SetGeometryTwips(caption, 180, top + 45, 1500, 255);
        lblHopital[std::size_t(i)] = caption;
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        ui::SetGeometryTwips(value, 1740, top, BoxWidth - 1740 - 180, 345);
        lblInfo[std::size_t(i)] = value;
    }

    ui::SetSizeTwips(this, BoxWidth, BoxHeight);
    ui::SetFixedDialog(this);
    // The load writes into the labels, so it has to follow their creation. It handles its own
    // errors, and the box still opens after one.
    Form_Load();
}

frmInfo::~frmInfo() = default;

void frmInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmInfo::Form_Load()
{
    try {
        frmSearch* list = main_.PatientList();
        if (!list)
            return;
        const ui::FlexGrid& grid = *list->mshflexList;
        const int r = core::PatientListRow;
        const QString hospNum = grid.TextMatrix(r, 1);
        lblInfo[0]->setText(hospNum);
        lblInfo[1]->setText(grid.TextMatrix(r, 2));
        lblPatient->setText(grid.TextMatrix(r, 3));
        lblInfo[2]->setText(AdmissionDateText(grid.TextMatrix(r, 4)));

        components::clsPatientSearch* search = core::PatientSearch;
        // The four texts from the list are already set here, so without a look-up the box shows
        // them and leaves room and account blank after the message.
        if (!search)
            throw db::Error(QStringLiteral("The patient look-up is not available."));
        const components::AccountRecord* account = nullptr;
        // Option 0 is In Patient. The selection fills Admission for in-patients and clsOutPatient
        // for the others, so reading the wrong one would show another visit's payer.
        if (list->optPatientType[0]->isChecked()) {
            lblInfo[3]->setText(search->Admission.Room.Text());
            account = &search->Admission.Account;
        } else {
            lblInfo[3]->setText(QStringLiteral("ER/OPD"));
            account = &search->PatientClass.clsOutPatient.Account;
        }
        // The cells as they are: an empty account number shows the account's company.
        lblInfo[4]->setText(hospNum == account->AccountNumber ? QStringLiteral("PERSONAL") : account->Company);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void ShowPersonalInfo(mdiERMenu& main)
{
    // The box lives on the stack for this one showing, so each call builds it anew and reads the
    // list's current row again.
    frmInfo box(main, &main);
    ui::ShowModal(box);
}

} // namespace mainwindow
