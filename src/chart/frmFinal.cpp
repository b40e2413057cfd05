/*
 * Builds and runs the patient chart window: a locked header, a column of door buttons and nested
 * tabs for requests, results, vital signs, notes and the patient profile. Construction makes the
 * shared controls and arranges the window, then creates the chart parts; a part tied to a page is
 * built when that page is first shown, the others at once. Clicks, tab changes, keys and timer
 * ticks go to the handlers held in procs. Form_Load then applies the hospital and site settings
 * and passes the load on to the parts, so the header's txtId has to be filled before it. A window
 * can also be made ahead as a spare, which does no patient work until TakeSpare. Closing and
 * destruction both end in Form_Unload, which does its work once.
 */
#include "chart/frmFinal.h"

#include "chart/ZQHistoryControls.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/ui/SortedCheckList.h"
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace chart {

namespace {

// The header's boxes: locked, shown only.
QLineEdit* HeaderBox(QWidget* parent, const QString& name)
{
    auto* box = ui::NewBox(parent, name);
    box->setReadOnly(true);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = ui::New<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

ui::FlexGrid* Grid(QWidget* parent, const QString& name)
{
    return ui::New<ui::FlexGrid>(parent, name);
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption = {})
{
    return ui::NewFrame(parent, name, caption);
}

} // namespace

frmFinal::frmFinal(bool inPatientList, QWidget* parent) : QWidget(parent), inPatientList_(inPatientList) { Build(); }

// A spare has no parent. The flag is set before Build, so no activation during or after
// construction can run Form_Activate on it.
frmFinal::frmFinal(bool inPatientList, Spare) : inPatientList_(inPatientList), spare_(true) { Build(); }

// The order matters: LayOut places the frame, buttons, tabs and status bar made by the three calls
// before it, and the parts come last because each receives this window and may use its controls
// while it is constructed or built.
void frmFinal::Build()
{
    setObjectName(QStringLiteral("frmFinal"));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    // No control box: the chart is left by "&Back to Patient List".
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint));

    BuildHeader();
    BuildButtons();
    BuildTabs();

    Timer1 = ui::New<QTimer>(nullptr, QStringLiteral("Timer1"));
    Timer1->setParent(this);
    Timer1->setSingleShot(true);
    // With a single shot of 1 ms, the tick waits until control is back in the event loop.
    // Form_Load starts the timer, so the handler normally runs just after the load rather than in
    // the middle of it.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Call(procs.Timer1_Timer); });
    tmrPrecautions = new QTimer(this);
    tmrPrecautions->setObjectName(QStringLiteral("tmrPrecautions"));
    // One tick a minute, in milliseconds. The timer is only prepared here, not started;
    // Form_Unload stops it.
    tmrPrecautions->setInterval(60000);
    connect(tmrPrecautions, &QTimer::timeout, this, [this] { Call(procs.tmrPrecautions_Timer); });
    tmrBlinkPrecautions = new QTimer(this);
    tmrBlinkPrecautions->setObjectName(QStringLiteral("tmrBlinkPrecautions"));
    tmrBlinkPrecautions->setInterval(50);

    LayOut();

    // The window sees every key first: the apostrophe is dropped window-wide, the function keys are the doors'.
    auto* keys = ui::KeyHook::OnWindow(this);
    connect(keys, &ui::KeyHook::KeyPress, this, [this](int& keyAscii) { Form_KeyPress(keyAscii); });
    connect(keys, &ui::KeyHook::KeyDown, this, [this](int& keyCode, int shift) {
        Call(procs.Form_KeyDown, keyCode, shift);
    });
    // The door number is captured by value, so each button hands its own number to the one shared
    // click handler.
    for (int i = 0; i < DoorCount; ++i)
        connect(cmdNextPatient[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Call(procs.cmdNextPatient_Click, i); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // Connected only after BuildTabs has added the pages: the first page added to an empty tab
    // widget becomes current and emits currentChanged, which would otherwise reach the handler
    // before the chart is complete.
    connect(tabSSTab1, &QTabWidget::currentChanged, this, [this](int tab) { Call(procs.tabSSTab1_Click, tab); });
    connect(tabSSTab2, &QTabWidget::currentChanged, this, [this](int tab) { Call(procs.tabSSTab2_Click, tab); });

    for (const ChartPartFactory& make : ChartParts()) {
        parts_.push_back(make(*this));
        ChartPart* part = parts_.back().get();
        // A part registers for a page by calling BuildWithPage, and it has to do so while its
        // factory runs, because the list is searched right afterwards. A part found there waits
        // for its page's Show event; one not found is built now.
        const bool waits = std::any_of(pagedParts_.begin(), pagedParts_.end(),
                                       [part](const auto& paged) { return paged.second == part; });
        if (!waits)
            part->Build();
    }
}

frmFinal::~frmFinal()
{
    // Deleting the children moves the focus; the handler must not run on a window that is half gone.
    disconnect(keepFocusInView_);
    // Covers a window destroyed without having been closed. After a normal close this returns at
    // once. The parts still exist here, since members are destroyed after this body, and the child
    // widgets go later still, with the base class.
    Form_Unload();
}

// ---- Parts built with their pages

void ChartPart::Build()
{
    // A part can be reached from several sides, by the constructor, by each page it waits for and
    // by BuildAllParts, so every call after the first does nothing.
    if (built_)
        return;
    // Set before the controls are made, so that a call coming back here during BuildControls, for
    // example from a page being shown, does not make them a second time.
    built_ = true;
    BuildControls();
    chart.ShowBuilt(this);
}

void ChartPart::BuildWithPage(QWidget* page) { chart.BuildWithPage(page, this); }

// Records that the part is built when the page is first shown. A page may carry several parts and
// a part may wait for several pages; in the second case the page shown first builds it and the
// later ones find it built.
void frmFinal::BuildWithPage(QWidget* page, ChartPart* part)
{
    // One event filter on a page serves all its parts, because eventFilter looks them up in
    // pagedParts_ itself.
    const bool watched = std::any_of(pagedParts_.begin(), pagedParts_.end(),
                                     [page](const auto& paged) { return paged.first == page; });
    if (!watched)
        page->installEventFilter(this);
    pagedParts_.emplace_back(page, part);
}

// Builds the waiting parts without their pages having been shown, for work that needs the controls
// of the whole chart. Parts already built are passed over by the check in Build.
void frmFinal::BuildAllParts()
{
    for (const auto& part : parts_)
        part->Build();
}

bool frmFinal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // The parts are gathered first and built afterwards. Building may register further parts,
        // and growing pagedParts_ in the middle of the loop over it would invalidate the loop's
        // iterators.
        std::vector<ChartPart*> waiting;
        for (const auto& [page, part] : pagedParts_)
            if (page == watched && !part->Built())
                waiting.push_back(part);
        for (ChartPart* part : waiting)
            part->Build();
    }
    // The base class answers false, so the page still receives its own Show event.
    return QWidget::eventFilter(watched, event);
}

