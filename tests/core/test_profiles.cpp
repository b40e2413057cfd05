/*
 * These tests drive the core functions that expand a laboratory profile into a grid of its member
 * exams and check that grid against the exams already ordered. LoadProfileList reads the members
 * from the database into the profile grid. IsOrderInProfile and RemoveProfileExamsFromOrders then
 * compare that grid with an order basket, warning about a clash or dropping the clashing rows and
 * unticking their list items. IsExamInProfile and RemoveProfileMembers work on the loaded grid
 * alone. Messages go to scripted prompts, so a test can count and read them without a user.
 */
#include "core/modProfiles.h"
#include "support/CoreSession.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"

#include <gtest/gtest.h>

namespace {

class ExamProfiles : public ::testing::Test {
protected:
    ExamProfiles() : scope_(prompts_)
    {
        db::Connection& c = session_.Conn();
        // BUN belongs to both P1 and P2, which lets tests see how a shared member is handled. P3
        // and its member NONAME have no row in tbCoLabExam, so their names must come out empty
        // while the codes still load.
        c.Execute("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam) VALUES ('P1', 'CHEM PROFILE'), "
                  "('P2', 'RENAL PROFILE'), ('FBS', 'FASTING BLOOD SUGAR'), ('BUN', 'BLOOD UREA NITROGEN'), "
                  "('CREA', 'CREATININE'), ('CBC', 'COMPLETE BLOOD COUNT'), ('URI', 'URINALYSIS')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, ExamID, SortOrder) VALUES "
                  "('P1', 'FBS', 1), ('P1', 'BUN', 2), ('P2', 'BUN', 1), ('P2', 'CREA', 2), ('P3', 'NONAME', 1)");
        // Column 1 holds the exam code, 2 its name, 3 the profile code and 4 the profile name. Two
        // rows mean the header plus one blank row, which is how an empty grid looks here.
        profile_.setCols(5);
        profile_.setRows(2);
        profile_.setFormatString(core::ProfileGridFormatString);
    }

    // The chart's basket: code in column 2, the list item's text in 10 and its index in 11.
    void LayOutChartBasket(int cols = 16)
    {
        // Sixteen columns give indexes 0 to 15, enough for the item text in 10, the index in 11
        // and the extra cells 12 to 15 that one test fills.
        basket_.setCols(cols);
        basket_.setRows(2);
    }
    // An empty department in row 1 marks the basket as empty. The first call therefore fills row
    // 1; the second finds "LB" there, grows the grid from 2 to 3 rows and writes row 2. Passing an
    // empty department would make the next call overwrite row 1.
    void AddBasketRow(const QString& code, const QString& itemText, const QString& index,
                      const QString& dept = QStringLiteral("LB"))
    {
        int row = 1;
        if (!basket_.TextMatrix(1, 1).isEmpty()) {
            basket_.setRows(basket_.Rows() + 1);
            row = basket_.Rows() - 1;
        }
        basket_.setTextMatrix(row, 1, dept);
        basket_.setTextMatrix(row, 2, code);
        basket_.setTextMatrix(row, 3, itemText);
        basket_.setTextMatrix(row, 10, itemText);
        basket_.setTextMatrix(row, 11, index);
    }
    // Codes are joined untrimmed, so a padded code such as " URI " shows up with its blanks, and
    // an emptied basket yields an empty string.
    std::string BasketCodes() const
    {
        QStringList codes;
        for (int r = 1; r < basket_.Rows(); ++r)
            codes << basket_.TextMatrix(r, 2);
        return codes.join(" / ").toStdString();
    }
    // The chart's laboratory list (sorted); ticked items are in the basket.
    void FillList(const QStringList& texts, const QStringList& ticked)
    {
        // The tick must go on the index AddItem returns, because the sorted list may put the item
        // somewhere other than the end.
        for (const QString& t : texts)
            list_.SetSelected(list_.AddItem(t), ticked.contains(t));
    }
    // The list's items in order, a ticked one marked with "*".
    std::string ListState() const
    {
        QStringList out;
        for (int i = 0; i < list_.ListCount(); ++i)
            out << list_.List(i) + (list_.Selected(i) ? "*" : "");
        return out.join(" / ").toStdString();
    }
    // A grid with its one blank row gives "|||": four empty cells joined by three bars.
    std::string ProfileRows() const
    {
        QStringList out;
        for (int r = 1; r < profile_.Rows(); ++r)
            out << QStringList{profile_.TextMatrix(r, 1), profile_.TextMatrix(r, 2), profile_.TextMatrix(r, 3),
                               profile_.TextMatrix(r, 4)}
                       .join('|');
        return out.join(" / ").toStdString();
    }

