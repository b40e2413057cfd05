/*
 * Searches the patients of the emergency room or the wards, shows them in a coloured grid and
 * turns the chosen row into the program's current patient. Construction ends in a first search,
 * and every later search runs through cmdSearch_Click and LoadPatientList. Moving to a row runs
 * CellEntry, which copies just the two numbers and the row, while a click runs SelectCurrentRow,
 * which loads the patient and visit records and enables the menus that need them. Both publish
 * their result in core:: variables such as SelectedIdNum and PatientListRow, which other windows
 * read. Chart opening, by double-click, Enter or link, takes its numbers from the grid.
 */
#include "mainwindow/frmSearch.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "mainwindow/MouseWheel.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace mainwindow {

namespace {

const QString ListProcedure = QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New");
// Seven captions for columns 0 to 6, with "<" aligning a column to the left. The bar at the end
// opens an eighth, blank column, which ResetPatientList cuts off because it shows seven columns.
const QString FullFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |"
                                          "<Admission Date     |<Discharge Date    |<Billing Date       |");
// Header texts of the two shown columns the format string leaves blank.
const QString DaysHeader = QStringLiteral("No. of Days");
const QString RegisteredByHeader = QStringLiteral("Registered By");

// These positions follow the order of the procedure's result: field i lands in grid column i + 1,
// as column 0 is the fixed one. A change in the procedure's column order has to be made here too.
constexpr int ColHospNum = 1;
constexpr int ColIdNum = 2;
constexpr int ColBillingDate = 6;
constexpr int ColCashFlag = 7;
constexpr int ColCashRemark = 8;
constexpr int ColDays = 9;
constexpr int ColClearance = 10;
constexpr int ColRegisteredBy = 11;
constexpr int ListCols = 12;

// Colours are held as blue, green, red from the high byte down, so the low byte 0xC5 is the red
// part, 197. CellEntry compares cell colours with the three text colours below, so they must stay
// distinct from one another.
constexpr quint32 EvenRowBack = 0xFEE2C5; // RGB(197, 226, 254)
constexpr quint32 BilledFore = ui::vbBlue;
constexpr quint32 CashFore = ui::vbRed;
constexpr quint32 ClearanceFore = 0x008000;

// The chart's tab each link opens.
constexpr int LinkTabs[3] = {0, 2, 6};

// The height the panel of search boxes, links and legend needs, in twips.
constexpr int LeftPanelHeight = 7000;
// The top of the patient-type frame, in twips.
constexpr int Frame2Top = 680;

// The text a result value shows in the grid: dates (real ones, or the date texts the database returns in the date
// columns) in the general date form, everything else as its text.
QString CellText(const QVariant& value, bool dateColumn)
{
    if (db::IsNull(value))
        return QString();
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return vb::CStr(QVariant(vb::CDate(value)));
    QString text = vb::CStr(value);
    // Text is read as a date in the date columns only, so that a hospital number or name which
    // happens to parse as a date keeps its spelling. Text that does not parse falls through
    // unchanged.
    if (dateColumn) {
        if (const auto date = vb::TryCDate(text))
            return vb::CStr(QVariant(*date));
    }
    return text;
}

// Compares by value, not by spelling: "1", " 1 " and "1.0" count as one, while an empty cell or
// "Y" does not. The numeric test comes first so that CDbl is reached with convertible text only.
bool IsNumberOne(const QString& text)
{
    const QString t = text.trimmed();
    return vb::IsNumeric(t) && vb::CDbl(t) == 1.0;
}

QString DateValueText(const QDateTime& value)
{
    // 30 December 1899 is day zero of a Visual Basic date and stands for no date here, so a
    // patient not yet discharged gets an empty text, not a date in 1899.
    if (!value.isValid() || value.date() == QDate(1899, 12, 30))
        return QString();
    return vb::CStr(QVariant(value));
}

// The look of the list's rows, from their texts (rows[r][c - 1] the text of column c, `cols` the grid's columns):
// alternate rows shaded; a billed patient in the billed colour (its cash flag cleared), a cash patient in the cash
// colour, and a patient every department has cleared in the clearance colour and bold.
std::vector<ui::FlexGrid::RowLook> LookOfRows(std::vector<QStringList>& rows, int cols)
{
    // QStringList::value gives an empty string for an index past the end, so a row with fewer
    // texts than the grid has columns reads as blank there.
    const auto text = [](const QStringList& row, int col) { return row.value(col - 1); };
    const bool disableCash = core::NurseDisableERCash;
    const bool clearance = core::AppParams.ERShowWithClearance() && cols > 10;
    std::vector<ui::FlexGrid::RowLook> looks;
    looks.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList& row = rows[r];
        ui::FlexGrid::RowLook look;
        look.back = (r % 2 == 0) ? ui::vbWhite : EvenRowBack; // row 1, 3 ... white
        look.fore = ui::vbWindowText;
        // A billing date wins over the cash flag: the cash test is reached only for patients who
        // are not billed.
        if (!text(row, ColBillingDate).trimmed().isEmpty()) {
            look.fore = BilledFore;
            // The flag is item 6 of the list, so a row of six texts or fewer is padded to seven
            // before the item is written. Setting it to "0" also keeps CellEntry from showing a
            // cash remark for a billed patient.
            while (row.size() < ColCashFlag)
                row << QString();
            row[ColCashFlag - 1] = QStringLiteral("0");
        } else if (IsNumberOne(text(row, ColCashFlag)) && !disableCash) {
            look.fore = CashFore;
        }
        look.bold = clearance && text(row, ColClearance).toUpper() == QLatin1String("YES");
        // This comes last so that clearance overrides the other two colours: a billed patient with
        // "Yes" in the clearance column is shown green and bold, not blue.
        if (look.bold)
            look.fore = ClearanceFore;
        looks.push_back(look);
    }
    return looks;
}

} // namespace

