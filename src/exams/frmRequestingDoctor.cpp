#include "exams/frmRequestingDoctor.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modRequestValues.h"
#include "exams/ExamDialogsUi.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace exams {

namespace {

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

} // namespace

frmRequestingDoctor::frmRequestingDoctor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRequestingDoctor"));
    setWindowTitle(QStringLiteral("Enter Requesting Doctor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = ui::NewLabel(this, QStringLiteral("&Requesting Doctor :"), QStringLiteral("Label1"));
    txtRequestingDoctor[1] = ui::NewBox(this, ui::Indexed("txtRequestingDoctor", 1), 1200, 10);
    Label2 = ui::NewLabel(this, QStringLiteral("-"), QStringLiteral("Label2"));
    txtRequestingDoctor[0] = ui::NewBox(this, ui::Indexed("txtRequestingDoctor", 0), 4200, 100);
    txtRequestingDoctor[0]->setEnabled(false);
    cmdReqDoc = ui::NewPictureButton(this, QStringLiteral("cmdReqDoc"), QStyle::SP_FileDialogContentsView,
                                     QStringLiteral("Find the doctor"));
    cmdOption = ui::New<QPushButton>(this, QStringLiteral("cmdOption"));
    cmdOption->setText(QStringLiteral("&OK"));
    // OK is the default button: Enter anywhere but in the two boxes (which have keys of their own) confirms.
    cmdOption->setAutoDefault(false);
    cmdOption->setDefault(true);
    Label1->setBuddy(txtRequestingDoctor[1]);

    auto* grid = ui::Grid(this);
    grid->addWidget(Label1, 0, 0);
    grid->addLayout(ui::Cell({txtRequestingDoctor[1], Label2, txtRequestingDoctor[0], cmdReqDoc}), 0, 1);
    grid->addWidget(cmdOption, 1, 0, 1, 2, Qt::AlignRight);
    // From the name the next field is OK, so that Enter in a typed name leads to the confirmation; the look-up
    // button comes last.
    setTabOrder(txtRequestingDoctor[1], txtRequestingDoctor[0]);
    setTabOrder(txtRequestingDoctor[0], cmdOption);
    setTabOrder(cmdOption, cmdReqDoc);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    connect(ui::KeyHook::OnWidget(txtRequestingDoctor[1]), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            txtRequestingDoctor[0]->clear();
            // A doctor the look-up found: the focus moves on to OK, where the next Enter confirms.
            if (ValidateCode() && txtRequestingDoctor[1]->text().trimmed() != QLatin1String("0"))
                ui::FocusNext(txtRequestingDoctor[1]);
            return;
        }
        keyAscii = core::AllUppers(keyAscii);
    });
    connect(ui::KeyHook::OnWidget(txtRequestingDoctor[0]), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            ui::FocusNext(txtRequestingDoctor[0]);
            return;
        }
        keyAscii = core::AllUppers(keyAscii);
    });
    // A code typed anew is not the one the look-up found.
    connect(txtRequestingDoctor[1], &QLineEdit::textEdited, this, [this] { foundCode_.clear(); });
    LeaveCheck::Install(
        txtRequestingDoctor[1], [this](QWidget*) { ValidateCode(); }, {cmdReqDoc});
    connect(cmdReqDoc, &QToolButton::clicked, this, [this] { cmdReqDoc_Click(); });
    // Enter on the look-up button runs the look-up, on OK confirms.
    ui::EnterAsTab::OnWidgets({cmdReqDoc, cmdOption});
    connect(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });

    Form_Load();
}

void frmRequestingDoctor::Form_Load()
{
    txtRequestingDoctor[1]->setText(core::PatientDoctorCode1);
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    if (!txtRequestingDoctor[1]->text().trimmed().isEmpty())
        ValidateCode();
}

void frmRequestingDoctor::ShowDoctor()
{
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    txtRequestingDoctor[1]->setText(doctor.ResultCode);
    txtRequestingDoctor[0]->setText(doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    foundCode_ = doctor.ResultCode;
}

bool frmRequestingDoctor::ValidateCode()
{
    const QString code = txtRequestingDoctor[1]->text().trimmed();
    QLineEdit* name = txtRequestingDoctor[0];
    if (code != QLatin1String("0")) {
        name->setEnabled(false);
        bool found = false;
        if (!core::Guarded([&] {
                found = CodeSearch().SearchListing(code, components::clsCodeSearch::DoctorKind);
                if (found)
                    ShowDoctor();
            }))
            return false;
        if (found)
            return true;
        foundCode_.clear();
        core::Notify(QStringLiteral("Doctor code does not exist."));
        if (isVisible())
            txtRequestingDoctor[1]->setFocus();
        return false;
    }
    name->setEnabled(true);
    if (isVisible())
        name->setFocus();
    if (!name->text().isEmpty())
        return true;
    core::Notify(QStringLiteral("Please enter the name of the requesting Doctor."), ui::Icon::Exclamation);
    if (isVisible())
        name->setFocus();
    return false;
}

void frmRequestingDoctor::cmdReqDoc_Click()
{
    core::Guarded([this] {
        if (CodeSearch().SearchListing(txtRequestingDoctor[1]->text().trimmed(),
                                       components::clsCodeSearch::DoctorKind))
            ShowDoctor();
        else
            core::Notify(QStringLiteral("Doctor code doest not exist."));
    });
}

void frmRequestingDoctor::cmdOption_Click()
{
    const QString code = txtRequestingDoctor[1]->text();
    const QString name = txtRequestingDoctor[0]->text();
    if (code.isEmpty() || name.isEmpty()) {
        core::Notify(QStringLiteral("Please enter REQUESTING DOCTOR."));
        return;
    }
    // Only a doctor the look-up found, or a typed name under code "0", is taken: a name left from an earlier
    // doctor never goes with a code nobody found.
    if (code.trimmed() != QLatin1String("0") && (foundCode_.isEmpty() || code != foundCode_)) {
        core::Notify(QStringLiteral("Doctor code does not exist."));
        txtRequestingDoctor[1]->setFocus();
        return;
    }
    core::RequestingDoctorCode = code;
    core::RequestingDoctorName = name;
    accept();
}

void frmRequestingDoctor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The patient's own doctor, found as the dialog opens, is most often the answer: Enter confirms it at once.
    if (!foundCode_.isEmpty())
        cmdOption->setFocus();
}

void frmRequestingDoctor::closeEvent(QCloseEvent* event)
{
    if (result() != QDialog::Accepted)
        event->ignore();
}

core::WindowValues ShowRequestingDoctor(const core::WindowValues&)
{
    frmRequestingDoctor window(core::MainForm.data());
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace exams
