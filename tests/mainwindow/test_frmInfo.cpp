// The personal-information box over the patient list, and the splash.

#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/modPatientLookups.h"
#include "mainwindow/frmInfo.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/mdiERMenu.h"
#include "support/CoreSession.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using mainwindow::frmInfo;

// What the box showed, read while it was open.
struct Shown {
    // The info array follows the box's labels: 0 hospital number, 1 visit or admission ID, 2
    // admission date, 3 room (ER/OPD for an out-patient), 4 payer.
    QString caption, patient;
    QString info[5];
};

// Supplies one patient and one company; each test adds the visit or admission it needs, selects it
// in the list and reads the box through ShowBox.
class PersonalInfoTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                            "VALUES ('00004001', 'VILLANUEVA', 'ROSA', 'DIAZ')"));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) "
                            "VALUES ('C030', 'PACIFIC LINES', 'C')"));
    }
    // Writes the visit to both tables under one ID. A null QVariant stands for a visit with no
    // account number recorded.
    void AddErVisit(const QVariant& accountNum)
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum) "
                            "VALUES ('000096001B', '00004001', '2024-03-07 14:05:09', ?)"),
             {accountNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERDate) "
                            "VALUES ('000096001B', '00004001', '2024-03-07 14:05:09')"));
    }
    // The admission uses the company C030 from SetUp and room 412, so the box should name PACIFIC
    // LINES as payer and show 412 as the room.
    void AddAdmission()
    {
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate) VALUES ('412', 'SUI', 4000)"));
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, RoomID) "
                            "VALUES ('000086001', '00004001', 'C030', '2024-03-01 07:45:00', '412')"));
    }

    // Opens the list of that kind and selects its first row.
    mainwindow::frmSearch& SelectFirstRow(bool inPatient)
    {
        // The new window is built first and the assignment then destroys the previous one. The
        // look-up pointer is therefore set after this line; set earlier, it would be released
        // again with the old window.
        main_ = std::make_unique<mainwindow::mdiERMenu>();
        core::PatientSearch = &search_; // a main window that goes releases the program's look-up
        mainwindow::frmSearch& list = main_->ShowPatientList();
        if (inPatient)
            list.optPatientType[0]->click();
        // Sets the row and calls the selection directly, without mouse events, so these tests do
        // not depend on how the grid handles clicks.
        list.mshflexList->setRow(1);
        list.PatientListSelection();
        return list;
    }

    // Returns copies of the texts, since the box is read by a callback while it is open. If no box
    // opens, the strings stay empty and the callers' checks fail.
    Shown ShowBox()
    {
        Shown shown;
        // The callback holds a reference to the local result, so it has to run during
        // ShowPersonalInfo below. The reference cast throws if a dialog of another type opens
        // instead.
        prompts_.OnModal([&shown](QDialog& dialog) {
            auto& box = dynamic_cast<frmInfo&>(dialog);
            shown.caption = box.windowTitle();
            shown.patient = box.lblPatient->text();
            for (int i = 0; i < 5; ++i)
                shown.info[i] = box.lblInfo[std::size_t(i)]->text();
        });
        mainwindow::ShowPersonalInfo(*main_);
        return shown;
    }
};