// The three steps depend on their order. ScrollLeftColumn works on the frames that BuildControls
// creates, and Form_Load runs a search at once, so the controls and their connections must exist
// by then.
frmSearch::frmSearch(mdiERMenu& main, QWidget* parent) : QWidget(parent), main_(main)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Patient List"));
    BuildControls();
    ScrollLeftColumn();
    Form_Load();
}

void frmSearch::ScrollLeftColumn()
{
    // The search boxes, the links and the legend scroll up and down beside the list when the window is shorter
    // than they are (a small screen, a large scale). They keep their parent, so their focus order stays as set.
    leftScroll_ = new QScrollBar(Qt::Vertical, this);
    leftScroll_->setObjectName(QStringLiteral("leftScroll"));
    // The bar takes no focus, so dragging it leaves the cursor in the search box and does not set
    // off the focus handler below.
    leftScroll_->setFocusPolicy(Qt::NoFocus);
    leftScroll_->hide();
    connect(leftScroll_, &QScrollBar::valueChanged, this, [this] { Form_Resize(); });
    // The scroll bar is the context object of this connection, so Qt drops the connection when the
    // bar is destroyed and the handler cannot reach a bar that is gone.
    connect(qApp, &QApplication::focusChanged, leftScroll_, [this](QWidget*, QWidget* now) {
        if (!now || !leftScroll_->isVisible() || !(Frame2->isAncestorOf(now) || Picture1->isAncestorOf(now)))
            return;
        // The position is measured in this window. A box at y = 700 and 25 high in a window 600
        // high moves the bar on by 700 + 25 - 600 = 125, and one at y = -40 moves it back by 40.
        // The bar's change of value then makes Form_Resize shift the column.
        const int top = now->mapTo(this, QPoint(0, 0)).y();
        if (top < 0)
            leftScroll_->setValue(leftScroll_->value() + top);
        else if (top + now->height() > height())
            leftScroll_->setValue(leftScroll_->value() + top + now->height() - height());
    });
}

frmSearch::~frmSearch() = default;

