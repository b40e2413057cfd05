// The chart's clinical-summary tab on the demo database: the personal information and the confinement list of
// the chart's own patient, the summary composed for the confinement picked (its sections, fonts and colours), the
// look-up's current visit afterwards, and the print of the summary report.

#include "ChartFixture.h"

#include "chart/ClinicalSummaryTab.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/reports/ReportContent.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Colours are compared as Windows colour numbers, which carry blue in the high byte: 255 * 65536 =
// 16711680. Read in Qt's red-green-blue order the same number would be red, so LookOf() converts
// with ui::ToWinColor() before it compares.
constexpr quint32 Blue = 16711680;
constexpr quint32 Black = 0;

// The cases share one path: OpenSummary() opens a chart and refreshes the tab, which fills the
// labels and the confinement list; View() composes the summary of one list row and hands back its
// lines; LookOf() reads fonts and colours from the same text box. Print cases go through
// core::CurrentReport instead, which PrintedParameters() reads.
class ClinicalSummary : public testsupport::ChartTest {
protected:
    // The visits, medicines and results these tests expect come from the demo data; a case changes
    // rows only where the demo has none that fits.
    ClinicalSummary() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // Registers the connection of this test's session once the base set-up has run. It has to
        // stand before a test prints or composes anything, so it belongs here and not in
        // OpenSummary().
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
    }
    void TearDown() override
    {
        // A printed report leaves its viewer open as a window of its own, so the viewers go first,
        // then the report values they were opened with, then the registration, and the base
        // fixture last. The report values live in core and not in the fixture, so without the
        // reset they would carry over into the next test.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::ResetReportValues();
        registration_.reset();
        ChartTest::TearDown();
    }

    // The chart of the visit on its clinical-summary tab after the tab's Refresh, its frame enabled as the loader
    // leaves it.
    chart::frmFinal& OpenSummary(const QString& hospNum, const QString& idNum, bool inPatientList = true)
    {
        chart::frmFinal& w = Open(hospNum, idNum, chart::frmFinal::TabClinicalSummary, inPatientList);
        // The load must be over before the hospital's name and address are set below, or it would
        // overwrite them with the database's own and the centring checks would count the wrong
        // lengths.
        Settle();
        // The load has read the hospital's settings; the test's own name and address from here on.
        core::HospitalName = QStringLiteral("GENERAL HOSPITAL");
        core::HospitalAddress = QStringLiteral("1 MAIN ST., CEBU CITY");
        // A child of a disabled widget is disabled too, and click() on a disabled button does
        // nothing. Without this line the Refresh below would be skipped silently and the list
        // would stay unfilled.
        w.tabSSTab1->setEnabled(true);
        // In cmdClinicalOption, index 0 is Refresh and index 1 is Print; the "&View" button is
        // cmdClinical[0].
        w.cmdClinicalOption[0]->click();
        return w;
    }
    static chart::ClinicalSummaryTab& Tab(chart::frmFinal& w) { return *w.Part<chart::ClinicalSummaryTab>(); }

    static QStringList ListColumn(const chart::frmFinal& w, int col)
    {
        QStringList cells;
        // Row 0 holds the headings. A list without confinements still has one blank row, so it
        // gives one empty text here and not an empty list.
        for (int row = 1; row < w.mshflexClin->Rows(); ++row)
            cells << w.mshflexClin->TextMatrix(row, col);
        return cells;
    }
    // Composes the summary of a list row with "&View".
    static QStringList View(chart::frmFinal& w, int row)
    {
        // The button composes the summary of the grid's current row, so the row is set first. With
        // the button disabled the click does nothing, and the lines returned are whatever the box
        // held before.
        w.mshflexClin->setRow(row);
        w.cmdClinical[0]->click();
        return w.rtbClinical->toPlainText().split(QLatin1Char('\n'));
    }
    // Compares whole lines, trailing blanks included, so it also proves the padding at a line's
    // end. LineStartingWith() is for lines with a part that varies, such as the age.
    static bool HasLine(const QStringList& lines, const QString& line) { return lines.contains(line); }
    // Gives the first line that begins so, or an empty text if there is none; a test for a missing
    // line therefore asks isEmpty().
    static QString LineStartingWith(const QStringList& lines, const QString& start)
    {
        for (const QString& line : lines)
            if (line.startsWith(start))
                return line;
        return {};
    }

    // The look of a text of the summary (its last character's).
    struct Look {
        QString font;
        double size = 0;
        quint32 color = 0;
        bool italic = false;
        // The sizes are compared exactly, which holds because the expected ones (8, 10 and 14
        // points) are whole numbers that a double stores without rounding.
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const QTextEdit* box, const QString& text)
    {
        // The search starts at the top, ignores letter case and takes the first match within one
        // paragraph. A text that occurs more than once is therefore judged by its first place, so
        // pass enough of it, leading blanks included, to hit the place meant.
        const QTextCursor found = box->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        // The found cursor stands at the end of its selection, and charFormat() describes the
        // character before it. A text whose look changes midway is thus judged by its end only.
        const QTextCharFormat f = found.charFormat();
        return {f.fontFamilies().toStringList().value(0), f.fontPointSize(), ui::ToWinColor(f.foreground().color()),
                f.fontItalic()};
    }

    // Without a current report the list is empty. A parameter that was never set becomes an
    // invalid QVariant, so the values after it keep their positions.
    QList<QVariant> PrintedParameters() const
    {
        QList<QVariant> values;
        if (const auto& report = core::CurrentReport)
            for (int i = 0; i < report->ParameterCount(); ++i)
                values << report->ParameterValue(i).value_or(QVariant());
        return values;
    }

    // Held by pointer because it must end inside TearDown(), ahead of the base fixture's. A plain
    // member would be destroyed only after TearDown() had finished.
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
};

