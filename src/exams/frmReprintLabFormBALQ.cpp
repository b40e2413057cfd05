/*
 * The posted laboratory exams of the visit open in the chart are listed, and the charge slip of
 * the current row is printed again. Form_Load takes a copy of the chart's header texts, then fills
 * the grid, and its result decides whether the window is shown at all. Reprint works in two
 * guarded stages: the first puts the slip's exams into the print buffer under the current user's
 * employee code, and the second prints the form. The stages share the section, the STAT flags and
 * a mark that the fill was completed.
 */
#include "exams/frmReprintLabFormBALQ.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modLabRequestForm.h"
#include "exams/LabFormRows.h"
#include "platform/db/Connection.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace exams {

namespace {

// Thirteen headings, the first one blank for the fixed column. The grid takes its column count
// from kWidths, so a column added here needs a width there too.
const QString kFormat = QStringLiteral(
    " |<CODE |<DESCRIPTION                 |<CHARGE SLIP|<CHARGE DATE/TIME    |<SECTION|<TYPE   |<SPECIMEN|<DIALYSIS"
    "|<TRANSPLANT|<REQUESTNUM|<NURSE                    |<CNURSE");
constexpr std::array<int, 13> kWidths{0, 800, 3000, 800, 2500, 800, 800, 800, 800, 800, 800, 2500, 800};
constexpr int kListColumns = 12; // the procedure's first twelve columns, bound from list column 1 on

// Mode "0" with an empty charge slip asks for the whole list, mode "1" with a slip for that slip's
// exams.
db::Recordset PostedExams(const QString& idNum, const QString& chargeSlip, const QString& mode)
{
    return core::Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                                      {idNum, core::StationCode, chargeSlip, mode});
}

// Gives an empty code when there is no current user, so Reprint needs no null check of its own.
QString EmployeeCode() { return core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString(); }

} // namespace

frmReprintLabFormBALQ::frmReprintLabFormBALQ(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReprintLabFormBALQ);
    labforms::LayOutReprintList(this, QStringLiteral("List of Posted Laboratory Exams"), mshflexLabList, cmdOption, [this](int i) { cmdOption_Click(i); });
}

