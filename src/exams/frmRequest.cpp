#include "exams/frmRequest.h"

#include "exams/RequestGridData.h"
#include "exams/VisitKind.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modProfiles.h"
#include "core/modQuantityRules.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace exams {

using namespace requestgrid;

namespace {

// The editor's length limit per column (0: none).
constexpr int ColMaxLength[ColumnCount] = {0, 10, 45, 2, 6, 3, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0};
// The grid's width at load, in twips; the narrow columns are a thirteenth of it.
constexpr int GridWidth = 11295;
constexpr quint32 EditorBackColor = 0x00FFFFC0; // light cyan
const QString Title = QStringLiteral("Notification");

const QString EntryFormat = QStringLiteral(" |<CODE|<DESCRIPTION                                      |<QTY|<AMOUNT|"
                                           "<SECTION|STAT|<REMARKS|REASON");

bool IsLabXrayUltra(const QString& dept)
{
    return dept == QLatin1String("LB") || dept == QLatin1String("XR") || dept == QLatin1String("US");
}

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

void CopyGrid(const ui::FlexGrid& from, ui::FlexGrid& to)
{
    to.setCols(std::max(from.Cols(), 1));
    to.setRows(std::max(from.Rows(), 2));
    for (int r = 0; r < from.Rows(); ++r)
        for (int c = 0; c < from.Cols(); ++c)
            to.setTextMatrix(r, c, from.TextMatrix(r, c));
}

} // namespace

// ---- The grid's policy: the keys, columns and cells of this window ----

class frmRequest::Policy : public ui::EntryGridPolicy {
public:
    explicit Policy(frmRequest& window) : w_(window) {}

    int MaxLength(int col) const override { return col >= 0 && col < ColumnCount ? ColMaxLength[col] : 0; }
    bool NumericCol(int col) const override { return col == Qty; }
    int LastEntryCol(const ui::EntryGrid&) const override { return IncludePrevSample; }
    // The hidden columns right of REMARKS hold what the request details left; the editor never works on them.
    bool Skipped(const ui::EntryGrid& grid, int col) const override { return grid.ExcemptCol(col) || col > Remarks; }
    // In a row without an exam only CODE can be edited.
    bool Blocked(const ui::EntryGrid& grid, int row, int col) const override
    {
        return col > Code && grid.Grid()->TextMatrix(row, Description).isEmpty();
    }
    std::optional<QString> Prompt(int col) const override
    {
        switch (col) {
        case Code:
            return QStringLiteral("Type the Examination Code or first few letter(s) of the Examination name then "
                                  "press the <Enter>.");
        case Stat: return QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE.");
        case Remarks: return QStringLiteral("Type additional Remarks.");
        default: return QString();
        }
    }
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override
    {
        const ui::FlexGrid& g = *grid.Grid();
        return !g.TextMatrix(row, Code).isEmpty() && !g.TextMatrix(row, Description).isEmpty() &&
               !g.TextMatrix(row, Qty).isEmpty() && !g.TextMatrix(row, Amount).isEmpty();
    }
    bool EnterRule(ui::EntryGrid&, int col) override { return w_.EnterRule(col); }
    bool RowFinished(const ui::EntryGrid&, int col) const override { return col == Remarks; }
    bool HomeEnd() const override { return true; }
    bool ReloadOnLeftRight() const override { return true; }
    bool ReenterAfterEveryKey() const override { return true; }
    // Letters become capitals through the program's key filter; STAT takes only Y and N.
    int TypedKey(const ui::EntryGrid&, int col, int keyAscii) const override
    {
        const int key = core::AllUppers(keyAscii);
        if (col == Stat && key != 'Y' && key != 'N')
            return 0;
        return key;
    }
    bool WindowKeyDown(ui::EntryGrid&, int keyCode, int) override
    {
        if (keyCode == 114) { // F3, wherever the focus is
            w_.Form_F3();
            return true;
        }
        // Esc has no work here; it must not close the window and lose the rows typed.
        return keyCode == 27;
    }
    // No apostrophe reaches any cell; Esc goes no further.
    int WindowKeyPress(int keyAscii) const override { return keyAscii == 39 || keyAscii == 27 ? 0 : keyAscii; }
    void ReportError(const std::exception& error) override { core::ShowErrorBox(error); }

private:
    frmRequest& w_;
};