// Shows controls that were added to a page already on the screen. Qt shows existing children
// together with their parent, but a child made under a visible parent stays hidden until it is
// shown itself.
void frmFinal::ShowBuilt(const ChartPart* part)
{
    for (const auto& [page, paged] : pagedParts_) {
        // A page that is not visible needs nothing: its new controls will appear with it.
        if (paged != part || !page->isVisible())
            continue;
        // As a layout shows what is added to a visible widget, but now rather than after the paint: parents
        // before their children, leaving alone what was hidden on purpose.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Separate windows such as popups are left alone, and so are controls already showing.
            // The attribute tells a control hidden by an explicit call from one that has merely
            // never been shown.
            if (control->isWindow() || !control->isHidden() ||
                control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                continue;
            // Because parents come first, a frame hidden on purpose also keeps its contents out:
            // the frame fails the test above, and a label inside it fails this one because its
            // parent is not visible.
            if (control->parentWidget() && control->parentWidget()->isVisible())
                control->show();
        }
        // Works out the positions now, so the new controls do not appear for a moment at their
        // default place and size.
        if (page->layout())
            page->layout()->activate();
    }
}

// ---- Controls

void frmFinal::MakeZQControls()
{
    // The physical exam control is the last of the four to be made, so its presence means that all
    // four exist. A second call must not make another set.
    if (ZQPhysicalExam)
        return;
    // The three histories go on the admitting page and the exam on the physical examination page,
    // so the profile tabs from BuildTabs must already exist. All four start hidden, and Form_Load
    // shows them.
    QWidget* admitting = tabPatientProfile->widget(0);
    ZQPersonalSocialHistory = ui::New<zq::PersonalSocialHistory>(admitting, QStringLiteral("ZQPersonalSocialHistory"));
    ZQPastMedicalHistory = ui::New<zq::PastMedicalHistory>(admitting, QStringLiteral("ZQPastMedicalHistory"));
    ZQFamilyMedicalHistory = ui::New<zq::FamilyMedicalHistory>(admitting, QStringLiteral("ZQFamilyMedicalHistory"));
    ZQPhysicalExam = ui::New<zq::PhysicalExam>(tabPatientProfile->widget(1), QStringLiteral("ZQPhysicalExam"));
    for (QWidget* control : std::initializer_list<QWidget*>{ZQPersonalSocialHistory, ZQPastMedicalHistory,
                                                            ZQFamilyMedicalHistory, ZQPhysicalExam})
        control->setVisible(false);
}

void frmFinal::BuildHeader()
{
    Frame3 = Frame(this, QStringLiteral("Frame3"));
    txtPno = HeaderBox(Frame3, QStringLiteral("txtPno"));
    txtId = HeaderBox(Frame3, QStringLiteral("txtId"));
    txtPatient = HeaderBox(Frame3, QStringLiteral("txtPatient"));
    txtAge = HeaderBox(Frame3, QStringLiteral("txtAge"));
    txtSex = HeaderBox(Frame3, QStringLiteral("txtSex"));
    txtDob = HeaderBox(Frame3, QStringLiteral("txtDob"));
    txtStatus = HeaderBox(Frame3, QStringLiteral("txtStatus"));
    txtBloodType = HeaderBox(Frame3, QStringLiteral("txtBloodType"));
    txtRoom = HeaderBox(Frame3, QStringLiteral("txtRoom"));
    txtAccount = HeaderBox(Frame3, QStringLiteral("txtAccount"));
    txtDateAdmitted = HeaderBox(Frame3, QStringLiteral("txtDateAdmitted"));
    txtTimeAdmitted = HeaderBox(Frame3, QStringLiteral("txtTimeAdmitted"));
    txtDateDischarged = HeaderBox(Frame3, QStringLiteral("txtDateDischarged"));
    txtDiagnosis = HeaderBox(Frame3, QStringLiteral("txtDiagnosis"));
    txtDoctor1 = HeaderBox(Frame3, QStringLiteral("txtDoctor1"));
    txtDoctor2 = HeaderBox(Frame3, QStringLiteral("txtDoctor2"));
    txtDoctor3 = HeaderBox(Frame3, QStringLiteral("txtDoctor3"));
    txtAdiet = HeaderBox(Frame3, QStringLiteral("txtAdiet"));
    txtHt = HeaderBox(Frame3, QStringLiteral("txtHt"));
    txtWt = HeaderBox(Frame3, QStringLiteral("txtWt"));
    txtTimeAdmitted->setVisible(false);

    // A caption's place in this list is its index in lblFinal, and Form_Load changes two of them
    // by number: 9, the "Sex" label, and 14, the height label. Inserting or moving a caption would
    // make it rewrite the wrong ones.
    static const char* const captions[18] = {
        "Hospital #", "Admission#", "Patient Name", "Age", "Birthdate", "Status", "B.T.", "Room #", "Patient Acct.",
        "Sex", "ADM. Date", "DCR. Date", "Adm. Diagnosis", "Admitting Dr.:", "Ht.           cm.", "Attending Dr.",
        "Diet", "Wt.          kg."};
    for (int i = 0; i < 18; ++i)
        lblFinal[std::size_t(i)] =
            ui::NewLabel(Frame3, QString::fromLatin1(captions[i]), ui::Indexed("lblFinal", i));
    lblPhilhealth[0] = ui::NewLabel(Frame3, QStringLiteral("PHIC TYPE "), ui::Indexed("lblPhilhealth", 0));
    lblPhilhealth[1] = ui::NewLabel(Frame3, QString(), ui::Indexed("lblPhilhealth", 1));

    txtImpression = HeaderBox(this, QStringLiteral("txtImpression"));
    txtImpression->setVisible(false);
    txtDrCode = HeaderBox(this, QStringLiteral("txtDrCode"));
    txtDrCode->setVisible(false);

    // The arrangement of the header is the header part's (ChartHeader).
}

