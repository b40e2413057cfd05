#include "platform/components/clsCodeSearch.h"

#include "platform/db/Like.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QPushButton>

namespace components {

// ---- The pick list ----

frmCodeList::frmCodeList(const QString& caption, const QString& formatString, const std::vector<int>& widthsTwips,
                         const std::vector<QStringList>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCodeList"));
    setWindowTitle(caption);
    setModal(true);

    grdList = new ui::FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setSelectionModeByRow(true);
    grdList->setFormatString(formatString);
    for (std::size_t c = 0; c < widthsTwips.size(); ++c)
        grdList->setColWidth(int(c), widthsTwips[c]);
    grdList->setRows(grdList->FixedRows() + std::max<int>(1, int(rows.size())));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grdList->setTextMatrix(grdList->FixedRows() + int(r), c + 1, rows[r].at(c));
    int width = 0;
    for (int w : widthsTwips)
        width += w;
    width = std::max(width + 480, 4200);
    ui::SetGeometryTwips(grdList, 120, 120, width - 240, 4200);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    ui::SetGeometryTwips(cmdOK, width - 2760, 4440, 1200, 420);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    ui::SetGeometryTwips(cmdCancel, width - 1440, 4440, 1200, 420);

    ui::SetSizeTwips(this, width, 5040);
    ui::SetFixedDialog(this);
    ui::CenterOnScreen(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmCodeList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdList, &ui::FlexGrid::DblClick, this, &frmCodeList::cmdOK_Click);
    connect(grdList, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            cmdOK_Click();
        }
    });
    if (!rows.empty())
        SetCurrent(0);
    grdList->setFocus();
    rowCount_ = int(rows.size());
}

void frmCodeList::SetCurrent(int index)
{
    grdList->setRow(grdList->FixedRows() + index);
    grdList->setCol(1);
}

void frmCodeList::cmdOK_Click()
{
    const int index = grdList->Row() - grdList->FixedRows();
    if (index < 0 || index >= rowCount_)
        return;
    chosen_ = index;
    accept();
}

// ---- The look-up ----

clsCodeSearch::clsCodeSearch() = default;

clsCodeSearch::clsCodeSearch(db::Connection& connection) : connection_(&connection) {}

void clsCodeSearch::Initialize_Classes()
{
    address_ = {};
    doctor_ = {};
    religion_ = {};
    company_ = {};
    diet_ = {};
    nationality_ = {};
    service_ = {};
    civilStatus_ = {};
    otherRevenue_ = {};
    labExam_ = {};
    ultrasound_ = {};
    xrayExam_ = {};
    ctExam_ = {};
    nuclearExam_ = {};
    ptExam_ = {};
    rtsExam_ = {};
}

std::optional<double> RateEntry::Rate(const QString& rateClass) const
{
    const QString letter = rateClass.trimmed().toUpper();
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter.at(0).unicode()) {
    case 'A': return ratea;
    case 'B': return RateB;
    case 'C': return RateC;
    case 'D': return RateD;
    case 'E': return RateE;
    case 'F': return RateF;
    case 'G': return RateG;
    case 'H': return RateH;
    case 'I': return RateI;
    default: return std::nullopt;
    }
}

namespace {

// The rate columns of a priced catalogue, in the order RateEntry keeps them.
const QStringList& RateColumns()
{
    static const QStringList columns{QStringLiteral("RateA"), QStringLiteral("RateB"), QStringLiteral("RateC"),
                                     QStringLiteral("RateD"), QStringLiteral("RateE"), QStringLiteral("RateF"),
                                     QStringLiteral("RateG"), QStringLiteral("RateH"), QStringLiteral("RateI")};
    return columns;
}

// The rates from the row's texts at `first` on (an empty price reads 0).
void TakeRates(RateEntry& entry, const QStringList& row, int first)
{
    double* rates[] = {&entry.ratea, &entry.RateB, &entry.RateC, &entry.RateD, &entry.RateE,
                       &entry.RateF, &entry.RateG, &entry.RateH, &entry.RateI};
    for (int i = 0; i < 9; ++i)
        *rates[i] = row.value(first + i).trimmed().toDouble();
}

} // namespace

// One code table of the look-up: its code column and name columns (the first name column orders the list and is
// matched by its beginning, like the code), the rows offered, and its pick list.
struct clsCodeSearch::CodeTable {
    QString caption;
    QString table;
    QString codeColumn;
    QStringList nameColumns;
    QString offered; // a condition on the rows offered, empty for all
    db::Args offeredArgs;
    QStringList extraColumns; // read with the entry, neither matched nor shown in the pick list
    QString formatString;
    std::vector<int> widthsTwips;
};

