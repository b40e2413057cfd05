/*
 * Edits, saves and prints the texts of one visit's medical certificate. The visit number must be
 * set before the window is shown, because the first showing reads the texts with it. Saving runs
 * in a fixed order: check for a clinical record, sign-in, write and log within one transaction,
 * then the report. Each stage starts only if the one before it succeeded, and the window closes
 * itself only after the report was shown without an error.
 */
#include "disposition/frmMedCert.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "disposition/MedCertData.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace disposition {

// Used for both refusals, the one before the sign-in and the one after a write that found no
// record, so the wording has to fit either moment.
const QString frmMedCert::NoClinicalRecordMessage = QStringLiteral(
    "This visit has no clinical record on file, so its findings and medications cannot be kept. "
    "The medical certificate was not saved.");

namespace {

// Fills a frame with one plain-text box and gives the frame its layout. Call it once per frame,
// since a Qt widget holds only one layout.
QTextEdit* NewTextBox(QGroupBox* frame, const QString& name, const char* background)
{
    auto* box = ui::New<QTextEdit>(frame, name);
    // Pasted formatting is dropped, so what the user sees is what toPlainText() later returns for
    // saving.
    box->setAcceptRichText(false);
    // Tab moves to the next control instead of putting a tab character into the text.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(ui::NewFont(QStringLiteral("Arial"), 9));
    // The text colour is fixed along with the pale background, so it stays readable whatever
    // palette the desktop uses.
    box->setStyleSheet(QStringLiteral("QTextEdit { background-color: %1; color: black; }").arg(QLatin1String(background)));
    ui::KeyFilter::OnWidget(box, ui::KeyMode::ApostropheToBackquote);
    auto* layout = ui::Column(frame);
    layout->addWidget(box);
    return box;
}

QGroupBox* NewTitledFrame(QWidget* parent, const QString& name, const QString& title)
{
    QGroupBox* frame = ui::NewFrame(parent, name, title, ui::NavyCaption);
    frame->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));
    return frame;
}

} // namespace

frmMedCert::frmMedCert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMedCert"));
    setWindowTitle(QStringLiteral("Medical Certificate"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9));

    fraFindings = NewTitledFrame(this, QStringLiteral("fraFindings"), QStringLiteral("Diagnosis/Findings"));
    txtFindings = NewTextBox(fraFindings, QStringLiteral("txtFindings"), "rgb(255, 192, 192)");
    fraMedications = NewTitledFrame(this, QStringLiteral("fraMedications"), QStringLiteral("Medications"));
    txtMedications = NewTextBox(fraMedications, QStringLiteral("txtMedications"), "rgb(192, 255, 255)");
    fraRemarks = NewTitledFrame(this, QStringLiteral("fraRemarks"), QStringLiteral("Remarks"));
    txtRemarks = NewTextBox(fraRemarks, QStringLiteral("txtRemarks"), "rgb(192, 255, 192)");

    const char* captions[] = {"&Save/Print", "&Close"};
    auto* buttons = ui::Row();
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto* button = ui::New<QPushButton>(this, ui::Indexed("cmdMedOption", i));
        button->setText(QString::fromLatin1(captions[i]));
        // Keeps Enter from pressing Save/Print or Close by way of the dialog's automatic default
        // button.
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::TwipsToPixelsX(1500));
        if (i == 0)
            button->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
        cmdMedOption[std::size_t(i)] = button;
        buttons->addWidget(button);
    }

    auto* layout = ui::Column(this);
    // Equal stretch factors share the height evenly between the three frames; the button row keeps
    // its own height.
    layout->addWidget(fraFindings, 1);
    layout->addWidget(fraMedications, 1);
    layout->addWidget(fraRemarks, 1);
    layout->addLayout(buttons);

    ui::SetSizeTwips(this, 8730, 6135);
    ui::SetFixedDialog(this);
}

void frmMedCert::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing centres and loads. Loading again would overwrite what the user has
    // typed since.
    if (loaded_)
        return;
    ui::CenterOnScreen(this);
    Form_Load();
}

void frmMedCert::Form_Load()
{
    loaded_ = true;
    setWindowTitle(QStringLiteral("Medical Certificate - ") + pName_ + QStringLiteral(" (") + idNum_ + QStringLiteral(")"));
    // The remarks and the other two texts are read in separate guarded blocks, so an error in one
    // read does not keep the other from filling its boxes. Where a read finds nothing, the boxes
    // stay as they are.
    core::Guarded([&] {
        if (const auto remarks = ReadDischargeRemarks(core::Conn(), idNum_))
            txtRemarks->setPlainText(*remarks);
    });
    core::Guarded([&] {
        if (const auto texts = ReadFindingsAndMedications(core::Conn(), idNum_)) {
            txtFindings->setPlainText(texts->Findings);
            txtMedications->setPlainText(texts->Medications);
        }
    });
}

void frmMedCert::cmdMedOption_Click(int index)
{
    if (index == 0)
        SaveAndPrint();
    else
        close();
}

// The certificate's texts are kept only where the visit's clinical record can hold them: a visit without one is
// refused before the sign-in, and again when its record is gone by the time of the save; nothing is then written,
// logged or printed.
void frmMedCert::SaveAndPrint()
{
    bool hasRecord = false;
    if (!core::Guarded([&] { hasRecord = HasClinicalRecord(core::Conn(), idNum_); }))
        return;
    if (!hasRecord) {
        core::Notify(NoClinicalRecordMessage, ui::Icon::Exclamation);
        return;
    }
    // The sign-in has to come before the save because the log entry records ValidatedUserID. If it
    // is refused, the window stays open with the typed texts.
    if (!core::RequireUserValidation())
        return;

    // Taken once, so the texts written and the texts logged are the same. The values go in by
    // position: findings, medications, remarks.
    const CertificateTexts texts{txtFindings->toPlainText(), txtMedications->toPlainText(), txtRemarks->toPlainText()};
    bool written = false;
    // Three outcomes follow. An error makes "saved" false; a missing record leaves "saved" true
    // but "written" false, since the early return leaves only the lambda; with both true the
    // transaction was committed.
    const bool saved = core::Guarded([&] {
        db::Transaction tx(core::Conn());
        written = WriteCertificateTexts(core::Conn(), idNum_, texts);
        if (!written)
            return; // rolled back as the transaction leaves scope
        core::WriteStationLog(idNum_,
                              QStringLiteral("Print Medical Certificate:") + texts.Findings + QLatin1Char(';')
                                  + texts.Medications + QLatin1Char(';') + texts.DischargeRemarks,
                              core::ValidatedUserID, QStringLiteral("ER"));
        // Commit comes after the log entry, so an error while logging leaves the certificate's
        // texts uncommitted too.
        tx.Commit();
    });
    if (!saved)
        return;
    if (!written) {
        core::Notify(NoClinicalRecordMessage, ui::Icon::Exclamation);
        return;
    }

    // Printing stands outside the transaction: a report that fails does not undo the saved texts,
    // and the window stays open so that the user can try again.
    const bool printed = core::Guarded([&] {
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/CertificateOutPatient.rpt"), {idNum_});
        core::ShowReport(false, QStringLiteral("Medical Certificate"), false, true, 125);
    });
    if (printed)
        close();
}

void ShowMedCert(const QString& idNum, const QString& pName)
{
    frmMedCert window;
    // Both values go in before the window is shown, because showing it builds the title and runs
    // the reads with them.
    window.SetIdNum(idNum);
    window.SetPName(pName);
    ui::ShowModal(window);
}

} // namespace disposition
