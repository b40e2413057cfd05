#pragma once

// The laboratory result viewer ("Fenwax.Labresultviewer"): one object for the whole run that shows the verified
// results of one laboratory request, or of every request of one charge slip, in a window and prints them on the
// report LaboratoryResult.rpt.
//
// Every call hands the viewer all its properties at once (Properties), and the call replaces whatever an earlier
// caller gave: a panic-value print, an automatic print or a view mode never carries over to the next caller. The
// patient shown and printed is the one the results belong to (read with the results), never the patient
// properties a caller passes.
//
//   components::Labresultviewer::Properties p;
//   p.sqlconnection = &connection; p.RequestNum = "LB00000101"; p.AutoPrint = true; p.UserID = "NURSE1";
//   viewer.Show_Results(p);

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QDialog;

namespace db {
class Connection;
}

namespace components {

class Labresultviewer {
public:
    static constexpr const char* ProgID = "Fenwax.Labresultviewer";
    // The report the results print on, in the program's Reports folder. Its parameters, in order: request
    // number (trimmed; empty for a whole charge slip), charge-slip number (trimmed; empty for one request), the
    // visit the results belong to, heading ("PANIC VALUE" for a panic-value print, otherwise empty), status,
    // printed by (the user).
    static constexpr const char* ReportFile = "LaboratoryResult.rpt";
    static constexpr const char* PanicHeading = "PANIC VALUE";

    // What one call gives the viewer. A member the caller leaves out has its value here, not an earlier caller's.
    struct Properties {
        QString CSNumber;   // the charge slip (RefNum); with an empty RequestNum every result of the slip
        QString RequestNum; // the request to show; compared trimmed
        bool AutoPrint = false;
        // 0: the results in the viewer's window; 1: printed without the window (when AutoPrint is set; otherwise
        // the window is shown all the same, so that a call never does nothing).
        qint16 ViewMode = 0;
        db::Connection* sqlconnection = nullptr;
        // The caller's idea of the patient. Kept for the record only: the results name their own patient.
        QString HospitalNumber;
        QString IDNumber;
        QString RoomNumber;
        QString PatientName;
        QString Age;
        QString Sex;
        QString Status;    // printed as given under the patient's details
        QString UserID;    // the user who prints (and acknowledges panic values)
        QString StationID; // "ER"
        // A panic-value print: the print carries the panic heading, and once printed, the panic values of the
        // results shown are marked acknowledged by UserID, so that they leave the panic values list and its alert.
        bool ERPanicValuePrint = false;
    };

    // The patient of the results shown, as the result rows name it.
    struct Patient {
        QString HospNum;
        QString IdNum;
        QString Name; // "LAST, FIRST MIDDLE"
        QString Room; // the admission's room, "ER" for an out-patient visit
        QString Age;
        QString Sex; // "MALE", "FEMALE" or empty
    };

    // One line of a result, in the order the laboratory gave them, results oldest first.
    struct Line {
        QString RequestNum;
        QString RefNum;
        QString Exam;
        QDateTime ResultDate;
        QString Item;
        QString Result;
        QString Unit;
        QString NormalValue;
        QString Flag;
        bool IsPanic = false;
        QString PanicValue;
    };

    // Prints the report file (its name) with the parameters. Unset: the report in the Reports folder beside the
    // program, on the call's connection, to the default printer.
    using ReportPrinter = std::function<void(const QString& reportFile, const QList<QVariant>& parameters)>;
    void setReportPrinter(ReportPrinter printer) { printer_ = std::move(printer); }

    // Reads the results, prints them when AutoPrint is set, then shows the window unless the results printed in
    // view mode 1; the window's "&Print" prints them there. True when the results printed, either way. Nothing prints for a request without verified results. Throws
    // db::Error (or reports::Error) when the read, the print or the panic mark fails; a failed print marks
    // nothing.
    bool Show_Results(const Properties& properties);

    // The properties of the last call (ERPanicValuePrint as SetPanicValuePrint left it since).
    const Properties& LastProperties() const { return properties_; }
    bool ERPanicValuePrint() const { return properties_.ERPanicValuePrint; }
    void setERPanicValuePrint(bool flag) { properties_.ERPanicValuePrint = flag; }

    // What the last call showed (or printed): its patient and its lines, and the parameters of its print.
    const Patient& ShownPatient() const { return patient_; }
    const std::vector<Line>& ShownLines() const { return lines_; }
    QList<QVariant> PrintParameters() const;

    // The viewer's window for the results read (Show_Results shows it modally).
    QDialog* CreateWindow() const;

private:
    void Load();
    void Print();
    void MarkPanicValuesSeen();

    Properties properties_;
    Patient patient_;
    std::vector<Line> lines_;
    ReportPrinter printer_;
};

} // namespace components