void frmSearch::BuildControls()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    ui::SetGeometryTwips(Frame1, 20, 0, 3300, 660);
    auto* icon = new QLabel(Frame1);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
    ui::SetGeometryTwips(icon, 120, 150, 420, 420);
    Label1[0] = ui::NewLabel(Frame1, QStringLiteral("Patient Searching"), QStringLiteral("Label1(0)"));
    QFont headingFont = Label1[0]->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    Label1[0]->setFont(headingFont);
    ui::SetGeometryTwips(Label1[0], 660, 180, 2500, 330);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    ui::SetGeometryTwips(Frame2, 20, 680, 3300, 660);
    Label2 = ui::NewLabel(Frame2, QStringLiteral("Patient Type"), QStringLiteral("Label2"));
    ui::SetGeometryTwips(Label2, 120, 40, 2000, 240);
    Line2 = new QFrame(Frame2);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    ui::SetGeometryTwips(Line2, 120, 280, 3060, 30);
    patientTypeGroup_ = new ui::OptionGroup(this);
    const QString typeCaptions[2] = {QStringLiteral("In Patient"), QStringLiteral("Out Patient")};
    for (int i = 0; i < 2; ++i) {
        optPatientType[std::size_t(i)] = new QRadioButton(typeCaptions[i], Frame2);
        optPatientType[std::size_t(i)]->setObjectName(QStringLiteral("optPatientType(%1)").arg(i));
        ui::SetGeometryTwips(optPatientType[std::size_t(i)], 240 + i * 1560, 340, 1440, 270);
        patientTypeGroup_->Add(i, optPatientType[std::size_t(i)]);
    }
    // Set before the group's Click is connected further down, so choosing the default cannot start
    // optPatientType_Click while the grid and search boxes do not exist yet.
    optPatientType[1]->setChecked(true);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    ui::SetBackColor(Picture1, ui::vbWhite);
    ui::SetGeometryTwips(Picture1, 20, 1360, 3300, 7000);

    QFont boldFont = font();
    boldFont.setBold(true);
    Label6[0] = ui::NewLabel(Picture1, QStringLiteral("Search Category"), QStringLiteral("Label6(0)"));
    Label6[0]->setFont(boldFont);
    ui::SetGeometryTwips(Label6[0], 120, 120, 3000, 255);
    const QString boxCaptions[3] = {QStringLiteral("Enter Lastname :"), QStringLiteral("Enter Hospital Number :"),
                                    QStringLiteral("Enter Admission Number :")};
    // The index of a box is its place among the procedure's search arguments: 0 last name, 1
    // hospital number, 2 admission number. The boxes lie 660 twips apart, at 660, 1320 and 1980.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = ui::NewLabel(Picture1, boxCaptions[i], QStringLiteral("Label3(%1)").arg(i));
        ui::SetGeometryTwips(caption, 120, 420 + i * 660, 3000, 240);
        txtSearch[std::size_t(i)] = new QLineEdit(Picture1);
        txtSearch[std::size_t(i)]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        ui::SetGeometryTwips(txtSearch[std::size_t(i)], 120, 660 + i * 660, 3000, 315);
        caption->setBuddy(txtSearch[std::size_t(i)]);
    }
    cmdSearch = new QPushButton(QStringLiteral("&Search"), Picture1);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setAutoDefault(false);
    ui::SetGeometryTwips(cmdSearch, 1920, 2400, 1200, 375);

    Label6[1] = ui::NewLabel(Picture1, QStringLiteral("Clinical Procedures"), QStringLiteral("Label6(1)"));
    Label6[1]->setFont(boldFont);
    ui::SetGeometryTwips(Label6[1], 120, 2940, 3000, 255);
    const QString linkCaptions[3] = {QStringLiteral("Send Requests / Post charges"),
                                     QStringLiteral("View Clinical Results"), QStringLiteral("Clinical Summary")};
    for (int i = 0; i < 3; ++i) {
        QLabel* link = ui::NewLabel(Picture1, linkCaptions[i], QStringLiteral("lblProcedures(%1)").arg(i));
        ui::SetForeColor(link, ui::vbBlue);
        link->setCursor(Qt::PointingHandCursor);
        ui::SetGeometryTwips(link, 240, 3240 + i * 300, 2880, 255);
        // A QLabel has no clicked signal, so eventFilter turns the label's mouse events into the
        // underline and the click.
        link->installEventFilter(this);
        lblProcedures[std::size_t(i)] = link;
    }

    lbl1 = ui::NewLabel(Picture1, QStringLiteral("Rec. No."), QStringLiteral("lbl1"));
    ui::SetGeometryTwips(lbl1, 120, 4260, 840, 255);
    lblRecNum = ui::NewLabel(Picture1, QString(), QStringLiteral("lblRecNum"));
    ui::SetGeometryTwips(lblRecNum, 1000, 4260, 2120, 255);

    lblLegend[0] = ui::NewLabel(Picture1, QStringLiteral("LEGEND:"), QStringLiteral("lblLegend(0)"));
    lblLegend[0]->setFont(boldFont);
    ui::SetGeometryTwips(lblLegend[0], 120, 4680, 3000, 255);
    Shape1 = ui::NewShape(Picture1, QStringLiteral("Shape1"), BilledFore);
    ui::SetGeometryTwips(Shape1, 240, 5010, 195, 195);
    Label1[2] = ui::NewLabel(Picture1, QStringLiteral("Billed Patient"), QStringLiteral("Label1(2)"));
    ui::SetGeometryTwips(Label1[2], 540, 4980, 2500, 255);
    Shape2 = ui::NewShape(Picture1, QStringLiteral("Shape2"), CashFore);
    ui::SetGeometryTwips(Shape2, 240, 5310, 195, 195);
    Label1[1] = ui::NewLabel(Picture1, QStringLiteral("Cash Basis Patient"), QStringLiteral("Label1(1)"));
    ui::SetGeometryTwips(Label1[1], 540, 5280, 2500, 255);
    Shape3 = ui::NewShape(Picture1, QStringLiteral("Shape3"), ClearanceFore);
    ui::SetGeometryTwips(Shape3, 240, 5610, 195, 195);
    Label1[3] = ui::NewLabel(Picture1, QStringLiteral("With Clearance"), QStringLiteral("Label1(3)"));
    ui::SetGeometryTwips(Label1[3], 540, 5580, 2500, 255);
    // Hidden until Form_Load has read whether clearance is shown at all.
    Shape3->hide();
    Label1[3]->hide();
    lblLegend[1] = ui::NewLabel(Picture1, QString(), QStringLiteral("lblLegend(1)"));
    lblLegend[1]->setWordWrap(true);
    lblLegend[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::SetForeColor(lblLegend[1], CashFore);
    // The lowest item of the panel ends at 5940 + 960 = 6900 twips, just inside LeftPanelHeight.
    // Anything placed below it needs a larger constant, or Form_Resize would cut it off in a short
    // window.
    ui::SetGeometryTwips(lblLegend[1], 120, 5940, 3000, 960);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setFixedRows(1);
    mshflexList->setFixedCols(1);
    mshflexList->setSelectionModeByRow(true);
    // Without tracking, Qt reports mouse moves only while a button is held, and the hover colour
    // would not follow the pointer.
    mshflexList->viewport()->setMouseTracking(true);
    // Mouse events over the cells go to the viewport, not to the grid, so the filter has to sit
    // there to see the pointer leave and clicks under the last row.
    mshflexList->viewport()->installEventFilter(this);

    setTabOrder(txtSearch[0], txtSearch[1]);
    setTabOrder(txtSearch[1], txtSearch[2]);
    setTabOrder(txtSearch[2], cmdSearch);
    setTabOrder(cmdSearch, mshflexList);

    // Events.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = txtSearch[std::size_t(i)];
        // Each box has two listeners: this window's filter watches for focus, to empty the other
        // boxes, and the key hook watches the keys.
        box->installEventFilter(this);
        ui::KeyHook* hook = ui::KeyHook::OnWidget(box);
        connect(hook, &ui::KeyHook::KeyDown, this, [this](int& keyCode, int) {
            if (keyCode == 13)
                cmdSearch_Click();
        });
        // Only the last-name box gets the letter rules; the two number boxes must keep accepting
        // digits.
        if (i == 0)
            connect(hook, &ui::KeyHook::KeyPress, this, &frmSearch::txtSearch0_KeyPress);
    }
    connect(patientTypeGroup_, &ui::OptionGroup::Click, this, &frmSearch::optPatientType_Click);
    // Entering a cell is kept apart from clicking because it happens on every arrow key: CellEntry
    // reads the grid alone, whereas PatientListSelection goes to the patient look-up for its
    // records.
    connect(mshflexList, &ui::FlexGrid::EnterCell, this, &frmSearch::CellEntry);
    connect(mshflexList, &ui::FlexGrid::Click, this, &frmSearch::PatientListSelection);
    connect(mshflexList, &ui::FlexGrid::DblClick, this, &frmSearch::mshflexList_DblClick);
    connect(mshflexList, &ui::FlexGrid::KeyDown, this, &frmSearch::mshflexList_KeyDown);
    connect(mshflexList, &ui::FlexGrid::MouseDown, this, &frmSearch::mshflexList_MouseDown);
    connect(mshflexList, &ui::FlexGrid::MouseMove, this, &frmSearch::mshflexList_MouseMove);

    ui::SetSizeTwips(this, 15000, 9000);
}

// ---- Load, layout, unload

