#include "exams/Checklists.h"

#include "exams/VisitKind.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/CurrentPatient.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "exams/ChecklistData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/ui/Window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace exams {

const std::array<ChecklistSetup, 7> ChecklistSetups{{
    {"frmPTFile", "PTExaminations", "PT", "lstListPT", "txtPtDept", "cmdPTExit", "&Close", true, true, false},
    {"frmCTfile", "CT Scan Examinations", "CT", "lstListCT", "txtCtdept", "cmdCTExit", "&Close", true, true, false},
    {"frmRTfile", "Pulmonary Examinations", "PA", "lstListRTS", "txtRTdept", "cmdRTExit", "&Close", true, true, false},
    {"frmAudio", "Audiometry Examinations", "AU", "lstListAudio", "txtAUDept", "cmdAUexit", "&Close", false, false,
     false},
    {"frmHeart", "Heart Station Examinations", "HS", "lstListHS", "txtHSDept", "cmdHSexit", "&Close", true, true,
     false},
    {"frmNuclear", "Nuclear Medicine Examinations", "NU", "lstListNuclear", "txtNUDept", "cmdNUexit", "&Close", true,
     true, false},
    {"frmNeuRoExams", "Neurology Examinations", "NE", "lstListNeuro", "txtNEDept", "cmdNEexit", "&Exit", true, true,
     true},
}};

namespace {

// The catalogue line's fixed columns (counted from 0): the description, the department code and the exam code.
constexpr int DescriptionWidth = 45;
constexpr int DeptAt = 50;
constexpr int CodeAt = 53;

// How many lines and characters the list shows without scrolling.
constexpr int ShownLines = 16;
constexpr int ShownCharacters = 60;

std::size_t SetupIndex(const QString& window)
{
    for (std::size_t i = 0; i < ChecklistSetups.size(); ++i)
        if (window == QLatin1String(ChecklistSetups[i].window))
            return i;
    return ChecklistSetups.size();
}

std::array<QPointer<frmChecklist>, 7>& Loaded()
{
    static std::array<QPointer<frmChecklist>, 7> windows;
    return windows;
}

ui::FlexGrid* Basket()
{
    const core::ChartRequestEntry* entry = core::OpenChartRequestEntry();
    return entry ? entry->mshflexOrders : nullptr;
}

QString HeaderBox(const char* name)
{
    const core::ChartRequestEntry* entry = core::OpenChartRequestEntry();
    return entry && entry->HeaderText ? entry->HeaderText(QString::fromLatin1(name)) : QString();
}

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

} // namespace

const ChecklistSetup* FindChecklistSetup(const QString& window)
{
    const std::size_t i = SetupIndex(window);
    return i < ChecklistSetups.size() ? &ChecklistSetups[i] : nullptr;
}

frmChecklist::frmChecklist(const ChecklistSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setObjectName(Text(setup.window));
    setWindowTitle(Text(setup.caption));
    setModal(true);

    lstList = ui::New<ui::SortedCheckList>(this, Text(setup.list));
    QFont font = ui::NewFont(QStringLiteral("Courier New"), 9.75);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    lstList->setFont(font);
    connect(lstList, &ui::SortedCheckList::ItemCheck, this, &frmChecklist::lstList_ItemCheck);

    txtDept = ui::NewBox(this, Text(setup.deptBox));
    txtDept->hide();

    cmdExit = ui::New<QPushButton>(this, Text(setup.closeButton));
    cmdExit->setText(Text(setup.closeCaption));
    // Enter in the list ticks nothing and closes nothing: only the button itself, when it has the focus, takes it.
    cmdExit->setAutoDefault(false);
    connect(cmdExit, &QPushButton::clicked, this, &frmChecklist::cmdExit_Click);

    // The list shows a whole catalogue line (57 characters) and a good part of the catalogue.
    const QFontMetrics metrics(font);
    const int frame = 2 * lstList->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12;
    lstList->setMinimumSize(metrics.horizontalAdvance(QString(ShownCharacters, QLatin1Char('M'))) + frame,
                            metrics.lineSpacing() * ShownLines + 2 * lstList->frameWidth());

    auto* column = ui::Column(this);
    column->addWidget(lstList, 1);
    auto* buttons = ui::Row();
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    column->addLayout(buttons);
    setTabOrder(lstList, cmdExit);

    adjustSize();
    if (setup.titleBar)
        ui::SetFixedDialog(this);
    else
        ui::SetFixedSingleNoTitle(this);
    lstList->setFocus();
}