TEST_F(ClinicalSummary, PersonalInformationIsTheChartPatientsEvenWhenTheLookUpHoldsAnother)
{
    // The street has blanks at both ends and the next parts of the address are NULL, so the
    // address label shows whether the composed text is trimmed. The missing spouse must give an
    // empty label, and civil status '3' must read WIDOWED.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '  45 MABINI AVE.  ', Barangay = NULL, "
                        "ZipCode = NULL, BirthPlace = 'CEBU', FatherName = 'REYES, PEDRO', MotherName = 'LIM, ROSA', "
                        "SpouseName = NULL, CivilStatus = '3', Nationality = '1', Religion = '1' "
                        "WHERE HospNum = '00001003'"));
    struct Case {
        const char* hospNum;
        const char* idNum;
        bool inPatientList;
        QStringList labels; // 9, 12 to 18
    };
    const Case cases[] = {
        {"00001003", "000080001", true,
         {"45 MABINI AVE.", "CEBU", "FILIPINO", "ROMAN CATHOLIC", "WIDOWED", "", "REYES, PEDRO", "LIM, ROSA"}},
        {"00001001", "000090001B", false,
         {"12 RIZAL ST., SAN ROQUE", "MANILA", "FILIPINO", "ROMAN CATHOLIC", "MARRIED", "SANTOS, MARIA",
          "SANTOS, PEDRO", "REYES, ROSA"}},
    };
    for (const Case& c : cases) {
        // The look-up's current visit is another patient's, as the patient list may leave it.
        ASSERT_TRUE(search_.ValidateAdmission(QStringLiteral("000080002")));
        ASSERT_TRUE(search_.PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("000090002B")));
        chart::frmFinal& w = OpenSummary(QString::fromLatin1(c.hospNum), QString::fromLatin1(c.idNum),
                                         c.inPatientList);
        chart::ClinicalSummaryTab& tab = Tab(w);
        QStringList labels;
        for (int i : {9, 12, 13, 14, 15, 16, 17, 18})
            labels << tab.lblClinHEad[std::size_t(i)]->text();
        // The address is the first text of the case and is checked by its start and its ends only,
        // which leaves open what follows the street and barangay. The labels after it must match
        // exactly.
        EXPECT_EQ(labels.mid(1), c.labels.mid(1)) << c.idNum;
        EXPECT_TRUE(labels.value(0).startsWith(c.labels.value(0))) << labels.value(0).toStdString();
        EXPECT_FALSE(labels.value(0).startsWith(u' ') || labels.value(0).endsWith(u' '));
        // Captions and values share one label array: caption 1 belongs to the address in 9,
        // caption 8 to the mother's name in 18.
        EXPECT_EQ(tab.lblClinHEad[1]->text(), "ADDRESS :");
        EXPECT_EQ(tab.lblClinHEad[8]->text(), "MOTHER :");
        // The next case opens a chart of its own; w and tab must not be used after this.
        delete chart::OpenChart();
    }
}

