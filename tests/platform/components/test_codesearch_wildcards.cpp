// What the nurse types into a code look-up is matched literally: % and _ are characters, not wildcards.

#include "platform/components/clsCodeSearch.h"
#include "platform/ui/Prompts.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

namespace {

using components::clsCodeSearch;

// Searches religions and doctors whose names hold % or _, and checks that these characters find
// only names that really contain them. Each search leaves its result in the record of its kind,
// and the scripted prompts log any pick list that opens, which would betray a pattern match.
class CodeSearchWildcards : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite.Conn().Execute("INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES ('1', 'ROMAN CATHOLIC'),"
                             " ('2', 'ISLAM'), ('3', '100% BORN AGAIN'), ('4', '100 FOLD')");
        suite.Conn().Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Status) VALUES"
                             " ('1001', 'SANTOS', 'ANA', 'A'), ('1002', 'SANTIAGO', 'RAMON', 'A'),"
                             " ('1003', 'DE_LEON', 'JOSE', 'A')");
    }
    int PickListsShown() const
    {
        int n = 0;
        // The comparison adds 1 for a modal dialog and 0 for other prompts.
        for (const ui::Prompt& p : prompts.Shown())
            n += p.kind == ui::Prompt::Kind::Modal;
        return n;
    }

    testsupport::SuiteDb suite;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    clsCodeSearch search{suite.Conn()};
};

TEST_F(CodeSearchWildcards, TypedPercentAndUnderscoreMatchOnlyThemselves)
{
    // As a pattern "S%" would fit both SANTOS and SANTIAGO, and "_SLAM" would fit ISLAM; taken
    // literally they fit nothing. "100%" leaves out 100 FOLD.
    struct Case {
        int kind;
        const char* typed;
        const char* code; // the only match, or "" for none
    } cases[] = {
        {clsCodeSearch::ReligionKind, "%", ""},
        {clsCodeSearch::ReligionKind, "_SLAM", ""},
        {clsCodeSearch::ReligionKind, "100%", "3"},
        {clsCodeSearch::DoctorKind, "S%", ""},
        {clsCodeSearch::DoctorKind, "DE_", "1003"},
        {clsCodeSearch::DoctorKind, "_", ""},
    };
    for (const Case& c : cases) {
        const bool found = search.SearchListing(QString::fromUtf8(c.typed), c.kind);
        const QString code = c.kind == clsCodeSearch::ReligionKind ? search.ReligionRecord().ResultCode
                                                                   : search.DoctorRecord().ResultCode;
        EXPECT_EQ(found, *c.code != '\0') << c.typed;
        // On a miss the record is not read; Qt treats a null and an empty string as equal, so ""
        // fits.
        EXPECT_EQ(found ? code : QString(), QString::fromUtf8(c.code)) << c.typed;
    }
    EXPECT_EQ(PickListsShown(), 0) << "a wildcard never widened the look-up to a list";
}

} // namespace
