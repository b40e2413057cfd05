#include "trauma/frmIncident.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "trauma/IncidentData.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace trauma {

namespace {

// A database error of this dialog: its description alone, as a warning.
void ShowWarning(const QString& description)
{
    ui::MsgBox(description, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
}

} // namespace

frmIncident::frmIncident(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIncident"));
    setWindowTitle(QStringLiteral("Incident Details"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));

    // The teal line round the borderless dialog holds everything else.
    shpBorder = ui::New<QFrame>(this, QStringLiteral("shpBorder"));
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setStyleSheet(QStringLiteral("QFrame#shpBorder { border: 5px solid rgb(0, 128, 128); }"));

    fraIncident = ui::NewFrame(shpBorder, QStringLiteral("fraIncident"), QStringLiteral("INCIDENT DETAILS"));
    fraIncident->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    const QFont boxFont = ui::NewFont(QStringLiteral("Arial"), 8.25);
    auto* rows = ui::Grid(fraIncident);
    auto addRow = [&](int row, QLabel*& label, QLineEdit*& box, const char* caption, const char* name) {
        label = ui::NewLabel(fraIncident, QString::fromLatin1(caption));
        label->setFont(boxFont);
        box = ui::NewBox(fraIncident, QString::fromLatin1(name));
        box->setFont(boxFont);
        label->setBuddy(box);
        rows->addWidget(label, row, 0);
        rows->addWidget(box, row, 1);
    };
    addRow(0, lblNOI, txtNOI, "Name of Incident:", "txtNOI");
    addRow(1, lblDOI, txtDOI, "Date of Incident:", "txtDOI");
    addRow(2, lblTOI, txtTOI, "Time of Incident:", "txtTOI");
    addRow(3, lblPOI, txtPOI, "Place of Incident:", "txtPOI");
    core::LimitToColumn(txtNOI, u"PATIENT_DATA..tbOutPatientHistory.NOI");
    core::LimitToColumn(txtDOI, u"PATIENT_DATA..tbOutPatientHistory.DOI");
    core::LimitToColumn(txtTOI, u"PATIENT_DATA..tbOutPatientHistory.TOI");
    core::LimitToColumn(txtPOI, u"PATIENT_DATA..tbOutPatientHistory.POI");
    rows->setColumnStretch(1, 1);

    auto newButton = [&](const char* caption, const char* name) {
        auto* button = ui::New<QPushButton>(shpBorder, QString::fromLatin1(name));
        button->setText(QString::fromLatin1(caption));
        button->setFont(boxFont);
        button->setAutoDefault(false); // Enter in a box saves nothing by itself
        button->setMinimumWidth(ui::TwipsToPixelsX(1215));
        return button;
    };
    cmdSave = newButton("&Save", "cmdSave");
    QFont bold = boxFont;
    bold.setBold(true);
    cmdSave->setFont(bold);
    cmdClear = newButton("C&lear", "cmdClear");
    cmdClose = newButton("&Close", "cmdClose");
    connect(cmdSave, &QPushButton::clicked, this, &frmIncident::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmIncident::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmIncident::cmdClose_Click);

    auto* buttons = ui::Row();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdClose);
    buttons->addStretch();

    auto* inside = ui::Column(shpBorder);
    inside->setContentsMargins(10, 8, 10, 10);
    inside->addWidget(fraIncident);
    inside->addLayout(buttons);

    auto* outer = ui::Column(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(shpBorder);

    setTabOrder(txtNOI, txtDOI);
    setTabOrder(txtDOI, txtTOI);
    setTabOrder(txtTOI, txtPOI);
    setTabOrder(txtPOI, cmdSave);
    setTabOrder(cmdSave, cmdClear);
    setTabOrder(cmdClear, cmdClose);

    // Borderless, not in the task bar (a dialog of its owner); as large as its contents need, at least its design
    // size.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setMinimumSize(QSize(ui::TwipsToPixelsX(5310), ui::TwipsToPixelsY(2760)).expandedTo(sizeHint()));
    resize(minimumSize());
}

void frmIncident::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    ui::CenterOnScreen(this);
    txtNOI->setFocus();
    Form_Load();
}

void frmIncident::Form_Load()
{
    loaded_ = true;
    try {
        if (const auto details = ReadIncidentDetails(core::Conn(), idNum_)) {
            txtNOI->setText(details->Name);
            txtTOI->setText(details->Time);
            txtPOI->setText(details->Place);
            txtDOI->setText(details->Date);
        }
    } catch (const std::exception& e) {
        ShowWarning(core::ErrorDescription(e));
        // Closed once the show is over: a dialog cannot be hidden while it is being shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The four texts go in as typed, in one statement inside one transaction; the message follows the commit. A visit
// without a clinical record has nothing to write to and is reported as saved all the same.
void frmIncident::cmdSave_Click()
{
    const IncidentDetails details{txtNOI->text(), txtDOI->text(), txtTOI->text(), txtPOI->text()};
    std::optional<QString> error;
    int written = 0;
    try {
        db::Transaction tx(core::Conn());
        written = WriteIncidentDetails(core::Conn(), idNum_, details);
        tx.Commit();
    } catch (const std::exception& e) {
        error = core::ErrorDescription(e); // rolled back as the transaction left scope
    }
    if (error) {
        ShowWarning(*error);
        return;
    }
    // A visit without its clinical record has nothing to keep the details in: saying they were saved would be
    // wrong, and the nurse keeps what was typed.
    if (written == 0) {
        ShowWarning(QStringLiteral("This visit has no clinical record on file, so its incident details cannot be "
                                   "kept. Nothing was saved."));
        return;
    }
    ui::MsgBox(QStringLiteral("Successfully updated incident details of patient."), ui::Buttons::Ok,
               ui::Icon::Information, QStringLiteral("Notification"));
    accept();
}

void frmIncident::cmdClear_Click()
{
    txtNOI->clear();
    txtTOI->clear();
    txtDOI->clear();
    txtPOI->clear();
    txtNOI->setFocus();
}

void frmIncident::cmdClose_Click() { reject(); }

void ShowIncident(const QString& idNum)
{
    frmIncident dialog;
    dialog.SetIDNum(idNum);
    ui::ShowModal(dialog);
}

} // namespace trauma
