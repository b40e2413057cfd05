// The code look-up on its own tables: the doctors, and the other kinds of codes the registration looks up.

#include "platform/components/clsCodeSearch.h"
#include "support/SuiteFixture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>

namespace {

using components::clsCodeSearch;

// A fresh suite database and a code look-up on it, with the pick lists answered by script.
class CodeSearchTest : public ::testing::Test {
protected:
    // Answers the next pick list by choosing a row (-1: Cancel) and keeps the codes it showed.
    void AnswerPickList(int row)
    {
        // The answer is only stored here and runs when the look-up opens its list, so this must be
        // called before SearchListing. A dialog of another type makes the cast throw.
        prompts.OnModal([this, row](QDialog& dialog) {
            auto& list = dynamic_cast<components::frmCodeList&>(dialog);
            shownCodes.clear();
            // Row 0 of the grid is the heading, so the entries start at 1; column 1 holds the
            // code. All of it is read before a button is clicked, because the click ends the
            // dialog.
            for (int r = 1; r < list.grdList->Rows(); ++r)
                shownCodes << list.grdList->TextMatrix(r, 1);
            caption = list.windowTitle();
            if (row < 0) {
                list.cmdCancel->click();
            } else {
                // Here the entries count from 0, unlike the grid rows: row 1 picks the second
                // entry, the one kept as shownCodes[1].
                list.SetCurrent(row);
                list.cmdOK->click();
            }
        });
    }

    // Counts over the whole test, not since the last search, so a test with several lists expects
    // their sum. The comparison adds 1 for each modal prompt and 0 for others.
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
    // Built on the connection of suite, so it has to be declared after it; members are destroyed
    // in reverse order, and the look-up goes first.
    clsCodeSearch search{suite.Conn()};
    QStringList shownCodes;
    QString caption;
};

class CodeSearchDoctors : public CodeSearchTest {
protected:
    void SetUp() override
    {
        // Columns are code, last, first and middle name, affiliated and status. Two doctors stand
        // apart for the narrowing tests: 2001 is the one not affiliated, 1006 the one inactive.
        // The two named SANTOS make that name ambiguous.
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
};

TEST_F(CodeSearchDoctors, ACodeOrTheOnlyMatchingNameDecidesWithoutAList)
{
    // The texts cover a code with blanks around it, the start of a name in small letters, and a
    // last name with the start of a first name. "SANTOS, E" leaves only EDUARDO of the two SANTOS,
    // so no list is needed.
    const std::pair<const char*, const char*> cases[] = {
        {"1001", "1001"}, {" 1002 ", "1002"}, {"villa", "1002"}, {"SANTIAGO", "1001"}, {"SANTOS, E", "1003"},
        {"2001", "2001"},
    };
    for (const auto& [text, code] : cases) {
        ASSERT_TRUE(search.SearchListing(text, 1)) << text;
        EXPECT_EQ(search.DoctorRecord().ResultCode, code) << text;
    }
    // The record still holds the last case, 2001, which shows that a code fills in the names too.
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
    // Entry 1 of the codes shown, counted from 0, is 2001.
    EXPECT_EQ(search.DoctorRecord().ResultCode, "2001");
    EXPECT_EQ(search.DoctorRecord().FirstName, "ANA");

    // A closed list answers False and leaves an empty record.
    AnswerPickList(-1);
    // The record held 2001 from the search before, so an empty code here means that cancelling
    // clears it.
    EXPECT_FALSE(search.SearchListing("SANT", 1));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "");

    // An empty text lists every doctor still offered.
    AnswerPickList(0);
    ASSERT_TRUE(search.SearchListing("", 1));
    // 1006 is missing because it is inactive. DIAZ is a middle name and plays no part in the order
    // by last name.
    EXPECT_EQ(shownCodes, (QStringList{"1001", "2001", "1003", "1002"}));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "1001");
}

