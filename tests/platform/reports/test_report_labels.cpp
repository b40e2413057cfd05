// The words the reports print for a visit's disposition letter: one table, the same in every definition.

#include "platform/reports/Report.h"
#include "platform/reports/ReportLabels.h"
#include "platform/reports/ReportPages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

TEST(ReportLabels, EachDispositionLetterHasItsWordsAndASiteItsOwn)
{
    struct Case {
        const char* letter;
        const char* site;
        const char* words;
    };
    const Case cases[] = {
        {"E", "", "DISCHARGED/SENT HOME"}, {"D", "", "D.O.A."},
        {"A", "", "FOR ADMISSION"},        {"M", "", "DAMA/HAMA"},
        {"S", "", "ABSCONDED"},            {"R", "", "REFERRED"},
        {"F", "", "REFERRED/TRANSFERRED"}, {"K", "", "DIALYSIS SORVEL PROGRAM"},
        {"X", "", "EXPIRED"},              {"f", "BALQ", "REFERRED/TRANSFERRED"},
        {"", "", "NOT YET DISPOSED"},      {"Q", "", "Q"},
        {"E", "ZQ", "HOME"},               {"D", "ZQ", "TRANSFERRED"},
        {"A", "ZQ", "FOR ADMISSION"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::DispositionName(c.letter, c.site), QString(c.words)) << c.letter << " at " << c.site;
}

// The ER census by shift printed the letters "X" and "K" as they are and named "F" absconded.
TEST(ReportLabels, TheCensusByShiftPrintsTheTableWords)
{
    const QString folder = QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../Reports");
    auto report = reports::Report::Open(QDir(folder).filePath("ReportERCensus.RPT"));
    report->SetRows({"Disposition", "PatientName"},
                    {{QString("F"), QString("A, ONE")}, {QString("X"), QString("B, TWO")}, {QString("K"), QString("C, THREE")}});
    const QStringList texts = report->Render().AllTexts();
    for (const char* words : {"REFERRED/TRANSFERRED", "EXPIRED", "DIALYSIS SORVEL PROGRAM"})
        EXPECT_TRUE(texts.contains(words)) << words << "\n" << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("ABSCONDED"));
}

} // namespace