void frmFinal::BuildButtons()
{
    // A caption's place is the number of its door, so the list must follow the order of the Door
    // enumeration, not the order on the screen, which LayOut sets. A single ampersand marks the
    // shortcut letter and a double one shows as one ampersand.
    static const char* const captions[DoorCount] = {
        "Height and Weight", "&Pharmacy", "&Central Supply", "Change &Diet", "Precautions", "Post Charges",
        "Send Discharge Order", "CASH Assessment Entry", "Notification for Hemodialysis",
        "Cytology && Surg. Pathology Exam", "Assessment for Clinical Dept", "Reprint Laboratory Requests"};
    for (int i = 0; i < DoorCount; ++i)
        cmdNextPatient[std::size_t(i)] =
            Button(this, ui::Indexed("cmdNextPatient", i), QString::fromLatin1(captions[i]));
    SetDoorsAsMade();
    // Form_Load can show the hemodialysis, cytology and reprint doors according to the settings
    // and the site. Their rows in the column stay reserved meanwhile.
    for (Door hidden : {DoorPrecautions, DoorHemodialysis, DoorCytology, DoorReprintLabRequests})
        cmdNextPatient[hidden]->setVisible(false);
    cmdExit = Button(this, QStringLiteral("cmdExit"), QStringLiteral("&Back to Patient List"));

    // The progress panel is a direct child of the window and LayOut puts it in no layout, so its
    // size is set here. At 96 pixels per inch, where a pixel is 15 twips, 5355 by 795 twips come
    // to 357 by 53 pixels.
    pctMeter = ui::New<QFrame>(this, QStringLiteral("pctMeter"));
    pctMeter->setFrameShape(QFrame::Panel);
    pctMeter->setFrameShadow(QFrame::Raised);
    pctMeter->setAutoFillBackground(true);
    lblMeter = ui::NewLabel(pctMeter, QStringLiteral("Loading Patient Records"), QStringLiteral("lblMeter"));
    ProgressBarMeter = ui::New<QProgressBar>(pctMeter, QStringLiteral("ProgressBarMeter"));
    auto* meter = ui::Column(pctMeter);
    meter->addWidget(lblMeter);
    meter->addWidget(ProgressBarMeter);
    ui::SetSizeTwips(pctMeter, 5355, 495 + 300);
    pctMeter->setVisible(false);

    StatusBar1 = ui::New<QStatusBar>(this, QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
}

// Sets the doors to their starting state: open where the door's window is built, except height and
// weight and the discharge order, which start closed whatever is built. Form_Load may then open
// the discharge door. TakeSpare calls this again, so it has to set every door rather than only the
// exceptions.
void frmFinal::SetDoorsAsMade()
{
    for (int i = 0; i < DoorCount; ++i)
        cmdNextPatient[std::size_t(i)]->setEnabled(i != DoorHeightWeight && i != DoorDischargeOrder &&
                                                   core::IsWindowBuilt(DoorWindow(Door(i))));
}

void frmFinal::BuildTabs()
{
    tabSSTab1 = ui::New<QTabWidget>(this, QStringLiteral("tabSSTab1"));
    static const char* const captions[MainTabCount] = {
        "&Send Requests", "Nurses Activity Request", "&View  Results", "Vita&L Signs", "&Nurses Notes",
        "Patient Pro&File", "&Clinical Summary", "Schedule Operation"};
    // The pages are added in the order of MainTab, so a MainTab value serves both as index into
    // pages_ and as tab index. Hiding a tab later does not renumber the others, so both uses stay
    // valid.
    for (int i = 0; i < MainTabCount; ++i) {
        // Made without a parent; addTab hands the page to the tab widget, which then owns it.
        pages_[std::size_t(i)] = new QWidget();
        pages_[std::size_t(i)]->setObjectName(ui::Indexed("tabSSTab1Page", i));
        tabSSTab1->addTab(pages_[std::size_t(i)], QString::fromLatin1(captions[i]));
    }
    // Disabled until the loader has filled the header.
    tabSSTab1->setEnabled(false);

    // Tab 0: the catalogue lists and the order basket.
    QWidget* page = pages_[TabRequests];
    Frame2 = Frame(page, QStringLiteral("Frame2"), QStringLiteral("Common Diagnostic Exams"));
    lstListLaboratory = ui::New<ui::SortedCheckList>(Frame2, QStringLiteral("lstListLaboratory"));
    lstListXray = ui::New<ui::SortedCheckList>(Frame2, QStringLiteral("lstListXray"));
    lstListUltra = ui::New<ui::SortedCheckList>(Frame2, QStringLiteral("lstListUltra"));
    lstListOthers = ui::New<ui::SortedCheckList>(Frame2, QStringLiteral("lstListOthers"));
    mshflexOrders = Grid(Frame2, QStringLiteral("mshflexOrders"));
    mshflexProfileList = Grid(Frame2, QStringLiteral("mshflexProfileList"));
    mshflexProfileList->setCols(5);
    mshflexProfileList->setRows(2);
    mshflexProfileList->setFixedRows(1);
    mshflexProfileList->setFixedCols(1);
    mshflexProfileList->hide();
    mshflexOrders->setCols(21);
    // One heading row and one blank row. UnsentOrders depends on this shape: two rows with an
    // empty cell at row 1, column 1 mean an empty basket.
    mshflexOrders->setRows(2);
    mshflexOrders->setFixedRows(1);
    mshflexOrders->setFixedCols(1);
    cmdSave = Button(Frame2, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdDelete = Button(Frame2, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdLabMore = Button(Frame2, QStringLiteral("cmdLabMore"), QStringLiteral("Search Laboratory Exams"));
    cmdXrayMore = Button(Frame2, QStringLiteral("cmdXrayMore"), QStringLiteral("Search Xray Exams"));
    cmdUltraMore = Button(Frame2, QStringLiteral("cmdUltraMore"), QStringLiteral("Search Ultrasound Exams"));
    {
        // Four lists side by side, each with its search button under it, then the basket across the frame. The
        // lists and the basket share the height the tab has and keep a small minimum, so that the tab fits a small
        // screen at a large scale (the lists scroll their fixed-column items sideways).
        auto* grid = ui::Grid(Frame2);
        grid->setContentsMargins(6, 4, 6, 4);
        grid->setVerticalSpacing(3);
        const char* const listCaptions[4] = {"Laboratory", "Xray", "Ultrasound", "Other Departments"};
        QListWidget* lists[4] = {lstListLaboratory, lstListXray, lstListUltra, lstListOthers};
        QPushButton* searches[3] = {cmdLabMore, cmdXrayMore, cmdUltraMore};
        for (int i = 0; i < 4; ++i) {
            QLabel* caption = ui::NewLabel(Frame2, QString::fromLatin1(listCaptions[i]));
            caption->setBuddy(lists[i]);
            grid->addWidget(caption, 0, i);
            // The minimum width of 1500 twips is 100 pixels at 96 pixels per inch, so the four
            // lists need only a little over 400 pixels side by side.
            lists[i]->setMinimumSize(ui::TwipsToPixelsX(1500), ui::TwipsToPixelsY(1000));
            grid->addWidget(lists[i], 1, i);
            grid->setColumnStretch(i, 1);
            // The fourth list, Other Departments, has no search button, and searches holds three
            // entries.
            if (i < 3)
                grid->addWidget(searches[i], 2, i);
        }
        QLabel* orders = ui::NewLabel(Frame2, QStringLiteral("Orders:            Examination's Name"));
        orders->setBuddy(mshflexOrders);
        grid->addWidget(orders, 3, 0, 1, 4);
        mshflexOrders->setMinimumHeight(ui::TwipsToPixelsY(1000));
        grid->addWidget(mshflexOrders, 4, 0, 1, 4);
        grid->addLayout(ui::Cell({cmdSave, cmdDelete}), 5, 0, 1, 4, Qt::AlignRight);
        // The lists and the basket share the height 3 to 2. With 300 pixels between them, the
        // lists get about 180 and the basket about 120, as long as both minimums are met.
        grid->setRowStretch(1, 3);
        grid->setRowStretch(4, 2);
        auto* column = ui::Column(page);
        column->setContentsMargins(2, 2, 2, 2);
        column->addWidget(Frame2);
        // Keyboard order: each list, then its search button, then the basket and its buttons.
        QWidget* order[] = {lstListLaboratory, cmdLabMore, lstListXray, cmdXrayMore, lstListUltra, cmdUltraMore,
                            lstListOthers, mshflexOrders, cmdSave, cmdDelete};
        for (std::size_t k = 1; k < std::size(order); ++k)
            QWidget::setTabOrder(order[k - 1], order[k]);
    }

    // Tab 1: the request status lists, the assessments entered, the report list.
    page = pages_[TabRequestStatus];
    for (int i = 0; i < 3; ++i)
        mshflexProcessed[std::size_t(i)] = Grid(page, ui::Indexed("mshflexProcessed", i));
    cmdRevoke = Button(page, QStringLiteral("cmdRevoke"), QStringLiteral("Revoke"));
    fraList = Frame(page, QStringLiteral("fraList"), QStringLiteral("List of Assessment Entered"));
    mshflexList = Grid(fraList, QStringLiteral("mshflexList"));
    ui::Column(fraList)->addWidget(mshflexList);
    cmdViewSOP = Button(page, QStringLiteral("cmdViewSOP"), QStringLiteral("View SOP"));
    cmdView[0] = Button(page, ui::Indexed("cmdView", 0), QStringLiteral("View"));
    mshflexReports = Grid(page, QStringLiteral("mshflexReports"));

    // Tab 2: the result tabs.
    page = pages_[TabResults];
    tabSSTab2 = ui::New<QTabWidget>(page, QStringLiteral("tabSSTab2"));
    static const char* const resultCaptions[ResultTabCount] = {
        "&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station", "Rehabilitation Medicine", "Nuclear",
        "Pulmonary", "Neurology"};
    // As with the main tabs, the pages follow the order of ResultTab, so its values work as tab
    // indexes when Form_Load and Form_Activate hide or show result tabs.
    for (int i = 0; i < ResultTabCount; ++i) {
        resultPages_[std::size_t(i)] = new QWidget();
        resultPages_[std::size_t(i)]->setObjectName(ui::Indexed("tabSSTab2Page", i));
        tabSSTab2->addTab(resultPages_[std::size_t(i)], QString::fromLatin1(resultCaptions[i]));
    }
    ui::Column(page)->addWidget(tabSSTab2);
    // The three result View buttons are shown or hidden together by Form_Load, according to
    // HospNursePrint.
    cmdResultX[2] = Button(resultPages_[ResultXray], ui::Indexed("cmdResultX", 2), QStringLiteral("View"));
    cmdResultU[2] = Button(resultPages_[ResultUltrasound], ui::Indexed("cmdResultU", 2), QStringLiteral("View"));
    cmdCTExit[2] = Button(resultPages_[ResultCT], ui::Indexed("cmdCTExit", 2), QStringLiteral("View"));
    QWidget* pulmo = resultPages_[ResultPulmonary];
    lblHead[10] = ui::NewLabel(pulmo, QStringLiteral("Pulmonary Results"), ui::Indexed("lblHead", 10));
    lblHead[11] = ui::NewLabel(pulmo, QStringLiteral("Interpretation"), ui::Indexed("lblHead", 11));
    fraPulmo = Frame(pulmo, QStringLiteral("fraPulmo"));
    {
        // The list goes into (1, 0) when its tab is made.
        auto* grid = ui::Grid(pulmo);
        grid->addWidget(lblHead[10], 0, 0);
        grid->addWidget(lblHead[11], 0, 1);
        grid->addWidget(fraPulmo, 1, 1);
    }

    // Tab 3: vital signs.
    page = pages_[TabVitalSigns];
    Frame5 = Frame(page, QStringLiteral("Frame5"), QStringLiteral("Vital Signs Data Entry:"));
    cmdSaveVitalSign = Button(page, QStringLiteral("cmdSaveVitalSign"), QStringLiteral("&Save"));
    cmdPrintVitalSigns = Button(page, QStringLiteral("cmdPrintVitalSigns"), QStringLiteral("&Print"));
    cmdVitalExit[1] = Button(page, ui::Indexed("cmdVitalExit", 1), QStringLiteral("Refresh"));
    // Stays off until Form_Load, which turns it on only for a chart opened from the in-patient
    // list.
    cmdSaveVitalSign->setEnabled(false);

    // Tab 4: nurse notes.
    page = pages_[TabNurseNotes];
    SSNotebookNotes = ui::New<QTabWidget>(page, QStringLiteral("SSNotebookNotes"));
    ui::Column(page)->addWidget(SSNotebookNotes);
    static const char* const notesCaptions[3] = {"Save", "Edit", "Update"};
    for (int i = 0; i < 3; ++i) {
        cmdSaveNotes[std::size_t(i)] =
            Button(SSNotebookNotes, ui::Indexed("cmdSaveNotes", i), QString::fromLatin1(notesCaptions[i]));
        // All three note buttons start off. Form_Load turns on the first, Save, for an in-patient
        // chart.
        cmdSaveNotes[std::size_t(i)]->setEnabled(false);
    }

    // Tab 5: the patient profile.
    page = pages_[TabProfile];
    tabPatientProfile = ui::New<QTabWidget>(page, QStringLiteral("tabPatientProfile"));
    static const char* const profileCaptions[5] = {"Admitting Information", "Physical Examination",
                                                   "Course in the Ward", "Previous Admission Info", "Other Info"};
    // These tabs are addressed by plain numbers elsewhere, in MakeZQControls and in Form_Load's
    // site settings, so their order must not change without changing those numbers too.
    for (int i = 0; i < 5; ++i) {
        auto* profilePage = new QWidget();
        profilePage->setObjectName(ui::Indexed("tabPatientProfilePage", i));
        tabPatientProfile->addTab(profilePage, QString::fromLatin1(profileCaptions[i]));
    }
    QWidget* admitting = tabPatientProfile->widget(0);
    cmdUpdate = Button(page, QStringLiteral("cmdUpdate"), QStringLiteral("&Edit"));
    cmdSaveprofile = Button(page, QStringLiteral("cmdSaveprofile"), QStringLiteral("&Save"));
    cmdProfileRefresh = Button(page, QStringLiteral("cmdProfileRefresh"), QStringLiteral("&Refresh"));
    cmdPhysicalExam = Button(page, QStringLiteral("cmdPhysicalExam"), QStringLiteral("&Print"));
    cmdViewSummary = Button(page, QStringLiteral("cmdViewSummary"),
                            QStringLiteral("Print Clinical Summary (Current Admission)"));
    Frame6 = Frame(admitting, QStringLiteral("Frame6"));
    txtAdmDiagnosis = ui::New<QPlainTextEdit>(Frame6, QStringLiteral("txtAdmDiagnosis"));
    fraChiefComplaints = Frame(Frame6, QStringLiteral("fraChiefComplaints"), QStringLiteral("Chief Complaints"));
    // Disabling the frame also disables whatever is placed inside it. Whether it shows at all is
    // decided in Form_Load by the list the chart was opened from.
    fraChiefComplaints->setEnabled(false);
    frame8 = Frame(admitting, QStringLiteral("frame8"), QStringLiteral("Past Medical History:"));
    frame9 = Frame(admitting, QStringLiteral("frame9"), QStringLiteral("Allergies:"));
    frame10 = Frame(admitting, QStringLiteral("frame10"), QStringLiteral("Personal and Social History:"));
    frame11 = Frame(admitting, QStringLiteral("frame11"), QStringLiteral("Family History:"));
    fraHistory = Frame(admitting, QStringLiteral("fraHistory"), QStringLiteral("History of Present Illness:"));
    lblLabel47 = ui::NewLabel(Frame6, QStringLiteral("Chief Complaints:"), QStringLiteral("lblLabel47"));
    lblLabel49 = ui::NewLabel(Frame6, QStringLiteral("Manner of Admission:"), QStringLiteral("lblLabel49"));
    txtChiefComplaints = ui::New<QPlainTextEdit>(Frame6, QStringLiteral("txtChiefComplaints"));
    txtMannerOfAdmission = ui::NewBox(Frame6, QStringLiteral("txtMannerOfAdmission"));
    Label12 = ui::NewLabel(tabPatientProfile->widget(1), QStringLiteral("cm."), QStringLiteral("Label12"));

    // Tab 6: the clinical summary.
    page = pages_[TabClinicalSummary];
    rtbClinical = ui::New<QTextEdit>(page, QStringLiteral("rtbClinical"));
    cmdClinical[0] = Button(page, ui::Indexed("cmdClinical", 0), QStringLiteral("&View"));
    cmdClinicalOption[0] = Button(page, ui::Indexed("cmdClinicalOption", 0), QStringLiteral("Refresh"));
    cmdClinicalOption[1] = Button(page, ui::Indexed("cmdClinicalOption", 1), QStringLiteral("Print"));

    // Tab 7: the operation schedule request, kept hidden.
    fraSchedule = Frame(pages_[TabScheduleOperation], QStringLiteral("fraSchedule"));
}

void frmFinal::LayOut()
{
    // The buttons in one column on the right, each at its own place whether its neighbours show or not: a hidden
    // button keeps its row.
    auto* buttons = new QWidget();
    buttons->setObjectName(QStringLiteral("fraButtons"));
    auto* column = new QGridLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setVerticalSpacing(ui::TwipsToPixelsY(45));
    // The places from the top down, used for the rows and again for the keyboard order below. Each
    // door has to be listed exactly once, or it would get neither a row nor a turn with the Tab
    // key.
    static const Door order[DoorCount] = {DoorPrecautions, DoorPharmacy, DoorCentralSupply, DoorChangeDiet,
                                         DoorPostCharges, DoorCashAssessment, DoorDischargeOrder,
                                         DoorClinicalAssessment, DoorHeightWeight, DoorHemodialysis, DoorCytology,
                                         DoorReprintLabRequests};
    const int height = ui::TwipsToPixelsY(375);
    for (int row = 0; row < DoorCount; ++row) {
        QPushButton* button = cmdNextPatient[order[row]];
        button->setFixedHeight(height);
        QSizePolicy policy = button->sizePolicy();
        // Without this a layout gives a hidden button's space away, and the doors below would move
        // up whenever one is hidden.
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        column->addWidget(button, row, 0);
        column->setRowMinimumHeight(row, height);
    }
    // An empty row after the doors takes all the spare height. The twelve doors fill rows 0 to 11,
    // row 12 stretches, and the exit button in row 13 is pushed to the bottom of the column.
    column->setRowStretch(DoorCount, 1);
    cmdExit->setFixedHeight(height);
    column->addWidget(cmdExit, DoorCount + 1, 0);
    buttons->setMinimumWidth(ui::TwipsToPixelsX(2600));
    buttons->setMaximumWidth(ui::TwipsToPixelsX(3195));

    // Everything but the status bar scrolls when the work area is smaller than the chart needs (a small screen at a
    // large scale); the status bar stays along the bottom.
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("fraContent"));
    auto* main = ui::Column(content);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(Frame3);
    auto* body = ui::Row();
    body->addWidget(tabSSTab1, 1);
    body->addWidget(buttons);
    main->addLayout(body, 1);
    buttons->setParent(content);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrChart"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The content follows the size of the view and scrolls only once the view is smaller than the
    // content's minimum size. Without this it would keep its own size and leave a large window
    // partly empty.
    scroll_->setWidgetResizable(true);
    // Keeps the scroll area itself from becoming a stop in the keyboard order.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(content);
    auto* outer = ui::Column(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll_, 1);
    outer->addWidget(StatusBar1);
    // The control with the focus is kept in view.
    keepFocusInView_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal covers the whole application, so the new focus may be nothing at all or a
        // control in another window. Only controls inside the scrolled content are brought into
        // view.
        if (now && scroll_->widget()->isAncestorOf(now))
            scroll_->ensureWidgetVisible(now);
    });

    // Navigation order: the tabs first, then the doors from the top down, then the way back.
    QWidget* previous = tabSSTab1;
    for (Door door : order) {
        setTabOrder(previous, cmdNextPatient[door]);
        previous = cmdNextPatient[door];
    }
    setTabOrder(previous, cmdExit);
}

