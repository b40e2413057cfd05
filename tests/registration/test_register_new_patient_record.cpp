// A new patient is written from an empty patient record, whatever patient the program's shared record held before:
// the save writes every member of that record, also those the window has no box for.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "registration/RegistrationState.h"
#include "registration/frmMasterSearch.h"

#include <QLineEdit>
#include <QRadioButton>

#include <functional>


namespace {

using registration::frmRegister;

const QString kEarlier = QStringLiteral("00007101");

class NewPatientRecordTest : public testsupport::RegisterTest {
protected:
    NewPatientRecordTest()
    {
        db::Connection& c = session_.Conn();
        // A returning patient with every master column the window has no box for filled in.
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
                  "BloodType, Religion, CivilStatus, Nationality, ZipCode) VALUES (?, 'ZAMORA', 'ERNESTO', 'PAZ', "
                  "'M', '1961-02-03 00:00:00', 'AB-', '9', '1', '1', '1100')",
                  {kEarlier});
        // A namesake, so that a search by the last name alone offers a pick list.
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
                  "VALUES ('00007102', 'ZAMORA', 'LUISA', 'PAZ', 'F', '1965-07-08 00:00:00')");
        PrepareSaves();
    }

    void UseMasterSearch(bool on)
    {
        session_.Conn().Execute("UPDATE STATION..tbNursing_Settings SET UseMasterSearchPx = ?", {on ? 1 : 0});
    }

    // The master search window closes with this pick (empty: none).
    void QueueMasterSearch(const QString& pick)
    {
        prompts_.OnModal([pick](QDialog& d) {
            registration::MasterPickHospNum = pick;
            dynamic_cast<registration::frmMasterSearch&>(d).reject();
        });
    }

    // The earlier patient found by the master search and loaded into the window.
    std::unique_ptr<frmRegister> LoadEarlierPatient()
    {
        auto w = OpenWindow();
        w->txtName[0]->setText("ZAMORA");
        QueueMasterSearch(kEarlier);
        w->cmdSearch_Click();
        EXPECT_EQ(w->txtHospital[0]->text(), kEarlier);
        return w;
    }
};

TEST_F(NewPatientRecordTest, ANewPatientKeepsNothingOfThePatientSearchedBefore)
{
    struct Case {
        const char* label;
        bool masterSearch;
        // From the window that shows the earlier patient to the search that finds no one.
        std::function<std::unique_ptr<frmRegister>(std::unique_ptr<frmRegister>)> toNewPatient;
    };
    const Case cases[] = {
        {"a new window, the master search closed without a pick", true,
         [this](std::unique_ptr<frmRegister> w) {
             w->close();
             w = OpenWindow();
             w->txtName[0]->setText("NEWCOMB");
             QueueMasterSearch({});
             w->cmdSearch_Click();
             return w;
         }},
        {"Ignore Entries, then the master search without a pick", true,
         [this](std::unique_ptr<frmRegister> w) {
             w->cmdIgnore_Click();
             w->txtName[0]->setText("NEWCOMB");
             QueueMasterSearch({});
             w->cmdSearch_Click();
             return w;
         }},
        {"the search asked to clear the patient, then no pick", true,
         [this](std::unique_ptr<frmRegister> w) {
             prompts_.Answer(ui::Answer::Yes);
             QueueMasterSearch({});
             w->cmdSearch_Click();
             return w;
         }},
        {"the earlier patient refused as blocklisted, then no pick", true,
         [this](std::unique_ptr<frmRegister> w) {
             w->close();
             session_.Conn().Execute("UPDATE PATIENT_DATA..tbMaster SET PatientStatus = 'B' WHERE HospNum = ?",
                                     {kEarlier});
             w = OpenWindow();
             w->txtName[0]->setText("ZAMORA");
             QueueMasterSearch(kEarlier);
             prompts_.Answer(ui::Answer::No); // not registered after all: the window is reset
             w->cmdSearch_Click();
             EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
             w->txtName[0]->setText("NEWCOMB");
             QueueMasterSearch({});
             w->cmdSearch_Click();
             return w;
         }},
        {"the library's pick list closed without a pick", false,
         [this](std::unique_ptr<frmRegister> w) {
             w->close();
             w = OpenWindow();
             w->txtName[0]->setText("ZAMORA");
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             w->cmdSearch_Click();
             return w;
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prompts_.Clear();
        session_.Conn().Execute("UPDATE PATIENT_DATA..tbMaster SET PatientStatus = NULL WHERE HospNum = ?", {kEarlier});
        UseMasterSearch(true);
        auto w = LoadEarlierPatient();
        UseMasterSearch(c.masterSearch);
        w = c.toNewPatient(std::move(w));
        ASSERT_TRUE(w->txtHospital[0]->text().isEmpty());
        ASSERT_TRUE(w->optType[1]->isChecked());

        const QString last = QStringLiteral("NEWCOMB") + QChar(u'A' + n++);
        testsupport::TypeNewPatient(*w, last, QStringLiteral("ANA"));
        QueueSignIn();
        w->cmdSave_Click();

        const QString hosp = w->txtHospital[0]->text();
        ASSERT_FALSE(hosp.isEmpty()) << prompts_.Texts().join('|').toStdString();
        ASSERT_NE(hosp, kEarlier);
        EXPECT_EQ(Scalar("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hosp}), last);
        EXPECT_EQ(Scalar("SELECT CONCAT(ISNULL(BloodType, ''), '|', ISNULL(Religion, '')) FROM PATIENT_DATA..tbMaster "
                         "WHERE HospNum = ?",
                         {hosp}),
                  "|");
        // The earlier patient's own row is untouched.
        EXPECT_EQ(Scalar("SELECT CONCAT(LastName, ' ', BloodType) FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
                         {kEarlier}),
                  "ZAMORA AB-");
    }
}

} // namespace
