// Over-long text: a box of the registration window takes at most as many characters as the server's column it is
// saved to holds, so that a nurse who pastes a long text sees what will be stored and the save is not refused.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "core/WindowHooks.h"

#include <QLineEdit>


namespace {

class RegisterColumnWidthsTest : public testsupport::RegisterTest {
protected:
    RegisterColumnWidthsTest() { PrepareSaves({"DisableDataSheet", "ShowApprovalNo"}); }
};

TEST_F(RegisterColumnWidthsTest, ALongTextIsCutToItsColumnsWidthAndSaved)
{
    auto w = OpenWindow();
    testsupport::FillNewPatient(*w, QStringLiteral("PLACEHOLDER"), QStringLiteral("ANA"));
    struct Case {
        QLineEdit* box;
        const char* column; // "table.column" of the saved row
        int width;          // the server's width of that column
        const char* key;    // the key of that row: "hosp" or "visit"
    };
    const Case cases[] = {
        {w->txtName[0], "PATIENT_DATA..tbMaster.LastName", 50, "hosp"},
        {w->txtStreet, "PATIENT_DATA..tbMaster.HouseStreet", 150, "hosp"},
        {w->txtEmergencyName, "PATIENT_DATA..tbMaster.ContactName", 100, "hosp"},
        {w->txtMobile, "PATIENT_DATA..tbMaster2.CellNum", 50, "hosp"},
        {w->txtReferred, "PATIENT_DATA..tbOutPatient.ReferredBy", 150, "visit"},
        {w->txtApprovalNo, "PATIENT_DATA..tbOutPatient.HMOApprovalNum", 30, "visit"},
        {w->txtDependent, "", 150, ""},
    };
    const QString pasted = QString(300, u'7');
    for (const Case& c : cases) {
        c.box->setText(c.box == w->txtName[0] ? QString(300, u'Q') : pasted);
        EXPECT_EQ(c.box->text().size(), c.width) << c.box->objectName().toStdString();
    }

    QueueSignIn();
    w->cmdSave_Click();
    const QString hosp = w->txtHospital[0]->text();
    const QString visit = w->txtHospital[2]->text();
    ASSERT_FALSE(visit.isEmpty()) << prompts_.Texts().join('|').toStdString();
    for (const Case& c : cases) {
        if (!*c.column)
            continue; // kept in the dependents grid, not saved from the box
        const QString column = QString::fromLatin1(c.column);
        const QString table = column.section(u'.', 0, 2);
        const QString name = column.section(u'.', 3);
        const bool byHosp = QByteArray(c.key) == "hosp";
        const QString keyColumn = table.endsWith("tbMaster2") ? "Hospnum"
                                  : byHosp                    ? "HospNum"
                                  : table.endsWith("history") ? "IDNum"
                                                              : "IdNum";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(name, table, keyColumn),
                         {byHosp ? hosp : visit}),
                  c.box->text())
            << c.column;
    }
}

} // namespace