TEST_F(ClinicalSummary, ListsTheConfinementsNewestFirstAndRefreshKeepsOneRowEach)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // The first pass sees the list after OpenSummary()'s Refresh, the second after the click at
    // the end of the loop. A Refresh that appended without clearing would show six rows instead of
    // three.
    for (int refresh = 0; refresh < 2; ++refresh) {
        // Admissions and out-patient visits stand in one list ordered by time, so the visit ending
        // in B falls between the two admissions and shows ER/OPD where they show a room.
        EXPECT_EQ(ListColumn(w, 1), (QStringList{"000080001", "000070002B", "000070001"})) << refresh;
        EXPECT_EQ(ListColumn(w, 4), (QStringList{"201", "ER/OPD", "202"}));
        // Column 3 is the end of the stay: 05/06/2024 for 000070001 is the date its summary prints
        // as Date Discharged. The first row is left out of this check.
        EXPECT_EQ(ListColumn(w, 3).mid(1), (QStringList{"11/21/2024 01:30:00 AM", "05/06/2024 10:00:00 AM"}));
        EXPECT_EQ(w.mshflexClin->TextMatrix(0, 1), "Admision No. ") << "the headings as the format string has them";
        EXPECT_EQ(w.mshflexClin->TextMatrix(0, 4), "Room No.");
        EXPECT_TRUE(w.mshflexClin->isEnabled());
        EXPECT_TRUE(w.cmdClinical[0]->isEnabled());
        EXPECT_FALSE(w.cmdClinicalOption[1]->isEnabled()) << "Print waits for a row to be clicked";
        w.cmdClinicalOption[0]->click();
    }
}

TEST_F(ClinicalSummary, APatientWithoutConfinementsGetsAnEmptyDisabledList)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001011"), QStringLiteral("000099999B"), false);
    // The heading row and one blank row: the grid keeps a row under the headings even with nothing
    // to list, and the disabled state below tells the user it is no entry.
    EXPECT_EQ(w.mshflexClin->Rows(), 2);
    EXPECT_EQ(w.mshflexClin->TextMatrix(1, 1), "");
    EXPECT_EQ(w.mshflexClin->TextMatrix(0, 2), "Admision Date/Time     ");
    EXPECT_FALSE(w.mshflexClin->isEnabled());
    EXPECT_FALSE(w.cmdClinical[0]->isEnabled());
    EXPECT_EQ(Tab(w).lblClinHEad[9]->text(), "") << "no visit found, no one's data";
}

