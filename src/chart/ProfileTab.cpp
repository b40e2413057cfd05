/*
 * Builds the patient profile pages and switches them between viewing and editing. BuildControls
 * creates the text and check boxes, moves frames owned by the chart into the pages and then
 * connects the handlers. ProfileBoxes is the one list of text boxes that cmdUpdate_Click unlocks
 * and ShowViewState locks again. Ticks run reactions: history boxes are held to a maximum unless
 * loading_ is set, and physical finding boxes add or remove their caption in a region's text. The
 * past history mode and the form's load can come before the build; both are remembered in members
 * and applied when it happens.
 */
#include "chart/ProfileTab.h"

#include "chart/ZQHistoryControls.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace chart {

// The codes match AllergyCaptions and chkAllergy by index: "F1" goes with entry 0, "Fish (tuna)",
// "M1" with entry 7, "Penicillin", and "O1" with entry 10, "Pollens". A caption that moves has to
// take its code along.
const std::array<const char*, 12> ProfileTab::AllergyCodeOf{"F1", "F2", "F3", "F4", "F5", "F6",
                                                            "F7", "M1", "M2", "M3", "O1", "O2"};

namespace {

const char* const AllergyCaptions[12] = {"Fish (tuna)", "Eggs",       "Shrimps",   "Crabs",
                                         "Chicken",     "Salted Fish", "Anchovy Sauce", "Penicillin",
                                         "Aspirin",     "Urobison (IVP)", "Pollens", "House Dust"};
const char* const PastHistoryCaptions[18] = {
    "Measles",         "Whooping Cough", "Mumps",    "Chicken Pox", "Tonsilitis", "Scarlet Fever",
    "Diptheria",       "Rheumatic Fever", "Typhoid Fever", "Malaria", "Pleurisy", "Asthma",
    "Influenza",       "Arthritis",      "Amoebiasis", "HIV",       "Gonorrhea",  "Syphilis"};
const char* const FamilyHistoryCaptions[8] = {"Cancer",   "Tuberculosis", "Kidney Disease", "Heart Disease",
                                              "Diabetes", "Henophilia",   "Arthritis",      "Nervous"};
const char* const SocialHistoryCaptions[3] = {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};

// Each box starts read-only. cmdUpdate_Click unlocks those named in ProfileBoxes; a box made here
// but not listed there, such as txtLastFinalDiagnosis, stays read-only.
QPlainTextEdit* TextBox(QWidget* parent, const QString& name)
{
    auto* box = ui::New<QPlainTextEdit>(parent, name);
    box->setTabChangesFocus(true);
    box->setReadOnly(true);
    box->setMinimumHeight(ui::TwipsToPixelsY(500));
    return box;
}

// N comes from the array of boxes, while captions is a bare pointer with no length, so the caller
// has to pass at least N captions in the order of the box indexes.
template <std::size_t N>
void MakeChecks(std::array<QCheckBox*, N>& boxes, QWidget* parent, const char* name, const char* const* captions)
{
    for (std::size_t i = 0; i < N; ++i)
        boxes[i] = ui::NewCheck(parent, ui::Indexed(name, int(i)), QString::fromLatin1(captions[i]));
}

// Locks or unlocks a box: a locked box can be read and selected but not changed.
void Lock(QWidget* box, bool locked)
{
    // QLineEdit and QPlainTextEdit share no base class that has setReadOnly, hence the two casts;
    // a widget of another kind is left as it is.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setReadOnly(locked);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->setReadOnly(locked);
}

// Puts the content in a frameless scroll area that fills the page. setWidget hands the content
// over to the scroll area, so callers can pass a new widget without a parent; the returned pointer
// is the same content, for them to fill.
QWidget* Scrolled(QWidget* page, QWidget* content)
{
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* column = ui::Column(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
    return content;
}

} // namespace

ProfileTab::ProfileTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.Page(frmFinal::TabProfile));
    chart.procs.LoadPatientProfile = Lazily([this] { LoadPatientProfile(); });
    // The load sets the mode before the tab is shown: it is kept and applied when the tab is built.
    chart.procs.SetPastHistoryMode = [this](bool freeText) {
        pastHistoryFreeText_ = freeText;
        if (Built())
            SetupPastHistoryEntry(freeText);
    };
}