TEST_F(CodeSearchDoctors, NothingFoundAnswersFalseWithoutAListAndAnEmptyRecord)
{
    // A hit comes first so that the record is filled; otherwise the empty values below could
    // simply be those of an unused look-up.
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
    // Without search mode an ambiguous text is a miss instead of a list, while an exact code is
    // still answered.
    search.setSearchMode(false);
    EXPECT_FALSE(search.SearchListing("SANT", 1));
    EXPECT_TRUE(search.SearchListing("1003", 1));
    EXPECT_EQ(PickListsShown(), 0);

    search.setSearchMode(true);
    search.setAffiliatedOnly(true);
    // 2001 exists but is not affiliated. With it filtered out, SANTOS has a single match left,
    // 1003, and is decided without a list.
    EXPECT_FALSE(search.SearchListing("2001", 1));
    ASSERT_TRUE(search.SearchListing("SANTOS", 1));
    EXPECT_EQ(search.DoctorRecord().ResultCode, "1003");
}

TEST_F(CodeSearchDoctors, AKindWithoutAListIsAnError)
{
    // An unsupported kind throws instead of answering False, so a caller cannot mistake it for a
    // code that was not found.
    EXPECT_THROW(search.SearchListing("1001", 5), db::Error);
}

class CodeSearchKinds : public CodeSearchTest {
protected:
    void SetUp() override
    {
        // Several rows are there for one edge case each: province ' LAGUNA ' with blanks, religion
        // codes 1 and 10 that begin alike, CC3 inactive, and CC4 in another section than the rest.
        const char* statements[] = {
            "INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES"
            " ('1100', 'QUEZON CITY', 'METRO MANILA'), ('4000', 'SAN PABLO', 'LAGUNA'),"
            " ('4001', 'SAN PEDRO', 'LAGUNA'), ('4026', 'CALAMBA', ' LAGUNA ')",
            "INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES ('1', 'ROMAN CATHOLIC'),"
            " ('2', 'ISLAM'), ('10', 'IGLESIA NI CRISTO')",
            "INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C001', 'MAXICARE', 'H'),"
            " ('C002', 'INTELLICARE', 'H'), ('C003', 'HOSPITAL EMPLOYEES', 'S')",
            "INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality) VALUES ('1', 'FILIPINO'),"
            " ('2', 'AMERICAN')",
            "INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('MED', 'INTERNAL MEDICINE'),"
            " ('SUR', 'SURGERY'), ('PED', 'PEDIATRICS')",
            "INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('1', 'SINGLE'),"
            " ('2', 'MARRIED'), ('4', 'SEPARATED')",
            "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, Status) VALUES"
            " ('AA', 'CC1', 'FEVER', 'A'), ('AA', 'CC2', 'CHEST PAIN', 'A'), ('AA', 'CC3', 'COUGH', 'I'),"
            " ('ER', 'CC4', 'ER FEE', 'A')",
        };
        for (const char* sql : statements)
            suite.Conn().Execute(sql);
    }
};

// A record of one kind as "code|description...".
QString RecordOf(const clsCodeSearch& s, int kind)
{
    // The look-up keeps one record per kind, and only that of the given kind is read. An unknown
    // kind gives an empty text, which matches no expected record.
    switch (kind) {
    case clsCodeSearch::AddressKind:
        return s.AddressRecord().ResultCode + '|' + s.AddressRecord().Town + '|' + s.AddressRecord().Province;
    case clsCodeSearch::ReligionKind: return s.ReligionRecord().ResultCode + '|' + s.ReligionRecord().religion;
    case clsCodeSearch::CompanyKind:
        return s.CompanyRecord().ResultCode + '|' + s.CompanyRecord().AccountNumber + '|' +
               s.CompanyRecord().CompanyName;
    case clsCodeSearch::NationalityKind:
        return s.NationalityRecord().ResultCode + '|' + s.NationalityRecord().Nationality;
    case clsCodeSearch::ServiceKind: return s.ServiceRecord().ResultCode + '|' + s.ServiceRecord().Service;
    case clsCodeSearch::CivilStatusKind:
        return s.CivilStatusRecord().ResultCode + '|' + s.CivilStatusRecord().CivilStatus;
    case clsCodeSearch::OtherRevenueKind:
        return s.OtherRevenueRecord().ResultCode + '|' + s.OtherRevenueRecord().OtherRevenue;
    default: return {};
    }
}