TEST_F(ClinicalSummary, PrintTakesTheClickedVisitAndTheProfileButtonTheChartsOwn)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // Row 3 is 000070001 while the chart stands on 000080001, so the parameters show which of the
    // two visits a button printed. Setting the row alone is not the user's click, so the signal is
    // sent as well.
    w.mshflexClin->setRow(3);
    emit w.mshflexClin->Click();
    EXPECT_EQ(Tab(w).SummaryIdNum(), "000070001");
    ASSERT_TRUE(w.cmdClinicalOption[1]->isEnabled());

    w.cmdClinicalOption[1]->click();
    ASSERT_NE(core::CurrentReport, nullptr);
    EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName(), "Clinical_Summary.RPT");
    EXPECT_EQ(PrintedParameters(), (QList<QVariant>{"000070001", "1 MAIN ST., CEBU CITY"}));
    // The report reads the visit itself: its patient, its medicines and results under their sections.
    QStringList printed;
    // The report is evaluated to its bands and each element's text collected, so the checks below
    // compare whole elements and not parts of a longer text.
    for (const reports::Band& band : core::CurrentReport->Evaluate().body)
        for (const reports::Element& e : band.elements)
            printed << e.text;
    for (const char* text : {"Patient: REYES, JOSE LIM", "Room/Ward: 202", "MEDICATIONS", "BIOGESIC",
                             "X-RAY EXAMINATIONS", "CHEST PA", "ULTRASOUND EXAMINATIONS",
                             "Final diagnosis: DENGUE FEVER, RESOLVED"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(printed.contains("IV CANNULA G18"));
    // A successful print takes the choice back, and a row has to be chosen again; after a failed
    // one the button stays enabled, as the failing case checks.
    EXPECT_FALSE(w.cmdClinicalOption[1]->isEnabled());
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
    bool viewerShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<core::frmReportViewer*>(top))
            viewerShown = viewerShown || viewer->windowTitle() == QLatin1String("Clinical Summary");
    EXPECT_TRUE(viewerShown);

    // From the keyboard: Space on a row chooses it as a click does.
    w.mshflexClin->setRow(2);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w.mshflexClin, &space);
    EXPECT_EQ(Tab(w).SummaryIdNum(), "000070002B");
    EXPECT_TRUE(w.cmdClinicalOption[1]->isEnabled());
    w.cmdClinicalOption[0]->click();
    EXPECT_FALSE(w.cmdClinicalOption[1]->isEnabled()) << "Refresh takes Print away again";

    // The trailing blanks must not reach the report's parameter. A different row was chosen just
    // before, so the expected 000080001 also shows that this button ignores the list.
    w.txtId->setText(QStringLiteral("000080001  "));
    w.cmdViewSummary->click();
    EXPECT_EQ(PrintedParameters(), (QList<QVariant>{"000080001", "1 MAIN ST., CEBU CITY"}));
}

TEST_F(ClinicalSummary, AFailedPrintShowsTheErrorBoxOrTheProfileButtonsWarning)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // The report cannot be prepared: a picture it was asked to carry cannot be loaded.
    const auto failNextPrepare = [] {
        // The flag asks for the picture and the path leads nowhere, so preparing the report fails
        // before anything can be shown. Both values are set before each attempt, which gives the
        // two buttons the same starting point.
        core::PrintTraumaPicture = true;
        core::TraumaPictureFile = QStringLiteral("/nonexistent/diagram.png");
    };
    w.mshflexClin->setRow(3);
    emit w.mshflexClin->Click();
    failNextPrepare();
    w.cmdClinicalOption[1]->click();
    auto messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Notification");
    EXPECT_TRUE(messages[0].text.endsWith("Please notify your IT department."));
    EXPECT_TRUE(w.cmdClinicalOption[1]->isEnabled()) << "Print stays for another try";

    failNextPrepare();
    w.cmdViewSummary->click();
    messages = testsupport::Messages(prompts_);
    // The messages add up over the test, so the second button's box is the one at index 1. The
    // size is asserted first because the index would otherwise run past the end.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, "Warning");
    EXPECT_EQ(messages[1].icon, ui::Icon::Critical);
    EXPECT_FALSE(messages[1].text.contains("Please notify"));
}