int frmChecklist::OrderRow() const
{
    const ui::FlexGrid* basket = Basket();
    return basket ? core::basket::FindItemText(*basket, PickedLine) : 0;
}

void frmChecklist::RemoveOrderRow()
{
    ui::FlexGrid* basket = Basket();
    if (!basket)
        return;
    if (const int row = core::basket::FindItemText(*basket, PickedLine))
        core::basket::RemoveRow(*basket, row);
}

void frmChecklist::ShowOrdered(int index, bool ordered)
{
    if (lstList->List(index) != PickedLine)
        index = lstList->FindExact(PickedLine);
    if (index < 0 || lstList->Selected(index) == ordered)
        return;
    if (ordered) {
        lstList->SetSelected(index, true);
        return;
    }
    // The list's own way: the line is taken out and added again, unticked, at its sorted place.
    lstList->setListIndex(lstList->Untick(index));
}

void frmChecklist::lstList_ItemCheck(int index)
{
    PickedLine = lstList->List(index);
    const bool ticked = lstList->Selected(index);
    if (!Basket()) {
        // No chart to order for: the line goes back to what it was.
        ShowOrdered(index, !ticked);
        return;
    }
    const bool ordered = OrderRow() != 0;
    if (!ticked) {
        RemoveOrderRow();
        return;
    }
    bool added = false;
    core::Guarded([&] { added = AddOrder(index); });
    // The line shows what the basket will send: a line whose exam did not reach the basket (a refused check, Esc
    // in the request details, a database error) is unticked, and one whose exam the basket already holds stays
    // ticked, whatever a check answered.
    if (!added)
        ShowOrdered(index, ordered || OrderRow() != 0);
}

bool frmChecklist::AddOrder(int index)
{
    const QString idNum = HeaderBox("txtId");
    const QString dept = Text(setup_.dept);
    const QString examCode = PickedLine.right(4).trimmed();
    if (core::IsRequestPending(idNum, examCode, dept))
        return false;
    if (core::CheckRequestProcessedToday(idNum, examCode, dept))
        return false;
    if (OrderRow() != 0)
        return false;

    core::ShowWindow(core::windows::frmRemarks, {{core::keys::DeptID, dept}, {core::keys::SpecimenEnabled, false}});
    if (core::RequestCancelled) {
        core::RequestCancelled = false;
        return false;
    }

    const QString lineDept = PickedLine.mid(DeptAt, 2).trimmed();
    const QString lineCode = PickedLine.mid(CodeAt, 4).trimmed();
    if (setup_.priced)
        PriceExam(lineDept, lineCode);

    ui::FlexGrid* basket = Basket();
    if (!basket)
        return false;
    using namespace core::basket;
    Row row;
    row[Dept] = lineDept;
    row[Code] = lineCode;
    row[Description] = PickedLine.left(DescriptionWidth).trimmed();
    row[Qty] = QStringLiteral("1");
    if (setup_.priced)
        row[Amount] = core::ExamAmount;
    row[Section] = QString();
    if (setup_.writesStat)
        row[Stat] = core::RequestStat;
    row[Remarks] = core::RequestRemarks;
    row[List] = Text(setup_.list);
    row[String] = PickedLine;
    row[Index] = QString::number(lstList->List(index) == PickedLine ? index : lstList->FindExact(PickedLine));
    row[Specimen] = core::RequestSpecimen;
    row[Transplant] = core::PatientTransplantFlag;
    row[Dialysis] = core::PatientDialysisFlag;
    row[AMPickUp] = core::RequestAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    row[Reason] = core::RequestReason;
    Add(*basket, row);
    return true;
}

