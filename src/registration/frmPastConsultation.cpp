/*
 * Lists a patient's earlier ER visits in a grid and hands the chosen one back through shared
 * state. The first show lays out the grid and fills it from a stored procedure; both buttons and a
 * double-click then end in the same pick routine. That routine stores the visit and its ER number
 * and closes with Accepted, also when the list is empty, so the result code does not say whether a
 * row was taken.
 */
#include "registration/frmPastConsultation.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "registration/RegistrationState.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Window.h"

#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace registration {

// Six captions divided by |, one for each column set in Form_Load; the first is blank because that
// column holds no data. A new caption also needs a column, a width and a field in the fill loop
// there.
const QString frmPastConsultation::GridFormat = QStringLiteral(
    "  |<ADM Number|<ER Number|<Consultation Date  |<Service            |< Doctor's Name                   ");

namespace {

constexpr int kGridWidth = 11115;

} // namespace

frmPastConsultation::frmPastConsultation(QWidget* parent, const QString& hospNum)
    : QDialog(parent), hospNum_(hospNum)
{
    setObjectName(QStringLiteral("frmPastConsultation"));
    setWindowTitle(QStringLiteral("List of Past Consultations"));
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    setFont(font);

    fraPast = new QGroupBox(QStringLiteral("Past Consultations"), this);
    fraPast->setObjectName(QStringLiteral("fraPast"));
    QFont frameFont(QStringLiteral("Arial"));
    frameFont.setPointSizeF(9.75);
    frameFont.setBold(true);
    fraPast->setFont(frameFont);
    fraPast->setStyleSheet(QStringLiteral("QGroupBox { color: #004040; }"));
    ui::SetGeometryTwips(fraPast, 60, 0, 11175, 4500);

    mshflexPast = new ui::FlexGrid(fraPast);
    mshflexPast->setObjectName(QStringLiteral("mshflexPast"));
    mshflexPast->setFont(font);
    mshflexPast->setSelectionModeByRow(true);
    ui::SetGeometryTwips(mshflexPast, 30, 240, kGridWidth, 4245);

    const char* captions[] = {"&Select", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[std::size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[std::size_t(i)]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        // Select starts at 7800 and Cancel at 9540, 1740 further on: a button of 1620 and a gap of
        // 120.
        ui::SetGeometryTwips(cmdOption[std::size_t(i)], 7800 + i * 1740, 4620, 1620, 450);
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    cmdOption[0]->setDefault(true); // Enter takes the current row, as both buttons do
    ui::SetSizeTwips(this, 11295, 5265);
    ui::SetFixedSingleNoTitle(this);

    connect(mshflexPast, &ui::FlexGrid::DblClick, this, &frmPastConsultation::mshflexPast_DblClick);
}

void frmPastConsultation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    if (!loaded_)
        Form_Load();
}

void frmPastConsultation::Form_Load()
{
    loaded_ = true;
    hasRows_ = false;
    ui::FlexGrid& g = *mshflexPast;
    // One heading row and one blank row. The blank row remains when nothing is found, so the row
    // count cannot show an empty list; hasRows_ does.
    g.setRows(2);
    g.Clear();
    g.setFormatString(GridFormat);
    g.setCols(6);
    // 11115 / 13 is 855, so first is 1355 and second 1255; the date and service columns get 2555
    // and the doctor's name 4065.
    const int first = int(std::lround(kGridWidth / 13.0 + 500));
    const int second = int(std::lround(kGridWidth / 13.0 + 400));
    g.setColWidth(0, 1);
    g.setColWidth(1, first);
    g.setColWidth(2, second);
    g.setColWidth(3, first + 1200);
    g.setColWidth(4, first + 1200);
    g.setColWidth(5, first * 3);

    const QString hospNum = hospNum_.isEmpty() ? core::SelectedHospNum : hospNum_;
    try {
        db::Recordset rs =
            core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_ERPastConsultation"), {hospNum});
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ++row;
            if (row >= g.Rows())
                g.setRows(row + 1);
            // Fields are taken by position: field 0 goes to column 1, field 4 to column 5.
            // PickCurrentRow reads columns 1 and 2, so the procedure's first two fields must stay
            // the admission and ER numbers.
            for (int c = 0; c < 5 && c < rs.FieldCount(); ++c)
                g.setTextMatrix(row, c + 1, db::IsNull(rs.Value(c)) ? QString() : rs.Text(c));
        }
        // An error while reading skips this line, so a partly filled list cannot be picked from.
        hasRows_ = row > 0;
        g.setRow(1);
        g.setCol(1);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmPastConsultation::PickCurrentRow()
{
    const ui::FlexGrid& g = *mshflexPast;
    // The second test keeps the heading row from being taken as a visit.
    if (hasRows_ && g.Row() >= g.FixedRows()) {
        core::SelectedIdNum = g.TextMatrix(g.Row(), 1);
        PastConsultationERNum = g.TextMatrix(g.Row(), 2);
    }
    done(QDialog::Accepted);
}

// "Select" and "Cancel" both hand back the current row: the window has no other way to close.
void frmPastConsultation::cmdOption_Click(int) { PickCurrentRow(); }

void frmPastConsultation::mshflexPast_DblClick() { PickCurrentRow(); }

} // namespace registration