// Names the window tied to a door, so that a door is enabled only where that window is built.
// Pharmacy and Central Supply share one window and therefore depend on the same check.
QString frmFinal::DoorWindow(Door door)
{
    using namespace core::windows;
    switch (door) {
    case DoorHeightWeight: return frmHtWt;
    case DoorPharmacy: return frmPharmacyRequest;
    case DoorCentralSupply: return frmPharmacyRequest;
    case DoorChangeDiet: return frmPostDiet;
    case DoorPrecautions: return frmPrecautions;
    case DoorPostCharges: return frmCharge;
    case DoorDischargeOrder: return frmHBPS;
    case DoorCashAssessment: return frmCashAssessment;
    case DoorHemodialysis: return frmNotificationforHemodialysis;
    case DoorCytology: return frmCytology;
    case DoorClinicalAssessment: return frmAssessmentClinical;
    case DoorReprintLabRequests: return frmReprintLabFormBALQ;
    // DoorCount is the number of doors, not a door. Listing it instead of writing a default lets a
    // compiler that warns about unhandled values point to a newly added door.
    case DoorCount: break;
    }
    return {};
}

// Enabling is a request: the door still stays closed if its window is not built. Disabling always
// takes effect. Callers should use this rather than the button itself, which would skip the check.
void frmFinal::EnableDoor(Door door, bool enabled)
{
    cmdNextPatient[std::size_t(door)]->setEnabled(enabled && core::IsWindowBuilt(DoorWindow(door)));
}