void frmSearch::Form_Load()
{
    // The reset ends with a search, so opening the window already queries the database, with all
    // three boxes empty and Out Patient chosen.
    ResetPatientList();
    InstallWheelHook(this);
    const bool disableCash = core::NurseDisableERCash;
    const bool withClearance = core::AppParams.ERShowWithClearance();
    Shape3->setVisible(withClearance);
    Label1[3]->setVisible(withClearance);
    // Either switch is enough to remove the cash entry from the legend. Only DisableERCash also
    // stops the rows from being coloured; the other one hides just the legend.
    const bool cashLegend = !(core::AppParams.ERHideCashLegend() || disableCash);
    Shape2->setVisible(cashLegend);
    Label1[1]->setVisible(cashLegend);
    // The cash remark box stays hidden with DisableERCash: the reset hid it and the cell entry never shows it.
}

void frmSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmSearch::Form_Resize()
{
    const int innerWidth = ui::PixelsToTwipsX(width());
    const int innerHeight = ui::PixelsToTwipsY(height());
    // Nothing can be laid out before ScrollLeftColumn has made the bar. The flag stops a second
    // entry: setRange below may change the bar's value, and that signal is connected to this very
    // method.
    if (!leftScroll_ || inResize_)
        return;
    inResize_ = true;
    ui::SetHeightTwips(Frame2, ui::HeightTwips(Frame1));
    // The panel under the frames reaches the window's bottom, and is never shorter than what it holds; when the
    // window is shorter the column scrolls.
    const int top = Frame2Top + ui::HeightTwips(Frame1) + 20;
    // With frames 660 high, top is 680 + 660 + 20 = 1360 and the column needs 8360 twips. A window
    // 9000 high gives the panel 7640 and no bar; one 6000 high keeps the column at 8360 and lets
    // it scroll by 2360.
    const int columnHeight = std::max(innerHeight, top + LeftPanelHeight);
    const bool scrolls = columnHeight > innerHeight;
    leftScroll_->setVisible(scrolls);
    leftScroll_->setRange(0, scrolls ? ui::TwipsToPixelsY(columnHeight - innerHeight) : 0);
    leftScroll_->setPageStep(height());
    // The bar counts pixels, so the offset is subtracted after the twips have been converted.
    const int offset = scrolls ? leftScroll_->value() : 0;
    Frame1->move(ui::TwipsToPixelsX(20), -offset);
    Frame2->move(ui::TwipsToPixelsX(20), ui::TwipsToPixelsY(Frame2Top) - offset);
    ui::SetGeometryTwips(Picture1, 20, 0, ui::WidthTwips(Frame1), columnHeight - top);
    // The geometry call above sets the size and the left edge; the real top is set here, where the
    // pixel offset can be taken off.
    Picture1->move(Picture1->x(), ui::TwipsToPixelsY(top) - offset);
    const int columnWidth = ui::WidthTwips(Frame1) + 20;
    const int scrollBar = scrolls ? ui::PixelsToTwipsX(leftScroll_->sizeHint().width()) : 0;
    if (scrolls)
        leftScroll_->setGeometry(ui::TwipsToPixelsX(columnWidth), 0, leftScroll_->sizeHint().width(), height());
    // The grid starts right of the column and, when it is shown, of the scroll bar. The width is
    // held at zero or more, since a very narrow window would otherwise give a negative one.
    const int gridLeft = ui::WidthTwips(Frame2) + 100 + scrollBar;
    ui::SetGeometryTwips(mshflexList, gridLeft, 0, std::max(0, innerWidth - gridLeft), innerHeight);
    inResize_ = false;
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmSearch::Form_Unload()
{
    // A window can be closed more than once. The menus are switched off the first time only, so
    // that a late close does not disable what has been enabled since.
    if (unloaded_)
        return;
    unloaded_ = true;
    try {
        main_.ToolbarButton(QStringLiteral("Result"))->setVisible(false);
        // These entries act on the current patient, which is gone once the list closes. They are
        // the ones SelectCurrentRow enables, so an entry added there belongs here as well.
        for (const char* menu : {"mnuInfo", "mnuLedger", "mnuRS", "mnuResult"})
            main_.SetMenuEnabled(QString::fromLatin1(menu), false);
        main_.SetMenuVisible(QStringLiteral("mnuReprintLab"), false);
    } catch (const std::exception&) {
        // The main window is going away with the list.
    }
}

// ---- Searching

void frmSearch::ResetPatientList()
{
    // Row 0 is the header, so for the moment no patient row is current; the search at the end sets
    // it to 1.
    core::PatientListRow = 0;
    lblLegend[1]->clear();
    lblLegend[1]->hide();
    // With the type hidden the option buttons still exist, and the checked one goes on deciding
    // which patients are searched.
    const bool showType = !core::NurseHideERPatientType;
    Label2->setVisible(showType);
    Line2->setVisible(showType);
    optPatientType[0]->setVisible(showType);
    optPatientType[1]->setVisible(showType);
    SetLinksEnabled(false);

    // The hover colour is taken back while the old rows still stand. After the grid is cleared the
    // saved colours would belong to other rows.
    SetHoverRow(-1);
    mshflexList->setRows(2);
    mshflexList->setCols(7);
    mshflexList->Clear();
    // Drops the closing bar, so the format describes exactly the seven columns set above.
    mshflexList->setFormatString(FullFormat.left(FullFormat.size() - 1));
    const int widths[7] = {1, 960, 960, 3840, 2160, 2160, 2160};
    for (int c = 0; c < 7; ++c)
        mshflexList->setColWidth(c, widths[c]);
    FitColumnsToCaptions();
    mshflexList->setEnabled(false);
    // The search rebuilds the grid with all twelve columns and enables it again, so the layout
    // above is what remains only until then.
    cmdSearch_Click();
}

void frmSearch::cmdSearch_Click()
{
    LoadPatientList();
    // The first data row is current after a search, even one that found nothing, in which case row
    // 1 is the blank row the grid keeps.
    core::PatientListRow = 1;
    // As a child of the main window's workspace it is the surrounding sub-window that must be
    // maximized; standing alone it is this window itself. If it is neither, the size is left as it
    // is.
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!window && isWindow())
        window = this;
    if (window) {
        // showMaximized would also show the window. The first search runs inside the constructor,
        // when the window is hidden, so only the state is set there and takes effect when the
        // window is shown.
        if (window->isVisible())
            window->showMaximized();
        else
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
}

void frmSearch::ClearGridToEmptyRow()
{
    // The hover row is released before the row count shrinks, and the grid is then left with its
    // header and one blank row. Hidden columns are blanked too, so no cash flag or remark stays
    // behind.
    SetHoverRow(-1);
    mshflexList->setRows(2);
    mshflexList->setCols(ListCols);
    for (int c = 0; c < ListCols; ++c)
        mshflexList->setTextMatrix(1, c, QString());
    mshflexList->setRow(1);
}

void frmSearch::LoadPatientList()
{
    ui::FlexGrid& grid = *mshflexList;
    // The previous patient is dropped before the query, so if the search fails or finds nobody, no
    // patient of the old list remains selected.
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    lblRecNum->clear();

    const bool inPatient = optPatientType[0]->isChecked();
    grid.setEnabled(true);
    // Drawing stays off until the end of the method. The catch block below does not return, so the
    // line that turns it on again is reached after an error too.
    grid.setRedraw(false);
    SetHoverRow(-1);
    grid.setRows(2);
    grid.Clear();
    grid.setFormatString(FullFormat);
    grid.setCols(ListCols);
    // Width 0 hides a column. The cash flag, cash remark and clearance columns stay hidden for
    // good: LookOfRows and CellEntry use their values, but the user sees them as colour and legend
    // text.
    const int widths[ListCols] = {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 0, 0, 0};
    for (int c = 0; c < ListCols; ++c)
        grid.setColWidth(c, widths[c]);
    // In-patients get the days and registered-by columns without condition; for out-patients each
    // depends on a parameter of its own.
    if (inPatient) {
        grid.setColWidth(ColDays, 960);
        grid.setColWidth(ColRegisteredBy, -1);
    } else {
        grid.setColWidth(ColDays, core::AppParams.ShowERNoDays() ? 1000 : 0);
        grid.setColWidth(ColRegisteredBy, core::AppParams.ShowRegisteredBy() ? 3840 : 0);
    }
    grid.setTextMatrix(0, ColDays, DaysHeader);
    grid.setTextMatrix(0, ColRegisteredBy, RegisteredByHeader);
    // Has to come after the widths and both extra captions are set, since it compares the two.
    FitColumnsToCaptions();

    core::InOutPatient = inPatient ? QStringLiteral("I") : QStringLiteral("O");
    // The procedure takes "A" for in-patients where the program's own mark is "I"; out-patients
    // are "O" in both. The two values are therefore kept apart.
    const QString kind = inPatient ? QStringLiteral("A") : QStringLiteral("O");

    try {
        // The arguments go by position: type, last name, hospital number, admission number. An
        // unused box is passed as an empty string.
        const db::Recordset rs = core::Conn().OpenProcedure(
            ListProcedure, {kind, txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text()});
        if (rs.IsEOF()) {
            lblRecNum->hide();
            SetLinksEnabled(false);
        } else {
            lblRecNum->show();
            // The result's columns fill the grid from column 1 on, in their order; the headers stay.
            QStringList headers;
            for (int c = 1; c < ListCols; ++c)
                headers << grid.TextMatrix(0, c);
            // At most eleven fields are taken. A longer result is cut off at the grid's last
            // column, and a shorter one leaves the remaining columns blank.
            const int shown = std::min(rs.FieldCount(), int(headers.size()));
            std::vector<QStringList> rows;
            rows.reserve(rs.Rows().size());
            for (const std::vector<QVariant>& values : rs.Rows()) {
                QStringList texts;
                texts.reserve(headers.size());
                for (int i = 0; i < shown; ++i) {
                    const int col = i + 1;
                    // Columns 4 to 6, the admission, discharge and billing dates, are the ones
                    // whose text may be reformatted as a date.
                    texts << CellText(values[std::size_t(i)], col >= 4 && col <= ColBillingDate);
                }
                rows.push_back(std::move(texts));
            }
            // The rows are set once, texts and colours together.
            const std::vector<ui::FlexGrid::RowLook> looks = LookOfRows(rows, grid.FixedCols() + int(headers.size()));
            // LookOfRows has to run before this, because besides choosing colours it sets the cash
            // flag of billed rows to "0" in the texts that are filled in here.
            grid.Fill(headers, rows, looks);
            // A single row without a hospital number is not a patient: the list is then treated as
            // empty and disabled.
            if (grid.Rows() > 2 || (grid.Rows() == 2 && !grid.TextMatrix(1, ColHospNum).isEmpty())) {
                grid.setEnabled(true);
                grid.setRow(1);
                // The focus moves to the grid so that the arrow keys and Enter work on the result
                // at once. During construction the grid is not visible and the focus is left
                // alone.
                if (grid.isVisible())
                    grid.setFocus();
                // Called directly, so the selected numbers and the record count are set even if
                // row 1 was already the current row and no cell change is reported.
                CellEntry();
            } else {
                ClearGridToEmptyRow();
                grid.setEnabled(false);
            }
        }
    } catch (const std::exception& e) {
        // A failing list must not look like an empty ER: say so, then leave the list empty.
        core::ShowErrorBox(e);
        ClearGridToEmptyRow();
        grid.setEnabled(false);
        lblRecNum->clear();
        SetLinksEnabled(false);
    }

    grid.setRedraw(true);
    // A new list starts at its left edge, whatever was scrolled to in the one before.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->minimum());
    if (main_.ProgressBar1)
        main_.ProgressBar1->hide();
}

void frmSearch::FitColumnsToCaptions()
{
    // A shown column is at least as wide as its caption, in the font the grid draws it with.
    ui::FlexGrid& grid = *mshflexList;
    QFont captionFont = grid.font();
    captionFont.setBold(true);
    const QFontMetrics metrics(captionFont);
    const int margin = 3 * grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 8;
    // At 96 dots per inch a pixel is 15 twips, so a caption needing 80 pixels with its margin asks
    // for 1200 twips and widens a column of 960. Columns are only ever widened here.
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const int twips = grid.ColWidth(c);
        const QString caption = grid.TextMatrix(0, c).trimmed();
        // Hidden columns must be skipped, or their captions would bring them into view.
        if (twips <= 0 || caption.isEmpty())
            continue;
        const int needed = ui::PixelsToTwipsX(metrics.horizontalAdvance(caption) + margin);
        if (twips < needed)
            grid.setColWidth(c, needed);
    }
}