bool clsCodeSearch::SearchListing(const QString& text, int kind)
{
    Conn();
    auto run = [&](auto& record, const CodeTable& table, auto take) {
        record = {};
        const std::optional<QStringList> found = SearchTable(table, text);
        if (!found)
            return false;
        take(*found);
        return true;
    };
    switch (kind) {
    case AddressKind:
        return run(address_,
                   {QStringLiteral("Towns / Provinces"), QStringLiteral("BUILD_FILE..tbCOAddress"),
                    QStringLiteral("ZipCode"), {QStringLiteral("Town"), QStringLiteral("Province")}, {}, {}, {},
                    QStringLiteral(" |<Code|<Town|<Province"), {0, 1000, 3000, 3000}},
                   [this](const QStringList& row) {
                       address_.ResultCode = row.at(0);
                       address_.Town = row.at(1);
                       address_.Province = row.at(2);
                   });
    case DoctorKind:
        return SearchDoctor(text);
    case ReligionKind:
        return run(religion_,
                   {QStringLiteral("Religions"), QStringLiteral("BUILD_FILE..tbCoReligion"),
                    QStringLiteral("ReligionID"), {QStringLiteral("Religion")}, {}, {}, {},
                    QStringLiteral(" |<Code|<Religion"), {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       religion_.ResultCode = row.at(0);
                       religion_.religion = row.at(1);
                   });
    case CompanyKind:
        return run(company_,
                   {QStringLiteral("Companies"), QStringLiteral("BUILD_FILE..TBCOCOMPANY"),
                    QStringLiteral("ACCOUNTNUM"), {QStringLiteral("COMPANY")}, {}, {}, {},
                    QStringLiteral(" |<Acct. No.|<Company"), {0, 1200, 5000}},
                   [this](const QStringList& row) {
                       company_.ResultCode = row.at(0);
                       company_.AccountNumber = row.at(0);
                       company_.CompanyName = row.at(1);
                   });
    case DietKind:
        return run(diet_,
                   {QStringLiteral("Diets"), QStringLiteral("BUILD_FILE..tbCoDiet"), QStringLiteral("DietID"),
                    {QStringLiteral("Diet")}, {}, {}, {QStringLiteral("Remark")}, QStringLiteral(" |<Code|<Diet"),
                    {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       diet_.ResultCode = row.at(0);
                       diet_.Diet = row.at(1);
                       diet_.Remarks = row.at(2);
                   });
    case DosageKind:
        return run(dosage_,
                   {QStringLiteral("Dosages"), QStringLiteral("BUILD_FILE..tbCoDosage"), QStringLiteral("DosageID"),
                    {QStringLiteral("Dosage")}, {}, {}, {QStringLiteral("Frequency")},
                    QStringLiteral(" |<Code|<Dosage"), {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       dosage_.ResultCode = row.at(0);
                       dosage_.Dosage = row.at(1);
                       dosage_.Frequency = row.value(2).trimmed();
                   });
    case NationalityKind:
        return run(nationality_,
                   {QStringLiteral("Nationalities"), QStringLiteral("BUILD_FILE..tbCoNationality"),
                    QStringLiteral("NationalityID"), {QStringLiteral("Nationality")}, {}, {}, {},
                    QStringLiteral(" |<Code|<Nationality"), {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       nationality_.ResultCode = row.at(0);
                       nationality_.Nationality = row.at(1);
                   });
    case ServiceKind:
        return run(service_,
                   {QStringLiteral("Services"), QStringLiteral("BUILD_FILE..tbcoservice"), QStringLiteral("ServiceID"),
                    {QStringLiteral("Service")}, {}, {}, {}, QStringLiteral(" |<Code|<Service"), {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       service_.ResultCode = row.at(0);
                       service_.Service = row.at(1);
                   });
    case CivilStatusKind:
        return run(civilStatus_,
                   {QStringLiteral("Civil Status"), QStringLiteral("BUILD_FILE..tbCoCivilStatus"),
                    QStringLiteral("CivilStatusID"), {QStringLiteral("CivilStatus")}, {}, {}, {},
                    QStringLiteral(" |<Code|<Civil Status"), {0, 1000, 4000}},
                   [this](const QStringList& row) {
                       civilStatus_.ResultCode = row.at(0);
                       civilStatus_.CivilStatus = row.at(1);
                   });
    case OtherRevenueKind:
        return run(otherRevenue_,
                   {QStringLiteral("Other Revenues"), QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                    QStringLiteral("OtherRevenueID"), {QStringLiteral("OtherRevenue")},
                    QStringLiteral("OtherSectionID = ? AND ISNULL(Status, 'A') = 'A'"), {otherSectionId_},
                    RateColumns(), QStringLiteral(" |<Code|<Description"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       otherRevenue_.ResultCode = row.at(0);
                       otherRevenue_.OtherRevenue = row.at(1);
                       TakeRates(otherRevenue_, row, 2);
                   });
    case LabExamKind:
        return run(labExam_,
                   {QStringLiteral("Laboratory Exams"), QStringLiteral("BUILD_FILE..tbCoLabExam"),
                    QStringLiteral("LabExamID"), {QStringLiteral("LabExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {},
                    QStringList{QStringLiteral("LabSectionID")} + RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       labExam_.ResultCode = row.at(0);
                       labExam_.LabExam = row.at(1);
                       labExam_.LabSectionID = row.at(2);
                       TakeRates(labExam_, row, 3);
                   });
    case HSExamKind:
        return run(hsExam_,
                   {QStringLiteral("Heart Station Exams"), QStringLiteral("BUILD_FILE..tbCoHSExam"),
                    QStringLiteral("HSExamID"), {QStringLiteral("HSExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       hsExam_.ResultCode = row.at(0);
                       hsExam_.HSExam = row.at(1);
                       TakeRates(hsExam_, row, 2);
                   });
    case UltrasoundKind:
        return run(ultrasound_,
                   {QStringLiteral("Ultrasound Exams"), QStringLiteral("BUILD_FILE..tbcoUltraExam"),
                    QStringLiteral("UltraExamID"), {QStringLiteral("UltraExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       ultrasound_.ResultCode = row.at(0);
                       ultrasound_.UltraExam = row.at(1);
                       TakeRates(ultrasound_, row, 2);
                   });
    case XrayExamKind:
        return run(xrayExam_,
                   {QStringLiteral("X-ray Exams"), QStringLiteral("BUILD_FILE..tbCoXrayExam"),
                    QStringLiteral("XrayExamID"), {QStringLiteral("XrayExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       xrayExam_.ResultCode = row.at(0);
                       xrayExam_.XrayExam = row.at(1);
                       TakeRates(xrayExam_, row, 2);
                   });
    case CTExamKind:
        return run(ctExam_,
                   {QStringLiteral("CT Scan Exams"), QStringLiteral("BUILD_FILE..tbCoCTExam"),
                    QStringLiteral("CtExamID"), {QStringLiteral("CTExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       ctExam_.ResultCode = row.at(0);
                       ctExam_.CTExam = row.at(1);
                       TakeRates(ctExam_, row, 2);
                   });
    case NuclearExamKind:
        return run(nuclearExam_,
                   {QStringLiteral("Nuclear Medicine Exams"), QStringLiteral("BUILD_FILE..tbCoNucExam"),
                    QStringLiteral("NucExamID"), {QStringLiteral("NucExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       nuclearExam_.ResultCode = row.at(0);
                       nuclearExam_.NuclearExam = row.at(1);
                       TakeRates(nuclearExam_, row, 2);
                   });
    case PTExamKind:
        return run(ptExam_,
                   {QStringLiteral("Rehabilitation Medicine Exams"), QStringLiteral("BUILD_FILE..tbCoPTExam"),
                    QStringLiteral("PTExamID"), {QStringLiteral("PTExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       ptExam_.ResultCode = row.at(0);
                       ptExam_.PTExam = row.at(1);
                       TakeRates(ptExam_, row, 2);
                   });
    case RTSExamKind:
        return run(rtsExam_,
                   {QStringLiteral("Pulmonary Exams"), QStringLiteral("BUILD_FILE..tbCoRTSExam"),
                    QStringLiteral("rtsExamID"), {QStringLiteral("RTSExam")},
                    QStringLiteral("ISNULL(Status, 'A') = 'A'"), {}, RateColumns(),
                    QStringLiteral(" |<Code|<Examination"), {0, 1000, 5000}},
                   [this](const QStringList& row) {
                       rtsExam_.ResultCode = row.at(0);
                       rtsExam_.RTSExam = row.at(1);
                       TakeRates(rtsExam_, row, 2);
                   });
    default:
        throw db::Error(QStringLiteral("The code look-up has no list of kind %1.").arg(kind));
    }
}

std::optional<QStringList> clsCodeSearch::SearchTable(const CodeTable& table, const QString& text)
{
    const QString typed = text.trimmed();
    const QStringList read = table.nameColumns + table.extraColumns;
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3 ")
                               .arg(table.codeColumn, read.join(QStringLiteral(", ")), table.table);
    auto rowOf = [&read](const db::Recordset& rs) {
        QStringList row{rs.Text(0).trimmed()};
        for (int c = 1; c <= int(read.size()); ++c)
            row << rs.Text(c);
        return row;
    };
    auto where = [&table](const QString& condition) {
        if (table.offered.isEmpty())
            return condition.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition;
        return QStringLiteral("WHERE ") + table.offered +
               (condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
    };
    if (!typed.isEmpty()) {
        db::Args args = table.offeredArgs;
        args.push_back(typed);
        db::Recordset exact = Conn().OpenRecordset(select + where(table.codeColumn + QStringLiteral(" = ?")), args);
        if (!exact.IsEOF())
            return rowOf(exact);
    }
    const QString order = QStringLiteral(" ORDER BY %1, %2").arg(table.nameColumns.first(), table.codeColumn);
    db::Args args = table.offeredArgs;
    QString matching;
    if (!typed.isEmpty()) {
        // What was typed matches literally, % and _ included, as in the patient search.
        const QString like = QStringLiteral(" LIKE ?") + QLatin1String(db::kLikeEscape);
        matching = QStringLiteral("(") + table.codeColumn + like;
        args.push_back(db::LikePrefix(typed));
        for (const QString& name : table.nameColumns) {
            matching += QStringLiteral(" OR ") + name + like;
            args.push_back(db::LikePrefix(typed));
        }
        matching += u')';
    }
    db::Recordset found = Conn().OpenRecordset(select + where(matching) + order, args);
    if (found.IsEOF())
        return std::nullopt;
    if (found.RecordCount() == 1 && !typed.isEmpty())
        return rowOf(found);
    if (!searchMode_)
        return std::nullopt;
    std::vector<QStringList> rows;
    std::vector<QStringList> shown;
    for (; !found.IsEOF(); found.MoveNext()) {
        rows.push_back(rowOf(found));
        shown.push_back(rows.back().mid(0, 1 + int(table.nameColumns.size())));
    }
    frmCodeList list(table.caption, table.formatString, table.widthsTwips, shown);
    if (ui::ShowModal(list) != QDialog::Accepted || list.Chosen() < 0)
        return std::nullopt;
    return rows.at(std::size_t(list.Chosen()));
}

bool clsCodeSearch::SearchDoctor(const QString& text)
{
    doctor_ = {};
    const QString typed = text.trimmed();
    const QString offered = affiliatedOnly_ ? QStringLiteral("ISNULL(Status, 'A') = 'A' AND Affiliated = 1")
                                            : QStringLiteral("ISNULL(Status, 'A') = 'A'");
    const QString columns =
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialization FROM BUILD_FILE..tbCoDoctor ");
    auto take = [this](const db::Recordset& rs) {
        doctor_.ResultCode = rs.Text(0).trimmed();
        doctor_.LastName = rs.Text(1);
        doctor_.FirstName = rs.Text(2);
        doctor_.MiddleName = rs.Text(3);
    };
    if (!typed.isEmpty()) {
        db::Recordset exact =
            Conn().OpenRecordset(columns + QStringLiteral("WHERE DoctorID = ? AND ") + offered, {typed});
        if (!exact.IsEOF()) {
            take(exact);
            return true;
        }
    }
    db::Recordset found =
        typed.isEmpty()
            ? Conn().OpenRecordset(columns + QStringLiteral("WHERE ") + offered +
                                   QStringLiteral(" ORDER BY LastName, FirstName, DoctorID"))
            : Conn().OpenRecordset(
                  columns + QStringLiteral("WHERE ") + offered +
                      QStringLiteral(" AND (DoctorID LIKE ?%1 OR LastName LIKE ?%1 "
                                     "OR CONCAT(LastName, ', ', FirstName) LIKE ?%1) "
                                     "ORDER BY LastName, FirstName, DoctorID")
                          .arg(QLatin1String(db::kLikeEscape)),
                  {db::LikePrefix(typed), db::LikePrefix(typed), db::LikePrefix(typed)});
    if (found.IsEOF())
        return false;
    if (found.RecordCount() == 1 && !typed.isEmpty()) {
        take(found);
        return true;
    }
    if (!searchMode_)
        return false;
    std::vector<QStringList> rows;
    for (; !found.IsEOF(); found.MoveNext()) {
        const QString name = (found.Text(1).trimmed() + QStringLiteral(", ") + found.Text(2).trimmed() +
                              u' ' + found.Text(3).trimmed())
                                 .trimmed();
        rows.push_back({found.Text(0).trimmed(), name, found.Text(4)});
    }
    frmCodeList list(QStringLiteral("Doctors"), QStringLiteral(" |<Code|<Doctor's Name|<Specialization"),
                     {0, 1000, 3600, 2600}, rows);
    if (ui::ShowModal(list) != QDialog::Accepted || list.Chosen() < 0)
        return false;
    found.Move(std::size_t(list.Chosen()));
    take(found);
    return true;
}

} // namespace components