// The index is not checked here, so tab must be one of the real tabs and not MainTabCount; the
// same holds for ResultPage and its count.
QWidget* frmFinal::Page(MainTab tab) const { return pages_[std::size_t(tab)]; }
QWidget* frmFinal::ResultPage(ResultTab tab) const { return resultPages_[std::size_t(tab)]; }

// Derives the kind from the last character of the admission number shown in the header, ignoring
// case and surrounding spaces: "1234b " gives "O", while "1234" and an empty box give "I". The
// header must be filled before the answer means anything.
QString frmFinal::PatientKind() const
{
    return txtId->text().trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("O")
                                                                                   : QStringLiteral("I");
}

bool frmFinal::UnsentOrders() const
{
    // Row 0 is the heading, so three rows mean at least two order lines. With two rows the basket
    // may hold one order or only the blank starting row, and the cell in column 1 decides which.
    const int rows = mshflexOrders->Rows();
    return rows > 2 || (rows == 2 && !mshflexOrders->TextMatrix(1, 1).isEmpty());
}

// ---- A spare made ahead

void frmFinal::PrepareAhead(const QSize& size)
{
    // Only a spare that has not been shown yet is prepared. The show below sets the created
    // attribute, so a second call returns here.
    if (!spare_ || testAttribute(Qt::WA_WState_Created))
        return;
    // The style is applied before the layout is worked out, because fonts and margins from the
    // style affect the sizes.
    ensurePolished();
    if (size.isValid())
        resize(size);
    if (layout())
        layout()->activate();
    // Shown once off the screen and hidden again: the controls are created and have had their first show, move and
    // resize, so that the opening only lays the site and the visit in. The pages a chart opens on most (the requests
    // and their status) have their first showing here too, without the tab frame's change reaching the chart: it
    // loads nothing.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    {
        // The blocker stops the tab widget's signals, not events. The pages really do switch, so
        // their Show events still reach eventFilter and build the parts waiting for them, while
        // tabSSTab1_Click is not called.
        const QSignalBlocker quiet(tabSSTab1);
        tabSSTab1->setCurrentIndex(TabRequestStatus);
        tabSSTab1->setCurrentIndex(TabRequests);
    }
    hide();
    // Taken back so that the next show puts the window on the screen.
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