// ---- The window ----

frmRequest::frmRequest(QWidget* parent) : QDialog(parent), policy_(std::make_unique<Policy>(*this))
{
    setObjectName(QStringLiteral("frmRequest"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));

    fraReq = ui::NewFrame(this, QStringLiteral("fraReq"), QString());
    ui::SetGeometryTwips(fraReq, 60, 0, 11415, 3855);
    mshflexEntry = ui::New<ui::FlexGrid>(fraReq, QStringLiteral("mshflexEntry"));
    ui::SetGeometryTwips(mshflexEntry, 60, 180, GridWidth, 3600);

    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    ui::SetGeometryTwips(fraMessage, 60, 3900, 7155, 555);
    lblMessage = ui::NewLabel(fraMessage, QString(), QStringLiteral("lblMessage"));
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75));
    ui::SetGeometryTwips(lblMessage, 60, 200, 7035, 300);

    txtDept = ui::NewBox(this, QStringLiteral("txtDept"));
    txtDept->setReadOnly(true);
    txtDept->hide();
    mshflexProfileList = ui::New<ui::FlexGrid>(this, QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();
    basket_ = ui::New<ui::FlexGrid>(this, QStringLiteral("mshflexBasketCopy"));
    basket_->hide();

    static const char* const captions[3] = {"&Accept", "&Exit", "&Delete"};
    static const int lefts[3] = {9240, 10380, 8040};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        button->setText(QString::fromLatin1(captions[i]));
        button->setAutoDefault(false);
        button->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 8.25));
        ui::SetGeometryTwips(button, lefts[i], 3960, 1035, 435);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[std::size_t(i)] = button;
    }

    entry_ = new ui::EntryGrid(mshflexEntry, *policy_, lblMessage); // owned by the grid
    txtEntry = entry_->txtEntry();
    txtEntry->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));
    ui::SetBackColor(txtEntry, EditorBackColor);
    setTabOrder(txtEntry, cmdOption[2]);
    setTabOrder(cmdOption[2], cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    // Enter is the grid's while the editor has it; on a button, reached with Tab, Enter presses that button.
    ui::EnterAsTab::OnWidgets({cmdOption[0], cmdOption[1], cmdOption[2]});

    ui::SetSizeTwips(this, 11520, 4530);
    ui::SetFixedDialog(this);
    ui::CenterOnScreen(this);

    core::Guarded([this] { Form_Load(); });
}

frmRequest::~frmRequest()
{
    delete entry_; // before the policy it refers to
    entry_ = nullptr;
}

void frmRequest::Form_Load()
{
    entry_->SetExemptSlots(6);
    entry_->SetExempt(4, core::NurseClinicalDFSTAT && core::IsStatDefaultAllowed() ? Stat : 0);
    txtEntry->clear();
    entry_->NextRowNo = 1;

    const int narrow = (GridWidth + 6) / 13;
    mshflexEntry->Clear();
    mshflexEntry->setRedraw(false);
    mshflexEntry->setRows(2);
    mshflexEntry->setCols(ColumnCount);
    mshflexEntry->setFormatString(EntryFormat);
    const int widths[ColumnCount] = {1, narrow, 1 + 4000, narrow, 1, narrow + 200, narrow, narrow + 2650,
                                     0, 0, 0, 0, 0, -1, -1, 0};
    for (int c = 0; c < ColumnCount; ++c)
        mshflexEntry->setColWidth(c, widths[c]);
    mshflexEntry->setRowHeightMin(mshflexEntry->RowHeight(1));
    mshflexEntry->setRedraw(true);
    entry_->Start();

    mshflexProfileList->Clear();
    mshflexProfileList->setRows(2);
    mshflexProfileList->setCols(5);
    mshflexProfileList->setFormatString(core::ProfileGridFormatString);
    const int profileWidths[5] = {1, 700, 2000, 700, 2000};
    for (int c = 0; c < 5; ++c)
        mshflexProfileList->setColWidth(c, profileWidths[c]);

    basket_->setRows(2);
    basket_->setCols(core::basket::ColumnCount);
    if (const core::ChartRequestEntry* chart = core::OpenChartRequestEntry(); chart && chart->mshflexOrders)
        CopyGrid(*chart->mshflexOrders, *basket_);
}

