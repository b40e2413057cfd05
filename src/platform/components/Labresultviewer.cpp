/*
 * Reads the verified laboratory lines of one request or one charge slip, shows them in a dialog
 * and prints them through a report. Show_Results is the entry point: it copies the caller's
 * properties, has Load fill the patient and the lines, then prints, opens the window or does both.
 * The printing, window and marking methods work from that stored state, so Load must have run
 * before them. The report is given the connection and a list of parameters, not the lines that
 * were read.
 */
#include "platform/components/Labresultviewer.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportDefinition.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/vb/DateTime.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

namespace {

// The verified lines of one request, or of every request of one charge slip, oldest result first, with the
// patient the result belongs to.
const char* const kSelect =
    "SELECT r.RequestNum, r.IdNum, r.HospNum, r.RefNum, ISNULL(x.LabExam, r.LabExamID) AS Exam, r.ResultDate, "
    "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.Age, p.RoomID, "
    "d.ItemName, d.Result, d.Unit, d.NormalValue, d.Flag, d.IsPanic, d.PanicValue "
    "FROM LABORATORY..tbLBResultMaster r "
    "JOIN LABORATORY..tbLBResultDetail d ON d.RequestNum = r.RequestNum "
    "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum "
    "LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = r.IdNum "
    "LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabExamID = r.LabExamID ";
// Both orders put the oldest result first, and Load takes the patient from that first row. The
// line number keeps the items of one request in their own sequence.
const char* const kByRequest = "WHERE r.RequestNum = ? AND r.Status = 'V' ORDER BY r.ResultDate, r.RequestNum, d.LineNum";
const char* const kBySlip = "WHERE r.RefNum = ? AND r.Status = 'V' ORDER BY r.ResultDate, r.RequestNum, d.LineNum";

// Null or blank gives an invalid date instead of reaching the conversion. AgeAt and the grid test
// for that with isValid().
QDateTime DateOf(const QVariant& value)
{
    if (db::IsNull(value) || value.toString().trimmed().isEmpty())
        return {};
    return vb::CDate(value);
}

// Whole years from the birth date to the result's date; the registered age when the birth date is unknown.
QString AgeAt(const QDateTime& birth, const QDateTime& at, const QString& registered)
{
    if (!birth.isValid())
        return registered.trimmed();
    const QDate b = birth.date();
    // A result without a date is aged as of today.
    const QDate a = (at.isValid() ? at : QDateTime::currentDateTime()).date();
    int years = a.year() - b.year();
    // Takes a year off when the birthday has not yet come round. Born 15 June 1980 with a result
    // of 14 June 2020: 40 by the years, the month is equal and 14 is below 15, so 39.
    if (a.month() < b.month() || (a.month() == b.month() && a.day() < b.day()))
        --years;
    // A birth date later than the result would give a negative age and shows as 0.
    return QString::number(std::max(years, 0));
}

// Ignores letter case and surrounding spaces; a code other than M or F gives an empty text.
QString SexText(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("M") ? QStringLiteral("MALE") : c == QLatin1String("F") ? QStringLiteral("FEMALE") : QString();
}

} // namespace

void Labresultviewer::Load()
{
    // Emptied before the checks below, so a throw or an early return cannot leave the previous
    // patient's results in the object.
    patient_ = {};
    lines_.clear();
    if (!properties_.sqlconnection)
        throw db::Error(QStringLiteral("The laboratory result viewer has no connection."));
    const QString request = properties_.RequestNum.trimmed();
    const QString slip = properties_.CSNumber.trimmed();
    if (request.isEmpty() && slip.isEmpty())
        return;
    // The request number wins when both are filled; the slip is used only without one. The same
    // test picks the WHERE clause and the value bound to it, so the two must stay in step.
    db::Recordset rs = properties_.sqlconnection->OpenRecordset(
        QString::fromLatin1(kSelect) + QString::fromLatin1(request.isEmpty() ? kBySlip : kByRequest),
        {request.isEmpty() ? slip : request});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString idNum = rs.Text("IdNum").trimmed();
        // No line stored yet means this is the first row. That row always ends in push_back, so
        // the patient is set exactly once, from the oldest result.
        if (lines_.empty()) {
            patient_.HospNum = rs.Text("HospNum").trimmed();
            patient_.IdNum = idNum;
            // The outer trim drops the space left by a missing middle name: "CRUZ, ANA " becomes
            // "CRUZ, ANA". Passing the three names in one arg() call keeps a % inside a name from
            // being taken for a place marker.
            patient_.Name = QStringLiteral("%1, %2 %3")
                                .arg(rs.Text("LastName").trimmed(), rs.Text("FirstName").trimmed(),
                                     rs.Text("MiddleName").trimmed())
                                .trimmed();
            const QString room = rs.Text("RoomID").trimmed();
            // The room comes from an outer join, so it is empty when the visit has no row there or
            // no room; both show as ER.
            patient_.Room = room.isEmpty() ? QStringLiteral("ER") : room;
            // The age is the one at the first result's date, and later results on the slip do not
            // change it.
            patient_.Age = AgeAt(DateOf(rs.Value("BirthDate")), DateOf(rs.Value("ResultDate")), rs.Text("Age"));
            patient_.Sex = SexText(rs.Text("Sex"));
        } else if (idNum != patient_.IdNum) {
            // A charge slip belongs to one visit; a result of another visit is never shown under this patient.
            continue;
        }
        Line line;
        line.RequestNum = rs.Text("RequestNum").trimmed();
        line.RefNum = rs.Text("RefNum").trimmed();
        line.Exam = rs.Text("Exam").trimmed();
        line.ResultDate = DateOf(rs.Value("ResultDate"));
        line.Item = rs.Text("ItemName").trimmed();
        line.Result = rs.Text("Result").trimmed();
        line.Unit = rs.Text("Unit").trimmed();
        line.NormalValue = rs.Text("NormalValue").trimmed();
        line.Flag = rs.Text("Flag").trimmed();
        line.IsPanic = rs.Value("IsPanic").toInt() == 1;
        line.PanicValue = rs.Text("PanicValue").trimmed();
        lines_.push_back(std::move(line));
    }
}