// Turns a spare into a real chart; from here on activation and unloading do their full work. It
// has to come before Form_Load, because resetting the doors afterwards would undo the choices
// Form_Load made for them. On a window that is not a spare it does nothing.
void frmFinal::TakeSpare()
{
    if (!spare_)
        return;
    spare_ = false;
    SetDoorsAsMade();
}

// ---- Load, activation, keys

void frmFinal::Form_Load()
{
    core::Guarded([this] {
        Call(procs.Form_Initialize);
        // Loaded before the Hosp settings are read below, since they decide which buttons and
        // which form of the past history appear.
        core::LoadHospitalSettings();
        MouseWheelSetup();
        cmdViewSOP->setVisible(core::HospShowSOP);
        tabSSTab1->setTabVisible(TabScheduleOperation, false);
        const bool balq = core::AtSite(u"BALQ");
        for (ResultTab tab : {ResultRehabilitation, ResultNuclear, ResultNeurology})
            tabSSTab2->setTabVisible(tab, balq);
        tabSSTab2->setTabVisible(ResultPulmonary, false);
        Timer1->start();
        for (QPushButton* view : {cmdResultX[2], cmdResultU[2], cmdCTExit[2]})
            view->setVisible(core::HospNursePrint);

        cmdSaveNotes[0]->setEnabled(inPatientList_);
        cmdSaveVitalSign->setEnabled(inPatientList_);
        // Still subject to the check in EnableDoor, so an in-patient chart gets the diet door only
        // where its window is built.
        EnableDoor(DoorChangeDiet, inPatientList_);
        fraChiefComplaints->setVisible(!inPatientList_);

        // Reads txtId and the kind derived from it, so the visit must already be in the header. A
        // package name that is blank after trimming leaves the normal title.
        const QString package = core::GetAdmissionPackage(txtId->text(), PatientKind());
        setWindowTitle(package.trimmed().isEmpty() ? QStringLiteral("Clinical Procedures")
                                                   : QStringLiteral("Package Type : ") + package);

        Call(procs.SetPastHistoryMode, core::HospPastHistoryFreeText);

        if (core::AtSite(u"ZQ")) {
            MakeZQControls();
            for (QWidget* control : std::initializer_list<QWidget*>{ZQPersonalSocialHistory, ZQPastMedicalHistory,
                                                                    ZQFamilyMedicalHistory, ZQPhysicalExam})
                control->setVisible(true);
            ZQPhysicalExam->SetLabels();
            ZQPhysicalExam->EnableEntries(false);
        }

        if (core::AtSite(u"TIPVE")) {
            tabSSTab1->setTabText(TabRequestStatus, QStringLiteral("Request Status"));
            tabSSTab1->setTabVisible(TabVitalSigns, false);
            tabSSTab1->setTabVisible(TabNurseNotes, false);
            // Hides Physical Examination, Course in the Ward and Other Info, which leaves tabs 0
            // and 3, Admitting Information and Previous Admission Info.
            for (int tab : {1, 2, 4})
                tabPatientProfile->setTabVisible(tab, false);
            for (QWidget* hidden : std::initializer_list<QWidget*>{frame8, frame9, frame10, frame11, fraHistory,
                                                                   lblLabel47, lblLabel49, txtChiefComplaints,
                                                                   txtMannerOfAdmission, fraChiefComplaints})
                hidden->setVisible(false);
            // The admitting-information tab then shows the admitting diagnosis alone: with the other frames
            // hidden, Frame6 and the diagnosis inside it take the whole tab in the profile's layout.
        }

        if (core::NurseDisableERCash)
            EnableDoor(DoorCashAssessment, false);
        // The discharge door starts closed and is opened here or by the next condition. An
        // in-patient chart gets it unless NurseERHideClearanceIn is set; any other chart gets it
        // only with EnableDischargeOrderOPD. In both cases its window must be built.
        if (inPatientList_ && !core::NurseERHideClearanceIn)
            EnableDoor(DoorDischargeOrder, true);
        if (core::AppParams.EnableDischargeOrderOPD() && !inPatientList_)
            EnableDoor(DoorDischargeOrder, true);

        const QString unit = core::AppParams.ERHeightUnit();
        // Replaces the "cm." the label was made with. The physical examination page shows the same
        // unit in Label12, so the two are changed together.
        lblFinal[14]->setText(QStringLiteral("Ht.           ") + unit);
        Label12->setText(unit);

        cmdNextPatient[DoorHemodialysis]->setVisible(core::AppParams.EnableHemoNotification());
        cmdNextPatient[DoorCytology]->setVisible(core::AppParams.EnableCytologyButton());
        if (balq) {
            lblFinal[9]->setText(QStringLiteral("Born as/Sex"));
            cmdNextPatient[DoorReprintLabRequests]->setVisible(true);
        }

        // The parts load last, when the settings are read and the shared controls already have
        // their state for this site and list.
        for (const auto& part : parts_)
            part->Form_Load();
    });
}