void frmRequest::Form_Activate()
{
    entry_->SetExempt(0, Description);
    if (IsLabXrayUltra(department_.trimmed())) {
        entry_->SetExempt(1, Amount);
        entry_->SetExempt(2, Section);
    } else {
        entry_->SetExempt(1, Qty);
        entry_->SetExempt(2, Amount);
        entry_->SetExempt(3, Section);
    }
}

// Only the first showing applies the department's rule: the window is modal, so it becomes active again only when
// one of its own boxes or dialogs closes, and the rule of the exam looked up last must then stay.
void frmRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    Form_Activate();
    if (!txtEntry->isHidden())
        txtEntry->setFocus();
}

QString frmRequest::Dept() const { return txtDept->text().trimmed(); }

QString frmRequest::HeaderBox(const QString& name) const
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->HeaderText ? chart->HeaderText(name) : QString();
}

bool frmRequest::StatPreset() const { return core::NurseClinicalDFSTAT && core::IsStatDefaultAllowed(); }

void frmRequest::PutTextBox(int col, int row) { entry_->PutTextBox(col, row); }
bool frmRequest::ExcemptCol(int col) const { return entry_->ExcemptCol(col); }
bool frmRequest::CompleteRow(int row) const { return entry_->CompleteRow(row); }
void frmRequest::AddRow(int row) { entry_->AddRow(row); }
void frmRequest::DeleteRow(int row) { entry_->DeleteRow(row); }
bool frmRequest::QualifiedRow(int row) const { return entry_->QualifiedRow(row); }

bool frmRequest::Check_Code(const QString& code) const
{
    const QString wanted = code.trimmed();
    const int current = mshflexEntry->Row();
    for (int r = mshflexEntry->FixedRows(); r < mshflexEntry->Rows(); ++r)
        if (r != current && mshflexEntry->TextMatrix(r, Code).trimmed() == wanted)
            return true;
    return false;
}

bool frmRequest::Check_Code_Exist(const QString& code) const
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->mshflexOrders && core::basket::FindExam(*chart->mshflexOrders, code, Dept()) > 0;
}

// ---- Enter ----

bool frmRequest::EnterRule(int col)
{
    bool goOn = false;
    core::Guarded([&] {
        switch (col) {
        case Code: goOn = Enter_Code(); break;
        case Qty: goOn = Enter_Qty(); break;
        case Stat: goOn = Enter_Stat(); break;
        case Remarks:
            mshflexEntry->setTextMatrix(mshflexEntry->Row(), Remarks, txtEntry->text());
            goOn = true;
            break;
        default: goOn = true; break;
        }
    });
    return goOn;
}

void frmRequest::EmptyRow(int row, int lastCol)
{
    for (int c = Code; c <= lastCol; ++c)
        mshflexEntry->setTextMatrix(row, c, QString());
}

void frmRequest::ForgetExam(const QString& code)
{
    unitRate_.remove(code);
    awaitingDetails_.remove(code);
}