// ---- The current row

void frmSearch::CellEntry()
{
    // Setting the column further down can report a cell change of its own, which would lead
    // straight back here; the flag ends that loop.
    if (inCellEntry_)
        return;
    inCellEntry_ = true;
    ui::FlexGrid& grid = *mshflexList;
    const int row = grid.Row();
    // The header row and rows past the end are ignored, so the current patient stays as it was.
    if (row >= grid.FixedRows() && row < grid.Rows()) {
        core::SelectedHospNum = grid.TextMatrix(row, ColHospNum);
        core::SelectedIdNum = grid.TextMatrix(row, ColIdNum);
        core::ClickedListRow = row;
        core::PatientListRow = row;
        grid.setCol(1);
        const quint32 fore = grid.CellForeColor(row, 1);
        // The highlighted row keeps its text colour, so a cash or billed patient can still be told
        // while selected. A colour that is not one of the list's four is not carried over.
        if (fore == CashFore || fore == ClearanceFore || fore == BilledFore || fore == ui::vbWindowText)
            grid.setForeColorSel(fore);
        if (IsNumberOne(grid.TextMatrix(row, ColCashFlag)) && !core::NurseDisableERCash) {
            const QString remark = grid.TextMatrix(row, ColCashRemark).trimmed();
            // The last character of the remark is dropped, so "A, B," is shown as "A, B". The
            // lower bound of 0 keeps an empty remark from giving a negative length, for which left
            // would return the whole text.
            lblLegend[1]->setText(remark.left(std::max<qsizetype>(0, remark.size() - 1)));
            lblLegend[1]->show();
        } else {
            lblLegend[1]->clear();
            lblLegend[1]->hide();
        }
        // The header is not counted: in a grid of 26 rows, row 3 reads "3  out of  25".
        lblRecNum->setText(QString::number(row) + QStringLiteral("  out of  ") + QString::number(grid.Rows() - 1));
    }
    inCellEntry_ = false;
}