// Runs each time the window becomes active, not just the first time, so whatever is done here or
// in a part's Form_Activate must bear repeating.
void frmFinal::Form_Activate()
{
    core::Guarded([this] {
        if (core::AppParams.EnablePulmoResultPrint()) {
            // Brings back the tab that Form_Load hid. The interpretation heading and its frame are
            // hidden, which leaves the results column alone on the page.
            tabSSTab2->setTabVisible(ResultPulmonary, true);
            lblHead[11]->setVisible(false);
            fraPulmo->setVisible(false);
        }
        for (const auto& part : parts_)
            part->Form_Activate();
    });
}

void frmFinal::Form_KeyPress(int& keyAscii)
{
    // 39 is the character code of the apostrophe. The key code is passed by reference, and writing
    // 0 back is what drops the key.
    if (keyAscii == 39)
        keyAscii = 0;
}

bool frmFinal::event(QEvent* event)
{
    // Preparing a spare can also raise window events, and with no visit loaded there is nothing to
    // activate. The event goes on to the base class in either case.
    if (event->type() == QEvent::WindowActivate && !spare_)
        Form_Activate();
    return QWidget::event(event);
}

// ---- Leaving and closing

void frmFinal::cmdExit_Click()
{
    // Starts as no, so if the guarded steps end before the question is answered, the chart stays
    // open.
    bool answeredExit = false;
    core::Guarded([&] {
        // The reminder about unsent orders comes before the exit question. Choosing to send them
        // switches to the requests tab and saves, and the user is still asked whether to exit, so
        // a no keeps the chart open after saving.
        if (UnsentOrders() && core::IsWindowBuilt(QStringLiteral("frmMessageAlert"))) {
            const core::WindowValues answer = core::ShowWindow(QStringLiteral("frmMessageAlert"));
            if (answer.value(QStringLiteral("SendPendingRequests")).toBool()) {
                tabSSTab1->setCurrentIndex(TabRequests);
                Call(procs.cmdSave_Click);
            }
        }
        answeredExit = core::Confirm(QStringLiteral("Do you want to exit?"));
    });
    if (!answeredExit)
        return;
    // The close event is handled inside this call, so the chart's unload has run before the
    // patient list is told that the chart was left.
    close();
    // The list's chart links stay off until a row is clicked again; the focus goes back to the list.
    core::ChartLeftForPatientList();
}

