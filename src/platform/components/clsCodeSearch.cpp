#include "components/clsCodeSearch.h"

#include "ui/FlexGrid.h"
#include "ui/Keys.h"
#include "ui/Prompts.h"
#include "ui/Units.h"
#include "ui/Window.h"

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
    doctor_ = {};
}

bool clsCodeSearch::SearchListing(const QString& text, int kind)
{
    Conn();
    switch (kind) {
    case DoctorKind:
        return SearchDoctor(text);
    default:
        throw db::Error(QStringLiteral("The code look-up has no list of kind %1.").arg(kind));
    }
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
                      QStringLiteral(" AND (DoctorID LIKE CONCAT(?, '%') OR LastName LIKE CONCAT(?, '%') "
                                     "OR CONCAT(LastName, ', ', FirstName) LIKE CONCAT(?, '%')) "
                                     "ORDER BY LastName, FirstName, DoctorID"),
                  {typed, typed, typed});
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