// Runs one visit through three account numbers. An account equal to the hospital number gives
// PERSONAL, a company's account gives the company name, and a missing one leaves the payer blank.
TEST_F(PersonalInfoTest, OutPatientPayerByTheVisitAccountAsRecorded)
{
    struct Case {
        const char* name;
        QVariant accountNum;
        const char* payer;
    };
    const Case cases[] = {
        {"own account", QStringLiteral("00004001"), "PERSONAL"},
        {"company account", QStringLiteral("C030"), "PACIFIC LINES"},
        // Compared as recorded: no account number is not taken as the patient's own here.
        {"no account number", QVariant(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same visit ID, so the previous rows go first and row 1 of the list
        // can be no other visit.
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient"));
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERMaster"));
        AddErVisit(c.accountNum);
        SelectFirstRow(false);
        const Shown shown = ShowBox();
        EXPECT_EQ(shown.caption, QStringLiteral("Patient - Personal Information"));
        EXPECT_EQ(shown.patient, QStringLiteral("VILLANUEVA, ROSA DIAZ"));
        EXPECT_EQ(shown.info[0], QStringLiteral("00004001"));
        EXPECT_EQ(shown.info[1], QStringLiteral("000096001B"));
        // The stored time 14:05:09 appears on a twelve-hour clock with padded month, day and hour.
        EXPECT_EQ(shown.info[2], QStringLiteral("03/07/2024 02:05:09 PM"));
        EXPECT_EQ(shown.info[3], QStringLiteral("ER/OPD"));
        EXPECT_EQ(shown.info[4], QString::fromLatin1(c.payer));
        main_.reset();
    }
    EXPECT_TRUE(prompts_.Texts().isEmpty());
}

TEST_F(PersonalInfoTest, InPatientWithACompanyAndAnAdmissionCellThatIsNoDate)
{
    AddAdmission();
    mainwindow::frmSearch& list = SelectFirstRow(true);
    ASSERT_EQ(core::InOutPatient, QStringLiteral("I"));
    Shown shown = ShowBox();
    EXPECT_EQ(shown.info[1], QStringLiteral("000086001"));
    EXPECT_EQ(shown.info[2], QStringLiteral("03/01/2024 07:45:00 AM"));
    EXPECT_EQ(shown.info[3], QStringLiteral("412"));
    EXPECT_EQ(shown.info[4], QStringLiteral("PACIFIC LINES"));

    // Column 4 holds the admission date. Text that cannot be read as a date must reach the box
    // unchanged, not as an empty or invented date.
    list.mshflexList->setTextMatrix(1, 4, QStringLiteral("NOT RECORDED"));
    shown = ShowBox();
    EXPECT_EQ(shown.info[2], QStringLiteral("NOT RECORDED"));
}

TEST_F(PersonalInfoTest, WithoutThePatientLookUpTheBoxShowsTheListCellsAndTheError)
{
    AddErVisit(QStringLiteral("00004001"));
    SelectFirstRow(false);
    // Cleared after the selection, because SelectFirstRow sets the pointer. The name and hospital
    // number still come through from the list, while the room stays empty and one error is
    // reported.
    core::PatientSearch = nullptr;
    const Shown shown = ShowBox();
    EXPECT_EQ(shown.info[0], QStringLiteral("00004001"));
    EXPECT_EQ(shown.patient, QStringLiteral("VILLANUEVA, ROSA DIAZ"));
    EXPECT_TRUE(shown.info[3].isEmpty());
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().endsWith(QStringLiteral("Please notify your IT department.")));
}

// Checks the size and window flags first, then runs the real event loop until the splash's timer
// closes it.
TEST(SplashTest, ShowsWithoutTitleOrTaskBarEntryAndClosesItselfAfterASecond)
{
    mainwindow::frmSplash splash;
    EXPECT_EQ(ui::PixelsToTwipsX(splash.width()), mainwindow::frmSplash::WidthTwips);
    EXPECT_EQ(ui::PixelsToTwipsY(splash.height()), mainwindow::frmSplash::HeightTwips);
    EXPECT_EQ(splash.windowType(), Qt::Tool);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);

    QElapsedTimer clock;
    clock.start();
    splash.show();
    EXPECT_TRUE(splash.Timer1.isActive());
    EXPECT_EQ(splash.Timer1.interval(), 1000);
    // The 5000 ms condition stops the waiting if the splash is still visible by then, so the check
    // below reports it.
    while (splash.isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(splash.isVisible());
    // A coarse Qt timer may fire up to 5 % early, about 950 ms for a 1000 ms interval, so the
    // lower bound leaves room for that.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    EXPECT_FALSE(splash.Timer1.isActive());
}

} // namespace
