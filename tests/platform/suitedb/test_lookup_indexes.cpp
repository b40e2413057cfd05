#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The first column of every index of a table, as the schema created it.
QStringList LeadingColumns(db::Connection& c, const QString& table)
{
    QStringList out;
    const QRegularExpression first(R"(\(\s*\[?([A-Za-z_][A-Za-z0-9_]*))");
    for (db::Recordset rs = c.OpenRecordset("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                            "AND sql IS NOT NULL",
                                            {table});
         !rs.IsEOF(); rs.MoveNext()) {
        const auto m = first.match(rs.Text(0));
        if (m.hasMatch())
            out << m.captured(1).toLower();
    }
    return out;
}

// The look-ups that run on every registration or list refresh find their rows through an index, not by reading the
// whole table: the check that a new ER number was never given (the revoked registrations by ER number) and the
// patient list's steps.
TEST(LookupIndexes, EveryFrequentLookUpHasAnIndexThatStartsWithItsColumn)
{
    testsupport::SuiteDb suite;
    const struct {
        const char* table;
        const char* column;
    } lookups[] = {
        {"tbERRevokedRegistration", "ernum"},
        {"tbMaster", "lastname"},
        {"tbOutPatient", "hospnum"},
        {"tbOutPatient", "admdate"},
        {"tbERMaster", "ernum"},
    };
    for (const auto& l : lookups)
        EXPECT_TRUE(LeadingColumns(suite.Conn(), l.table).contains(l.column)) << l.table << "." << l.column;
}

} // namespace