void frmFinal::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A spare closed (the program closing every window) was never a chart: it only goes.
    if (spare_) {
        // Marks the spare as unloaded so that its destructor skips the unload. The deletion waits
        // for the event loop because the window is still handling its own close event.
        unloaded_ = true;
        deleteLater();
        return;
    }
    Form_Unload();
}

void frmFinal::Form_Unload()
{
    // Both closeEvent and the destructor come here, and a closed chart is usually destroyed later.
    // The flag keeps the parts from unloading twice and keeps a late destructor from closing
    // checklists that by then belong to the next chart.
    if (unloaded_)
        return;
    unloaded_ = true;
    // A spare has no visit, no registration and no checklists of its own: the open chart's stay.
    if (spare_)
        return;
    // The parts unload first, while the timers, controls and checklist windows they may use are
    // still there.
    for (const auto& part : parts_)
        part->Form_Unload();
    // A closed window can live on until it is deleted, and a tick in that time would call a
    // handler for a chart that has already been unloaded.
    Timer1->stop();
    tmrPrecautions->stop();
    tmrBlinkPrecautions->stop();
    // Every checklist goes with the chart, so that none carries this patient into the next chart.
    UnloadChecklists(true);
}

// Closes the windows named in ChecklistWindows. Passing false leaves frmNeuRoExams open and closes
// the rest; Form_Unload passes true so that none remains.
void frmFinal::UnloadChecklists(bool withNeuroExams)
{
    for (const char* name : ChecklistWindows) {
        const QString window = QString::fromLatin1(name);
        if (!withNeuroExams && window == QLatin1String("frmNeuRoExams"))
            continue;
        core::CloseWindow(window);
    }
}

// ---- Mouse wheel

void frmFinal::MouseWheelSetup() {}
void frmFinal::MousewheelUnload() {}

void frmFinal::MouseWheel(int mouseKeys, int rotation, int xPos, int yPos)
{
    Q_UNUSED(mouseKeys);
    // The position is taken in screen coordinates, so each grid's area is converted to the screen
    // before the comparison. Grids on tabs that are not current are not visible and are skipped.
    const QPoint point(xPos, yPos);
    for (ui::FlexGrid* grid : findChildren<ui::FlexGrid*>()) {
        if (!grid->isVisible())
            continue;
        const QRect area(grid->mapToGlobal(QPoint(0, 0)), grid->size());
        // A negative rotation moves down three rows, and anything else moves up three. The top row
        // never goes above the first row below the headings: with one fixed row and the top at 2,
        // moving up gives -1, which is raised to 1.
        if (area.contains(point))
            grid->setTopRow(std::max(grid->FixedRows(), grid->TopRow() + (rotation < 0 ? 3 : -3)));
    }
}

} // namespace chart
