/*
 * Takes remarks for one item and, for department LB, its specimen, and leaves both in the globals
 * ClinAssessRemarks and ClinAssessSpecimen, not in a return value. ShowClinicalAssessmentRemarks
 * fills ExamID and DeptID before it calls Form_Load, which decides by them whether the specimen
 * line shows and looks up the exam's specimen. SpecimenList rebuilds the pick list on load, on
 * each activation and on the "..." button. A click in the list replaces the global code and the
 * label's description together, and cmdOption_Click checks both before it stores the remarks and
 * closes.
 */
#include "assessments/frmClinicalAssessmentRemarks.h"

#include "assessments/AssessmentsData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/Names.h"
#include "core/modClinicalAssessValues.h"
#include "core/modRequestChecks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace assessments {

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
    setWindowTitle(QStringLiteral("Remarks and Lab Specimen"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    setFont(font);
    auto* main = new QVBoxLayout(this);

    fraSpecimen = new QFrame(this);
    fraSpecimen->setObjectName(QStringLiteral("fraSpecimen"));
    auto* specimen = new QHBoxLayout(fraSpecimen);
    specimen->setContentsMargins(0, 0, 0, 0);
    lblSpecimen0 = ui::NewLabel(fraSpecimen, QStringLiteral("Specimen"), QStringLiteral("lblSpecimen(0)"));
    lblSpecimen1 = ui::NewLabel(fraSpecimen, QString(), QStringLiteral("lblSpecimen(1)"));
    lblSpecimen1->setAutoFillBackground(true);
    lblSpecimen1->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    cmdSpecimen = ui::New<QPushButton>(fraSpecimen, QStringLiteral("cmdSpecimen"));
    cmdSpecimen->setText(QStringLiteral("..."));
    QFont bold = font;
    bold.setBold(true);
    cmdSpecimen->setFont(bold);
    // Push buttons in a QDialog are auto-default, so without this Enter could press the button
    // from another field.
    cmdSpecimen->setAutoDefault(false);
    specimen->addWidget(lblSpecimen0);
    specimen->addWidget(lblSpecimen1, 1);
    specimen->addWidget(cmdSpecimen);
    main->addWidget(fraSpecimen);

    lblSpecimen2 = ui::NewLabel(this, QStringLiteral("Remarks"), QStringLiteral("lblSpecimen(2)"));
    main->addWidget(lblSpecimen2);
    auto* middle = new QHBoxLayout;
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    // Tab moves on to the next control, so no tab character is typed into the remarks.
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(9);
    txtRemarks->setFont(small);
    txtRemarks->setStyleSheet(QStringLiteral("background: rgb(192, 255, 255);"));
    lblSpecimen2->setBuddy(txtRemarks);
    // At most MaxRemarks characters: what is typed or pasted beyond them is cut off.
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtRemarks->toPlainText();
        if (text.size() <= MaxRemarks)
            return;
        // setPlainText emits textChanged again; the blocker keeps this handler from being
        // re-entered.
        QSignalBlocker block(txtRemarks);
        txtRemarks->setPlainText(text.left(MaxRemarks));
        // setPlainText puts the cursor at the start, so it is moved back to where typing goes on.
        txtRemarks->moveCursor(QTextCursor::End);
    });
    middle->addWidget(txtRemarks, 1);

    // The panel shares the row with the remarks box at equal stretch; while it is hidden the box
    // takes the full width.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: rgb(0, 128, 128); }"));
    auto* panel = new QVBoxLayout(Picture1);
    lblHeading = ui::NewLabel(Picture1, QStringLiteral("Click on the list to select a specimen"),
                              QStringLiteral("lblHeading"));
    lblHeading->setStyleSheet(QStringLiteral("color: white;"));
    lblHeading->setAlignment(Qt::AlignCenter);
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    mshflexSpecimen->setObjectName(QStringLiteral("mshflexSpecimen"));
    mshflexSpecimen->setSelectionModeByRow(true);
    panel->addWidget(lblHeading);
    panel->addWidget(mshflexSpecimen, 1);
    Picture1->hide();
    middle->addWidget(Picture1, 1);
    main->addLayout(middle, 1);

    cmdOption = ui::New<QPushButton>(this, QStringLiteral("cmdOption"));
    cmdOption->setText(QStringLiteral("&Ok"));
    cmdOption->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOption);
    main->addLayout(buttons);

    ui::SetFixedDialog(this);
    ui::SetSizeTwips(this, 5640, 3255);

    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { core::Guarded([this] { SpecimenList(); }); });
    // This click reads only the grid and sets globals, so it needs no Guarded; cmdOption_Click
    // guards its own call of SpecimenList.
    connect(mshflexSpecimen, &ui::FlexGrid::Click, this, [this] { mshflexSpecimen_Click(); });
    connect(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
}

