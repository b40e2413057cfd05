// The code look-up's priced kinds: laboratory, X-ray and ultrasound exams and the other-revenue items of a
// department, each record with its unit price at every rate class.

#include "platform/components/clsCodeSearch.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

using components::clsCodeSearch;

// Runs the look-up against rows seeded into four price tables and reads back the record each
// search leaves. Every test gets a new fixture: the database comes first, SetUp fills it, and the
// look-up works over the same connection, so it sees those rows. A test passes text and a kind to
// SearchListing, then reads the record of that kind from the same object. Where the text fits
// several rows, a scripted handler plays the user in the pick list while the search is still
// running.
class CodeSearchRates : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection& c = suite.Conn();
        // LB001 has a different price in each class, so a swapped column shows up. LB002 has NULL
        // prices and a NULL status, and LB009 is inactive.
        c.Execute("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, "
                  "RateE, RateF, RateG, RateH, RateI, Status) VALUES "
                  "('LB001', 'COMPLETE BLOOD COUNT', 'HEMA', 1, 2, 3, 4, 5, 6, 7, 8, 9, 'A'), "
                  "('LB002', 'COMPLETE URINALYSIS', 'CLIN', 150, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                  "('LB009', 'OLD PANEL', 'CHEM', 10, 10, 10, 10, 10, 10, 10, 10, 10, 'I')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, RateA, RateG, RateI) VALUES "
                  "('XR001', 'CHEST PA', 450, 470, 490)");
        c.Execute("INSERT INTO BUILD_FILE..tbcoUltraExam (UltraExamID, UltraExam, RateA, RateH) VALUES "
                  "('US001', 'WHOLE ABDOMEN', 1800, 1750.5)");
        // Both rows carry the code MRI1 and differ by section, so the code alone cannot tell them
        // apart.
        c.Execute("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, "
                  "RateF, RateG) VALUES ('MI', 'MRI1', 'MRI BRAIN', 9000, 8000, 8500), "
                  "('WC', 'MRI1', 'MAMMOGRAPHY', 2500, 2000, 2100)");
    }

    // Members are built in this order and destroyed in reverse: the look-up needs the suite's
    // connection, and the scope needs the prompts.
    testsupport::SuiteDb suite;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    clsCodeSearch search{suite.Conn()};
};

TEST_F(CodeSearchRates, EachKindKeepsItsRecordWithTheRatesOfEveryClass)
{
    // The padded lower-case text still finds LB001, so blanks and case do not count.
    ASSERT_TRUE(search.SearchListing(" lb001 ", clsCodeSearch::LabExamKind));
    const components::LabExamEntry& lab = search.LabExamRecord();
    EXPECT_EQ(lab.ResultCode, "LB001");
    EXPECT_EQ(lab.LabExam, "COMPLETE BLOOD COUNT");
    EXPECT_EQ(lab.LabSectionID, "HEMA");
    const double expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const char* classes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(lab.Rate(classes[i]), expected[i]) << classes[i];

    // The start of a name is enough. Only one exam fits, so no handler for a pick list is needed.
    ASSERT_TRUE(search.SearchListing("CHEST", clsCodeSearch::XrayExamKind));
    EXPECT_EQ(search.xrayexamrecord().ResultCode, "XR001");
    EXPECT_EQ(search.xrayexamrecord().XrayExam, "CHEST PA");
    EXPECT_EQ(search.xrayexamrecord().RateG, 470);
    EXPECT_EQ(search.xrayexamrecord().RateI, 490);

    ASSERT_TRUE(search.SearchListing("US001", clsCodeSearch::UltrasoundKind));
    EXPECT_EQ(search.UltrasoundRecord().UltraExam, "WHOLE ABDOMEN");
    // 1750.5 has an exact binary form, so the doubles can be compared without a tolerance.
    EXPECT_EQ(search.UltrasoundRecord().RateH, 1750.5);

    // The other-revenue kind searches the department set before the search; the same code means another item
    // in another department.
    search.setOtherSectionID("WC");
    ASSERT_TRUE(search.SearchListing("MRI1", clsCodeSearch::OtherRevenueKind));
    EXPECT_EQ(search.OtherRevenueRecord().OtherRevenue, "MAMMOGRAPHY");
    EXPECT_EQ(search.OtherRevenueRecord().RateF, 2000);
    search.setOtherSectionID("MI");
    // The text and kind are the same as in the search before; only the section differs, and the
    // result follows it.
    ASSERT_TRUE(search.SearchListing("MRI1", clsCodeSearch::OtherRevenueKind));
    EXPECT_EQ(search.OtherRevenueRecord().OtherRevenue, "MRI BRAIN");
    EXPECT_EQ(search.OtherRevenueRecord().RateG, 8500);

    // Each kind keeps its own record: the laboratory exam found first is still there.
    EXPECT_EQ(search.LabExamRecord().ResultCode, "LB001");
}

