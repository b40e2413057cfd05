#include "components/clsCodeSearch.h"
#include "support/SuiteFixture.h"
#include "ui/FlexGrid.h"
#include "ui/Prompts.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

class CodeSearchDoctors : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* doctors[][6] = {
            {"1001", "SANTIAGO", "RAMON", "DIAZ", "1", "A"}, {"1002", "VILLANUEVA", "CARMEN", "", "1", "A"},
            {"1003", "SANTOS", "EDUARDO", "LIM", "1", "A"},  {"2001", "SANTOS", "ANA", "", "0", "A"},
            {"1006", "DOMINGO", "FELIPE", "", "1", "I"},
        };
        for (const auto& d : doctors)
            suite.Conn().Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, "
                                 "Affiliated, Status) VALUES (?, ?, ?, ?, ?, ?)",
                                 {d[0], d[1], d[2], d[3], QString(d[4]).toInt(), d[5]});
    }

    // Answers the next pick list by choosing a row (-1: Cancel) and keeps the rows it showed.
    void AnswerPickList(int row)
    {
        prompts.OnModal([this, row](QDialog& dialog) {
            auto& list = dynamic_cast<components::frmCodeList&>(dialog);
            shownCodes.clear();
            for (int r = 1; r < list.grdList->Rows(); ++r)
                shownCodes << list.grdList->TextMatrix(r, 1);
            caption = list.windowTitle();
            if (row < 0) {
                list.cmdCancel->click();
            } else {
                list.SetCurrent(row);
                list.cmdOK->click();
            }
        });
    }

    int PickListsShown() const
    {
        int n = 0;
        for (const ui::Prompt& p : prompts.Shown())
            n += p.kind == ui::Prompt::Kind::Modal;
        return n;
    }

    testsupport::SuiteDb suite;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    components::clsCodeSearch search{suite.Conn()};
    QStringList shownCodes;
    QString caption;
};

TEST_F(CodeSearchDoctors, ACodeOrTheOnlyMatchingNameDecidesWithoutAList)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1001", "1001"}, {" 1002 ", "1002"}, {"villa", "1002"}, {"SANTIAGO", "1001"}, {"SANTOS, E", "1003"},
        {"2001", "2001"},
    };
    for (const auto& [text, code] : cases) {
        ASSERT_TRUE(search.SearchListing(text, 1)) << text;
        EXPECT_EQ(search.DoctorRecord().ResultCode, code) << text;
    }
    EXPECT_EQ(search.DoctorRecord().LastName, "SANTOS");
    EXPECT_EQ(search.DoctorRecord().FirstName, "ANA");
    EXPECT_EQ(PickListsShown(), 0);
}

TEST_F(CodeSearchDoctors, SeveralMatchesOpenThePickListAndTheChoiceIsTheResult)
{
    AnswerPickList(1);
    ASSERT_TRUE(search.SearchListing("SANT", 1));
    EXPECT_EQ(caption, "Doctors");
    // By name: SANTIAGO, then the two SANTOS by first name.
    EXPECT_EQ(shownCodes, (QStringList{"1001", "2001", "1003"}));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "2001");
    EXPECT_EQ(search.DoctorRecord().FirstName, "ANA");

    // A closed list answers False and leaves an empty record.
    AnswerPickList(-1);
    EXPECT_FALSE(search.SearchListing("SANT", 1));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "");

    // An empty text lists every doctor still offered.
    AnswerPickList(0);
    ASSERT_TRUE(search.SearchListing("", 1));
    EXPECT_EQ(shownCodes, (QStringList{"1001", "2001", "1003", "1002"}));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "1001");
}

TEST_F(CodeSearchDoctors, NothingFoundAnswersFalseWithoutAListAndAnEmptyRecord)
{
    ASSERT_TRUE(search.SearchListing("1001", 1));
    EXPECT_FALSE(search.SearchListing("9999", 1));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "");
    EXPECT_EQ(search.DoctorRecord().LastName, "");
    // An inactive doctor is no longer offered, by code or by name.
    EXPECT_FALSE(search.SearchListing("1006", 1));
    EXPECT_FALSE(search.SearchListing("DOMINGO", 1));
    EXPECT_EQ(PickListsShown(), 0);
}

TEST_F(CodeSearchDoctors, SearchModeOffAndAffiliatedOnlyNarrowTheLookUp)
{
    search.setSearchMode(false);
    EXPECT_FALSE(search.SearchListing("SANT", 1));
    EXPECT_TRUE(search.SearchListing("1003", 1));
    EXPECT_EQ(PickListsShown(), 0);

    search.setSearchMode(true);
    search.setAffiliatedOnly(true);
    EXPECT_FALSE(search.SearchListing("2001", 1));
    ASSERT_TRUE(search.SearchListing("SANTOS", 1));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "1003");
}

TEST_F(CodeSearchDoctors, AKindWithoutAListIsAnError)
{
    EXPECT_THROW(search.SearchListing("1001", 5), db::Error);
}

} // namespace
