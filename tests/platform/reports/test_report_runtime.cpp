/*
 * Drives the report engine end to end: JSON definitions go to a temporary folder, log rows go to a
 * test database, and the reports opened from them are rendered, exported, printed or shown in a
 * viewer. Most checks read the laid-out document as a flat list of texts, so they depend on the
 * order in which the texts are placed as well as on their content. Opening, connecting and filling
 * the parameters come before rendering, and a subreport needs its own connection and values.
 * Structural faults in a definition surface on opening, while a failing query surfaces when the
 * data are read.
 */
#include "ZipEntries.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportPages.h"
#include "platform/reports/ReportViewer.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

using reports::Report;

namespace {

// Logs of two stations over three days; NURSE1 and NURSE2 on the ER.
const char* kLogs = R"({
  "title": "Station Logs",
  "parameters": [{"name": "DateFrom", "type": "date"}, {"name": "DateTo", "type": "date"},
                 {"name": "Station", "type": "text"}],
  "query": "SELECT Transdate, Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs WHERE Transdate >= ? AND Transdate < DATEADD(day, 1, ?) AND StationID = ? ORDER BY Transdate",
  "reportHeader": {"items": [
      {"text": "{@0}", "align": "center", "fontSize": 12, "bold": true},
      {"text": "{@1}", "top": 300, "align": "center"},
      {"text": "{Title} from {?DateFrom:mm/dd/yyyy} to {?DateTo:mm/dd/yyyy}", "top": 650}]},
  "pageFooter": {"items": [{"text": "Page {PageNumber} of {PageCount}", "align": "right"}]},
  "columns": [{"field": "Transdate", "caption": "Date", "width": 2200, "format": "mm/dd/yyyy hh:nn AM/PM"},
              {"field": "Idnum", "caption": "Visit No.", "width": 1400},
              {"field": "Remarks", "caption": "Remarks", "width": 4000},
              {"field": "UserID", "caption": "User", "width": 1200}],
  "groups": [{"field": "UserID", "header": "User {UserID}", "footer": "Entries of {UserID}",
              "totals": [{"field": "Idnum", "function": "count"}]}],
  "totals": [{"field": "Idnum", "function": "count"}],
  "totalsLabel": "All entries",
  "subreports": [{"name": "Summary", "file": "logs_summary.RPT", "section": "reportFooter"}]
})";

// Filtered by station alone, with no dates, so its counts differ on purpose from the main
// report's: NURSE1 has V-1, V-3 and V-4 here, but just V-1 and V-3 in the main report.
const char* kSummary = R"({
  "title": "Summary",
  "parameters": [{"name": "Station", "type": "text"}],
  "query": "SELECT UserID, COUNT(*) AS Entries FROM STATION..tbStationLogs WHERE StationID = ? GROUP BY UserID ORDER BY UserID",
  "reportHeader": {"items": [{"text": "Summary for station {?Station}", "bold": true}]},
  "columns": [{"field": "UserID", "caption": "Nurse", "width": 2000},
              {"field": "Entries", "caption": "Entries", "width": 1200, "align": "right", "format": "#,##0"}]
})";