void ProfileTab::BuildControls()
{
    // The history controls are made only where they show.
    if (core::AtSite(u"ZQ"))
        chart.MakeZQControls();
    QTabWidget* tabs = chart.tabPatientProfile;
    // BuildAdmittingPage and BuildPhysicalExamPage place the ZQ controls if their pointers are
    // set, so MakeZQControls has to run before them.
    BuildAdmittingPage(tabs->widget(0));
    BuildPhysicalExamPage(tabs->widget(1));
    BuildOtherPages();

    QWidget* page = chart.Page(frmFinal::TabProfile);
    auto* column = ui::Column(page);
    column->addWidget(tabs, 1);
    auto* buttons = ui::Row();
    buttons->addWidget(chart.cmdUpdate);
    buttons->addWidget(chart.cmdSaveprofile);
    buttons->addWidget(chart.cmdProfileRefresh);
    buttons->addWidget(chart.cmdPhysicalExam);
    buttons->addStretch(1);
    buttons->addWidget(chart.cmdViewSummary);
    column->addLayout(buttons);
    chart.cmdSaveprofile->setEnabled(false);

    ConnectHandlers();
    // An unset mode means that SetPastHistoryMode has not been called yet. A Form_Load that ran
    // before the build could only set loaded_, so its fitting is made up for here.
    if (pastHistoryFreeText_)
        SetupPastHistoryEntry(*pastHistoryFreeText_);
    if (loaded_)
        FitAdmittingPage();
}