bool frmRequest::Enter_Code()
{
    const QString dept = Dept();
    const QString idNum = HeaderBox(core::keys::txtId);
    const QString rateClass = RequestRateClass(idNum, VisitKind(idNum), HeaderBox(core::keys::txtRoom));
    const std::optional<ExamFound> found = LookUpExam(CodeSearch(), dept, txtEntry->text());
    if (!found)
        return false;
    const int row = mshflexEntry->Row();
    const QString previous = mshflexEntry->TextMatrix(row, Code).trimmed();
    const QString code = found->code.trimmed();
    if (!previous.isEmpty() && previous != code)
        ForgetExam(previous);

    txtEntry->setText(found->code);
    mshflexEntry->setTextMatrix(row, Code, found->code);
    mshflexEntry->setTextMatrix(row, Description, found->description);
    if (const std::optional<double> rate = found->rates.Rate(rateClass)) {
        mshflexEntry->setTextMatrix(row, Amount, vb::CStr(*rate));
        unitRate_.insert(code, *rate);
    } else {
        unitRate_.remove(code);
    }
    if (dept == QLatin1String("LB"))
        mshflexEntry->setTextMatrix(row, Section, found->section);
    mshflexEntry->setTextMatrix(row, Qty, QStringLiteral("1"));
    mshflexEntry->setTextMatrix(row, Stat, StatPreset() ? QStringLiteral("Y") : QStringLiteral("N"));

    // A refusal empties the row's exam columns; the editor stays on CODE.
    auto refuse = [&](bool emptyEditor) {
        EmptyRow(row, AMPickUp);
        if (emptyEditor)
            txtEntry->clear();
        return false;
    };
    if (Check_Code(txtEntry->text())) {
        core::Notify(QStringLiteral("Can't request the same examination."), ui::Icon::Exclamation, Title);
        return refuse(true);
    }
    if (Check_Code_Exist(txtEntry->text())) {
        core::Notify(QStringLiteral("Examination is already in the Orders List."), ui::Icon::Exclamation, Title);
        return refuse(true);
    }
    // From here the row holds an exam of its own: whatever stops it, also an error, takes the exam out again, so
    // that no row without its request details reaches the chart.
    try {
        if (core::IsRequestPending(idNum, code, dept) || core::CheckRequestProcessedToday(idNum, code, dept)) {
            ForgetExam(code);
            return refuse(false);
        }
        if (dept == QLatin1String("LB")) {
            switch (ProfileRules(code)) {
            case ProfileOutcome::Wait: return false;
            case ProfileOutcome::Refuse: ForgetExam(code); return refuse(false);
            case ProfileOutcome::Pass: break;
            }
        }
        if (!AskRequestDetails(code)) {
            ForgetExam(code);
            return refuse(false);
        }
    } catch (...) {
        ForgetExam(code);
        refuse(false);
        throw;
    }
    awaitingDetails_.remove(code);
    ApplyQtyRule(code);
    return true;
}

frmRequest::ProfileOutcome frmRequest::ProfileRules(const QString& code)
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    if (core::LoadProfileList(code, *mshflexProfileList)) {
        if (core::IsOrderInProfile(*mshflexProfileList, *mshflexEntry, Code)) {
            core::RemoveProfileExamsFromOrders(*mshflexProfileList, *mshflexEntry, Code);
        } else if (core::IsOrderInProfile(*mshflexProfileList, *basket_, core::ChartBasketCodeColumn)) {
            core::RemoveProfileExamsFromOrders(*mshflexProfileList, *basket_, core::ChartBasketCodeColumn);
            std::vector<std::array<QString, 5>> members;
            for (int r = 1; r < mshflexProfileList->Rows(); ++r)
                members.push_back({QString(), mshflexProfileList->TextMatrix(r, 1), mshflexProfileList->TextMatrix(r, 2),
                                   mshflexProfileList->TextMatrix(r, 3), mshflexProfileList->TextMatrix(r, 4)});
            basketRemovals_.insert(code, members);
        } else {
            return ProfileOutcome::Pass;
        }
        // The profile's row waits for its request details: Enter on its CODE again runs the whole work again. The
        // member rows taken out of this grid moved the rows below them up.
        awaitingDetails_.insert(code);
        for (int r = mshflexEntry->FixedRows(); r < mshflexEntry->Rows(); ++r)
            if (mshflexEntry->TextMatrix(r, Code).trimmed() == code && r != mshflexEntry->Row()) {
                entry_->MoveTo(r, Code);
                break;
            }
        PutTextBox(Code, mshflexEntry->Row());
        txtEntry->setText(mshflexEntry->TextMatrix(mshflexEntry->Row(), Code));
        return ProfileOutcome::Wait;
    }
    if (core::IsExamInProfile(code, *mshflexProfileList))
        return ProfileOutcome::Refuse;
    if (chart && chart->mshflexProfileList && core::IsExamInProfile(code, *chart->mshflexProfileList))
        return ProfileOutcome::Refuse;
    return ProfileOutcome::Pass;
}

