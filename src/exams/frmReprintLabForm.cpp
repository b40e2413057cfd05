/*
 * One visit's laboratory requests are loaded into a grid, and the row picked there decides which
 * print group is printed again. Form_Load fills the grid and keeps the print group and charge slip
 * in zero-width columns, and cmdOption_Click hands button 0 to Reprint, which reads them from the
 * current row. Both steps call the same stored procedure, told apart by its last two arguments.
 * SetIDNum and PxName must be set before Form_Load, because the query and the title use them.
 * Reprint copies the group's rows into the print buffer under the validated user's ID and then
 * prints the form.
 */
#include "exams/frmReprintLabForm.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modLabRequestForm.h"
#include "core/modValidation.h"
#include "exams/LabFormRows.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace exams {

namespace {

const QString kCaption = QStringLiteral("List of Requested Laboratory Exams");

// An empty print group with mode "0" asks for the list; a row's print group with mode "1" asks for
// the requests to print. Both callers read the result by column name, so a renamed column matters
// here and a changed column order does not.
db::Recordset LaboratoryRequests(const QString& idNum, const QString& printGroup, const QString& mode)
{
    return core::Conn().OpenProcedure(QStringLiteral("STATION..Get_LaboratoryRequests"),
                                      {idNum, core::StationCode, printGroup, mode});
}

} // namespace

frmReprintLabForm::frmReprintLabForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReprintLabForm);
    // The shared layout helper supplies the grid and the buttons through the members passed to it.
    // Form_Load dereferences mshflexLabList without a check, so this has to stay in the
    // constructor.
    labforms::LayOutReprintList(this, kCaption, mshflexLabList, cmdOption, [this](int i) { cmdOption_Click(i); });
}

