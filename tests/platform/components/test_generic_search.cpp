// The item library's generic names and the pick list by generic name, and the code look-up's dosages, on the demo
// suite database.

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class GenericSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.InitConnect(suite.Conn().ConnectionString()));
        ASSERT_TRUE(picker.InitConnection(suite.Conn().ConnectionString()));
    }
    // Opens the pick list on the text; the handler sees it and may pick. The chosen code.
    QString List(const QString& text, const std::function<void(QDialog&)>& handler)
    {
        QLineEdit editor;
        editor.setText(text);
        prompts.OnModal(handler);
        return picker.ShowList(&editor, false, QStringLiteral("20"));
    }
    static QStringList Codes(QDialog& d)
    {
        auto* grid = d.findChild<ui::FlexGrid*>(QStringLiteral("grdItems"));
        QStringList codes;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 0).isEmpty())
                codes << grid->TextMatrix(r, 0);
        return codes;
    }

    testsupport::SuiteDb suite{true};
    components::ScopedConnectionRegistration registration{suite.Conn()};
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    components::clsDrug library;
    components::clsListGeneric picker;
};

TEST_F(GenericSearch, SearchFindsAGenericByItsCodeAndLeavesTheCurrentItem)
{
    ASSERT_TRUE(library.SearchDrug(QStringLiteral("10011"), QStringLiteral("20")));
    ASSERT_TRUE(library.Generic.Search(QStringLiteral(" G0002 ")));
    EXPECT_EQ(library.Generic.GenericName, "MEFENAMIC ACID");
    EXPECT_EQ(library.Generic.ClassificationName, "NSAID");
    EXPECT_EQ(library.Drug.DrugCode, "10011");
    // An item code is not a generic name; a miss empties the names.
    EXPECT_FALSE(library.Generic.Search(QStringLiteral("10011")));
    EXPECT_TRUE(library.Generic.GenericName.isEmpty());
}

TEST_F(GenericSearch, PickListShowsGenericNamesThenTheItemsUnderThemAndEscapesWildcards)
{
    QStringList codes;
    const QString chosen = List(QStringLiteral("parace"), [&](QDialog& d) {
        codes = Codes(d);
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(search, &enter);
    });
    EXPECT_EQ(codes, (QStringList{"G0001", "10011", "PH0001"}));
    EXPECT_EQ(chosen, "G0001");
    // The wildcards are taken as typed: "%" finds the one generic name that holds it.
    const std::pair<const char*, QStringList> wildcards[] = {{"%", {"PH0003"}}, {"_", {}}, {"[", {}}};
    for (const auto& [typed, expected] : wildcards) {
        SCOPED_TRACE(typed);
        List(QString::fromLatin1(typed), [&](QDialog& d) {
            codes = Codes(d);
            d.reject();
        });
        EXPECT_EQ(codes, expected);
    }
    // Inactive items are not offered.
    List(QStringLiteral("TUSSIN"), [&](QDialog& d) {
        codes = Codes(d);
        d.reject();
    });
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(GenericSearch, DosageLookUpGivesTheCodeAndItsFrequency)
{
    components::clsCodeSearch search(suite.Conn());
    ASSERT_TRUE(search.SearchListing(QStringLiteral("TID"), components::clsCodeSearch::DosageKind));
    EXPECT_EQ(search.DosageRecord().ResultCode, "TID");
    EXPECT_EQ(search.DosageRecord().Frequency, "3");
    EXPECT_FALSE(search.SearchListing(QStringLiteral("NOPE"), components::clsCodeSearch::DosageKind));
    EXPECT_TRUE(search.DosageRecord().ResultCode.isEmpty());
}

TEST_F(GenericSearch, ActualAmountIsTheUnitAmountTheSlipIssuedTheItemAt)
{
    // The issue's own line of the log book carries the unit amount; a return posted against it does not change it.
    suite.Conn().Execute(QStringLiteral(
        "INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, RevenueID, ItemID, ReferenceNum, Quantity, Amount) VALUES "
        "('000090001B', '00001001', 'PH', '10012', 'PH9000001', 4, 13.5), "
        "('000090001B', '00001001', 'PC', '10012', 'PH9000001', -1, 13.5)"));
    const auto amount = [&](const char* slip, const char* item) {
        const db::Recordset rs = suite.Conn().OpenProcedure(QStringLiteral("INVENTORY..Pharma_GetActualAmount"),
                                                            {QString::fromLatin1(slip), QString::fromLatin1(item)});
        return rs.IsEOF() ? -1.0 : rs.Value(QStringLiteral("Amount")).toDouble();
    };
    EXPECT_DOUBLE_EQ(amount("PH9000001", "10012"), 13.5);
    EXPECT_DOUBLE_EQ(amount("PH9000001", "10011"), -1.0);
}

} // namespace