void ProfileTab::BuildAdmittingPage(QWidget* page)
{
    auto* content = Scrolled(page, new QWidget());

    // The admitting data: diagnosis, chief complaints, manner of admission; the coded complaints of an
    // out-patient visit in their own frame. At a site that hides everything else the diagnosis takes the tab.
    QGroupBox* frame6 = chart.Frame6;
    frame6->setParent(content);
    lblAdmDiagnosis = ui::NewLabel(frame6, QStringLiteral("Admitting Diagnosis:"), QStringLiteral("lblAdmDiagnosis"));
    chart.txtAdmDiagnosis->setReadOnly(true);
    chart.txtAdmDiagnosis->setTabChangesFocus(true);
    chart.txtChiefComplaints->setReadOnly(true);
    chart.txtChiefComplaints->setTabChangesFocus(true);
    chart.txtMannerOfAdmission->setReadOnly(true);
    {
        auto* grid = ui::Grid(frame6);
        grid->addWidget(lblAdmDiagnosis, 0, 0, Qt::AlignTop);
        grid->addWidget(chart.txtAdmDiagnosis, 0, 1);
        grid->addWidget(chart.lblLabel47, 1, 0, Qt::AlignTop);
        grid->addWidget(chart.txtChiefComplaints, 1, 1);
        grid->addWidget(chart.lblLabel49, 2, 0);
        grid->addWidget(chart.txtMannerOfAdmission, 2, 1);
        grid->addWidget(chart.fraChiefComplaints, 3, 0, 1, 2);
        grid->setRowStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }

    QGroupBox* history = chart.fraHistory;
    history->setParent(content);
    history->setTitle(QStringLiteral("History of Present Illness/Obstetric History"));
    txtBriefHistory = TextBox(history, QStringLiteral("txtBriefHistory"));
    ui::Column(history)->addWidget(txtBriefHistory);

    QGroupBox* allergies = chart.frame9;
    allergies->setParent(content);
    MakeChecks(chkAllergy, allergies, "chkAllergy", AllergyCaptions);
    txtAllergyOthers = TextBox(allergies, QStringLiteral("txtAllergyOthers"));
    {
        auto* grid = ui::Grid(allergies);
        // The boxes run down the columns: box 5 goes to row 1, column 1. Twelve boxes fill rows 0
        // to 3, which leaves rows 4 and 5 for the free text.
        for (int i = 0; i < 12; ++i) {
            grid->addWidget(chkAllergy[std::size_t(i)], i % 4, i / 4);
            chkAllergy[std::size_t(i)]->setEnabled(false);
        }
        grid->addWidget(ui::NewLabel(allergies, QStringLiteral("Others:")), 4, 0);
        grid->addWidget(txtAllergyOthers, 5, 0, 1, 3);
    }

    QGroupBox* past = chart.frame8;
    past->setParent(content);
    MakeChecks(chkPH, past, "chkPH", PastHistoryCaptions);
    txtPastHistory = TextBox(past, QStringLiteral("txtPastHistory"));
    {
        // Eighteen boxes fill rows 0 to 5 in three columns, for example box 13 at row 1, column 2,
        // and the text box takes row 6. SetupPastHistoryEntry shows either the boxes or the text.
        auto* grid = ui::Grid(past);
        for (int i = 0; i < 18; ++i)
            grid->addWidget(chkPH[std::size_t(i)], i % 6, i / 6);
        grid->addWidget(txtPastHistory, 6, 0, 1, 3);
    }
    // The frame is disabled as a whole, which also disables the boxes in it; cmdUpdate_Click
    // enables it.
    past->setEnabled(false);

    QGroupBox* social = chart.frame10;
    social->setParent(content);
    social->setTitle(QStringLiteral("Personal && Social History"));
    MakeChecks(chkPSH, social, "chkPSH", SocialHistoryCaptions);
    txtPSH = TextBox(social, QStringLiteral("txtPSH"));
    for (QCheckBox* box : chkPSH)
        box->setVisible(false);
    ui::Column(social)->addWidget(txtPSH);

    QGroupBox* family = chart.frame11;
    family->setParent(content);
    MakeChecks(chkFH, family, "chkFH", FamilyHistoryCaptions);
    txtFMOthers = TextBox(family, QStringLiteral("txtFMOthers"));
    for (QCheckBox* box : chkFH)
        box->setVisible(false);
    ui::Column(family)->addWidget(txtFMOthers);

    for (QWidget* control : std::initializer_list<QWidget*>{chart.ZQPastMedicalHistory, chart.ZQPersonalSocialHistory,
                                                            chart.ZQFamilyMedicalHistory})
        if (control)
            control->setParent(content);

    auto* grid = ui::Grid(content);
    admittingGrid_ = grid;
    grid->addWidget(frame6, 0, 0, 1, 2);
    grid->addWidget(history, 0, 2);
    grid->addWidget(allergies, 1, 0);
    grid->addWidget(past, 1, 1, 1, 2);
    grid->addWidget(social, 2, 0);
    grid->addWidget(family, 2, 1, 1, 2);
    // One pointer is tested for all three, so the three controls have to be created together.
    if (chart.ZQPastMedicalHistory) {
        grid->addWidget(chart.ZQPastMedicalHistory, 3, 0);
        grid->addWidget(chart.ZQPersonalSocialHistory, 3, 1);
        grid->addWidget(chart.ZQFamilyMedicalHistory, 3, 2);
    }
    grid->setRowStretch(0, 1);
    for (int col = 0; col < 3; ++col)
        grid->setColumnStretch(col, 1);
    // The ZQ controls are hidden by the chart at design and shown by its load at site "ZQ"; re-parenting keeps that,
    // whether the tab is built before the load or after it.
}

// The fitting depends on which frames are hidden, so it waits for the form's load. If the tab is
// not built yet, only the flag is kept and BuildControls fits the page later.
void ProfileTab::Form_Load()
{
    loaded_ = true;
    if (Built())
        FitAdmittingPage();
}

void ProfileTab::FitAdmittingPage()
{
    // isHidden tells whether a frame was hidden explicitly; isVisible would also be false whenever
    // the tab itself is not on screen, and the page would be refitted by mistake.
    if (!chart.fraHistory->isHidden() || !chart.frame9->isHidden())
        return;
    // QGridLayout can't change a span in place, so the frame is taken out and added again over
    // three columns instead of two, using the column that the history frame leaves free.
    admittingGrid_->removeWidget(chart.Frame6);
    admittingGrid_->addWidget(chart.Frame6, 0, 0, 1, 3);
}

