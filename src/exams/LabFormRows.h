#pragma once

// What the laboratory request-form windows share: the chart patient's values the forms print (read through a
// patient look-up of the chart's own visit, never the patient list's), the header boxes of the open chart, and the
// reads of a group of requests whose fields must not be Null.

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QWidget;

class QDialog;
class QPushButton;
namespace ui {
class FlexGrid;
}

namespace exams::labforms {

// The text of a field that the form cannot do without; a Null is an error (db::Error "Invalid use of Null").
QString Required(const db::Recordset& rs, const QString& field);

// A date read from the database in its general text form ("m/d/yyyy h:mm:ss AM/PM", the date alone at midnight);
// Null gives the empty text, a value that is no date its text.
QString DateDefaultText(const QVariant& value);

// The values of the chart's patient that the forms print: the account of the patient (hospital number), and, for an
// admission, its first attending doctor's code and its room's accommodation (empty for an out-patient visit).
struct ChartPatient {
    QString AccountNumber;
    QString AttendingDoctorCode;
    QString Accommodation;
};
// Reads them for the visit and the patient. A patient who is not found is an error (the form cannot print without
// an account).
ChartPatient ReadChartPatient(const QString& idNum, const QString& hospNum);

// The patient kind the form prints for a visit: "Out-Patient" for an out-patient visit (its number ends in "B"),
// "In-Patient" for an admission.
QString PatientKindText(const QString& idNum);

// The form's priority for the STAT flags of its requests: "Y" when any of them is STAT, so that a STAT exam in a
// group never goes out under a routine header.
QString GroupStatFlag(const QStringList& statFlags);

// The text of a header box of the open chart ("txtId", "txtPno" ...); empty while no chart is open.
QString ChartBox(const QString& boxName);
// True while a chart is open.
bool ChartOpen();

// Gives a list window its size in twips, no larger than the screen's available area (the list then scrolls).
void SizeWithinScreen(QWidget* window, int widthTwips, int heightTwips);

// Lays out a reprint window: a modal dialog with its title and close box, the list (mshflexLabList, chosen by row)
// over the buttons cmdOption(0) "&Reprint" and cmdOption(1) "&Close", whose clicks go to the handler.
void LayOutReprintList(QDialog* window, const QString& title, ui::FlexGrid*& list,
                       std::array<QPushButton*, 2>& buttons, const std::function<void(int)>& clicked);

} // namespace exams::labforms