// An error is shown here and not passed on. The caller therefore still opens the window, with the
// rows filled so far and without the patient's name added to the title, which is set last.
void frmReprintLabForm::Form_Load()
{
    ui::FlexGrid& list = *mshflexLabList;
    list.Clear();
    list.setCols(ColumnCount);
    // One heading row and one blank row, so that row 1 exists before the first record is written
    // to it.
    list.setRows(2);
    list.setFixedRows(1);
    list.setFixedCols(1);
    // Caption and width by column number, so the entries must keep the order of the Column enum.
    // Columns 8 to 10 (request number, print group, charge slip) have width 0: they carry data
    // with the row without showing it.
    static const std::array<std::pair<const char*, int>, ColumnCount> layout{{{"", 0},
                                                                                {"Code", 800},
                                                                                {"Description", 4000},
                                                                                {"Request Date", 2000},
                                                                                {"Requested By", 2000},
                                                                                {"Section", 2000},
                                                                                {"Type", 800},
                                                                                {"Specimen", 1000},
                                                                                {"", 0},
                                                                                {"", 0},
                                                                                {"", 0},
                                                                                {"Remarks", 2000}}};
    for (int c = 0; c < ColumnCount; ++c) {
        list.setTextMatrix(0, c, QString::fromLatin1(layout[std::size_t(c)].first));
        list.setColWidth(c, layout[std::size_t(c)].second);
    }

    try {
        db::Recordset rs = LaboratoryRequests(SetIDNum, QString(), QStringLiteral("0"));
        if (rs.IsEOF()) {
            list.setEnabled(false);
        } else {
            list.setEnabled(true);
            list.setRow(1);
            // The grid's current row is the write position, and each pass adds the row the next
            // one will fill. Three requests take Rows from 2 to 5, fill rows 1 to 3 and leave the
            // blank row 4 current, which is why Reprint tests for an empty code.
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const int r = list.Row();
                list.setTextMatrix(r, ColCode, rs.Text(QStringLiteral("Code")));
                list.setTextMatrix(r, ColDescription, rs.Text(QStringLiteral("Description")));
                list.setTextMatrix(r, ColRequestDate, labforms::DateDefaultText(rs.Value(QStringLiteral("Requestdate"))));
                list.setTextMatrix(r, ColRequestedBy, rs.Text(QStringLiteral("RequestedBy")));
                list.setTextMatrix(r, ColSection, rs.Text(QStringLiteral("Section")));
                // Trimming lets a padded "Y" count as STAT; any other value, a blank included,
                // shows as ROUTINE. This text is for display only, since Reprint takes the flag
                // from its own query.
                list.setTextMatrix(r, ColType, rs.Text(QStringLiteral("Type")).trimmed() == QLatin1String("Y")
                                                   ? QStringLiteral("STAT")
                                                   : QStringLiteral("ROUTINE"));
                list.setTextMatrix(r, ColSpecimen, rs.Text(QStringLiteral("Specimen")));
                list.setTextMatrix(r, ColRequestNum, rs.Text(QStringLiteral("RequestNum")));
                list.setTextMatrix(r, ColPrintGroup, rs.Text(QStringLiteral("PrintGroup")));
                list.setTextMatrix(r, ColChargeslip, rs.Text(QStringLiteral("Chargeslip")));
                list.setTextMatrix(r, ColRemarks, rs.Text(QStringLiteral("Remarks")));
                list.setRows(list.Rows() + 1);
                list.setRow(r + 1);
            }
            for (int c = 1; c < ColumnCount; ++c)
                list.setColAlignment(c, ui::FlexGrid::AlignLeftCenter);
        }
        setWindowTitle(kCaption + QStringLiteral(" - ") + PxName);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromStdString(e.what()) + QStringLiteral("\r\n\r\nPlease notify your IT Department."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

void frmReprintLabForm::cmdOption_Click(int index)
{
    if (index == 0)
        Reprint();
    else
        close();
}

// The checks run in order: a filled row, a signed-in user, then rows for the group. Leaving at any
// of them happens before CleanUp, so the print buffer stays as it was. The result of Guarded is
// not used, so the window stays open after an error too.
void frmReprintLabForm::Reprint()
{
    const ui::FlexGrid& list = *mshflexLabList;
    const int current = list.Row();
    if (list.TextMatrix(current, ColCode).isEmpty()) {
        core::Notify(QStringLiteral("No laboratory exams was selected."));
        return;
    }
    // Must come before the buffer work, which uses ValidatedUserID for the clean-up, the entries'
    // owner and the form's user.
    if (!core::RequireUserValidation())
        return;

    // The charge slip printed as the reference number is the picked row's, even when the group
    // holds several requests.
    const QString chargeslip = list.TextMatrix(current, ColChargeslip).trimmed();
    const QString printGroup = list.TextMatrix(current, ColPrintGroup).trimmed();
    core::Guarded([&] {
        db::Connection& c = core::Conn();
        db::Recordset rs = LaboratoryRequests(SetIDNum, printGroup, QStringLiteral("1"));
        if (rs.IsEOF())
            return;

        core::labform::CleanUp(c, core::ValidatedUserID);
        // The group's first request gives the patient's flags; each request gives its own STAT flag, its patient,
        // its account and its requesting doctor.
        core::labform::SetTransplantDialysisTexts(labforms::Required(rs, QStringLiteral("TRANSPLANT")),
                                                  labforms::Required(rs, QStringLiteral("DIALYSIS")));
        // Read before the loop, while the cursor is still on the first row; after the loop it is
        // past the last one.
        const QString hospNum = rs.Text(QStringLiteral("HospNum"));
        const QString doctorName = rs.Text(QStringLiteral("DoctorName"));
        const QString accommodation = rs.Text(QStringLiteral("Accommodation"));
        QString section;
        QStringList types;
        // One buffer entry per request. The section is overwritten on each pass, so the form gets
        // the last row's, while types gathers every row's flag for the priority.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            core::labform::BufferEntry entry;
            entry.ExamID = rs.Text(QStringLiteral("Code"));
            entry.SpecimenID = labforms::Required(rs, QStringLiteral("SpecimenID"));
            entry.OwnerID = core::ValidatedUserID;
            section = rs.Text(QStringLiteral("SectionID"));
            entry.SectionID = section;
            entry.NurseID = rs.Text(QStringLiteral("ProcessBy"));
            entry.Stat = labforms::Required(rs, QStringLiteral("Type"));
            types << entry.Stat;
            entry.AccountNumber = labforms::Required(rs, QStringLiteral("AccountNum")).trimmed();
            entry.RequestNum = rs.Text(QStringLiteral("RequestNum"));
            entry.DoctorCode = rs.Text(QStringLiteral("DoctorID"));
            entry.RequestDate = core::labform::RequestDateText(rs.Value(QStringLiteral("Requestdate")));
            entry.UserID = core::ValidatedUserID;
            core::labform::Append(c, entry);
        }

        // Age, Sex and Room are not filled for this form, so they keep what BaseParameters gives
        // them.
        core::labform::FormParameters p = core::labform::BaseParameters();
        p.HospNum = hospNum;
        p.IdNum = SetIDNum;
        p.PatientName = PxName;
        p.Accommodation = accommodation;
        p.ReferenceNum = chargeslip;
        // The priority covers the whole group: it is worked out from all the flags gathered, not
        // from the picked row's type alone.
        p.Priority = core::labform::PriorityText(labforms::GroupStatFlag(types));
        p.RequestingDoctorName = doctorName;
        p.PatientKind = labforms::PatientKindText(SetIDNum);
        p.UserID = core::ValidatedUserID;
        p.Section = section;
        p.ReprintMark = QStringLiteral("D");
        core::labform::PrintForm(core::labform::RequestFormReport, p, 19, core::labform::ReprintFormCaption, false,
                                 true);
    });
}

// The window is a local object, so it lives only until ShowModal returns. The empty result tells
// the caller nothing about whether a form was printed.
core::WindowValues ShowReprintLabForm(const core::WindowValues& values)
{
    frmReprintLabForm window;
    window.SetIDNum = values.value(core::keys::SetIDNum).toString();
    window.PxName = values.value(core::keys::PxName).toString();
    window.Form_Load();
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace exams
