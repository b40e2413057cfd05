// The "rtf" field format: rich-text interpretations print formatted on the page, as plain text elsewhere.

#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using reports::Report;

namespace {

// The header has the field both alone with the format and inside a longer template, because the
// two are printed differently. Header items take their field from the first row, which the sort
// order makes XR1.
const char* kResults = R"({
  "title": "X-ray Results",
  "query": "SELECT RequestNum, Interpretation FROM RADIOLOGY..tbXRResult ORDER BY RequestNum",
  "reportHeader": {"items": [{"text": "{Interpretation}", "format": "rtf"},
                             {"text": "First: {Interpretation:rtf}", "top": 300}]},
  "columns": [{"field": "RequestNum", "caption": "Request", "width": 1400},
              {"field": "Interpretation", "caption": "Interpretation", "width": 3000, "format": "rtf"}]
})";

// A red heading and two paragraphs long enough to wrap at the column's width.
const QString kLong = QStringLiteral(
    "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf1\\b\\fs32 IMPRESSION\\cf0\\b0\\fs18\\par "
    "The heart is not enlarged. The lungs are clear and there is no pleural effusion seen on either side.\\par "
    "Bony thorax intact.\\par}");

// The definition is parsed from memory, so no file is needed; each test renders the same report
// over the same three rows.
class RtfField : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto add = [this](const char* num, const QVariant& text) {
            suite.Conn().Execute(QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IdNum, Interpretation) "
                                                "VALUES (?, 'V1', ?)"),
                                 {QString::fromLatin1(num), text});
        };
        // One row per case: rich text, ordinary text whose braces must not be taken for markup,
        // and Null.
        add("XR1", kLong);
        add("XR2", QStringLiteral("PLAIN TEXT RESULT {AS TYPED}"));
        add("XR3", QVariant());
        report = std::make_unique<Report>(reports::Definition::Parse(kResults, QStringLiteral("results.rpt")));
        report->SetConnection(&suite.Conn());
    }

    // The detail cells of a column, in row order.
    static std::vector<reports::Element> Cells(const reports::Document& d, int column)
    {
        // Bold elements are skipped, which leaves one cell per row. A Null row still has a cell,
        // with empty text, so the indexes of the two columns stay in step.
        std::vector<reports::Element> cells;
        for (const reports::Page& p : d.pages)
            for (const reports::Element& e : p.elements)
                if (e.column == column && e.rect.top() > 0 && e.type == reports::Element::Type::Text && !e.bold)
                    cells.push_back(e);
        return cells;
    }

    testsupport::SuiteDb suite;
    std::unique_ptr<Report> report;
};

TEST_F(RtfField, PrintsThePlainTextAndGrowsTheLineToHoldTheFormattedText)
{
    const reports::Document d = report->Render();
    const QString plain = QStringLiteral(
        "IMPRESSION\nThe heart is not enlarged. The lungs are clear and there is no pleural effusion seen on either "
        "side.\nBony thorax intact.");
    const QStringList texts = d.AllTexts();
    // count compares whole strings, so the "First: " item, which merely contains the text, is not
    // a third match.
    EXPECT_EQ(texts.count(plain), 2) << "the header item and the first row's cell";
    EXPECT_TRUE(texts.contains(QStringLiteral("First: ") + plain)) << "a mixed template prints plain text";
    EXPECT_TRUE(texts.contains(QStringLiteral("PLAIN TEXT RESULT {AS TYPED}"))) << "a text that is not rich";
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QLatin1String("\\rtf"))) << t.toStdString();

    const auto requests = Cells(d, 0);
    const auto interpretations = Cells(d, 1);
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_EQ(interpretations.size(), 3u);
    // The element carries the markup beside its plain text: the page is drawn from one, and text
    // lists read the other.
    EXPECT_EQ(interpretations[0].rtf, kLong);
    EXPECT_TRUE(interpretations[0].wrap);
    // Four lines at least (a heading, a paragraph that wraps, a last one): the next row starts below them all.
    EXPECT_GT(interpretations[0].rect.height(), 4 * requests[0].rect.height());
    EXPECT_GE(requests[1].rect.top(), interpretations[0].rect.bottom());
    EXPECT_TRUE(interpretations[2].text.isEmpty()) << "a Null prints nothing";
    EXPECT_TRUE(interpretations[2].rtf.isEmpty());
    // The extra height given to XR1 must not carry over to the rows after it.
    EXPECT_EQ(requests[2].rect.top() - requests[1].rect.top(), requests[1].rect.height())
        << "a one-line text keeps a one-line row";
}

TEST_F(RtfField, ThePageDrawsTheFormats)
{
    const reports::Document d = report->Render();
    // 8.5 x 150 = 1275 and 11 x 150 = 1650; the resolution passed to PaintPage has to match.
    QImage page(1275, 1650, QImage::Format_RGB32); // letter at 150 dots per inch
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&page);
        reports::PaintPage(painter, d, 0, 150);
    }
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Adds 1 for each pixel that is clearly red. The limits let in slightly blended edges
            // such as (230, 60, 60), while white fails on its green and blue.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 50) << "the red heading is drawn in red";
}

} // namespace
