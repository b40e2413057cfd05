#include "platform/components/StatementOfAccount.h"

#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/DateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include <memory>

namespace components {

namespace {

// The library's connection and the object that established it.
struct LibraryConnection {
    db::Connection* connection = nullptr;
    const clsOpenConnection* owner = nullptr;
};

LibraryConnection& Library()
{
    static LibraryConnection state;
    return state;
}

// A date column's value as a date parameter takes it; Null when the column holds none.
QVariant DateOf(const QVariant& value)
{
    if (db::IsNull(value) || !vb::IsDate(value))
        return {};
    return vb::CDate(value);
}

// What the statement's header shows of the visit and its patient.
struct Header {
    QString hospitalNumber;
    QString patientName;
    QVariant admissionDate;
    QVariant dischargeDate;
};

Header ReadHeader(db::Connection& connection, const QString& visitNumber, const QString& givenHospitalNumber)
{
    Header header;
    header.hospitalNumber = givenHospitalNumber;
    for (const char* table : {"PATIENT_DATA..tbPatient", "PATIENT_DATA..tbOutPatient"}) {
        db::Recordset visit = connection.OpenRecordset(
            QStringLiteral("SELECT HospNum, AdmDate, DcrDate FROM %1 WHERE IdNum = ?").arg(QLatin1String(table)),
            {visitNumber});
        if (visit.IsEOF())
            continue;
        header.hospitalNumber = visit.Text(QStringLiteral("HospNum")).trimmed();
        header.admissionDate = DateOf(visit.Value(QStringLiteral("AdmDate")));
        header.dischargeDate = DateOf(visit.Value(QStringLiteral("DcrDate")));
        break;
    }
    if (header.hospitalNumber.isEmpty())
        return header;
    db::Recordset patient = connection.OpenRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {header.hospitalNumber});
    if (!patient.IsEOF()) {
        const QString last = patient.Text(QStringLiteral("LastName")).trimmed();
        const QString first = patient.Text(QStringLiteral("FirstName")).trimmed();
        const QString middle = patient.Text(QStringLiteral("MiddleName")).trimmed();
        header.patientName = (last + QStringLiteral(", ") + first + u' ' + middle).trimmed();
    }
    return header;
}

QString ReportPath()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString file = reports::ResolveReportPath(QStringLiteral("Reports/") + QLatin1String(clsSOA::ReportFile),
                                                    {QDir(program).filePath(QStringLiteral("Reports")), program});
    if (file.isEmpty())
        throw reports::Error(QStringLiteral("The report %1 cannot be found.").arg(QLatin1String(clsSOA::ReportFile)));
    return file;
}

} // namespace

// ---- Connection ----

clsOpenConnection::~clsOpenConnection()
{
    if (Library().owner == this)
        Library() = {};
}

bool clsOpenConnection::EstablishedConnection(const QString& serverName, const QString& databaseName)
{
    LibraryConnection& library = Library();
    if (library.owner == this)
        library = {};
    db::Connection* found = FindConnection(serverName.trimmed(), databaseName.trimmed());
    if (!found)
        return false;
    library = {found, this};
    return true;
}

db::Connection* StatementConnection()
{
    db::Connection* connection = Library().connection;
    return IsRegistered(connection) && connection->IsOpen() ? connection : nullptr;
}

// ---- Statement ----

clsSOA::~clsSOA() = default;

void clsSOA::ShowSOA(const QString& visitNumber)
{
    db::Connection* connection = StatementConnection();
    if (!connection)
        throw db::Error(QStringLiteral("The statement of account is not connected to the database."));

    const QString visit = visitNumber.trimmed();
    const Header header = ReadHeader(*connection, visit, hospitalNumber_.trimmed());

    auto report = std::shared_ptr<reports::Report>(reports::Report::Open(ReportPath()));
    db::Recordset hospital =
        connection->OpenRecordset(QStringLiteral("SELECT TOP 1 Company, Address1 FROM PATIENT_DATA..tbHospitalInfo"));
    if (!hospital.IsEOF()) {
        if (report->TextCount() > 0)
            report->SetText(0, hospital.Text(QStringLiteral("Company")));
        if (report->TextCount() > 1)
            report->SetText(1, hospital.Text(QStringLiteral("Address1")));
    }
    report->SetParameterValues({visit, header.hospitalNumber, header.patientName, header.admissionDate,
                                header.dischargeDate, userName_});
    report->SetConnection(connection);

    frmSOA window;
    window.crvSOA->SetReport(report);
    if (!window.crvSOA->HasPages())
        throw reports::Error(window.crvSOA->ErrorText());
    ui::ShowModal(window);
}

// ---- Window ----

frmSOA::frmSOA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmSOA"));
    setWindowTitle(QStringLiteral("Statement of Account"));
    setModal(true);
    crvSOA = new reports::ReportViewer(this);
    crvSOA->setObjectName(QStringLiteral("crvSOA"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 700);
}

void frmSOA::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int buttonHeight = cmdClose->sizeHint().height();
    crvSOA->setGeometry(0, 0, width(), height() - buttonHeight - 12);
    cmdClose->setGeometry(width() - 110, height() - buttonHeight - 6, 100, buttonHeight);
}

} // namespace components
