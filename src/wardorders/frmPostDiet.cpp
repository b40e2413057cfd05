/*
 * Replaces a patient's diet: it shows the present diet and remarks, lets the user choose a new one
 * from the diet list, and posts it under a validated user's name. Form_Load must run before the
 * window is shown, as it fixes the visit and fills the boxes. DietLookup then keeps the name, the
 * hidden code and the remarks in step, and Save relies on that code being the diet to post. Three
 * remembered texts tell Save what was loaded, what was looked up and whether the remarks were
 * edited. The diet order and its log entry are written in one transaction.
 */
#include "wardorders/frmPostDiet.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "wardorders/WardOrdersData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace wardorders {

namespace {

// Reads a box of the open chart by name, and gives an empty text when there is no chart or no
// reader.
QString ChartBox(const QString& name)
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->HeaderText ? chart->HeaderText(name) : QString();
}

// Throws instead of returning null, so DietLookup can use the reference directly; its Guarded call
// takes the error.
components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up is not available."));
    return *core::CodeSearch;
}

} // namespace

frmPostDiet::frmPostDiet(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmPostDiet);
    setWindowTitle(QStringLiteral("Post New Diet"));
    // A fixed border without a control box: the window is left by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    txtOldDiet = ui::NewBox(this, QStringLiteral("txtOldDiet"));
    txtOldDiet->setReadOnly(true);
    txtNewDiet = ui::NewBox(this, QStringLiteral("txtNewDiet"), 0, 100);
    cmdSearchDiet = ui::NewPictureButton(this, QStringLiteral("cmdSearchDiet"), QStyle::SP_FileDialogContentsView,
                                         QStringLiteral("Diet list"));
    txtDietCode = ui::NewBox(this, QStringLiteral("txtDietCode"));
    txtDietCode->setReadOnly(true);
    // Hidden because it carries the code that is posted. It is filled by Form_Load and DietLookup,
    // never by typing.
    txtDietCode->hide();
    txtRemarks = ui::New<QPlainTextEdit>(this, QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    core::LimitToColumn(txtRemarks, u"STATION..tbNurseDietOrder.Remarks");
    core::LimitToColumn(txtRemarks, u"PATIENT_DATA..tbPatient2.DietRemarks");
    chkExtraMeal = ui::NewCheck(this, QStringLiteral("chkExtraMeal"), QStringLiteral("E&xtra Meal"));
    static const char* const captions[2] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = ui::New<QPushButton>(this, ui::Indexed("Command1", i));
        Command1[i]->setText(QString::fromLatin1(captions[i]));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    auto* oldLabel = ui::NewLabel(this, QStringLiteral("&Old Diet"));
    oldLabel->setBuddy(txtOldDiet);
    auto* newLabel = ui::NewLabel(this, QStringLiteral("&New Diet"));
    newLabel->setBuddy(txtNewDiet);
    ui::SetCaptionColor(newLabel, 0x0000FF); // red
    auto* remarksLabel = ui::NewLabel(this, QStringLiteral("&Remarks"));
    remarksLabel->setBuddy(txtRemarks);

    auto* grid = ui::Grid(this);
    grid->addWidget(oldLabel, 0, 0);
    grid->addWidget(txtOldDiet, 0, 1, 1, 2);
    grid->addWidget(newLabel, 1, 0);
    grid->addWidget(txtNewDiet, 1, 1);
    grid->addWidget(cmdSearchDiet, 1, 2);
    grid->addWidget(remarksLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(txtRemarks, 2, 1, 1, 2);
    grid->addWidget(chkExtraMeal, 3, 1);
    auto* buttons = ui::Row();
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    txtNewDiet->setMinimumWidth(fontMetrics().horizontalAdvance(QString(30, u'M')) / 2);

    setTabOrder(txtNewDiet, cmdSearchDiet);
    setTabOrder(cmdSearchDiet, txtRemarks);
    setTabOrder(txtRemarks, chkExtraMeal);
    setTabOrder(chkExtraMeal, Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    txtOldDiet->setFocusPolicy(Qt::NoFocus);

    // No apostrophe reaches any box of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    // Enter is set to 0 so that the key goes no further, and the typed name is looked up at once.
    // Other keys pass through AllUppers.
    connect(ui::KeyHook::OnWidget(txtNewDiet), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            DietLookup(txtNewDiet->text());
            return;
        }
        keyAscii = core::AllUppers(keyAscii);
    });
    connect(cmdSearchDiet, &QToolButton::clicked, this, [this] { DietLookup(QString()); });
}

// Returns false when reading the current diet failed. A successful read also fills the code, so
// Save can post the same diet again with new remarks or an extra meal while the new diet box is
// left blank.
bool frmPostDiet::Form_Load()
{
    // The visit the window was opened for, read once: the post writes for it whatever the chart shows later.
    idNum_ = ChartBox(core::keys::txtId);
    hospNum_ = ChartBox(core::keys::txtPno);
    txtOldDiet->setText(ChartBox(core::keys::txtAdiet));
    chkExtraMeal->setChecked(false);
    txtNewDiet->clear();
    lookedUpText_.clear();
    const bool read = core::Guarded([this] {
        const std::optional<data::CurrentDiet> diet =
            data::ReadCurrentDiet(core::Conn(), idNum_.trimmed());
        txtDietCode->setText(diet ? diet->DietID : QString());
        txtRemarks->setPlainText(diet ? diet->DietRemarks : QString());
        dietName_ = diet ? diet->Diet : QString();
    });
    // The two copies start equal but serve different ends: loadedRemarks_ stays as it is for the
    // log's old remarks, while filledRemarks_ moves with later fills and shows whether the user
    // has typed since.
    loadedRemarks_ = txtRemarks->toPlainText();
    filledRemarks_ = loadedRemarks_;
    return read;
}