void ProfileTab::BuildPhysicalExamPage(QWidget* page)
{
    auto* content = Scrolled(page, new QWidget());
    auto* grid = ui::Grid(content);

    // box points to the member pointer, so the loop below can create each text box and store it in
    // its member. The position in the table is also the grid row, and the phrases calls further
    // down rely on it.
    struct Region {
        QPlainTextEdit** box;
        const char* name;
        const char* caption;
    };
    const Region regions[] = {
        {&txtSkin, "txtSkin", "Skin"},
        {&txtHeadNeck, "txtHeadNeck", "Head/ Neck"},
        {&txtThorax, "txtThorax", "Thorax"},
        {&txtAbdomen, "txtAbdomen", "Abdomen"},
        {&txtExtremeties, "txtExtremeties", "Extre- meties"},
        {&txtLympNodes, "txtLympNodes", "Lymp Nodes"},
        {&txtGenitalia, "txtGenitalia", "Genitalia"},
        {&txtRectal, "txtRectal", "Rectal"},
        {&txtNeurological, "txtNeurological", "Neuro Exam"},
    };
    int row = 0;
    for (const Region& r : regions) {
        *r.box = TextBox(content, QString::fromLatin1(r.name));
        grid->addWidget(ui::NewLabel(content, QString::fromLatin1(r.caption)), row, 0, Qt::AlignTop);
        grid->addWidget(*r.box, row, 1);
        ++row;
    }

    // These captions are data as well as labels: ToggleFindingText writes them into the region's
    // text and looks for them there. A reworded caption no longer matches texts written with the
    // old wording.
    static const char* const skin[4] = {"warm", "moist", "no pallor", "no jaundice"};
    static const char* const headNeck[5] = {"anicteric sclera", "pink palpebral conjunctive", "no TPC", "no CLAD",
                                            "no nasal discharge"};
    static const char* const thorax[6] = {"symmetrical chest expansion", "no retractions",
                                          "normal rate regular rhythm", "a dynamic precordium",
                                          "clear breath sounds", "(-) murmur"};
    static const char* const abdomen[4] = {"flabby", "soft", "normo active bowel sound",
                                           "(+) direct tenderness at the lumbar aread"};
    static const char* const extremities[3] = {"full and equal pulses", "no edema", "no gross deformities"};
    MakeChecks(chkSkin, content, "chkSkin", skin);
    MakeChecks(chkHeadNeck, content, "chkHeadNeck", headNeck);
    MakeChecks(chkThorax, content, "chkThorax", thorax);
    MakeChecks(chkAbdomen, content, "chkAbdomen", abdomen);
    MakeChecks(chkExtremities, content, "chkExtremities", extremities);
    // Sets the check boxes beside their region, two to a row: box 3 goes to row 1, column 1.
    // regionRow has to be the region's position in regions, from 0 for txtSkin to 4 for
    // txtExtremeties.
    const auto phrases = [&](int regionRow, const auto& boxes) {
        auto* cell = new QGridLayout();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            cell->addWidget(boxes[i], int(i) / 2, int(i) % 2);
        grid->addLayout(cell, regionRow, 2, Qt::AlignTop);
    };
    phrases(0, chkSkin);
    phrases(1, chkHeadNeck);
    phrases(2, chkThorax);
    phrases(3, chkAbdomen);
    phrases(4, chkExtremities);

    txtOtherPE = TextBox(content, QStringLiteral("txtOtherPE"));
    // After the nine regions row is 9, so this label is in row 9 and its box in row 10; row 11 is
    // left for the ZQ exam.
    grid->addWidget(ui::NewLabel(content, QStringLiteral("Other Physical Examination Data")), row, 0, 1, 2);
    ++row;
    grid->addWidget(txtOtherPE, row, 0, 1, 3);
    ++row;

    // The last vital signs, shown only.
    fraVitalSigns = ui::NewFrame(content, QStringLiteral("fraVitalSigns"), QStringLiteral("Vital Signs"));
    // The boxes are both read-only and disabled and are not in ProfileBoxes, so edit mode doesn't
    // open them.
    const auto vital = [this](const char* name) {
        auto* box = ui::NewBox(fraVitalSigns, QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setEnabled(false);
        return box;
    };
    txtHeight = vital("txtHeight");
    txtWeight = vital("txtWeight");
    txtBP = vital("txtBP");
    txtTemp = vital("txtTemp");
    txtPR = vital("txtPR");
    txtRR = vital("txtRR");
    chart.Label12->setParent(fraVitalSigns);
    {
        auto* vitals = ui::Grid(fraVitalSigns);
        const auto line = [&](int r, const char* caption, QLineEdit* box, QWidget* unit) {
            vitals->addWidget(ui::NewLabel(fraVitalSigns, QString::fromLatin1(caption)), r, 0);
            vitals->addWidget(box, r, 1);
            if (unit)
                vitals->addWidget(unit, r, 2);
        };
        line(0, "Height:", txtHeight, chart.Label12);
        line(1, "Weight:", txtWeight, ui::NewLabel(fraVitalSigns, QStringLiteral("kg.")));
        line(2, "BP:", txtBP, nullptr);
        line(3, "Temperature:", txtTemp, ui::NewLabel(fraVitalSigns, QString(QChar(0xBA)) + QLatin1Char('C')));
        line(4, "Pulse Rate:", txtPR, ui::NewLabel(fraVitalSigns, QStringLiteral("/min.")));
        line(5, "Respiratory Rate:", txtRR, ui::NewLabel(fraVitalSigns, QStringLiteral("/min.")));
    }
    grid->addWidget(fraVitalSigns, 0, 3, 6, 1, Qt::AlignTop);

    if (chart.ZQPhysicalExam) {
        chart.ZQPhysicalExam->setParent(content);
        grid->addWidget(chart.ZQPhysicalExam, row, 0, 1, 4);
    }
    grid->setColumnStretch(1, 1);
}

void ProfileTab::BuildOtherPages()
{
    QTabWidget* tabs = chart.tabPatientProfile;

    QWidget* course = tabs->widget(2);
    Frame7 = ui::NewFrame(course, QStringLiteral("Frame7"), QString());
    txtCourseWard = TextBox(Frame7, QStringLiteral("txtCourseWard"));
    ui::Column(Frame7)->addWidget(txtCourseWard);
    ui::Column(course)->addWidget(Frame7);

    QWidget* previous = tabs->widget(3);
    Frame15 = ui::NewFrame(previous, QStringLiteral("Frame15"), QStringLiteral("List Of Previous Admission"));
    lvwPrevAdmissionList = ui::New<QTreeWidget>(Frame15, QStringLiteral("lvwPrevAdmissionList"));
    lvwPrevAdmissionList->setRootIsDecorated(false);
    lvwPrevAdmissionList->setColumnCount(5);
    lvwPrevAdmissionList->setHeaderLabels({QStringLiteral("AdmissionDate"), QStringLiteral("Family History"),
                                           QStringLiteral("Past History"), QStringLiteral("Personal & Social History"),
                                           QStringLiteral("Final Diagnosis")});
    const int widths[5] = {3000, 1440, 1440, 3000, 2000};
    for (int i = 0; i < 5; ++i)
        lvwPrevAdmissionList->setColumnWidth(i, ui::TwipsToPixelsX(widths[i]));
    ui::Column(Frame15)->addWidget(lvwPrevAdmissionList);
    Frame14 = ui::NewFrame(previous, QStringLiteral("Frame14"), QStringLiteral("Previous Final Diagnosis"));
    txtLastFinalDiagnosis = TextBox(Frame14, QStringLiteral("txtLastFinalDiagnosis"));
    ui::Column(Frame14)->addWidget(txtLastFinalDiagnosis);
    txtLastAdmission = ui::NewBox(previous, QStringLiteral("txtLastAdmission"));
    txtLastDischarge = ui::NewBox(previous, QStringLiteral("txtLastDischarge"));
    txtLastAdmission->setVisible(false);
    txtLastDischarge->setVisible(false);
    {
        auto* column = ui::Column(previous);
        column->addWidget(Frame15, 3);
        column->addWidget(Frame14, 1);
    }

    // Growth and immunization side by side; the feeding history and the current medications below them only at
    // site "ZQ": elsewhere the two frames above take the whole page.
    QWidget* other = tabs->widget(4);
    // frame and box are references to member pointers, so a call both creates the widgets and sets
    // the two members.
    const auto framed = [other](QGroupBox*& frame, QPlainTextEdit*& box, const char* frameName, const char* caption,
                                const char* boxName) {
        frame = ui::NewFrame(other, QString::fromLatin1(frameName), QString::fromLatin1(caption));
        box = TextBox(frame, QString::fromLatin1(boxName));
        ui::Column(frame)->addWidget(box);
    };
    framed(Frame12, txtGrowthDevHistory, "Frame12", "Growth and Development History", "txtGrowthDevHistory");
    framed(Frame13, txtImmunizationStatus, "Frame13", "Immunization Status", "txtImmunizationStatus");
    framed(Frame16, txtFeeding, "Frame16", "Feeding History", "txtFeeding");
    framed(Frame17, txtCurrentMedications, "Frame17", "Current Medications", "txtCurrentMedications");
    Frame16->setVisible(false);
    Frame17->setVisible(false);
    auto* grid = ui::Grid(other);
    grid->addWidget(Frame12, 0, 0);
    grid->addWidget(Frame13, 0, 1);
    grid->addWidget(Frame16, 1, 0);
    grid->addWidget(Frame17, 1, 1);
}

void ProfileTab::ConnectHandlers()
{
    QObject::connect(chart.cmdUpdate, &QPushButton::clicked, &chart, [this] { cmdUpdate_Click(); });
    QObject::connect(chart.cmdSaveprofile, &QPushButton::clicked, &chart, [this] { cmdSaveprofile_Click(); });
    QObject::connect(chart.cmdProfileRefresh, &QPushButton::clicked, &chart, [this] { cmdProfileRefresh_Click(); });
    QObject::connect(chart.cmdPhysicalExam, &QPushButton::clicked, &chart, [this] { cmdPhysicalExam_Click(); });
    // A change of a box's value runs its reaction, whether the user or the code made it.
    for (int i = 0; i < 12; ++i)
        QObject::connect(chkAllergy[std::size_t(i)], &QCheckBox::toggled, &chart, [this, i] { chkAllergy_Click(i); });
    for (int i = 0; i < 18; ++i)
        QObject::connect(chkPH[std::size_t(i)], &QCheckBox::toggled, &chart, [this, i] { chkPH_Click(i); });
    for (int i = 0; i < 8; ++i)
        QObject::connect(chkFH[std::size_t(i)], &QCheckBox::toggled, &chart, [this, i] { chkFH_Click(i); });
    // The box arrays differ in length, so each is copied into a vector that ToggleFindingText can
    // take. Every lambda holds its own copy of that vector and its index by value, since the
    // locals here are gone when a signal arrives.
    const auto findings = [this](const auto& boxes, QPlainTextEdit* region) {
        const std::vector<QCheckBox*> all(boxes.begin(), boxes.end());
        for (int i = 0; i < int(all.size()); ++i)
            QObject::connect(all[std::size_t(i)], &QCheckBox::toggled, &chart,
                             [this, i, region, all] { ToggleFindingText(i, region, all); });
    };
    findings(chkSkin, txtSkin);
    findings(chkHeadNeck, txtHeadNeck);
    findings(chkThorax, txtThorax);
    findings(chkAbdomen, txtAbdomen);
    findings(chkExtremities, txtExtremeties);
}

// A visit ID that ends in a capital B, after blanks are cut off, marks an out-patient visit:
// "1234B " counts, "1234b" does not.
bool ProfileTab::IsOutPatientVisit() const
{
    return chart.txtId->text().trimmed().endsWith(QLatin1Char('B'), Qt::CaseSensitive);
}

// cmdUpdate_Click and ShowViewState both walk this list, so a new text box has to be added here to
// follow the edit state. The pointers are set by the build, so call it only afterwards.
std::vector<QWidget*> ProfileTab::ProfileBoxes() const
{
    return {txtBriefHistory,      txtSkin,         txtHeadNeck,           txtThorax,
            txtAbdomen,           txtExtremeties,  txtLympNodes,          txtGenitalia,
            txtRectal,            txtNeurological, txtPastHistory,        chart.txtImpression,
            txtCourseWard,        txtGrowthDevHistory, txtImmunizationStatus, txtAllergyOthers,
            chart.txtMannerOfAdmission, txtFeeding, txtCurrentMedications, txtOtherPE,
            txtFMOthers,          txtPSH,          chart.txtAdmDiagnosis, chart.txtChiefComplaints};
}

// ---- Edit and view

void ProfileTab::cmdUpdate_Click()
{
    for (QWidget* box : ProfileBoxes())
        if (box != chart.txtAdmDiagnosis && box != chart.txtChiefComplaints)
            Lock(box, false);
    for (QCheckBox* box : chkAllergy)
        box->setEnabled(true);
    Lock(chart.txtAdmDiagnosis, false);
    Lock(chart.txtChiefComplaints, false);
    if (IsOutPatientVisit())
        chart.fraChiefComplaints->setEnabled(true);
    chart.cmdSaveprofile->setEnabled(true);
    chart.frame8->setEnabled(true);
    // The ZQ pointers are used without a test. BuildControls creates the controls under the same
    // site condition, so it has to have run first.
    if (core::AtSite(u"ZQ")) {
        chart.ZQPersonalSocialHistory->EnableFrame(true);
        chart.ZQPastMedicalHistory->EnableFrame(true);
        chart.ZQFamilyMedicalHistory->EnableFrame(true);
        chart.ZQPhysicalExam->EnableEntries(true);
    }
    editing_ = true;
}

void ProfileTab::ShowViewState()
{
    for (QWidget* box : ProfileBoxes())
        Lock(box, true);
    for (QCheckBox* box : chkAllergy)
        box->setEnabled(false);
    // QCheckBox has no read-only state, so with tick boxes the whole frame is disabled. With free
    // text it stays enabled, because txtPastHistory is already locked by the loop above and can
    // then still be scrolled and selected.
    chart.frame8->setEnabled(core::HospPastHistoryFreeText);
    chart.fraChiefComplaints->setEnabled(false);
    chart.cmdSaveprofile->setEnabled(false);
    if (core::AtSite(u"ZQ")) {
        chart.ZQPersonalSocialHistory->EnableFrame(false);
        chart.ZQPastMedicalHistory->EnableFrame(false);
        chart.ZQFamilyMedicalHistory->EnableFrame(false);
        chart.ZQPhysicalExam->EnableEntries(false);
    }
    editing_ = false;
}

void ProfileTab::cmdProfileRefresh_Click()
{
    core::Guarded([this] { LoadPatientProfile(); });
}

// Shows the past history either as one text box or as the eighteen check boxes. It uses the built
// controls, which is why SetPastHistoryMode checks Built() before calling it.
void ProfileTab::SetupPastHistoryEntry(bool freeText)
{
    txtPastHistory->setVisible(freeText);
    for (QCheckBox* box : chkPH)
        box->setVisible(!freeText);
    chart.frame8->setEnabled(freeText);
}

// ---- The limits of the history check boxes

namespace {

template <std::size_t N>
int Ticked(const std::array<QCheckBox*, N>& boxes)
{
    int count = 0;
    for (const QCheckBox* box : boxes)
        count += box->isChecked() ? 1 : 0;
    return count;
}

} // namespace

// Ticks a box from code without the limit: setChecked runs the toggled handler before it returns,
// and that handler sees loading_ set. The former value is put back rather than false, so a call
// made during a longer load doesn't end the load's exemption.
void ProfileTab::Tick(QCheckBox* box)
{
    const bool wasLoading = loading_;
    loading_ = true;
    box->setChecked(true);
    loading_ = wasLoading;
}

// toggled arrives after the box has changed, so the count includes the new tick: the sixth makes
// Ticked return 6, and the box is unticked again. That runs this handler once more, which returns
// at once because the box is no longer checked.
void ProfileTab::chkAllergy_Click(int index)
{
    // The limit is for the user's ticks: stored allergies tick their boxes however many there are, and unticking
    // never asks.
    if (loading_ || !chkAllergy[std::size_t(index)]->isChecked() || Ticked(chkAllergy) <= 5)
        return;
    core::Notify(QStringLiteral("You may only choose five(5) allergies."));
    chkAllergy[std::size_t(index)]->setChecked(false);
}

// Works like chkAllergy_Click with a limit of four: the fifth tick is undone.
void ProfileTab::chkPH_Click(int index)
{
    if (loading_ || !chkPH[std::size_t(index)]->isChecked() || Ticked(chkPH) <= 4)
        return;
    core::Notify(QStringLiteral("You may only choose four(4) items."));
    chkPH[std::size_t(index)]->setChecked(false);
}

void ProfileTab::chkFH_Click(int index)
{
    if (loading_ || !chkFH[std::size_t(index)]->isChecked() || Ticked(chkFH) <= 4)
        return;
    core::Notify(QStringLiteral("You may only choose four(4) items."));
    chkFH[std::size_t(index)]->setChecked(false);
}

// ---- The finding phrases

void ProfileTab::ToggleFindingText(int index, QPlainTextEdit* region, const std::vector<QCheckBox*>& boxes)
{
    QCheckBox* box = boxes[std::size_t(index)];
    // In view mode a tick is taken back at once. The setChecked call re-enters this method, where
    // the second setChecked(false) changes nothing and so sends no further signal.
    if (region->isReadOnly()) {
        box->setChecked(false);
        return;
    }
    const QString caption = box->text();
    QString text = region->toPlainText();
    if (box->isChecked()) {
        if (text.trimmed().isEmpty() || text == caption) {
            text = caption;
        } else {
            // A caption that is already in the text is removed first, so it is moved to the end
            // and not doubled: with "warm, moist", ticking "warm" gives "moist, warm".
            // QString::remove takes out every match, not just the first.
            text.remove(text.startsWith(caption) ? caption + QStringLiteral(", ") : QStringLiteral(", ") + caption);
            text = text.trimmed() + QStringLiteral(", ") + caption;
        }
    } else {
        if (text.trimmed() == caption) {
            text.clear();
        } else {
            // Takes the caption out with one comma: from "warm, moist, no pallor", unticking
            // "warm" cuts "warm," and the trim leaves "moist, no pallor", while unticking "moist"
            // cuts ", moist" and leaves "warm, no pallor".
            text.remove(text.startsWith(caption) ? caption + QStringLiteral(",") : QStringLiteral(", ") + caption);
            text = text.trimmed();
        }
    }
    // setPlainText replaces the whole document, which also clears the box's undo history and moves
    // the cursor to the start.
    region->setPlainText(text);
}

// ---- Print

void ProfileTab::cmdPhysicalExam_Click()
{
    // If PrepareReport throws, ShowReport is skipped and the error box is shown instead, so a
    // failed report doesn't leave the click handler as an exception.
    try {
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Physical_Exam.RPT"),
                            {chart.txtId->text().trimmed(), core::HospitalAddress});
        core::ShowReport(false, QStringLiteral("Physical Examination Summary"), false, false, 125);
    } catch (const std::exception& e) {
        ui::MsgBox(core::ErrorDescription(e), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

std::unique_ptr<ChartPart> MakeProfileTab(frmFinal& chart) { return std::make_unique<ProfileTab>(chart); }

} // namespace chart