    testsupport::CoreSession session_;
    ui::ScriptedPrompts prompts_;
    // Built from prompts_, so it must be declared after it; it is then also destroyed first, while
    // prompts_ still exists.
    ui::ScopedPrompts scope_;
    ui::FlexGrid profile_;
    ui::FlexGrid basket_;
    ui::SortedCheckList list_;
};

TEST_F(ExamProfiles, LoadingAddsTheMembersOfEveryProfilePicked)
{
    // CBC is an exam but has no rows in tbCoLabProfile, so nothing is loaded and the grid keeps
    // its blank row.
    EXPECT_FALSE(core::LoadProfileList("CBC", profile_));
    EXPECT_EQ(profile_.Rows(), 2);
    EXPECT_EQ(ProfileRows(), "|||");

    // The code is trimmed before the lookup. P1 takes rows 1 and 2, P2 is appended in rows 3 and 4
    // and P3 in row 5; BUN is kept twice, once for each profile.
    EXPECT_TRUE(core::LoadProfileList(" P1 ", profile_));
    EXPECT_TRUE(core::LoadProfileList("P2", profile_));
    EXPECT_TRUE(core::LoadProfileList("P3", profile_));
    EXPECT_EQ(ProfileRows(), "FBS|FASTING BLOOD SUGAR|P1|CHEM PROFILE / BUN|BLOOD UREA NITROGEN|P1|CHEM PROFILE / "
                             "BUN|BLOOD UREA NITROGEN|P2|RENAL PROFILE / CREA|CREATININE|P2|RENAL PROFILE / "
                             "NONAME||P3|");
    EXPECT_EQ(profile_.TextMatrix(0, 1), "ExamID");
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ExamProfiles, PickingAProfileTakesItsMembersOutOfTheBasketAndGivesTheirItemsBack)
{
    FillList({"COMPLETE BLOOD COUNT", "FASTING BLOOD SUGAR", "BLOOD UREA NITROGEN", "URINALYSIS", "CREATININE"},
             {"FASTING BLOOD SUGAR", "BLOOD UREA NITROGEN", "URINALYSIS"});
    LayOutChartBasket();
    // The indexes 1, 3 and 2 are positions in the order the texts were passed to FillList. After
    // sorting, index 1 is COMPLETE BLOOD COUNT and 2 is CREATININE, so the item has to be found by
    // its text.
    AddBasketRow("FBS", "FASTING BLOOD SUGAR", "1");
    AddBasketRow(" URI ", "URINALYSIS", "3");
    AddBasketRow("BUN ", "BLOOD UREA NITROGEN", "2");
    ASSERT_TRUE(core::LoadProfileList("P1", profile_));

    EXPECT_TRUE(core::IsOrderInProfile(profile_, basket_, 2));
    // FBS and BUN are both members of P1, yet one message appears: the check reports the first
    // match and stops.
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.LastText(), "The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(CHEM PROFILE)");
    EXPECT_EQ(prompts_.Shown().front().title, "Notification");
    EXPECT_EQ(prompts_.Shown().front().icon, ui::Icon::Exclamation);

    // "BUN " is matched despite its trailing blank, and the removal adds no message of its own.
    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    EXPECT_EQ(BasketCodes(), " URI ");
    // Both member items are back, unticked at their sorted places; the other items are untouched. (The indexes the
    // rows keep are stale: trusting them would untick COMPLETE BLOOD COUNT and CREATININE instead.)
    EXPECT_EQ(ListState(),
              "BLOOD UREA NITROGEN / COMPLETE BLOOD COUNT / CREATININE / FASTING BLOOD SUGAR / URINALYSIS*");
    EXPECT_EQ(prompts_.Shown().size(), 1u);
}

TEST_F(ExamProfiles, TheBasketsOnlyRowIsEmptiedInsteadOfRemoved)
{
    FillList({"COMPLETE BLOOD COUNT", "CREATININE"}, {"CREATININE"});
    LayOutChartBasket();
    AddBasketRow("CREA", "CREATININE", "1");
    // These cells are filled so that the loop below proves the whole row is cleared, not just the
    // columns AddBasketRow writes.
    for (int c = 12; c < 16; ++c)
        basket_.setTextMatrix(1, c, QStringLiteral("x"));
    ASSERT_TRUE(core::LoadProfileList("P2", profile_));

    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    // The count stays at header plus one row. CREA was the last order, so its row is blanked and
    // remains as the empty row that later code expects.
    EXPECT_EQ(basket_.Rows(), 2);
    for (int c = 1; c < 16; ++c)
        EXPECT_EQ(basket_.TextMatrix(1, c), "") << c;
    EXPECT_EQ(ListState(), "COMPLETE BLOOD COUNT / CREATININE");

    // An empty basket is left alone.
    const std::string before = ListState();
    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    EXPECT_EQ(basket_.Rows(), 2);
    EXPECT_EQ(ListState(), before);
}