// Returns true only when an entry was chosen. If the search returns false the boxes and the
// remembered texts stay as they were, so the earlier code remains in force.
bool frmPostDiet::DietLookup(const QString& text)
{
    bool found = false;
    core::Guarded([&] {
        components::clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(text, components::clsCodeSearch::DietKind))
            return;
        const components::DietEntry& diet = search.DietRecord();
        txtNewDiet->setText(diet.Diet);
        txtDietCode->setText(diet.ResultCode);
        txtRemarks->setPlainText(diet.Remarks);
        dietName_ = diet.Diet;
        // Remembering the name as it was put in the box lets Save see a later edit: text that
        // differs from it no longer belongs to the stored code.
        lookedUpText_ = diet.Diet;
        filledRemarks_ = diet.Remarks;
        found = true;
    });
    return found;
}

void frmPostDiet::Command1_Click(int index)
{
    if (index == 0)
        Save();
    else
        reject();
}

// The new name comes from dietName_, which is set together with the code, and not from the box,
// which may be blank when the current diet is posted again. With SOFT before and LIQUID chosen,
// the text starts "OLDDIET:SOFT" and later has "NEWDIET:LIQUID".
QString frmPostDiet::LogRemark() const
{
    return QStringLiteral("OLDDIET:") + txtOldDiet->text() + QStringLiteral(" OLDREMARKS:") + loadedRemarks_ +
           QStringLiteral(" NEWDIET:") + dietName_ + QStringLiteral(" NEWREMARKS:") + txtRemarks->toPlainText();
}

void frmPostDiet::Save()
{
    // Without a code there is nothing to post: the diet list comes up (for the name typed, if any) instead.
    if (txtDietCode->text().isEmpty()) {
        // Returns even after a successful choice, so the user sees the diet and its remarks and
        // must press Save again to post them.
        DietLookup(txtNewDiet->text());
        return;
    }
    // A diet name typed and not confirmed is looked up now, so that the code posted is the diet the box names.
    // Remarks the nurse typed since the boxes were last filled stay; otherwise the diet's own remarks come in.
    const QString typed = txtNewDiet->text();
    // For example, if SOFT was loaded and LIQUID typed without Enter, the code is still that of
    // SOFT while lookedUpText_ is empty; the lookup then replaces the code. If it is cancelled,
    // nothing is posted.
    if (!typed.trimmed().isEmpty() && typed != lookedUpText_) {
        // Both values must be taken before DietLookup, which overwrites the remarks box.
        const QString remarks = txtRemarks->toPlainText();
        const bool edited = remarks != filledRemarks_;
        if (!DietLookup(typed))
            return;
        if (edited) {
            txtRemarks->setPlainText(remarks);
            filledRemarks_ = remarks;
        }
    }
    const QString extraMeal = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();

    bool signedIn = false;
    // Posting needs all three: the sign-in ran without error, it was accepted, and it left a user
    // ID that is not blank. It comes before the transaction, so none is held open while the user
    // signs in.
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(); }) || !signedIn ||
        core::ValidatedUserID.trimmed().isEmpty())
        return;

    try {
        // Must come before DietDate is set, so that the order carries a fresh server time.
        core::RefreshServerDate();
        db::Connection& c = core::Conn();
        db::Transaction transaction(c);
        data::DietOrder order;
        order.IdNum = idNum_;
        order.HospNum = hospNum_;
        order.DietID = txtDietCode->text();
        order.DietDate = core::ServerNow;
        // The key filter covers typing, but a diet's own remarks are set by code, so apostrophes
        // are replaced here as well: "patient's" is posted as "patient`s".
        order.Remarks = txtRemarks->toPlainText().replace(u'\'', u'`');
        order.UserName = core::ValidatedUserName;
        order.ExtraMeal = extraMeal;
        data::AppendDiet(c, order);
        data::SaveStationLog(c, order.IdNum.trimmed(), LogRemark(), core::ValidatedUserID, core::StationCode);
        // Reached only when both the order and the log entry were written; an exception from
        // either skips it.
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(QStringLiteral("Error While Saving New Diet  ") + core::ErrorDescription(e));
        // The window stays open with its entries after a failure, so the user can try again.
        return;
    }
    core::Notify(QStringLiteral("Successfully updated patient's diet."));
    accept();
}

// The values passed in are not used, as Form_Load takes the visit from the open chart. The window
// is sized to its contents before it is centred, because centring depends on the final size.
core::WindowValues ShowPostDiet(const core::WindowValues&)
{
    frmPostDiet window;
    window.Form_Load();
    window.adjustSize();
    ui::CenterOnScreen(&window);
    ui::FitToScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace wardorders