TEST_F(CodeSearchKinds, ACodeOrTheOnlyMatchDecidesWithoutAList)
{
    // Other revenue items are looked up within one section, so it must be set before the loop
    // reaches them.
    search.setOtherSectionID("AA");
    struct Case {
        int kind;
        const char* text;
        const char* record;
    };
    // Matches go by the start of the code or the name, whatever the letter case: "sur" fits both
    // SUR and SURGERY but is one row, hence one match. Stored blanks are returned untouched, as in
    // "| LAGUNA ".
    const Case cases[] = {
        {clsCodeSearch::AddressKind, "1100", "1100|QUEZON CITY|METRO MANILA"},
        {clsCodeSearch::AddressKind, "quezon", "1100|QUEZON CITY|METRO MANILA"},
        {clsCodeSearch::AddressKind, "CALAMBA", "4026|CALAMBA| LAGUNA "},
        {clsCodeSearch::ReligionKind, " 1 ", "1|ROMAN CATHOLIC"}, // exact code, though "10" begins with it too
        {clsCodeSearch::ReligionKind, "isl", "2|ISLAM"},
        {clsCodeSearch::CompanyKind, "C003", "C003|C003|HOSPITAL EMPLOYEES"},
        {clsCodeSearch::CompanyKind, "MAXI", "C001|C001|MAXICARE"},
        {clsCodeSearch::NationalityKind, "AM", "2|AMERICAN"},
        {clsCodeSearch::ServiceKind, "sur", "SUR|SURGERY"},
        {clsCodeSearch::ServiceKind, "INTERNAL", "MED|INTERNAL MEDICINE"},
        {clsCodeSearch::CivilStatusKind, "2", "2|MARRIED"},
        {clsCodeSearch::CivilStatusKind, "SI", "1|SINGLE"},
        {clsCodeSearch::OtherRevenueKind, "CC2", "CC2|CHEST PAIN"},
        {clsCodeSearch::OtherRevenueKind, "F", "CC1|FEVER"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(search.SearchListing(c.text, c.kind)) << c.kind << " " << c.text;
        EXPECT_EQ(RecordOf(search, c.kind), c.record) << c.kind << " " << c.text;
    }
    EXPECT_EQ(PickListsShown(), 0);
}

TEST_F(CodeSearchKinds, SeveralMatchesOpenThePickListOfTheKind)
{
    // Towns SAN PABLO and SAN PEDRO both begin with SAN, and entry 1 of the list is the second,
    // 4001.
    AnswerPickList(1);
    ASSERT_TRUE(search.SearchListing("SAN", clsCodeSearch::AddressKind));
    EXPECT_EQ(shownCodes, (QStringList{"4000", "4001"}));
    EXPECT_EQ(RecordOf(search, clsCodeSearch::AddressKind), "4001|SAN PEDRO|LAGUNA");

    // A province's name matches every town in it.
    AnswerPickList(0);
    ASSERT_TRUE(search.SearchListing("LAG", clsCodeSearch::AddressKind));
    EXPECT_EQ(shownCodes, (QStringList{"4000", "4001"})) << "' LAGUNA ' does not begin with LAG";

    // An empty text lists every entry, by name.
    AnswerPickList(2);
    ASSERT_TRUE(search.SearchListing("", clsCodeSearch::CivilStatusKind));
    EXPECT_EQ(caption, "Civil Status");
    // The order is MARRIED, SEPARATED, SINGLE, so the codes come as 2, 4, 1 and entry 2 is SINGLE.
    EXPECT_EQ(shownCodes, (QStringList{"2", "4", "1"}));
    EXPECT_EQ(RecordOf(search, clsCodeSearch::CivilStatusKind), "1|SINGLE");

    // A closed list answers False and leaves an empty record.
    AnswerPickList(-1);
    // S fits SINGLE and SEPARATED, so a list opens and is cancelled. The record chosen just
    // before, 1, must be gone.
    EXPECT_FALSE(search.SearchListing("S", clsCodeSearch::CivilStatusKind));
    EXPECT_EQ(search.CivilStatusRecord().ResultCode, "");
    EXPECT_EQ(search.CivilStatusRecord().CivilStatus, "");

    // Without the search mode the list is not offered.
    search.setSearchMode(false);
    // All three company codes begin with C, so this would have needed a list.
    EXPECT_FALSE(search.SearchListing("C", clsCodeSearch::CompanyKind));
    // The four are SAN, LAG, the empty text and the cancelled S; the company search added none.
    EXPECT_EQ(PickListsShown(), 4);
}

TEST_F(CodeSearchKinds, AMissEmptiesTheRecordOfItsKindOnly)
{
    // Two kinds are filled first, so that the miss on the service can be seen to leave the
    // nationality alone.
    ASSERT_TRUE(search.SearchListing("MED", clsCodeSearch::ServiceKind));
    ASSERT_TRUE(search.SearchListing("1", clsCodeSearch::NationalityKind));
    EXPECT_FALSE(search.SearchListing("XYZ", clsCodeSearch::ServiceKind));
    EXPECT_EQ(search.ServiceRecord().ResultCode, "");
    EXPECT_EQ(search.ServiceRecord().Service, "");
    EXPECT_EQ(search.NationalityRecord().ResultCode, "1");
    // A quote in the text is only text.
    EXPECT_FALSE(search.SearchListing("' OR '1'='1", clsCodeSearch::CompanyKind));
    EXPECT_EQ(PickListsShown(), 0);
}

TEST_F(CodeSearchKinds, OtherRevenueOffersTheActiveItemsOfTheSectionSet)
{
    search.setOtherSectionID("AA");
    EXPECT_FALSE(search.SearchListing("CC3", clsCodeSearch::OtherRevenueKind)) << "inactive item";
    EXPECT_FALSE(search.SearchListing("CC4", clsCodeSearch::OtherRevenueKind)) << "item of another section";
    AnswerPickList(0);
    ASSERT_TRUE(search.SearchListing("C", clsCodeSearch::OtherRevenueKind));
    // All codes of the section begin with C, but CC3 is inactive, leaving two. They are ordered by
    // name, CHEST PAIN before FEVER, not by code.
    EXPECT_EQ(shownCodes, (QStringList{"CC2", "CC1"}));

    // The new section applies from the next search on: CC4, refused under AA, is now found on the
    // same look-up.
    search.setOtherSectionID("ER");
    ASSERT_TRUE(search.SearchListing("CC4", clsCodeSearch::OtherRevenueKind));
    EXPECT_EQ(RecordOf(search, clsCodeSearch::OtherRevenueKind), "CC4|ER FEE");
}

// What the nurse types into a code look-up is matched literally: % and _ are characters, not wildcards.
class CodeSearchWildcards : public CodeSearchTest {
protected:
    void SetUp() override
    {
        // Two religions begin with 100, so that "100%" read as a wildcard would fit both, while
        // taken literally it fits only entry 3.
        suite.Conn().Execute("INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES ('1', 'ROMAN CATHOLIC'),"
                             " ('2', 'ISLAM'), ('3', '100% BORN AGAIN'), ('4', '100 FOLD')");
        suite.Conn().Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Status) VALUES"
                             " ('1001', 'SANTOS', 'ANA', 'A'), ('1002', 'SANTIAGO', 'RAMON', 'A'),"
                             " ('1003', 'DE_LEON', 'JOSE', 'A')");
    }
};

TEST_F(CodeSearchWildcards, TypedPercentAndUnderscoreMatchOnlyThemselves)
{
    // Each text would match more, or something at all, if read as a pattern: "_SLAM" would find
    // ISLAM, and "S%" both SANTOS and SANTIAGO. Only "100%" and "DE_" really start a stored name.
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
        // A code that starts with the terminating zero is the empty text, which stands for no
        // match expected.
        EXPECT_EQ(found, *c.code != '\0') << c.typed;
        // On a miss an empty text is compared instead of the record, so this line checks which
        // entry was found and leaves clearing the record to other tests.
        EXPECT_EQ(found ? code : QString(), QString::fromUtf8(c.code)) << c.typed;
    }
    EXPECT_EQ(PickListsShown(), 0) << "a wildcard never widened the look-up to a list";
}

} // namespace
