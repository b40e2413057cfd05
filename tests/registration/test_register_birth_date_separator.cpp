// The birth date as the workstation shows it: a workstation whose dates read with dashes types "05-14-1980" into the
// birth-date box; the checks and the save read it as the same date the master file holds.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/ui/MaskedEdit.h"

#include <QLineEdit>


namespace {

class BirthDateSeparatorTest : public testsupport::RegisterTest {
protected:
    BirthDateSeparatorTest()
    {
        db::Connection& c = session_.Conn();
        PrepareSaves();
        // A patient on file born on 05/14/1980 (as the new patient below).
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
                  "VALUES ('00007201', 'CARPIO', 'LIZA', 'DELOS', 'F', '1980-05-14 00:00:00')");
    }
};

TEST_F(BirthDateSeparatorTest, ThePatientOnFileIsFoundAndANewOneSavedWhateverTheSeparator)
{
    const QString duplicate = QStringLiteral("Sorry, a record was found with the same patient name and birth date.");
    struct Case {
        const char* mask;
        const char* last;
        bool onFile;
    };
    const Case cases[] = {
        {"##/##/####", "CARPIO", true},
        {"##-##-####", "CARPIO", true},
        {"##-##-####", "CARPIOS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.last);
        prompts_.Clear();
        const int masters = Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster");
        auto w = OpenWindow();
        w->mskBirthDate->SetMask(QString::fromLatin1(c.mask));
        testsupport::FillNewPatient(*w, QString::fromLatin1(c.last), QStringLiteral("LIZA"));
        ASSERT_EQ(w->mskBirthDate->Text(), QString::fromLatin1(c.mask).contains('-') ? "05-14-1980" : "05/14/1980");
        QueueSignIn();
        w->cmdSave_Click();

        if (c.onFile) {
            ASSERT_NE(FindMessage(duplicate), nullptr) << prompts_.Texts().join('|').toStdString();
            EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"), masters);
            EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
        } else {
            EXPECT_EQ(FindMessage(duplicate), nullptr);
            const QString hosp = w->txtHospital[0]->text();
            ASSERT_FALSE(hosp.isEmpty()) << prompts_.Texts().join('|').toStdString();
            EXPECT_EQ(Scalar("SELECT CONVERT(varchar(10), BirthDate, 101) FROM PATIENT_DATA..tbMaster "
                             "WHERE HospNum = ?",
                             {hosp}),
                      "05/14/1980");
        }
    }
}

} // namespace