bool frmRequest::AskRequestDetails(const QString& code)
{
    const QString dept = Dept();
    core::WindowValues values;
    if (dept == QLatin1String("XR") || dept == QLatin1String("US") || dept == QLatin1String("MI") ||
        dept == QLatin1String("MR"))
        values.insert(core::keys::DeptID, dept);
    if (dept == QLatin1String("LB")) {
        values.insert(core::keys::ExamID, code);
        values.insert(core::keys::DeptID, dept);
    }
    values.insert(core::keys::SpecimenEnabled, dept == QLatin1String("LB"));
    core::ShowWindow(core::windows::frmRemarks, values);
    if (core::RequestCancelled) {
        core::RequestCancelled = false;
        return false;
    }
    const int row = mshflexEntry->Row();
    QString remarks = core::RequestRemarks;
    remarks.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    mshflexEntry->setTextMatrix(row, Stat, core::RequestStat);
    mshflexEntry->setTextMatrix(row, Remarks, remarks);
    mshflexEntry->setTextMatrix(row, Specimen, core::RequestSpecimen);
    mshflexEntry->setTextMatrix(row, Transplant, core::PatientTransplantFlag);
    mshflexEntry->setTextMatrix(row, Dialysis, core::PatientDialysisFlag);
    mshflexEntry->setTextMatrix(row, AMPickUp, core::RequestAMPickUp ? QStringLiteral("1") : QStringLiteral("0"));
    mshflexEntry->setTextMatrix(row, Portable, core::RequestPortable ? QStringLiteral("1") : QStringLiteral("0"));
    mshflexEntry->setTextMatrix(row, Reason, core::RequestReason);
    mshflexEntry->setTextMatrix(row, IncludePrevSample,
                                core::RequestIncludePrevSample ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

// The exam's largest quantity decides, for the whole grid until the next exam, whether QTY is edited.
void frmRequest::ApplyQtyRule(const QString& code)
{
    const std::optional<double> max = MaxQty(Dept(), code);
    if (!max)
        return;
    entry_->SetExempt(0, Description);
    if (*max > 1) {
        entry_->SetExempt(1, Amount);
        entry_->SetExempt(2, Section);
    } else {
        entry_->SetExempt(1, Qty);
        entry_->SetExempt(2, Amount);
        entry_->SetExempt(3, Section);
    }
}

bool frmRequest::Enter_Qty()
{
    const int row = mshflexEntry->Row();
    const QString code = mshflexEntry->TextMatrix(row, Code).trimmed();
    const std::optional<double> max = MaxQty(department_, code);
    if (!max)
        return true;
    // Exams are requested and charged in whole units, whatever ERAllowDecimalQty allows for stock lines.
    const QString typed = txtEntry->text().trimmed();
    const QString refusal = core::QuantityRefusal(typed, core::QuantityKind::Service);
    if (!refusal.isEmpty()) {
        core::Notify(refusal, ui::Icon::Information, Title);
        entry_->EnterCellSteps();
        return false;
    }
    const double qty = vb::Val(typed);
    if (qty <= 0 || qty > *max) {
        core::Notify(QStringLiteral("Quantity should be > 0 and <= ") + vb::CStr(*max) + QStringLiteral("."),
                     ui::Icon::Information, Title);
        entry_->EnterCellSteps();
        return false;
    }
    if (!core::ConfirmLargeQuantity(qty)) {
        entry_->EnterCellSteps();
        return false;
    }
    mshflexEntry->setTextMatrix(row, Qty, typed);
    if (unitRate_.contains(code))
        mshflexEntry->setTextMatrix(row, Amount, vb::CStr(qty * unitRate_.value(code)));
    return true;
}

// STAT takes Y or N only: anything else leaves the cell as it was.
bool frmRequest::Enter_Stat()
{
    const QString typed = txtEntry->text();
    if (typed != QLatin1String("Y") && typed != QLatin1String("N")) {
        entry_->EnterCellSteps();
        return false;
    }
    mshflexEntry->setTextMatrix(mshflexEntry->Row(), Stat, typed);
    return true;
}

// ---- F3 and the buttons ----

void frmRequest::Form_F3()
{
    const int row = mshflexEntry->Row();
    const QString code = mshflexEntry->TextMatrix(row, Code).trimmed();
    if (!code.isEmpty()) {
        core::RemoveProfileMembers(code, *mshflexProfileList);
        ForgetExam(code);
    }
    entry_->DeleteRow(row);
}

void frmRequest::cmdOption_Click(int index)
{
    switch (index) {
    case 0:
        core::Guarded([this] { Accept(); });
        return;
    case 1:
        reject();
        return;
    default: break;
    }
    core::Guarded([this] {
        const int row = mshflexEntry->Row();
        if (!QualifiedRow(row)) {
            core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                         ui::Icon::Information, Title);
            return;
        }
        if (core::Confirm(QStringLiteral("Are you sure to delete the request?"), ui::Icon::Question, Title)) {
            const QString code = mshflexEntry->TextMatrix(row, Code).trimmed();
            if (!code.isEmpty()) {
                core::RemoveProfileMembers(code, *mshflexProfileList);
                ForgetExam(code);
            }
            if (mshflexEntry->Rows() < 3) {
                txtEntry->clear();
                EmptyRow(row, IncludePrevSample);
            } else {
                mshflexEntry->RemoveItem(row);
            }
            entry_->EnterCellSteps();
        }
        // The rows are numbered again from 1; the next row takes the number after the last.
        for (int r = mshflexEntry->FixedRows(); r < mshflexEntry->Rows(); ++r)
            mshflexEntry->setTextMatrix(r, Number, QString::number(r));
        entry_->NextRowNo = mshflexEntry->Rows() - mshflexEntry->FixedRows();
    });
}

void frmRequest::Accept()
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    if (chart && chart->mshflexOrders) {
        ui::FlexGrid& orders = *chart->mshflexOrders;
        const QString dept = Dept();
        std::vector<GridRow> handed;
        QSet<QString> handedCodes;
        for (int r = mshflexEntry->FixedRows(); r < mshflexEntry->Rows(); ++r) {
            const QString code = mshflexEntry->TextMatrix(r, Code);
            if (code.isEmpty() || awaitingDetails_.contains(code.trimmed()))
                continue; // a profile still waiting for its request details is not handed over
            GridRow row;
            for (int c = 0; c < ColumnCount; ++c)
                row[std::size_t(c)] = mshflexEntry->TextMatrix(r, c);
            handed.push_back(row);
            handedCodes.insert(code.trimmed());
        }
        // The basket's member exams of the profiles handed over go first, as the profile rules took them out here.
        for (const QString& code : handedCodes) {
            const auto removal = basketRemovals_.constFind(code);
            if (removal == basketRemovals_.constEnd())
                continue;
            ui::FlexGrid members;
            members.setCols(5);
            members.setRows(1 + std::max<int>(1, int(removal->size())));
            for (std::size_t i = 0; i < removal->size(); ++i)
                for (int c = 1; c < 5; ++c)
                    members.setTextMatrix(1 + int(i), c, (*removal)[i][std::size_t(c)]);
            core::RemoveProfileExamsFromOrders(members, orders, core::ChartBasketCodeColumn, chart->lstListLaboratory);
        }
        for (const GridRow& row : handed)
            core::basket::Add(orders, BasketRow(dept, row));
        CopyProfileListToChart(handedCodes);
    }
    accept();
}

