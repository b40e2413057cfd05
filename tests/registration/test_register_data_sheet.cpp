// The ER data sheet of a visit the registration window has just saved: it prints what the save wrote, wherever the
// save wrote it.

#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"

#include <QLineEdit>

namespace {

class RegisterDataSheetTest : public testsupport::RegisterTest {
protected:
    RegisterDataSheetTest() { PrepareSaves(); }
    // The current report is a global that outlives the test, so it is released here and cannot be
    // taken for the report of a later test.
    ~RegisterDataSheetTest() override { core::CurrentReport.reset(); }
};

TEST_F(RegisterDataSheetTest, ANewPatientsReligionMobileNumberAndCodedComplaintsArePrinted)
{
    auto w = OpenWindow();
    testsupport::FillNewPatient(*w, QStringLiteral("ESPIRITU"), QStringLiteral("ROSA"));
    // Religion and complaints are typed as codes, while the sheet is expected to print their
    // descriptions: code 2 as ISLAM.
    w->txtReligion->setText("2");
    w->txtChiefID[0]->setText("007");
    w->txtChiefID[1]->setText("008");
    w->txtMobile->setText("0917-555-0101");
    QueueSignIn();
    w->cmdSave_Click();
    const QString idNum = w->txtHospital[2]->text();
    // Without a visit number there is nothing to print, so the test stops and shows the prompts
    // that explain the refusal.
    ASSERT_FALSE(idNum.isEmpty()) << prompts_.Texts().join('|').toStdString();

    core::PrepareReport(login::ReportsFolder() + "/DataSheet.RPT", {idNum});
    ASSERT_TRUE(core::CurrentReport);
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    // The list is searched for whole texts, not parts of them, so both complaints must stand in
    // one text, joined by a comma.
    for (const char* expected : {"Religion: ISLAM", "Mobile No.: 0917-555-0101", "DIZZINESS, VOMITING",
                                  "FEVER SINCE YESTERDAY"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                    << texts.join('|').toStdString();
}

} // namespace