void frmClinicalAssessmentRemarks::LayOutList()
{
    ui::FlexGrid* list = mshflexSpecimen;
    list->Clear();
    // One heading row and one empty row: SpecimenList relies on row 1 being there and blank to
    // place the first specimen.
    list->setRows(2);
    list->setCols(3);
    list->setColWidth(0, 0);
    // Column 1 holds the specimen code at width 0: the user sees only the description, the click
    // handler reads both.
    list->setColWidth(1, 0);
    list->setColWidth(2, 3000);
    list->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void frmClinicalAssessmentRemarks::Form_Load()
{
    // The globals outlive the dialog, so they are emptied here; otherwise a cancelled dialog would
    // hand the previous item's values to the caller.
    mvarSpecimentID.clear();
    core::ClinAssessRemarks.clear();
    core::ClinAssessSpecimen.clear();
    lblSpecimen1->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    LayOutList();
    // Other departments stop here: no specimen is looked up and ClinAssessSpecimen stays empty.
    if (!Laboratory()) {
        fraSpecimen->setEnabled(false);
        fraSpecimen->hide();
        return;
    }
    fraSpecimen->setEnabled(true);
    fraSpecimen->show();
    core::Guarded([this] {
        lblSpecimen1->setText(core::GetLabExamSpecimen(ExamID.trimmed(), mvarSpecimentID));
        // The specimen found for the exam counts as chosen at once, so Ok can be pressed without
        // touching the list.
        core::ClinAssessSpecimen = mvarSpecimentID;
        SpecimenList();
    });
}

void frmClinicalAssessmentRemarks::Form_Activate()
{
    // The list is read again each time the window becomes active, so a panel closed by an earlier
    // choice can open again; the chosen code and label stay as they are.
    if (Laboratory())
        core::Guarded([this] { SpecimenList(); });
}

void frmClinicalAssessmentRemarks::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange is sent on losing the focus too; isActiveWindow lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmClinicalAssessmentRemarks::mousePressEvent(QMouseEvent* event)
{
    // Presses that no child widget takes arrive here, so a click on the bare dialog closes the
    // list without changing the choice.
    Picture1->hide();
    QDialog::mousePressEvent(event);
}

void frmClinicalAssessmentRemarks::SpecimenList()
{
    // The old rows go first, even when the list is not shown, so nothing of an earlier fill is
    // left or doubled.
    LayOutList();
    if (!core::MultiSpecimen) {
        Picture1->hide();
        return;
    }
    ui::FlexGrid* list = mshflexSpecimen;
    for (const data::LabSpecimen& s : data::LabExamSpecimenList(core::Conn(), ExamID.trimmed())) {
        int row = 1;
        // The blank row 1 takes the first specimen and each later one adds a row: with three
        // specimens they land in rows 1, 2 and 3, and Rows() goes from 2 to 4.
        if (!list->TextMatrix(1, 1).isEmpty()) {
            list->setRows(list->Rows() + 1);
            row = list->Rows() - 1;
        }
        list->setTextMatrix(row, 1, s.Code);
        list->setTextMatrix(row, 2, s.Description);
    }
    Picture1->show();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->Row();
    // Row 0 is the heading and is no choice.
    if (row < 1 || row >= mshflexSpecimen->Rows())
        return;
    core::ClinAssessSpecimen = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen1->setText(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->hide();
}

void frmClinicalAssessmentRemarks::cmdOption_Click()
{
    // Both the code and its description must be there. The list is offered again and the dialog
    // stays open; other departments skip the test.
    if (Laboratory() && (core::ClinAssessSpecimen.isEmpty() || lblSpecimen1->text().isEmpty())) {
        core::Notify(QStringLiteral("Please select specimen."), ui::Icon::Exclamation);
        core::Guarded([this] { SpecimenList(); });
        return;
    }
    const QString remarks = txtRemarks->toPlainText().trimmed();
    // Blank remarks leave ClinAssessRemarks empty, as Form_Load set it.
    if (!remarks.isEmpty()) {
        QString text = remarks;
        text.replace(QLatin1Char('\''), QLatin1Char('`'));
        // A line break of the box is a carriage return and a line feed: two blanks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QStringLiteral("  "));
        // Cut a second time because each line break has grown from one character to two: 100 typed
        // characters with one break make 101 here.
        core::ClinAssessRemarks = text.left(MaxRemarks);
    }
    // With DeptID empty Laboratory() is false, so an activation during closing does not query the
    // specimens again.
    ExamID.clear();
    DeptID.clear();
    accept();
}

core::WindowValues ShowClinicalAssessmentRemarks(const core::WindowValues& values)
{
    frmClinicalAssessmentRemarks dialog(core::MainForm.data());
    dialog.ExamID = values.value(core::keys::ExamID).toString();
    dialog.DeptID = values.value(core::keys::DeptID).toString();
    // Called by hand, after the two IDs and before the dialog is shown; the constructor knows
    // neither of them.
    dialog.Form_Load();
    ui::CenterOnScreen(&dialog);
    ui::ShowModal(dialog);
    // Nothing is returned: the caller reads the two ClinAssess globals.
    return {};
}

} // namespace assessments