TEST_F(ClinicalSummary, SummaryOfAnAdmissionWritesEachSectionInItsOwnLook)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // Row 3 is the finished admission 000070001, which has medicines, X-ray and ultrasound results
    // and a final diagnosis, so one summary covers nearly every section.
    const QStringList lines = View(w, 3);
    const QTextEdit* box = w.rtbClinical;

    // The heading: 40 - 16/2 = 32 spaces before the name, 62 before the title.
    EXPECT_EQ(lines.value(0), "");
    EXPECT_EQ(lines.value(1), QString(32, u' ') + "GENERAL HOSPITAL");
    EXPECT_EQ(lines.value(2), QString(30, u' ') + "1 MAIN ST., CEBU CITY") << "21 characters: 29.5 rounds to 30";
    EXPECT_EQ(lines.value(3), QString(62, u' ') + "Clinical Summary");
    EXPECT_EQ(LookOf(box, "Clinical Summary"), (Look{"Monotype Corsiva", 14, Blue, false}));
    EXPECT_EQ(LookOf(box, "GENERAL HOSPITAL"), (Look{"Courier New", 10, Black, false}));

    // The patient, in three columns.
    EXPECT_TRUE(LineStartingWith(lines, "Lastname   : REYES           Age         : ").endsWith(
        " Admission Number : 000070001"));
    // A name is padded to 15 places and followed by one blank, so JOSE has 12 blanks after it and
    // REYES 11, and the second column begins at the same place on each line.
    EXPECT_TRUE(LineStartingWith(lines, "Firstname  : JOSE            Sex         : Male       Hospital Number  : ")
                    .endsWith("00001003"));
    EXPECT_EQ(LineStartingWith(lines, "Middlename :"),
              "Middlename : LIM             Civil Status: WIDOWED    Room/Ward Number : 202");
    EXPECT_EQ(LineStartingWith(lines, "Birthdate  :"), "Birthdate  : 01/15/1950");
    // Label and value are separate runs of text: the label with its colon is blue, the value after
    // it black. The leading blank of " REYES" belongs to the value.
    EXPECT_EQ(LookOf(box, "Lastname   :"), (Look{"Courier New", 10, Blue, false}));
    EXPECT_EQ(LookOf(box, " REYES"), (Look{"Courier New", 10, Black, false}));
    EXPECT_TRUE(HasLine(lines, QString(57, u'_')));

    // The visit: blue italic labels, values in Arial 8.
    EXPECT_TRUE(HasLine(lines, "Date Admitted        :     05/02/2024"));
    EXPECT_TRUE(HasLine(lines, "Date Discharged      :     05/06/2024"));
    EXPECT_TRUE(HasLine(lines, "Admitting Diagnosis  :     DENGUE FEVER WITHOUT WARNING SIGNS"));
    EXPECT_TRUE(HasLine(lines, "Chief Complaints     :     FEVER FOR 4 DAYS"));
    EXPECT_TRUE(HasLine(lines, "Final Diagnosis      :     DENGUE FEVER, RESOLVED"));
    EXPECT_TRUE(LineStartingWith(lines, "Findings").isEmpty()) << "an admission has no findings line";
    EXPECT_FALSE(LineStartingWith(lines, "Attending Physician  :     ").trimmed().endsWith(':'));
    EXPECT_EQ(LookOf(box, "Date Admitted        :"), (Look{"Courier New", 10, Blue, true}));
    EXPECT_EQ(LookOf(box, "     05/02/2024"), (Look{"Arial", 8, Black, false}));

    // Medicines: the heading with seven spaces, the rows without.
    EXPECT_TRUE(HasLine(lines, "Medications :"));
    EXPECT_EQ(LookOf(box, "Medications :"), (Look{"Arial", 10, Blue, true}));
    EXPECT_TRUE(LineStartingWith(lines, "       Rx Date")
                    .startsWith("       Rx Date" + QString(7, u' ') + "   Brand Name" + QString(35, u' ') + "     Dosage"));
    // The brand name fills 45 places (8 + 37), the dosage 25 (13 + 12) and the quantity 5 (2 + 3),
    // with five blanks between the columns. A change to one width shifts all that follows it, and
    // the whole-line check below fails.
    const QString biogesic = "05/02/2024    " + QStringLiteral("   ") + "BIOGESIC" + QString(37, u' ') + "     " +
                             "500 MG TABLET" + QString(12, u' ') + "     " + "12   " + "  ";
    EXPECT_TRUE(HasLine(lines, biogesic));
    EXPECT_EQ(LookOf(box, "BIOGESIC"), (Look{"Courier New", 8, Black, false}));
    EXPECT_FALSE(LineStartingWith(lines, "05/02/2024").contains("IV CANNULA")) << "supplies are no medicines";

    // Radiology: X-ray and ultrasound, no CT-scan heading without CT-scan results.
    EXPECT_TRUE(HasLine(lines, "Xray Examinations :"));
    EXPECT_TRUE(HasLine(lines, QString(10, u' ') + "CHEST PA 05/03/2024"));
    EXPECT_TRUE(HasLine(lines, "NO ACTIVE PULMONARY INFILTRATES. HEART IS NOT ENLARGED."));
    EXPECT_EQ(LookOf(box, "CHEST PA 05/03/2024"), (Look{"Arial", 8, Blue, false}));
    EXPECT_EQ(LookOf(box, "HEART IS NOT ENLARGED."), (Look{"Arial", 8, Black, false}));
    EXPECT_TRUE(HasLine(lines, "Ultrasound Examinations :"));
    EXPECT_FALSE(HasLine(lines, "CT-Scan Examinations :"));
}