TEST_F(ExamProfiles, RowsFromElsewhereAndTheCodedGridGiveNothingBack)
{
    FillList({"BLOOD UREA NITROGEN", "FASTING BLOOD SUGAR"}, {"BLOOD UREA NITROGEN"});
    const std::string before = ListState();
    ASSERT_TRUE(core::LoadProfileList("P1", profile_));

    // A chart basket row without a list index.
    LayOutChartBasket();
    // With no index in column 11 the row is still removed as a member of P1, but its list item
    // keeps its tick.
    AddBasketRow("BUN", "BLOOD UREA NITROGEN", "");
    AddBasketRow("CBC", "COMPLETE BLOOD COUNT", "");
    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    EXPECT_EQ(BasketCodes(), "CBC");
    EXPECT_EQ(ListState(), before);

    // The coded request grid keeps its code in column 1 and has few columns.
    ui::FlexGrid coded;
    coded.setCols(4);
    coded.setRows(3);
    coded.setTextMatrix(1, 1, QStringLiteral("CBC"));
    coded.setTextMatrix(2, 1, QStringLiteral(" FBS"));
    coded.setTextMatrix(2, 2, QStringLiteral("FASTING BLOOD SUGAR"));
    coded.setTextMatrix(2, 3, QStringLiteral("1"));
    EXPECT_TRUE(core::IsOrderInProfile(profile_, coded, 1));
    core::RemoveProfileExamsFromOrders(profile_, coded, 1, &list_);
    EXPECT_EQ(coded.Rows(), 2);
    EXPECT_EQ(coded.TextMatrix(1, 1), "CBC");
    // CBC is not a member of P1, so a second pass over the remaining row changes nothing.
    core::RemoveProfileExamsFromOrders(profile_, coded, 1, &list_);
    EXPECT_EQ(coded.TextMatrix(1, 1), "CBC");
    // Now the sole row holds a member: it is blanked rather than removed, and the ticked BLOOD
    // UREA NITROGEN item stays ticked.
    coded.setTextMatrix(1, 1, QStringLiteral("BUN"));
    coded.setTextMatrix(1, 3, QStringLiteral("2"));
    core::RemoveProfileExamsFromOrders(profile_, coded, 1, &list_);
    EXPECT_EQ(coded.Rows(), 2);
    EXPECT_EQ(coded.TextMatrix(1, 1), "");
    EXPECT_EQ(coded.TextMatrix(1, 3), "");
    EXPECT_EQ(ListState(), before);
}

TEST_F(ExamProfiles, AMembersCodeInAnotherDepartmentIsAnotherExam)
{
    FillList({"BLOOD UREA NITROGEN", "FASTING BLOOD SUGAR"}, {"BLOOD UREA NITROGEN", "FASTING BLOOD SUGAR"});
    LayOutChartBasket();
    // The code matches a member of P1 but the department is XR, so this row must be passed over.
    // That is why the message below names BUN although FBS comes first.
    AddBasketRow("FBS", "FASTING BLOOD SUGAR", "1", QStringLiteral("XR"));
    AddBasketRow("BUN", "BLOOD UREA NITROGEN", "0");
    ASSERT_TRUE(core::LoadProfileList("P1", profile_));

    EXPECT_TRUE(core::IsOrderInProfile(profile_, basket_, 2));
    EXPECT_EQ(prompts_.LastText(), "The Exam BLOOD UREA NITROGEN in the ORDER LIST is included in this Profile(CHEM PROFILE)");
    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    EXPECT_EQ(BasketCodes(), "FBS");
    EXPECT_EQ(basket_.TextMatrix(1, 1), "XR");
    EXPECT_EQ(ListState(), "BLOOD UREA NITROGEN / FASTING BLOOD SUGAR*");

    // Only the other department's row left: no member in the basket.
    prompts_.Clear();
    EXPECT_FALSE(core::IsOrderInProfile(profile_, basket_, 2));
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The profile is loaded and the basket is filled, but they share no code: the check returns false
// silently and the removal leaves the basket alone.
TEST_F(ExamProfiles, NoMemberInTheBasketIsNoWarning)
{
    LayOutChartBasket();
    AddBasketRow("CBC", "COMPLETE BLOOD COUNT", "0");
    ASSERT_TRUE(core::LoadProfileList("P1", profile_));
    EXPECT_FALSE(core::IsOrderInProfile(profile_, basket_, 2));
    core::RemoveProfileExamsFromOrders(profile_, basket_, 2, &list_);
    EXPECT_EQ(BasketCodes(), "CBC");
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ExamProfiles, AMemberIsRefusedBesideItsProfile)
{
    ASSERT_TRUE(core::LoadProfileList("P2", profile_));
    // The padding goes into the grid cell to show which side is trimmed: "CREA" still matches this
    // cell, while the argument " CREA" does not. P2 is refused nothing, since the profile's own
    // code is not a member code.
    profile_.setTextMatrix(2, 1, QStringLiteral(" CREA "));
    struct Case {
        const char* code;
        bool refused;
    } cases[] = {{"BUN", true}, {"CREA", true}, {" CREA", false}, {"CBC", false}, {"P2", false}};
    for (const Case& k : cases) {
        prompts_.Clear();
        EXPECT_EQ(core::IsExamInProfile(k.code, profile_), k.refused) << k.code;
        EXPECT_EQ(prompts_.Shown().size(), k.refused ? 1u : 0u) << k.code;
    }
    // The last case cleared the prompts, so a refused exam is asked again to have a message to
    // inspect.
    core::IsExamInProfile("BUN", profile_);
    EXPECT_EQ(prompts_.LastText(), "This Exam BLOOD UREA NITROGEN is included in this Profile(RENAL PROFILE)");
    EXPECT_EQ(prompts_.Shown().back().title, "Notification");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Exclamation);
}

