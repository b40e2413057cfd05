/*
 * Supplies the values and the window layout that the laboratory request forms work with. The text
 * helpers turn stored values into printed words, ReadChartPatient looks the patient up through a
 * search object of its own, and ChartBox and ChartOpen ask for the open chart entry afresh on each
 * call. LayOutReprintList builds the shared list window and sizes it through SizeWithinScreen.
 */
#include "exams/LabFormRows.h"

#include "exams/VisitKind.h"

#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace exams::labforms {

QString Required(const db::Recordset& rs, const QString& field)
{
    if (rs.IsNull(field))
        throw db::Error(QStringLiteral("Invalid use of Null"));
    return rs.Text(field);
}

QString PatientKindText(const QString& idNum)
{
    return VisitKind(idNum) == QLatin1String("O") ? QStringLiteral("Out-Patient") : QStringLiteral("In-Patient");
}

// Flags are trimmed before the comparison, so "N", " Y" gives "Y". With no STAT among them the
// first flag comes back untrimmed, and an empty list gives an empty text.
QString GroupStatFlag(const QStringList& statFlags)
{
    for (const QString& flag : statFlags)
        if (flag.trimmed() == QLatin1String("Y"))
            return QStringLiteral("Y");
    return statFlags.isEmpty() ? QString() : statFlags.first();
}

QString DateDefaultText(const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    const int type = value.metaType().id();
    // A value that holds only a date becomes midnight of that day; text is tried as a date further
    // down.
    if (type == QMetaType::QDateTime || type == QMetaType::QDate)
        return vb::CStr(QVariant(value.toDateTime()));
    if (const std::optional<QDateTime> date = vb::TryCDate(value.toString()))
        return vb::CStr(QVariant(*date));
    return value.toString();
}

ChartPatient ReadChartPatient(const QString& idNum, const QString& hospNum)
{
    components::clsPatientSearch search;
    QString server;
    search.InitConnection(core::Conn(), server);
    if (!search.ValidatePatient(hospNum))
        throw db::Error(QStringLiteral("Invalid use of Null"));
    ChartPatient patient;
    patient.AccountNumber = search.PatientMaster.Account.AccountNumber;
    // An out-patient number skips the admission look-up. An admission that is not found is no
    // error: the doctor's code and the accommodation stay empty.
    if (!components::IsOutPatientVisit(idNum) && search.ValidateAdmission(idNum)) {
        patient.AttendingDoctorCode = search.Admission.AttendingDoctor1.Code;
        patient.Accommodation = search.Admission.Room.Accomodation.Description;
    }
    return patient;
}

QString ChartBox(const QString& boxName)
{
    const core::ChartRequestEntry* entry = core::OpenChartRequestEntry();
    return entry && entry->HeaderText ? entry->HeaderText(boxName) : QString();
}

bool ChartOpen() { return core::OpenChartRequestEntry() != nullptr; }

void SizeWithinScreen(QWidget* window, int widthTwips, int heightTwips)
{
    // At 15 twips to the pixel, 15600 by 6000 twips is 1040 by 400 pixels; on an area 1024 wide
    // the width drops to 1008.
    const QRect area = ui::AvailableArea(window);
    // Room for the title bar and the borders.
    window->resize(std::min(ui::TwipsToPixelsX(widthTwips), area.width() - 16),
                   std::min(ui::TwipsToPixelsY(heightTwips), area.height() - 40));
}

// The list and both buttons are handed back through the references, and the window owns them. Each
// button keeps its own copy of the handler and passes its index, 0 or 1.
void LayOutReprintList(QDialog* window, const QString& title, ui::FlexGrid*& list,
                       std::array<QPushButton*, 2>& buttons, const std::function<void(int)>& clicked)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setModal(true);

    list = ui::New<ui::FlexGrid>(window, QStringLiteral("mshflexLabList"));
    list->setSelectionModeByRow(true);
    static const char* const captions[2] = {"&Reprint", "&Close"};
    auto* row = ui::Row();
    row->addStretch();
    for (int i = 0; i < 2; ++i) {
        QPushButton*& b = buttons[std::size_t(i)];
        b = ui::New<QPushButton>(window, ui::Indexed("cmdOption", i));
        b->setText(QString::fromLatin1(captions[i]));
        // Without this, Enter pressed in the list could trigger a button of the dialog.
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, window, [clicked, i] { clicked(i); });
        row->addWidget(b);
    }
    auto* layout = ui::Column(window);
    layout->addWidget(list, 1);
    layout->addLayout(row);
    SizeWithinScreen(window, 15600, 6000);
}

} // namespace exams::labforms