// The members of the profiles handed over join the chart's profile grid; those of a profile that was refused or
// deleted here do not, so that they block nothing on the chart.
void frmRequest::CopyProfileListToChart(const QSet<QString>& handedProfiles)
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    if (!chart || !chart->mshflexProfileList)
        return;
    ui::FlexGrid& target = *chart->mshflexProfileList;
    if (target.Cols() < 5)
        target.setCols(5);
    if (target.Rows() < 2)
        target.setRows(2);
    const ui::FlexGrid& list = *mshflexProfileList;
    if (list.TextMatrix(1, 1).isEmpty() && list.Rows() <= 2)
        return;
    for (int r = 1; r < list.Rows(); ++r) {
        if (!handedProfiles.contains(list.TextMatrix(r, 3).trimmed()))
            continue;
        int to = 1;
        if (!target.TextMatrix(1, 1).isEmpty()) {
            target.setRows(target.Rows() + 1);
            to = target.Rows() - 1;
        }
        for (int c = 1; c <= 4; ++c)
            target.setTextMatrix(to, c, list.TextMatrix(r, c));
    }
}

core::WindowValues ShowRequest(const core::WindowValues& values)
{
    if (!core::OpenChartRequestEntry())
        return {};
    frmRequest window(core::MainForm);
    window.setWindowTitle(values.value(core::keys::Caption).toString());
    window.txtDept->setText(values.value(core::keys::txtDept).toString());
    window.setDepartment(values.value(core::keys::Department).toString());
    ui::ShowModal(window);
    return {};
}

} // namespace exams