// GoogleTest builds a new fixture for each test, so files written by one test are gone in the
// next. The exact counts below also need the log table to hold no other ER rows when SetUp starts.
class ReportRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Write("Logs.rpt", kLogs);
        Write("logs_summary.RPT", kSummary);
        // Rows on both sides of each limit. With DateTo 03/02 the query ends before 03/03 00:00,
        // so V-3 at 23:59 is in and V-4, one minute later, is out. V-5 lies within the dates and
        // fails on the station alone.
        const char* rows[][5] = {
            {"2024-03-01 09:15:00", "V-1", "Signed in", "NURSE1", "ER"},
            {"2024-03-01 10:00:00", "V-2", "Registered", "NURSE2", "ER"},
            {"2024-03-02 23:59:00", "V-3", "Discharged", "NURSE1", "ER"},
            {"2024-03-03 00:00:00", "V-4", "Next day", "NURSE1", "ER"},
            {"2024-03-01 11:00:00", "V-5", "Other station", "NURSE1", "OR"},
        };
        for (auto& r : rows)
            suite_.Conn().Execute("INSERT INTO STATION..tbStationLogs (Transdate, Idnum, Remarks, UserID, StationID) "
                                  "VALUES (?, ?, ?, ?, ?)",
                                  {r[0], r[1], r[2], r[3], r[4]});
    }

    // Creates the parent folders too, so a name such as "prog/Reports/StationLogs.rpt" works. The
    // open is checked with EXPECT because an ASSERT cannot be used in a function that returns a
    // value. The file is closed when f goes out of scope, before the caller opens the report.
    QString Write(const QString& name, const QByteArray& text)
    {
        const QString path = QDir(dir_.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // Gives a report that is ready to render. The values follow the order of the "parameters"
    // array: DateFrom, DateTo, Station. The subreport gets its connection and station separately,
    // and asking for it as both "Summary" and "summary" also shows that the name's letter case
    // does not matter. The report works on the fixture's connection, so it must not outlive the
    // fixture.
    std::unique_ptr<Report> OpenLogs()
    {
        auto report = Report::Open(Path("Logs.rpt"));
        report->SetConnection(&suite_.Conn());
        report->Subreport("Summary").SetConnection(&suite_.Conn());
        report->SetText(0, "MY HOSPITAL");
        report->SetText(1, "1 Main Street");
        report->SetParameterValues({QDate(2024, 3, 1), QDate(2024, 3, 2), "ER"});
        report->Subreport("summary").SetParameterValues({"ER"});
        return report;
    }

    QTemporaryDir dir_;
    testsupport::SuiteDb suite_;
};

// The query sorts by date, which gives NURSE1, NURSE2, NURSE1. The expected totals therefore need
// the engine to gather rows by user instead of starting a group at each change of value.
TEST_F(ReportRuntime, RendersHeaderParametersGroupsTotalsAndSubreportToPdf)
{
    auto report = OpenLogs();
    const reports::Document doc = report->Render();
    ASSERT_EQ(doc.PageCount(), 1);
    const QStringList texts = doc.AllTexts();
    for (const char* expected :
         {"MY HOSPITAL", "1 Main Street", "Station Logs from 03/01/2024 to 03/02/2024", "Visit No.", "User NURSE1",
          "03/01/2024 09:15 AM", "V-1", "03/02/2024 11:59 PM", "V-3", "Entries of NURSE1", "User NURSE2", "V-2",
          "All entries", "Summary for station ER", "Nurse", "Page 1 of 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.join('|').toStdString();
    // The report header opens the first page, above the column captions.
    EXPECT_LT(texts.indexOf("MY HOSPITAL"), texts.indexOf("Visit No."));
    // The day after DateTo and the other station are outside the report.
    EXPECT_FALSE(texts.contains("V-4"));
    EXPECT_FALSE(texts.contains("V-5"));
    // Group totals follow their group; the report total counts all three.
    const int nurse1 = int(texts.indexOf("Entries of NURSE1"));
    // Relies on a total's text coming directly after its label. If the label is missing, indexOf
    // gives -1 and the first text of the report is compared, so the check fails without reading
    // outside the list.
    EXPECT_EQ(texts.value(nurse1 + 1), "2");
    EXPECT_EQ(texts.value(texts.indexOf("All entries") + 1), "3");
    // The subreport counts the ER's rows per nurse (every date): NURSE1 3, NURSE2 1.
    const int summary = int(texts.indexOf("Summary for station ER"));
    // Skips three texts, the summary's heading and its two captions, then takes two rows of two
    // cells.
    EXPECT_EQ(texts.mid(summary + 3, 4), (QStringList{"NURSE1", "3", "NURSE2", "1"}));

    const QString pdf = Path("out/logs.pdf");
    // The folder has to exist first, because printing to a missing one throws.
    QDir().mkpath(Path("out"));
    report->PrintToPdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(bytes.size(), 1000);
    // A PDF title may be stored as UTF-16, which starts with the bytes FE FF, or as plain
    // characters, so either form passes.
    EXPECT_TRUE(bytes.contains("/Title (\xfe\xff") || bytes.contains("Station Logs"));
}

// Values are matched to parameters by index, never by name. Surplus values are dropped without an
// error, and parameters beyond the end of the list stay without a value, which is not the same as
// holding an empty one.
TEST_F(ReportRuntime, ParametersGoByPosition)
{
    Write("two.rpt", R"({"parameters": [{"name": "A"}, {"name": "B", "type": "number"}]})");
    Write("three.rpt", R"({"parameters": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");

    auto two = Report::Open(Path("two.rpt"));
    two->SetParameterValues({"first", 2, "ignored"});
    EXPECT_EQ(two->ParameterValue(0)->toString(), "first");
    EXPECT_EQ(two->ParameterValue(1)->toDouble(), 2.0);

    auto three = Report::Open(Path("three.rpt"));
    three->SetParameterValues({"only"});
    EXPECT_EQ(three->ParameterValue(0)->toString(), "only");
    EXPECT_FALSE(three->ParameterValue(1).has_value());
    EXPECT_FALSE(three->ParameterValue(2).has_value());

    // Opened anew, so that the value set on the previous report cannot hide what an empty list
    // does.
    auto none = Report::Open(Path("three.rpt"));
    none->SetParameterValues({});
    EXPECT_FALSE(none->ParameterValue(0).has_value());

    // A field left unset binds Null: the station's rows are not found.
    auto logs = Report::Open(Path("Logs.rpt"));
    logs->SetConnection(&suite_.Conn());
    logs->Subreport("Summary").SetConnection(&suite_.Conn());
    // Station is left out. In SQL a comparison with Null matches no row, so V-1 is absent although
    // its date is in range. If the engine dropped the condition instead, V-1 would appear.
    // Rendering still succeeds.
    logs->SetParameterValues({QDate(2024, 3, 1), QDate(2024, 3, 2)});
    EXPECT_FALSE(logs->Render().AllTexts().contains("V-1"));
}

// Text is converted to the parameter's type when it is set, so a bad value throws at once and not
// later in the query.
TEST_F(ReportRuntime, RefusesAValueItsFieldDoesNotTake)
{
    Write("typed.rpt", R"({"parameters": [{"name": "N", "type": "number"}, {"name": "D", "type": "date"},
                                          {"name": "B", "type": "boolean"}]})");
    auto r = Report::Open(Path("typed.rpt"));
    EXPECT_THROW(r->SetParameterValue(0, "abc"), reports::Error);
    EXPECT_THROW(r->SetParameterValue(1, "31/31/2024"), reports::Error);
    EXPECT_THROW(r->SetParameterValue(2, "maybe"), reports::Error);
    // Index 3 is one past the last parameter. Setting a single value there throws, unlike a
    // surplus value in a whole list.
    EXPECT_THROW(r->SetParameterValue(3, 1), reports::Error);
    // Dates are read month first: "03/07/2024" must give 7 March, where a day-first reading would
    // give 3 July.
    r->SetParameterValues({"12.5", "03/07/2024", "True"});
    EXPECT_DOUBLE_EQ(r->ParameterValue(0)->toDouble(), 12.5);
    EXPECT_EQ(r->ParameterValue(1)->toDateTime().date(), QDate(2024, 3, 7));
    EXPECT_TRUE(r->ParameterValue(2)->toBool());
}

TEST_F(ReportRuntime, FindsDefinitionsInAnyLetterCaseAndWithEitherSlash)
{
    const QString program = Path("prog");
    Write("prog/Reports/StationLogs.rpt", "{}");
    Write("prog/AdjustSlip_2.rpt", "{}");
    const QString logs = QDir(program).filePath("Reports/StationLogs.rpt");
    const QString slip = QDir(program).filePath("AdjustSlip_2.rpt");
    // Both folders are needed: a bare "StationLogs.RPT" is found through the first, while
    // "\Reports\STATIONLOGS.rpt" and "\adjustslip_2.RPT" are found below the second.
    const QStringList search{QDir(program).filePath("Reports"), program};
    // Just the tail has backslashes and altered case; the temporary folder's own path keeps its
    // real spelling.
    QString windows = program + "\\REPORTS\\stationlogs.RPT";
    // An empty result means that nothing was found. A path with a leading backslash is expected to
    // resolve below a search folder, not at the root of the drive.
    struct Case {
        QString path;
        QString found;
    } cases[] = {
        {windows, logs},
        {program + "/reports/StationLogs.Rpt", logs},
        {"\\Reports\\STATIONLOGS.rpt", logs},
        {"StationLogs.RPT", logs},
        {program + "\\AdjustSlip_2.rpt", slip},
        {"\\adjustslip_2.RPT", slip},
        {program + "\\Reports\\Missing.rpt", QString()},
        {"", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::ResolveReportPath(c.path, search), c.found) << c.path.toStdString();

    // A file of the same name in the working directory does not stand in for the program's own.
    Write("cwd/StationLogs.RPT", "{}");
    // The working directory belongs to the whole process. It is put back before the result is
    // checked, so later tests run where they expect to.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("cwd")));
    const QString found = reports::ResolveReportPath("StationLogs.RPT", search);
    QDir::setCurrent(cwd);
    EXPECT_EQ(found, logs);
}

// The first group of definitions must fail in Open: text that is not JSON, a subreport whose file
// is absent, two question marks for one parameter, and a report that includes itself. The last
// spells its own name as "SELF.rpt", so the cycle has to be noticed despite the letter case.
TEST_F(ReportRuntime, ErrorsReachTheCaller)
{
    Write("broken.rpt", "{ not json");
    Write("orphan.rpt", R"({"subreports": [{"name": "X", "file": "nowhere.rpt"}]})");
    Write("badquery.rpt", R"({"query": "SELECT NoSuchColumn FROM STATION..tbStationLogs", "columns": [{"field": "x"}]})");
    Write("holes.rpt", R"({"parameters": [{"name": "A"}], "query": "SELECT ? , ?"})");
    Write("self.rpt", R"({"subreports": [{"name": "Me", "file": "SELF.rpt"}]})");
    EXPECT_THROW(Report::Open(Path("self.rpt")), reports::Error);
    EXPECT_THROW(Report::Open(Path("broken.rpt")), reports::Error);
    EXPECT_THROW(Report::Open(Path("orphan.rpt")), reports::Error);
    EXPECT_THROW(Report::Open(Path("holes.rpt")), reports::Error);
    EXPECT_THROW(Report::Open(Path("missing.rpt")), reports::Error);

    auto logs = Report::Open(Path("Logs.rpt"));
    // Caught by hand instead of with EXPECT_THROW, because the description has to name the
    // subreport that was asked for.
    try {
        logs->Subreport("NoSuchSub");
        FAIL() << "no error";
    } catch (const reports::Error& e) {
        EXPECT_TRUE(e.Description().contains("NoSuchSub"));
    }
    // Not logged on: the error shows when the data are read.
    EXPECT_THROW(logs->Render(), reports::Error);

    // This definition is well formed, so it opens; the unknown column is noticed when Render runs
    // the query. The handler names db::Error, so an error of that type has to come out of Render.
    auto bad = Report::Open(Path("badquery.rpt"));
    bad->SetConnection(&suite_.Conn());
    try {
        bad->Render();
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_FALSE(e.Description().isEmpty());
    }
}

TEST_F(ReportRuntime, LongReportsRunOverPagesWithHeadersAndPageNumbers)
{
    // Adds 75 rows each for NURSE3 (odd i) and NURSE4 (even i), alternating and all at the same
    // time within the dates. Together with the three ER rows already in range they fill several
    // pages and make four groups.
    for (int i = 0; i < 150; ++i)
        suite_.Conn().Execute("INSERT INTO STATION..tbStationLogs (Transdate, Idnum, Remarks, UserID, StationID) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {"2024-03-02 08:00:00", QString("P-%1").arg(i), "Bulk", i % 2 ? "NURSE3" : "NURSE4", "ER"});
    auto report = OpenLogs();
    const reports::Document doc = report->Render();
    ASSERT_GT(doc.PageCount(), 2);
    // Page indexes start at 0 while the printed numbers start at 1, hence p + 1. Each page must
    // repeat the column captions, and no element, the footer included, may reach into the lowest
    // 720 units of the page.
    for (int p = 0; p < doc.PageCount(); ++p) {
        const QStringList texts = doc.PageTexts(p);
        EXPECT_TRUE(texts.contains("Visit No.")) << p;
        EXPECT_TRUE(texts.contains(QString("Page %1 of %2").arg(p + 1).arg(doc.PageCount()))) << p;
        for (const reports::Element& e : doc.pages[std::size_t(p)].elements)
            EXPECT_LE(e.rect.bottom(), doc.pageSize.height() - 720) << p;
    }
    // One entry per user, ordered by the group's value: NURSE4 comes last although the first bulk
    // row is its own.
    ASSERT_EQ(doc.groups.size(), 4u);
    EXPECT_EQ(doc.groups[0].text, "User NURSE1");
    EXPECT_EQ(doc.groups[3].text, "User NURSE4");
    // The group's page counts from 0, as PageTexts does, so it can be passed on unchanged.
    EXPECT_GT(doc.groups[3].page, 0);
    EXPECT_TRUE(doc.PageTexts(doc.groups[3].page).contains("User NURSE4"));
}

// An .xlsx file is a zip archive of XML parts. Texts are looked for in the shared string table,
// while dates and numbers are looked for as values in the sheet.
TEST_F(ReportRuntime, ExcelWorkbookHoldsTextsNumbersAndDates)
{
    auto report = OpenLogs();
    const QString file = Path("logs.xlsx");
    report->ExportToExcel(file);
    const auto entries = testzip::ReadZip(file);
    ASSERT_TRUE(entries.contains("xl/workbook.xml"));
    ASSERT_TRUE(entries.contains("xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(entries.value("xl/sharedStrings.xml"));
    for (const char* s : {"MY HOSPITAL", "Visit No.", "V-1", "User NURSE1", "All entries", "Summary for station ER"})
        EXPECT_TRUE(strings.contains(s)) << s;
    EXPECT_FALSE(strings.contains("Page 1 of 1")); // page footers stay out of the workbook
    const QString sheet = QString::fromUtf8(entries.value("xl/worksheets/sheet1.xml"));
    // 03/01/2024 09:15 is serial 45352.385416...; the total 3 is a number.
    EXPECT_TRUE(sheet.contains("<v>45352.38541")) << sheet.left(2000).toStdString();
    EXPECT_TRUE(sheet.contains("<v>3</v>"));
    EXPECT_TRUE(QString::fromUtf8(entries.value("xl/workbook.xml")).contains("Station Logs"));
}

TEST_F(ReportRuntime, RichTextHoldsTheReportAsParagraphsAndTableRows)
{
    auto report = OpenLogs();
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "a" of "alac" would become part of \xb1. The name tests a character outside ASCII, and
    // the braces test RTF's own delimiters.
    report->SetText(1, QString::fromUtf8("Ma\xc3\xb1" "alac {East}"));
    const QString file = Path("logs.rtf");
    report->ExportToRtf(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // Walks the braces to prove that one group encloses the whole text. A backslash skips the
    // character after it, so escaped braces are not counted. Ending at depth 0 is not enough:
    // "{a}{b}" does that too, but drops to 0 at its first closing brace, which lowest records. The
    // first character and the last two are left out, since the outer group opens and closes there.
    int depth = 0, lowest = 1;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : (rtf[i] == '}' ? -1 : 0);
        if (i > 0 && i + 2 < rtf.size())
            lowest = std::min(lowest, depth);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_GE(lowest, 1);
    EXPECT_TRUE(rtf.contains("MY HOSPITAL"));
    EXPECT_TRUE(rtf.contains("Ma\\u241?alac \\{East\\}"));
    EXPECT_TRUE(rtf.contains("V-1}\\cell"));
    EXPECT_GE(rtf.count("\\row"), 3);
}

// The exporters do not create missing folders. All three output paths report the failure as
// reports::Error.
TEST_F(ReportRuntime, ExportsToAFileThatCannotBeWrittenFail)
{
    auto report = OpenLogs();
    EXPECT_THROW(report->ExportToExcel(Path("no/such/folder/x.xlsx")), reports::Error);
    EXPECT_THROW(report->ExportToRtf(Path("no/such/folder/x.rtf")), reports::Error);
    EXPECT_THROW(report->PrintToPdf(Path("no/such/folder/x.pdf")), reports::Error);
}

TEST_F(ReportRuntime, PicturesArePlacedInTheirSectionAndSizedFromTheirResolution)
{
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::red);
    // 10000 dots per metre make 1000 by 500 pixels 100 by 50 mm. HiMetric counts hundredths of a
    // millimetre, so the size is 10000 by 5000.
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    const QString file = Path("pic.png");
    ASSERT_TRUE(image.save(file));
    EXPECT_EQ(reports::PictureSizeHiMetric(QImage(file)), QSize(10000, 5000));

    auto report = OpenLogs();
    report->AddPicture(reports::SectionId::PageHeader, file, 500, 0, 4000, 2000);
    // Makes the section taller than the picture's 2000, before Render lays it out.
    report->SectionAt(reports::SectionId::PageHeader).height = 2500;
    const reports::Document doc = report->Render();
    int pictures = 0;
    // Stays -1 if the text is missing, which the check after the loops catches; otherwise the
    // comparison of positions would pass without meaning. The text is searched for in a loop of
    // its own, so the order of elements on the page does not matter.
    int hospitalBottom = -1;
    for (const reports::Element& e : doc.pages[0].elements)
        if (e.type == reports::Element::Type::Text && e.text == "MY HOSPITAL")
            hospitalBottom = e.rect.bottom();
    for (const reports::Element& e : doc.pages[0].elements)
        if (e.type == reports::Element::Type::Picture) {
            ++pictures;
            // Positions in a section are relative to the left margin of 720, while those in the
            // document are relative to the page.
            EXPECT_EQ(e.rect.left(), 720 + 500);
            EXPECT_EQ(e.rect.size(), QSize(4000, 2000));
            // On the first page the page header follows the report header.
            EXPECT_GT(e.rect.top(), hospitalBottom);
        }
    EXPECT_GE(hospitalBottom, 0);
    EXPECT_EQ(pictures, 1);
    // A picture file that is missing is refused when it is added, not when the report is rendered.
    EXPECT_THROW(report->AddPicture(reports::SectionId::PageHeader, Path("none.jpg"), 0, 0, 1, 1), reports::Error);
}

TEST_F(ReportRuntime, DefaultPrinterCanBeTakenOver)
{
    auto report = OpenLogs();
    int printed = 0;
    QStringList texts;
    // The sink is set for the whole program and captures local variables by reference, so it has
    // to be removed before this test returns. No ASSERT stands between setting and clearing it, as
    // that could leave early.
    reports::SetDefaultPrinterSink([&](const reports::Document& d) {
        ++printed;
        texts = d.AllTexts();
    });
    report->PrintToDefaultPrinter();
    reports::SetDefaultPrinterSink({});
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(texts.contains("V-1"));
}

TEST_F(ReportRuntime, ViewerShowsPagesAndNavigatesAndZooms)
{
    for (int i = 0; i < 150; ++i)
        suite_.Conn().Execute("INSERT INTO STATION..tbStationLogs (Transdate, Idnum, Remarks, UserID, StationID) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {"2024-03-02 08:00:00", QString("P-%1").arg(i), "Bulk", "NURSE3", "ER"});
    // The viewer takes a shared pointer, so the report from OpenLogs is converted on assignment.
    std::shared_ptr<Report> report = OpenLogs();
    reports::ReportViewer viewer;
    viewer.SetReport(report);
    viewer.SetZoom(125);
    viewer.SetDisplayGroupTree(true);
    // Needed for the isVisible checks below: Qt reports a child as visible only when its window is
    // shown.
    viewer.show();
    ASSERT_TRUE(viewer.HasPages());
    const int pages = viewer.PageCount();
    ASSERT_GT(pages, 1);
    EXPECT_EQ(viewer.CurrentPage(), 1);
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.CurrentPage(), 2);
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.CurrentPage(), pages);
    // Going forward from the last page stays there instead of wrapping round or failing.
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.CurrentPage(), pages);
    EXPECT_EQ(viewer.Zoom(), 125);
    // Both markers are %1, so a single arg call fills in the two numbers. The widgets are found by
    // object name, which makes those names part of what the viewer must keep.
    EXPECT_EQ(viewer.findChild<QLabel*>("pageLabel")->text(), QString("%1 of %1").arg(pages));
    auto* tree = viewer.findChild<QTreeWidget*>("groupTree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isVisible());
    // NURSE1, NURSE2 and NURSE3; all the bulk rows belong to one user here.
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    viewer.grab(); // paints a page

    // A query that fails shows its error inside the viewer.
    Write("badquery.rpt", R"({"query": "SELECT NoSuchColumn FROM STATION..tbStationLogs", "columns": [{"field": "x"}]})");
    std::shared_ptr<Report> bad = Report::Open(Path("badquery.rpt"));
    bad->SetConnection(&suite_.Conn());
    // Must not throw, although the query fails: the viewer keeps the error for display and drops
    // the pages of the report shown before. Exporting afterwards does throw.
    viewer.SetReport(bad);
    EXPECT_FALSE(viewer.HasPages());
    auto* error = viewer.findChild<QLabel*>("errorText");
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(error->text().isEmpty());
    EXPECT_THROW(viewer.ExportRtf(Path("bad.rtf")), reports::Error);
}

} // namespace