void frmSearch::PatientListSelection() { SelectCurrentRow(); }

// Makes the grid's current row the program's current patient, with records, room, account and
// menus. It returns false only after an error that was shown; a blank row or a visit that was not
// found also gives true, so callers must check the selected numbers themselves.
bool frmSearch::SelectCurrentRow()
{
    try {
        ui::FlexGrid& grid = *mshflexList;
        // InOutPatient is set again only once the visit has been found. After a blank row, a
        // missing record or an error it stays empty.
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        core::InOutPatient.clear();
        const int row = grid.Row();
        core::SelectedHospNum = grid.TextMatrix(row, ColHospNum);
        core::SelectedIdNum = grid.TextMatrix(row, ColIdNum);
        core::ClickedListRow = row;
        if (core::SelectedHospNum.isEmpty() || core::SelectedIdNum.isEmpty())
            return true;

        // The links need just the two numbers, so they are enabled before the records are looked
        // up and stay usable if no visit is found.
        SetLinksEnabled(true);
        core::PatientListRow = row;

        components::clsPatientSearch* search = core::PatientSearch;
        if (!search)
            throw db::Error(QStringLiteral("The patient look-up is not available."));
        const QString hospNum = core::SelectedHospNum.trimmed();
        if (search->ValidatePatient(hospNum)) {
            const components::PatientMaster& master = search->PatientMaster;
            core::PatientFullName = master.LastName.trimmed() + QStringLiteral(", ") + master.FirstName.trimmed()
                                    + QLatin1Char(' ') + master.MiddleName.trimmed();
            core::PatientAddress = master.Address.CompleteAddress();
        }

        const components::AccountRecord* account = nullptr;
        // The option, not the row, says which kind of visit the list holds. Each branch leaves
        // through its own return when the visit is missing, so account then always points to a
        // loaded record.
        if (optPatientType[0]->isChecked()) {
            EnableRegistrationMenus(false);
            if (!search->ValidateAdmission(core::SelectedIdNum)) {
                core::Notify(QStringLiteral("No records found."));
                return true;
            }
            const components::clsAdmission& admission = search->Admission;
            core::InOutPatient = QStringLiteral("I");
            core::PatientRoomClass = admission.Room.RoomClassID;
            core::PatientRoomID = admission.Room.RoomID;
            core::PatientRoomRate = vb::CStr(QVariant(admission.Room.RoomRate));
            core::PatientAdmissionDate = DateValueText(admission.AdmissionDate);
            core::PatientDischargeDate = DateValueText(admission.DischargeDate);
            account = &admission.Account;
        } else {
            EnableRegistrationMenus(true);
            components::clsOutPatient& visit = search->PatientClass.clsOutPatient;
            if (!visit.OpenOutPatient(core::SelectedIdNum, core::SelectedHospNum)) {
                core::Notify(QStringLiteral("No records found."));
                return true;
            }
            // An out-patient has no room record, so class and room get fixed values and the rate
            // is emptied; otherwise the room of an in-patient chosen earlier would remain.
            core::PatientRoomClass = QStringLiteral("A");
            core::PatientAdmissionDate = DateValueText(visit.AdmissionDate);
            core::PatientDischargeDate = DateValueText(visit.DischargeDate);
            core::PatientRoomID = QStringLiteral("OPD");
            core::PatientRoomRate.clear();
            core::InOutPatient = QStringLiteral("O");
            account = &visit.Account;
            // Results are offered for out-patients only; optPatientType_Click takes the entry and
            // the button away when the list changes to in-patients.
            main_.SetMenuEnabled(QStringLiteral("mnuResult"), true);
            main_.ToolbarButton(QStringLiteral("Result"))->setVisible(true);
        }
        core::PatientAccountNo = account->AccountNumber.trimmed();
        // A patient without an account pays personally. For hospital number 1001 an empty account
        // becomes 1001 and the guarantor reads "PERSONAL"; account 2002 gives the account's
        // company.
        if (core::PatientAccountNo.isEmpty())
            core::PatientAccountNo = hospNum;
        core::PatientGuarantor = hospNum == core::PatientAccountNo ? QStringLiteral("PERSONAL") : account->Company;

        // Reached only with a found visit and a known account, which these entries rely on.
        for (const char* menu : {"mnuInfo", "mnuLedger", "mnuRS"})
            main_.SetMenuEnabled(QString::fromLatin1(menu), true);
        main_.SetMenuVisible(QStringLiteral("mnuReprintLab"), true);
        return true;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

void frmSearch::EnableRegistrationMenus(bool enabled)
{
    for (const char* menu : {"mnuEdit", "mnuReprintDsheet", "mnuTrauma"})
        main_.SetMenuEnabled(QString::fromLatin1(menu), enabled);
}

bool frmSearch::LinksBuilt() { return core::IsWindowBuilt(core::windows::frmFinal); }

void frmSearch::SetLinksEnabled(bool enabled)
{
    // The links open the chart; without it they stay disabled.
    const bool on = enabled && LinksBuilt();
    // The state is set label by label and its look refreshed right after, because ShowLinkState
    // reads isEnabled.
    for (QLabel* link : lblProcedures) {
        link->setEnabled(on);
        ShowLinkState(link);
    }
}

void frmSearch::ShowLinkState(QLabel* link)
{
    // A disabled link reads as disabled text, with the ordinary pointer: its blue is for the enabled state only.
    QPalette palette = link->palette();
    const QPalette standard = QApplication::palette(link);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    link->setPalette(palette);
    link->setCursor(link->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- Opening the chart

void frmSearch::OpenChart(const QString& hospNum, const QString& idNum, int tab)
{
    if (!core::IsWindowBuilt(core::windows::frmFinal))
        return;
    core::Guarded([&] {
        // The chart receives the patient through these named values and not through the selection
        // variables, so each caller decides which row is opened.
        core::ShowWindow(core::windows::frmFinal,
                         {{core::keys::txtPno, hospNum}, {core::keys::txtId, idNum}, {core::keys::Tab, tab}});
    });
}

void frmSearch::mshflexList_DblClick()
{
    core::SetAllTabReloadFlags();
    // The row comes from what CellEntry or SelectCurrentRow stored last, so a double-click opens
    // the row that was entered or clicked.
    const int row = core::ClickedListRow;
    const QString hospNum = mshflexList->TextMatrix(row, ColHospNum);
    const QString idNum = mshflexList->TextMatrix(row, ColIdNum);
    if (row < mshflexList->FixedRows() || hospNum.isEmpty() || idNum.isEmpty())
        return;
    OpenChart(hospNum, idNum, 0);
}

void frmSearch::mshflexList_KeyDown(int& keyCode, int)
{
    if (keyCode != 13)
        return;
    // Enter does the work of a click and then of a double-click. The selection has to come first,
    // so that the patient's records and variables are loaded before the chart opens.
    PatientListSelection();
    mshflexList_DblClick();
}

void frmSearch::lblProcedures_Click(int index)
{
    // A disabled link still gets here, since the window's filter sees its mouse events, so the
    // state is tested again.
    if (index < 0 || index > 2 || !lblProcedures[std::size_t(index)]->isEnabled())
        return;
    core::SetAllTabReloadFlags();
    const int row = mshflexList->Row();
    // LinkTabs maps the links to the chart's tabs: the requests link opens tab 0, the results link
    // tab 2 and the summary tab 6.
    OpenChart(mshflexList->TextMatrix(row, ColHospNum), mshflexList->TextMatrix(row, ColIdNum), LinkTabs[index]);
}

void frmSearch::lblProcedures_MouseMove(int index)
{
    // All three links are set each time, so at most one is underlined; an index of -1, sent when
    // the pointer leaves, clears them all.
    for (int i = 0; i < 3; ++i) {
        QFont f = lblProcedures[std::size_t(i)]->font();
        f.setUnderline(i == index);
        lblProcedures[std::size_t(i)]->setFont(f);
    }
}

// ---- Mouse on the grid

void frmSearch::mshflexList_MouseDown(int button, int, int, int)
{
    if (button != 2)
        return;
    // A right-click acts on the row under the pointer: it becomes the current row first.
    const int row = mshflexList->MouseRow();
    if (row >= mshflexList->FixedRows() && row < mshflexList->Rows())
        mshflexList->setRow(row);
    // The menu works on the current patient, so it is not opened after an error or on a row
    // without an admission number.
    if (!SelectCurrentRow() || core::SelectedIdNum.isEmpty())
        return;
    try {
        QAction* tag = main_.Menu(QStringLiteral("mnuTagOR"));
        // The caption depends on the patient just selected, so it is worked out at each
        // right-click, and only if the entry is visible.
        if (tag->isVisible())
            tag->setText(core::IsTaggedForOR(core::SelectedIdNum) ? QStringLiteral("Untag as for Operation")
                                                                  : QStringLiteral("Tag for Operation"));
        main_.PopupMenu(QStringLiteral("mnuInquiry"));
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmSearch::mshflexList_MouseMove(int, int, int, int)
{
    // Hovering only shows which row is under the pointer; the current patient changes by a click, the keyboard or
    // a search.
    const int row = mshflexList->MouseRow();
    SetHoverRow(row >= mshflexList->FixedRows() && row < mshflexList->Rows() ? row : -1);
}

void frmSearch::SetHoverRow(int row)
{
    ui::FlexGrid& grid = *mshflexList;
    // A disabled grid shows no hover colour; asking for a row then just removes the one that is
    // there.
    if (!grid.isEnabled())
        row = -1;
    // The mouse reports many moves within one row, and this ends them before any cell is touched.
    if (row == hoverRow_)
        return;
    // The old row gets its own background back, white or shaded. Rows and columns may have changed
    // since the colours were saved, so both the row and the number of saved entries are checked.
    if (hoverRow_ >= grid.FixedRows() && hoverRow_ < grid.Rows()) {
        for (int c = 1; c < grid.Cols() && c < int(hoverSavedColors_.size()); ++c)
            grid.setCellBackColor(hoverRow_, c, hoverSavedColors_[std::size_t(c)]);
    }
    hoverRow_ = -1;
    hoverSavedColors_.clear();
    if (row < grid.FixedRows() || row >= grid.Rows())
        return;
    hoverRow_ = row;
    // Entries are indexed by grid column, which leaves entry 0 unused for the fixed column. Only
    // backgrounds are changed, so the text colours CellEntry reads stay as they were.
    hoverSavedColors_.assign(std::size_t(grid.Cols()), 0);
    for (int c = 1; c < grid.Cols(); ++c) {
        hoverSavedColors_[std::size_t(c)] = grid.CellBackColor(row, c);
        grid.setCellBackColor(row, c, HoverBackColor);
    }
}

// ---- Patient type, keys, focus

void frmSearch::optPatientType_Click(int index)
{
    // The reset already searches for the newly chosen type, with whatever the search boxes still
    // hold.
    ResetPatientList();
    // When the last-name box receives the focus, eventFilter empties the other two boxes, so this
    // must come after the search above if their text is to count.
    txtSearch[0]->setFocus();
    if (index == 0) {
        main_.ToolbarButton(QStringLiteral("Result"))->setVisible(false);
        main_.SetMenuEnabled(QStringLiteral("mnuResult"), false);
        main_.SetMenuEnabled(QStringLiteral("mnuReprintDsheet"), false);
        EnableRegistrationMenus(false);
        main_.SetMenuVisible(QStringLiteral("mnuTagOR"), false);
    } else {
        EnableRegistrationMenus(true);
        // Tagging for an operation is offered on the out-patient list only, and there only if the
        // setting allows it.
        main_.SetMenuVisible(QStringLiteral("mnuTagOR"), core::NurseTagforOR);
    }
}

void frmSearch::txtSearch_GotFocus(int index)
{
    // One criterion at a time: entering a box empties the other two.
    for (int i = 0; i < 3; ++i)
        if (i != index)
            txtSearch[std::size_t(i)]->clear();
}

void frmSearch::txtSearch0_KeyPress(int& keyAscii)
{
    const components::KeyPress& filter = core::KeyRules();
    int key = keyAscii;
    // A key code of 0 discards the key. What IsNumber accepts is dropped and the rest goes through
    // AllUppers, so the name is searched in the form the filter gives it.
    keyAscii = filter.IsNumber(key) ? 0 : filter.AllUppers(key);
}

// Watches the grid's viewport, the search boxes and the links. Returning false lets the watched
// control handle the event as usual; only a click below the rows is swallowed by returning true.
bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The links' filter is installed before the grid is built.
    if (mshflexList && watched == mshflexList->viewport() && event->type() == QEvent::Leave) {
        SetHoverRow(-1);
        return false;
    }
    if (mshflexList && watched == mshflexList->viewport() && IsClickBelowTheRows(event))
        return true;
    for (int i = 0; i < 3; ++i) {
        if (watched == txtSearch[std::size_t(i)] && event->type() == QEvent::FocusIn) {
            txtSearch_GotFocus(i);
            return false;
        }
        if (watched == lblProcedures[std::size_t(i)]) {
            switch (event->type()) {
            case QEvent::Enter:
            case QEvent::MouseMove:
                lblProcedures_MouseMove(i);
                break;
            case QEvent::Leave:
                lblProcedures_MouseMove(-1);
                break;
            case QEvent::MouseButtonRelease:
                // The link acts on release of the left button, so other buttons do nothing.
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    lblProcedures_Click(i);
                break;
            default:
                break;
            }
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmSearch::IsClickBelowTheRows(QEvent* event) const
{
    // A click in the empty space under the last patient selects nobody (the grid would take it for the last row).
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // rowAt returns -1 where there is no row. The event was sent to the viewport, so its
        // position is already in the coordinates rowAt expects.
        return mshflexList->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()) < 0;
    default:
        return false;
    }
}

// ---- For other windows

void SearchPatientList()
{
    mdiERMenu* main = MainMenu();
    if (!main)
        return;
    // An open list is searched again in place, keeping its patient type and search texts.
    if (frmSearch* list = main->PatientList()) {
        list->cmdSearch_Click();
        return;
    }
    // Opening the list loads it, and its load ends with this same search: once is enough.
    main->ShowPatientList();
}

} // namespace mainwindow