TEST_F(ClinicalSummary, SummaryOfAnOutPatientVisitHasFindingsAndFiveDiagnosisLines)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    const QStringList lines = View(w, 2);
    EXPECT_TRUE(LineStartingWith(lines, "Middlename :").endsWith("Room/Ward Number : ER/OPD"));
    // A value that is missing still writes its label and the five blanks before the value, so the
    // line is present and ends in blanks.
    EXPECT_TRUE(HasLine(lines, "Admitting Doctor     :     "));
    EXPECT_TRUE(HasLine(lines, "Admitting Diagnosis  :     "));
    EXPECT_TRUE(HasLine(lines, "Findings             :     BILATERAL WHEEZES"));
    // The position is asserted because indexOf() gives -1 for a missing line, and the four lines
    // taken after it would then be those at the top of the summary.
    const int diagnosis = int(lines.indexOf("Final Diagnosis      :     ASTHMA, UNSPECIFIED"));
    ASSERT_GE(diagnosis, 0);
    EXPECT_EQ(lines.mid(diagnosis + 1, 4),
              (QStringList{"     ACUTE BRONCHITIS, UNSPECIFIED", "     ", "     ", "     "}))
        << "empty diagnoses keep their lines";
    EXPECT_TRUE(HasLine(lines, QString(10, u' ') + "CHEST PA 11/20/2024"));
    EXPECT_FALSE(HasLine(lines, "Ultrasound Examinations :"));
}

TEST_F(ClinicalSummary, MedicineAndNameEdgeCases)
{
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = 'DELA CRUZ-VILLANUEVA', Sex = NULL "
                        "WHERE HospNum = '00001003'"));
    // One medicine without a date and one without a quantity, both added to the admission in row
    // 3: the first must vanish from the summary, the second must keep its row.
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, Quantity, TransDate) VALUES "
                        "('00001003', '000070001', 'PH0004', 1, NULL), "
                        "('00001003', '000070001', 'PH0002', NULL, '2024-05-03 08:00:00')"));
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    const QStringList lines = View(w, 3);

    // The name has 20 characters, more than the 15 places of its column. It is not cut; only the
    // separating blank follows, and Age moves to the right.
    EXPECT_TRUE(LineStartingWith(lines, "Lastname   :").startsWith("Lastname   : DELA CRUZ-VILLANUEVA Age "))
        << "a long name is written whole and pushes the line";
    EXPECT_TRUE(LineStartingWith(lines, "Firstname  :").contains("Sex         : Female    "));
    EXPECT_FALSE(w.rtbClinical->toPlainText().contains("NORVASC")) << "a medicine without a date is left out";
    // The dosage is 20 characters and 5 blanks, which makes 25. The missing quantity then takes
    // its 5 places as blanks, not as a zero.
    EXPECT_TRUE(LineStartingWith(lines, "05/03/2024").endsWith("2.5 MG/2.5 ML NEBULE" + QString(5, u' ') +
                                                            "     " + QString(5, u' ') + "  "))
        << "a medicine without a quantity prints blanks";
}