// The report takes these values by position, so their order must match its parameters. The visit
// number comes from Load and is empty if no line was found.
QList<QVariant> Labresultviewer::PrintParameters() const
{
    // One request prints by its number, a whole charge slip by the slip; both only within the visit read.
    const QString request = properties_.RequestNum.trimmed();
    // At most one of the first two values is filled. Request "R1" with slip "S9" gives "R1" and an
    // empty text; without the request it gives an empty text and "S9".
    return {request, request.isEmpty() ? properties_.CSNumber.trimmed() : QString(), patient_.IdNum,
            properties_.ERPanicValuePrint ? QString::fromLatin1(PanicHeading) : QString(),
            properties_.Status.trimmed(), properties_.UserID.trimmed()};
}

void Labresultviewer::Print()
{
    // A printer function, when set, replaces the report step altogether: it gets the file name and
    // the parameters, and no report file is looked for.
    if (printer_) {
        printer_(QString::fromLatin1(ReportFile), PrintParameters());
        return;
    }
    const QString file = reports::ResolveReportPath(QStringLiteral("Reports/") + QString::fromLatin1(ReportFile),
                                                    {QCoreApplication::applicationDirPath()});
    // Throwing keeps the callers from counting the result as printed or marking its panic values
    // as seen.
    if (file.isEmpty())
        throw reports::Error(QStringLiteral("The report file %1 cannot be found.").arg(QString::fromLatin1(ReportFile)));
    std::unique_ptr<reports::Report> report = reports::Report::Open(file);
    // The connection and the parameters must both be in place before printing, since the report
    // reads its data with them.
    report->SetConnection(properties_.sqlconnection);
    report->SetParameterValues(PrintParameters());
    report->PrintToDefaultPrinter();
}

void Labresultviewer::MarkPanicValuesSeen()
{
    // Collects each request once, however many panic lines it has: lines of R1, R1 and R2 give two
    // updates. Without a panic line no transaction is opened.
    QStringList requests;
    for (const Line& line : lines_)
        if (line.IsPanic && !requests.contains(line.RequestNum))
            requests << line.RequestNum;
    if (requests.isEmpty())
        return;
    db::Connection& c = *properties_.sqlconnection;
    // One transaction covers the whole slip, so the marks of its requests are committed together.
    db::Transaction t(c);
    // The test for a null PanicSeenDate keeps the first user and time. Printing the same result
    // again leaves them as they are.
    for (const QString& request : requests)
        c.Execute(QStringLiteral("UPDATE LABORATORY..tbLBResultDetail SET PanicSeenBy = ?, PanicSeenDate = GETDATE() "
                                 "WHERE RequestNum = ? AND IsPanic = 1 AND PanicSeenDate IS NULL"),
                  {properties_.UserID.trimmed(), request});
    t.Commit();
}

bool Labresultviewer::Show_Results(const Properties& properties)
{
    properties_ = properties;
    Load();
    bool printed = false;
    // An automatic print needs at least one line. An error from it goes to the caller, and the
    // window is then not opened.
    if (properties_.AutoPrint && !lines_.empty()) {
        Print();
        printed = true;
        if (properties_.ERPanicValuePrint)
            MarkPanicValuesSeen();
    }
    // The window is left out only when ViewMode is 1 and AutoPrint is on. ViewMode 1 without
    // AutoPrint still opens it. With both set and no verified line, nothing is printed or shown
    // and the answer is false.
    if (properties_.ViewMode != 1 || !properties_.AutoPrint) {
        // The dialog has no parent, so this pointer is what deletes it.
        std::unique_ptr<QDialog> window(CreateWindow());
        // The window's "&Print" prints as an automatic print does; a result printed there counts as printed.
        if (auto* print = window->findChild<QPushButton*>(QStringLiteral("cmdPrint")))
            QObject::connect(print, &QPushButton::clicked, window.get(), [this, &printed] {
                // Errors are caught here because an exception must not travel out of a slot
                // through Qt's event loop. The window stays open, so the user can try again.
                try {
                    Print();
                    printed = true;
                    if (properties_.ERPanicValuePrint)
                        MarkPanicValuesSeen();
                } catch (const std::exception& e) {
                    ui::MsgBox(QString::fromUtf8(e.what()) + QStringLiteral("\n\nThe result was not printed."),
                               ui::Buttons::Ok, ui::Icon::Exclamation, QStringLiteral("Laboratory Result"));
                }
            });
        // Returns once the window is closed. The button's handler holds a reference to the local
        // printed, which therefore stays alive for as long as the button can be clicked.
        ui::ShowModal(*window);
    }
    return printed;
}

