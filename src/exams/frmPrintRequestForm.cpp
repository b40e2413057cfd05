/*
 * Tells the user that a request form is printing and can print it once more from the exams already
 * posted. The constructor lays out the messages and two buttons; both buttons end in
 * cmdOption_Click, which runs Reprint first when REPRINT was chosen and then closes the dialog, so
 * one showing gives at most one reprint. Reprint takes its input from the chart's boxes and from
 * values that sign-in and the request save left in core, not from the caller. Until leaving_ is
 * set, closeEvent refuses to close the window.
 */
#include "exams/frmPrintRequestForm.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modLabRequestForm.h"
#include "core/modPatientLookups.h"
#include "core/modRequestValues.h"
#include "exams/LabFormRows.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace exams {

frmPrintRequestForm::frmPrintRequestForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmPrintRequestForm);
    setWindowTitle(QStringLiteral("Printing of Request Form"));
    // A fixed dialog without a control box: it is left by OK or REPRINT.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);

    static const char* const texts[4] = {
        "Printing of request form is now being sent to the printer. Depending on the speed of your printer, it may "
        "take a minute or two before the request form is printed.",
        "If the request form is printed, click OK.", "If the request form did not print, click REPRINT.",
        "Make sure that the printer is properly connected to the computer and is turned-on before you click the "
        "REPRINT button."};
    for (int i = 0; i < 4; ++i) {
        QLabel*& label = lblMessage[std::size_t(i)];
        label = ui::NewLabel(this, QString::fromLatin1(texts[i]), ui::Indexed("lblMessage", i));
        label->setWordWrap(true);
    }
    // The last message, about checking the printer before a reprint, is set in bold and stands
    // beside the warning picture in the grid below.
    QFont bold = lblMessage[3]->font();
    bold.setBold(true);
    lblMessage[3]->setFont(bold);
    Image1 = ui::NewLabel(this, QString(), QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    static const char* const captions[2] = {"OK", "REPRINT"};
    auto* buttons = ui::Row();
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        QPushButton*& b = cmdOption[std::size_t(i)];
        b = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        b->setText(QString::fromLatin1(captions[i]));
        // With autoDefault off, REPRINT does not become the default button when it gets the focus;
        // OK stays the default.
        b->setAutoDefault(i == 0);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(b);
    }
    cmdOption[0]->setDefault(true);

    auto* grid = ui::Grid(this);
    grid->addWidget(lblMessage[0], 0, 0, 1, 2);
    grid->addWidget(lblMessage[1], 1, 0, 1, 2);
    grid->addWidget(lblMessage[2], 2, 0, 1, 2);
    grid->addWidget(Image1, 3, 0, Qt::AlignTop);
    grid->addWidget(lblMessage[3], 3, 1);
    grid->addLayout(buttons, 4, 0, 1, 2);
    ui::SetWidthTwips(this, 7200);
    ui::FitToScreen(this);
}

void frmPrintRequestForm::cmdOption_Click(int index)
{
    if (index == 1)
        Reprint();
    // Set before accept(), because closeEvent lets a close through only once this is true. It is
    // reached after a reprint too, whether or not the reprint found anything to print.
    leaving_ = true;
    accept();
}

// No close box: the dialog goes only by its buttons (Esc does nothing either).
void frmPrintRequestForm::closeEvent(QCloseEvent* event)
{
    if (leaving_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// QDialog answers Esc with reject(), so the key is accepted here and not passed on. Other keys
// still go to QDialog, which lets Enter press the default button.
void frmPrintRequestForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Works in three stages inside one guarded block: read the posted exams and the patient, refill
// the print buffer with one entry per exam, then print. An exception in an earlier stage skips the
// later ones, so no form is printed from a half-filled buffer.
void frmPrintRequestForm::Reprint()
{
    core::Guarded([] {
        db::Connection& c = core::Conn();
        const QString idNum = labforms::ChartBox(QStringLiteral("txtId"));
        const QString hospNum = labforms::ChartBox(QStringLiteral("txtPno"));
        db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                                           {idNum, core::StationCode, core::LabReferenceNum.trimmed(),
                                            QStringLiteral("1")});
        // With no posted exam the buffer is left as it was and nothing is printed; the dialog then
        // closes without a message.
        if (rs.IsEOF())
            return;

        const labforms::ChartPatient patient = labforms::ReadChartPatient(idNum, hospNum);
        // Must run before the loop appends. It is given the same user id that the entries below
        // carry as OwnerID.
        core::labform::CleanUp(c, core::ValidatedUserID);
        // Taken from the first row, so it has to come before the loop moves the recordset on.
        core::labform::SetTransplantDialysisTexts(labforms::Required(rs, QStringLiteral("TRANSPLANT")),
                                                  labforms::Required(rs, QStringLiteral("DIALYSIS")));
        // Each exam's own STAT flag; the form's header is STAT when any exam is.
        QStringList types;
        // Overwritten on each pass and used again after the loop: with rows of sections A, A and
        // B, each entry keeps its own section, while the form's header gets B.
        QString section;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            core::labform::BufferEntry entry;
            entry.ExamID = labforms::Required(rs, QStringLiteral("Code"));
            entry.SpecimenID = labforms::Required(rs, QStringLiteral("Specimen"));
            entry.OwnerID = core::ValidatedUserID;
            section = labforms::Required(rs, QStringLiteral("Section"));
            entry.SectionID = section;
            entry.NurseID = rs.Text(QStringLiteral("NURSE"));
            const QString type = labforms::Required(rs, QStringLiteral("Type"));
            types << type;
            // Just an exact "Y" makes the entry STAT; another value, a small "y" included, gives
            // Routine.
            entry.Stat = type == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("Routine");
            entry.AccountNumber = patient.AccountNumber.trimmed();
            entry.RequestNum = rs.Text(QStringLiteral("RequestNum"));
            entry.DoctorCode = core::RequestingDoctorCode;
            entry.RequestDate = core::labform::RequestDateText(rs.Value(QStringLiteral("CHARGE DATE")));
            entry.UserID = core::ValidatedUserID;
            core::labform::Append(c, entry);
        }

        // The header values come from the chart as it stands now, while the exam entries come from
        // the posted records.
        core::labform::FormParameters p = core::labform::BaseParameters();
        p.HospNum = hospNum;
        p.IdNum = idNum;
        p.PatientName = labforms::ChartBox(QStringLiteral("txtPatient"));
        p.Age = labforms::ChartBox(QStringLiteral("txtAge"));
        p.Sex = labforms::ChartBox(QStringLiteral("txtSex"));
        p.Room = labforms::ChartBox(QStringLiteral("txtRoom"));
        p.Accommodation = patient.Accommodation;
        p.ReferenceNum = core::LabReferenceNum.trimmed();
        p.Priority = core::labform::PriorityText(labforms::GroupStatFlag(types));
        p.RequestingDoctorName = core::RequestingDoctorName;
        p.PatientKind = labforms::PatientKindText(idNum);
        p.UserID = core::ValidatedUserID;
        p.Section = section;
        core::labform::PrintForm(core::labform::RequestFormReport, p, 19, core::labform::ReprintFormCaption, true,
                                 false);
    });
}

core::WindowValues ShowPrintRequestForm(const core::WindowValues&)
{
    // Made without a parent, and destroyed when this function returns.
    frmPrintRequestForm window;
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace exams