// False means the list could not be read; the error has been shown by then, and the caller drops
// the window without opening it.
bool frmReprintLabFormBALQ::Form_Load()
{
    // The chart's visit and the header the form prints, read once: the reprint is for the patient the window was
    // opened for.
    header_.clear();
    for (const char* box : {"txtId", "txtPno", "txtPatient", "txtAge", "txtSex", "txtRoom", "txtDoctor2"})
        header_.insert(QString::fromLatin1(box), labforms::ChartBox(QString::fromLatin1(box)));
    ui::FlexGrid& list = *mshflexLabList;
    list.Clear();
    list.setCols(int(kWidths.size()));
    list.setRows(2);
    list.setFixedRows(1);
    list.setFixedCols(1);
    list.setFormatString(kFormat);
    // Set after the format string, so that these widths are the ones that stand; column 0 is
    // hidden by its width of 0.
    for (int c = 0; c < int(kWidths.size()); ++c)
        list.setColWidth(c, kWidths[std::size_t(c)]);

    try {
        db::Recordset rs = PostedExams(Box(QStringLiteral("txtId")), QString(), QStringLiteral("0"));
        // Down to the heading row alone, so each record can be appended at index Rows(). Two
        // records take Rows from 1 to 3 and fill rows 1 and 2, with no blank row at the end.
        list.setRows(1);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int r = list.Rows();
            list.setRows(r + 1);
            // Fields are bound by position: field 0 goes to column 1 and field 11 to column 12. A
            // change in the procedure's column order would put values under the wrong headings.
            // The FieldCount test covers a result with fewer fields.
            for (int c = 0; c < kListColumns && c < rs.FieldCount(); ++c) {
                const QVariant& v = rs.Value(c);
                const int type = v.metaType().id();
                list.setTextMatrix(r, c + 1, type == QMetaType::QDateTime ? labforms::DateDefaultText(v)
                                                                           : rs.Text(c));
            }
        }
        if (list.Rows() == 1) {
            // Brings back a blank row 1, because the setRow(1) below needs that row to exist even
            // when nothing was listed.
            list.setRows(2);
            list.setEnabled(false);
        } else {
            list.setEnabled(true);
        }
        // The first exam is current from the start, so Reprint without a pick takes that row's
        // charge slip.
        list.setRow(1);
        return true;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

void frmReprintLabFormBALQ::cmdOption_Click(int index)
{
    if (index == 0)
        Reprint();
    else
        close();
}

void frmReprintLabFormBALQ::Reprint()
{
    const QString chargeSlip = mshflexLabList->TextMatrix(mshflexLabList->Row(), ColChargeSlip).trimmed();
    const QString idNum = Box(QStringLiteral("txtId"));
    const QString user = EmployeeCode();

    // The fill: an error here closes the window.
    QStringList types;
    QString section;
    // Tells an empty result from a completed fill: Guarded reports success for both, since the
    // early return is not an error.
    bool filled = false;
    const bool read = core::Guarded([&] {
        db::Connection& c = core::Conn();
        db::Recordset rs = PostedExams(idNum, chargeSlip, QStringLiteral("1"));
        if (rs.IsEOF())
            return;
        // Read before CleanUp, so an error here leaves the print buffer untouched.
        const labforms::ChartPatient patient =
            labforms::ReadChartPatient(idNum, Box(QStringLiteral("txtPno")));
        core::labform::CleanUp(c, user);
        core::labform::SetTransplantDialysisTexts(labforms::Required(rs, QStringLiteral("TRANSPLANT")),
                                                  labforms::Required(rs, QStringLiteral("DIALYSIS")));
        // The exam, specimen, nurse and request number come from each row, but the account and
        // doctor are the chart patient's, the same for every entry. The section kept for the form
        // is the last row's.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            core::labform::BufferEntry entry;
            entry.ExamID = labforms::Required(rs, QStringLiteral("Code"));
            entry.SpecimenID = labforms::Required(rs, QStringLiteral("Specimen"));
            entry.OwnerID = user;
            section = labforms::Required(rs, QStringLiteral("Section"));
            entry.SectionID = section;
            entry.NurseID = rs.Text(QStringLiteral("NURSE"));
            entry.Stat = labforms::Required(rs, QStringLiteral("Type"));
            types << entry.Stat;
            entry.AccountNumber = patient.AccountNumber.trimmed();
            entry.RequestNum = rs.Text(QStringLiteral("RequestNum"));
            entry.DoctorCode = patient.AttendingDoctorCode;
            entry.RequestDate = core::labform::RequestDateText(rs.Value(QStringLiteral("CHARGE DATE")));
            entry.UserID = user;
            core::labform::Append(c, entry);
        }
        filled = true;
    });
    if (!read) {
        close();
        return;
    }
    // No exams came back for the slip: nothing was buffered, so nothing is printed and the window
    // stays open.
    if (!filled)
        return;

    // The print: an error here leaves the window open.
    core::Guarded([&] {
        // Read again because the first copy was local to the fill; here only the accommodation is
        // used.
        const labforms::ChartPatient patient =
            labforms::ReadChartPatient(idNum, Box(QStringLiteral("txtPno")));
        core::labform::FormParameters p = core::labform::BaseParameters();
        p.HospNum = Box(QStringLiteral("txtPno"));
        p.IdNum = idNum;
        p.PatientName = Box(QStringLiteral("txtPatient"));
        p.Age = Box(QStringLiteral("txtAge"));
        p.Sex = Box(QStringLiteral("txtSex"));
        p.Room = Box(QStringLiteral("txtRoom"));
        p.Accommodation = patient.Accommodation;
        p.ReferenceNum = chargeSlip;
        p.Priority = core::labform::PriorityText(labforms::GroupStatFlag(types));
        p.RequestingDoctorName = Box(QStringLiteral("txtDoctor2"));
        p.PatientKind = labforms::PatientKindText(idNum);
        p.UserID = user;
        p.Section = section;
        core::labform::PrintForm(core::labform::ReprintFormReport, p, 18, core::labform::ReprintFormCaption, true,
                                 false);
    });
}

core::WindowValues ShowReprintLabFormBALQ(const core::WindowValues&)
{
    // Checked before the window is built, because Form_Load reads the chart's boxes.
    if (!labforms::ChartOpen())
        return {};
    frmReprintLabFormBALQ window;
    if (!window.Form_Load())
        return {};
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace exams