TEST_F(ExamProfiles, DroppingAProfileRemovesOnlyItsOwnMembers)
{
    core::RemoveProfileMembers("P1", profile_); // empty grid: nothing happens
    EXPECT_EQ(ProfileRows(), "|||");

    ASSERT_TRUE(core::LoadProfileList("P1", profile_));
    ASSERT_TRUE(core::LoadProfileList("P2", profile_));
    // Rows are chosen by the profile code in column 3, not by exam code, so P2 keeps its own BUN
    // row when P1 goes.
    core::RemoveProfileMembers(" P1 ", profile_);
    EXPECT_EQ(ProfileRows(), "BUN|BLOOD UREA NITROGEN|P2|RENAL PROFILE / CREA|CREATININE|P2|RENAL PROFILE");
    core::RemoveProfileMembers("P9", profile_);
    EXPECT_EQ(ProfileRows(), "BUN|BLOOD UREA NITROGEN|P2|RENAL PROFILE / CREA|CREATININE|P2|RENAL PROFILE");
    // Dropping the last profile leaves the blank row behind, which keeps the count at 2 and lets
    // the next load start in row 1.
    core::RemoveProfileMembers("P2", profile_);
    EXPECT_EQ(ProfileRows(), "|||");
    EXPECT_EQ(profile_.Rows(), 2);

    // The grid is empty again: the next profile goes into row 1.
    ASSERT_TRUE(core::LoadProfileList("P3", profile_));
    EXPECT_EQ(ProfileRows(), "NONAME||P3|");
}

TEST_F(ExamProfiles, ABlankFirstCellIsAnEmptyProfileGrid)
{
    // Two blanks count as empty, so P2 must land in rows 1 and 2 instead of being appended below a
    // blank row.
    profile_.setTextMatrix(1, 1, QStringLiteral("  "));
    ASSERT_TRUE(core::LoadProfileList("P2", profile_));
    EXPECT_EQ(ProfileRows(), "BUN|BLOOD UREA NITROGEN|P2|RENAL PROFILE / CREA|CREATININE|P2|RENAL PROFILE");
}

TEST_F(ExamProfiles, ADatabaseErrorReachesTheCaller)
{
    // The statement runs natively, so the schema name is filled in from the connection. With the
    // table gone, the load must throw and leave the grid as it was.
    session_.Conn().ExecuteNative(
        QStringLiteral("DROP TABLE %1.tbCoLabProfile").arg(session_.Conn().SchemaName(QStringLiteral("BUILD_FILE"))));
    EXPECT_THROW(core::LoadProfileList("P1", profile_), db::Error);
    EXPECT_EQ(ProfileRows(), "|||");
}

} // namespace

namespace {

TEST(ExamProfilesDemoData, TheDemoProfileHasItsMembers)
{
    // No rows are inserted here: LB010 and its three members come from what the session sets up
    // when given true. Four grid rows are the header plus those members.
    testsupport::CoreSession session(true);
    ui::FlexGrid profile;
    profile.setCols(5);
    profile.setRows(2);
    EXPECT_TRUE(core::LoadProfileList("LB010", profile));
    EXPECT_EQ(profile.Rows(), 4);
    EXPECT_EQ(profile.TextMatrix(1, 2), "FASTING BLOOD SUGAR");
    EXPECT_EQ(profile.TextMatrix(3, 4), "CHEMISTRY PROFILE 3");
}

} // namespace