void frmChecklist::PriceExam(const QString& dept, const QString& code)
{
    core::ExamAmount.clear();
    const QString rateClass =
        core::GetRequestRateClass(HeaderBox("txtId"), VisitKind(HeaderBox("txtId")), HeaderBox("txtRoom"));
    db::Connection& c = core::Conn();
    std::optional<QString> amount;
    if (rateClass != QLatin1String("F"))
        amount = data::GetExamAmount(c, dept, core::PatientRoomClass, code);
    else if (data::HasClassFRateTable(dept))
        amount = data::GetClassFRate(c, dept, code);
    else
        // A department without a class-"F" table of its own (neurology) takes the station's price of that class.
        amount = data::GetExamAmount(c, dept, QStringLiteral("F"), code);
    core::ExamAmount = amount.value_or(QString());
}

void frmChecklist::cmdExit_Click()
{
    const core::ChartRequestEntry* entry = core::OpenChartRequestEntry();
    if (ui::SortedCheckList* others = entry ? entry->lstListOthers : nullptr) {
        const QString box = txtDept->text();
        const int count = others->ListCount();
        for (int i = 0; i < count; ++i) {
            if (others->List(i).trimmed() == box.trimmed()) {
                others->RemoveItem(i);
                others->AddItem(box);
            }
        }
        others->update();
    }
    // Hidden, not unloaded: the ticks are there when the chart opens the window again.
    done(QDialog::Accepted);
}

void frmChecklist::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The window is left by its close button only.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == cmdExit)
            cmdExit->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmChecklist::closeEvent(QCloseEvent* event)
{
    // The title bar's close box does what the close button does; the window stays loaded.
    event->ignore();
    if (isVisible())
        cmdExit_Click();
}

frmChecklist* LoadedChecklist(const QString& window)
{
    const std::size_t i = SetupIndex(window);
    return i < ChecklistSetups.size() ? Loaded()[i].data() : nullptr;
}

frmChecklist* Checklist(const QString& window)
{
    const std::size_t i = SetupIndex(window);
    if (i >= ChecklistSetups.size())
        return nullptr;
    if (!Loaded()[i]) {
        // The window goes with the chart's window when a chart is open (the chart unloads it before that).
        ui::FlexGrid* basket = Basket();
        Loaded()[i] = new frmChecklist(ChecklistSetups[i], basket ? basket->window() : nullptr);
    }
    return Loaded()[i];
}

core::WindowValues ShowChecklist(const QString& window, const core::WindowValues& values)
{
    frmChecklist* checklist = Checklist(window);
    if (!checklist)
        return {};
    // The chart hands the "Other Departments" entry under the window's own box name ("txtPtDept" ...); "txtDept"
    // is taken as well.
    const QString box = QString::fromLatin1(FindChecklistSetup(window)->deptBox);
    if (values.contains(box))
        checklist->txtDept->setText(values.value(box).toString());
    else if (values.contains(core::keys::txtDept))
        checklist->txtDept->setText(values.value(core::keys::txtDept).toString());
    ui::CenterOnWindow(checklist, checklist->parentWidget());
    checklist->lstList->setFocus();
    ui::ShowModal(*checklist);
    return {};
}

void UnloadChecklist(const QString& window)
{
    const std::size_t i = SetupIndex(window);
    if (i >= ChecklistSetups.size() || !Loaded()[i])
        return;
    frmChecklist* checklist = Loaded()[i];
    Loaded()[i] = nullptr;
    if (checklist->isVisible()) {
        // Shown modally now: it goes once its showing has returned.
        checklist->hide();
        checklist->deleteLater();
    } else {
        delete checklist;
    }
}

void RegisterChecklistList(const QString& window)
{
    const ChecklistSetup* setup = FindChecklistSetup(window);
    if (!setup)
        return;
    core::RegisterExamList(Text(setup->list), [window]() -> ui::SortedCheckList* {
        frmChecklist* checklist = Checklist(window);
        return checklist ? checklist->lstList : nullptr;
    });
    core::RegisterLoadedExamList(Text(setup->list), [window]() -> ui::SortedCheckList* {
        frmChecklist* checklist = LoadedChecklist(window);
        return checklist ? checklist->lstList : nullptr;
    });
}

} // namespace exams