TEST_F(ClinicalSummary, AVisitWithoutResultsShowsNoSectionHeadings)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // Row 1 is the chart's own admission, 000080001, which has neither medicines nor results, so
    // even the column headings of the medicine table must stay away.
    const QString text = View(w, 1).join(u'\n');
    EXPECT_TRUE(text.contains("Admission Number : 000080001"));
    for (const char* heading : {"Medications :", "Rx Date", "Xray Examinations :", "Ultrasound Examinations :",
                                "CT-Scan Examinations :"})
        EXPECT_FALSE(text.contains(QLatin1String(heading))) << heading;

    // Enter on the list composes the same summary, as a double-click does.
    w.rtbClinical->clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The box was emptied just before, so an equal text can only come from composing it anew.
    QApplication::sendEvent(w.mshflexClin, &enter);
    EXPECT_EQ(w.rtbClinical->toPlainText(), text);
}

TEST_F(ClinicalSummary, AVisitTheLookUpDoesNotFindGetsNoPatientBlock)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // View composes from the number in the list's cell, so overwriting the cell is enough to ask
    // for a visit that does not exist. The heading is still written, and no message appears.
    w.mshflexClin->setTextMatrix(1, 1, QStringLiteral("000099999"));
    const QString text = View(w, 1).join(u'\n');
    EXPECT_TRUE(text.contains("Clinical Summary"));
    EXPECT_FALSE(text.contains("Lastname"));
    EXPECT_FALSE(text.contains("Date Admitted"));
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

TEST_F(ClinicalSummary, HospitalHeadingIsCentredOnEightyCharacters)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    struct Case {
        int length;
        int spaces;
    };
    // The indent is 40 less half the length, with halves rounded to the even number: 21 characters
    // give 29.5 and so 30, 23 give 28.5 and so 28. Rounding halves up would give 29 for the
    // latter. From 80 characters on there is no indent, and 81 must not turn negative.
    for (const Case c : {Case{21, 30}, Case{23, 28}, Case{80, 0}, Case{81, 0}}) {
        // The name is changed with the chart already open, which works because each View reads it
        // afresh.
        core::HospitalName = QString(c.length, u'H');
        const QStringList lines = View(w, 1);
        EXPECT_EQ(lines.value(1), QString(c.spaces, u' ') + core::HospitalName) << c.length;
    }
}

TEST_F(ClinicalSummary, AnEarlierConfinementLeavesThePatientListsLookUpWhereTheListPutIt)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // The list has moved on to another patient meanwhile.
    ASSERT_TRUE(search_.ValidateAdmission(QStringLiteral("000080002")));
    // Composing has to look up the confinement in the list row, here admission 000070001. The
    // look-up is shared with the patient list, so afterwards it must stand on 000080002 again; row
    // 2 repeats this for an out-patient visit.
    View(w, 3);
    EXPECT_EQ(search_.Admission.IDNumber, "000080002");
    View(w, 2);
    EXPECT_EQ(search_.Admission.IDNumber, "000080002");

    // The same holds for a chart opened from the out-patient list when it composes an earlier
    // admission, here 000070003. The first chart's w is not used after this.
    chart::frmFinal& opd = OpenSummary(QStringLiteral("00001001"), QStringLiteral("000090001B"), false);
    ASSERT_EQ(ListColumn(opd, 1), (QStringList{"000090001B", "000070003"}));
    const QStringList lines = View(opd, 2);
    EXPECT_TRUE(HasLine(lines, "CT-Scan Examinations :"));
    EXPECT_EQ(search_.Admission.IDNumber, "000080002");
}

TEST_F(ClinicalSummary, AFailedReadShowsTheErrorBoxAndKeepsWhatWasWritten)
{
    chart::frmFinal& w = OpenSummary(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // Dropped only after the chart is open, so the list loads normally and the failure comes while
    // composing. X-ray results are written before ultrasound ones, hence both earlier headings
    // remain in the box, and the user gets a single error box.
    Exec(QStringLiteral("DROP TABLE RADIOLOGY..tbUlResult"));
    const QStringList lines = View(w, 3);
    const auto messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.endsWith("Please notify your IT department."));
    EXPECT_TRUE(HasLine(lines, "Medications :"));
    EXPECT_TRUE(HasLine(lines, "Xray Examinations :"));
}

} // namespace