TEST_F(CodeSearchRates, AnEmptyPriceReadsZeroAndAClassOutsideAToIReadsNone)
{
    // LB002 is found although its status is NULL, so a missing status does not hide an exam.
    ASSERT_TRUE(search.SearchListing("LB002", clsCodeSearch::LabExamKind));
    const components::LabExamEntry& lab = search.LabExamRecord();
    EXPECT_EQ(lab.Rate("A"), 150);
    EXPECT_EQ(lab.Rate("H"), 0);
    // The optional keeps "no such class" apart from a price of 0. "a" and " A " both come down to
    // class A and give 150, while "J" lies just past the last class and "AB" is more than one
    // letter.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"a", 150}, {" A ", 150}, {"J", std::nullopt}, {"", std::nullopt}, {"AB", std::nullopt}, {"0", std::nullopt},
    };
    for (const auto& [rateClass, rate] : cases)
        EXPECT_EQ(lab.Rate(rateClass), rate) << rateClass;
}

TEST_F(CodeSearchRates, AnInactiveExamIsNotOfferedAndAClosedListFindsNothing)
{
    EXPECT_FALSE(search.SearchListing("LB009", clsCodeSearch::LabExamKind));
    // The miss leaves an empty record, so a caller cannot take up an earlier exam by mistake.
    EXPECT_EQ(search.LabExamRecord().ResultCode, "");

    // "COMPLETE" begins two exams: the pick list shows their codes and names only, and its choice is the record.
    QStringList shown;
    // The handler must be set before the search, because SearchListing opens the dialog and
    // returns only after it closes.
    prompts.OnModal([&shown](QDialog& dialog) {
        auto& list = dynamic_cast<components::frmCodeList&>(dialog);
        for (int r = 1; r < list.grdList->Rows(); ++r)
            shown << list.grdList->TextMatrix(r, 1) + '|' + list.grdList->TextMatrix(r, 2) + '|' +
                         list.grdList->TextMatrix(r, 3);
        // The choice counts from 0 but the exams start at grid row 1, so 1 means the second exam,
        // LB002.
        list.SetCurrent(1);
        list.cmdOK->click();
    });
    ASSERT_TRUE(search.SearchListing("COMPLETE", clsCodeSearch::LabExamKind));
    EXPECT_EQ(shown, (QStringList{"LB001|COMPLETE BLOOD COUNT|", "LB002|COMPLETE URINALYSIS|"}));
    EXPECT_EQ(search.LabExamRecord().ResultCode, "LB002");
    EXPECT_EQ(search.LabExamRecord().LabSectionID, "CLIN");

    prompts.OnModal([](QDialog& dialog) { dynamic_cast<components::frmCodeList&>(dialog).cmdCancel->click(); });
    // Cancelling counts as a miss: the LB002 record of the search before is emptied.
    EXPECT_FALSE(search.SearchListing("COMPLETE", clsCodeSearch::LabExamKind));
    EXPECT_EQ(search.LabExamRecord().ResultCode, "");
}

} // namespace