// Builds the dialog from the stored state without showing it, and the caller takes ownership.
// Show_Results finds the print button by its object name, so renaming cmdPrint would leave it
// unconnected without an error.
QDialog* Labresultviewer::CreateWindow() const
{
    auto* window = new QDialog;
    window->setObjectName(QStringLiteral("frmLabResult"));
    window->setWindowTitle(QStringLiteral("Laboratory Result"));
    auto* layout = new QVBoxLayout(window);

    QLabel* heading = ui::NewLabel(window, QString(), QStringLiteral("lblPanic"));
    heading->setText(properties_.ERPanicValuePrint ? QString::fromLatin1(PanicHeading) : QString());
    heading->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    heading->setVisible(properties_.ERPanicValuePrint);
    layout->addWidget(heading);

    QLabel* patient = ui::NewLabel(window, QString(), QStringLiteral("lblPatient"));
    if (lines_.empty()) {
        patient->setText(QStringLiteral("No verified result."));
    } else {
        QString text = QStringLiteral("Name: %1    Hospital No.: %2    Visit No.: %3\nRoom: %4    Age: %5    Sex: %6")
                           .arg(patient_.Name, patient_.HospNum, patient_.IdNum, patient_.Room, patient_.Age, patient_.Sex);
        // The status is added only when there is one, so no bare label appears.
        if (!properties_.Status.trimmed().isEmpty())
            text += QStringLiteral("    Status: ") + properties_.Status.trimmed();
        patient->setText(text);
    }
    layout->addWidget(patient);

    auto* grid = ui::New<ui::FlexGrid>(window, QStringLiteral("grdResults"));
    grid->setCols(8);
    grid->setFormatString(QStringLiteral("|<Exam |<Examination |<Result |<Flag |<Unit |<Normal values |<Panic value"));
    // Column 0 has an empty heading and no width, so the visible columns start at 1 and Result is
    // column 3.
    const int widths[] = {0, 2400, 2600, 1200, 500, 1000, 1600, 1200};
    for (int c = 0; c < 8; ++c)
        grid->setColWidth(c, widths[c]);
    // One row for each line, in the same order; the colouring below depends on that. The panic
    // limit is filled in only for lines flagged as panic.
    std::vector<QStringList> rows;
    rows.reserve(lines_.size());
    for (const Line& line : lines_)
        rows.push_back({line.Exam + (line.ResultDate.isValid()
                                         ? line.ResultDate.toString(QStringLiteral("  MM/dd/yyyy hh:mm AP"))
                                         : QString()),
                        line.Item, line.Result, line.Flag, line.Unit, line.NormalValue,
                        line.IsPanic ? line.PanicValue : QString()});
    grid->Fill({QStringLiteral("Exam"), QStringLiteral("Examination"), QStringLiteral("Result"), QStringLiteral("Flag"),
                QStringLiteral("Unit"), QStringLiteral("Normal values"), QStringLiteral("Panic value")},
               rows);
    // The heading takes row 0, so line i stands in row i + 1: lines_[0] is row 1. Panic results
    // turn bold and red in the Result column.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].IsPanic) {
            grid->setCellFontBold(int(i) + 1, 3, true);
            grid->setCellForeColor(int(i) + 1, 3, ui::RGB(255, 0, 0));
        }
    }
    layout->addWidget(grid, 1);

    // Print is there while there is a result to print; Show_Results connects it.
    auto* print = ui::New<QPushButton>(window, QStringLiteral("cmdPrint"));
    print->setText(QStringLiteral("&Print"));
    print->setEnabled(!lines_.empty());
    auto* close = ui::New<QPushButton>(window, QStringLiteral("cmdClose"));
    close->setText(QStringLiteral("&Close"));
    // As the default button, Close takes an Enter that reaches the dialog while no other button
    // has the focus, so that key does not print by accident.
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    // Tab goes from the results to Print and then to Close.
    QWidget::setTabOrder(grid, print);
    QWidget::setTabOrder(print, close);
    layout->addLayout(buttons);
    window->resize(900, 420);
    return window;
}

} // namespace components
