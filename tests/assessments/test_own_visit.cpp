// Every assessment window acts on the visit it was opened for: the patient list moving to another patient while
// the window is open (the list's current visit, its look-up, its room class, account and guarantor) changes
// nothing of what the window saves, lists, prints or hands on.

#include "../charging/ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "core/CurrentPatient.h"
#include "core/modReports.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/reports/Report.h"

#include <functional>
#include <memory>

namespace {

using namespace testsupport;

// The patient the list moves to: a demo admission of another patient.
const QString kOtherVisit = QStringLiteral("000080002");
const QString kOtherHosp = QStringLiteral("00001003");

// The list's current row lives in core globals, so a window that reads them late, instead of
// keeping what it was opened with, shows up here as the other patient's data.
class OwnVisit : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        assessments::RegisterWindows();
        Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"isMarkUp", 0}, {"IsShowAmount", 1}});
    }
    void TearDown() override
    {
        // Both windows are destroyed before their registrations are withdrawn and before the base
        // class tears down. Deleting a null pointer does nothing, so the cash window needs no
        // check first.
        clinical_.reset();
        delete assessments::OpenCashAssessment();
        core::UnregisterWindow(core::windows::frmCashAssessment);
        core::UnregisterWindow(core::windows::frmAssessmentClinical);
        core::UnregisterWindow(core::windows::frmClinicalAssessmentRemarks);
        ChargeWindowTest::TearDown();
    }

    // The nurse clicks another patient in the list: everything the list keeps for its current row is the other's.
    static void MoveListToTheOtherPatient()
    {
        // The visit and hospital numbers change as a pair, and the texts are marked OTHER so that
        // a leaked value is recognisable in the slip's parameters.
        core::SelectedIdNum = kOtherVisit;
        core::SelectedHospNum = kOtherHosp;
        core::InOutPatient = QStringLiteral("I");
        core::PatientRoomClass = QStringLiteral("F");
        core::PatientAccountNo = QStringLiteral("ACC-OTHER");
        core::PatientGuarantor = QStringLiteral("OTHER COMPANY");
        core::PatientMembership = QStringLiteral("OTHER MEMBERSHIP");
        core::PatientADMType = QStringLiteral("9");
        core::PatientStation = QStringLiteral("WARD 3");
        // The look-up object may be absent. When present it is moved too, so that reading the
        // patient through it is covered as well as reading the globals.
        if (core::PatientSearch)
            core::PatientSearch->ValidateAdmission(kOtherVisit);
    }

    static void WriteLine(ui::FlexGrid* g)
    {
        // Row 0 is left for the headings, row 1 takes the item and row 2 is the open row numbered
        // 2. The cells are set directly, without typing, so the amount must already agree with 1 x
        // 250 = 250.
        g->setRows(3);
        const std::pair<int, QString> cells[] = {{cg::Number, "1"},   {cg::DeptCode, "LB"},   {cg::ItemCode, "OWN1"},
                                                 {cg::Description, "OWN VISIT EXAM"}, {cg::Quantity, "1"},
                                                 {cg::UnitPrice, "250"}, {cg::Amount, "250"}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(1, col, text);
        g->setTextMatrix(2, cg::Number, "2");
    }
    QString SavedVisit()
    {
        // Visit and hospital number are read as one text, so a row mixing the two patients fails
        // as well. A row saved for the other patient would read 000080002/00001003.
        return Scalar(QStringLiteral("SELECT CONCAT(IdNum, '/', HospNum) FROM BILLING..tbCashAssessment "
                                     "WHERE ItemID = 'OWN1'"));
    }
    static QString SlipParameter(int i)
    {
        // Without a report or a value this gives an empty text, which passes the EXPECT_NE checks;
        // the equality check on parameter 7 is what proves that a slip was made.
        return core::CurrentReport ? core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString() : QString();
    }

    std::unique_ptr<assessments::frmAssessmentClinical> clinical_;
};

TEST_F(OwnVisit, EveryAssessmentWindowActsOnItsOwnVisitWhenTheListMovesMeanwhile)
{
    struct Case {
        const char* window;
        std::function<void()> openForTheVisit;
        std::function<void()> act; // after the list moved
        std::function<void()> check;
    };
    // Declared outside the cases because the lambdas and the registered window hold a reference to
    // it.
    QString handedOn; // what the cash window hands the credit memo
    const Case cases[] = {
        {"cash assessment: save and slip",
         [&] { core::ShowWindow(core::windows::frmCashAssessment, ChartValues()); },
         [&] {
             assessments::frmCashAssessment* w = assessments::OpenCashAssessment();
             WriteLine(w->mshflexEntry);
             // The answer and the sign-in are queued before the click, because the save runs
             // inside it.
             prompts_.Answer(ui::Answer::Yes);
             QueueSignIn();
             w->Command1[0]->click();
         },
         [&] {
             EXPECT_EQ(SavedVisit(), kVisit + "/" + kHosp) << prompts_.Texts().join(" | ").toStdString();
             EXPECT_EQ(SlipParameter(7), kVisit);
             EXPECT_NE(SlipParameter(5), "OTHER COMPANY");
             EXPECT_NE(SlipParameter(4), "OTHER MEMBERSHIP");
         }},
        {"cash assessment: the credit memo it opens",
         [&] {
             core::RegisterWindow(core::windows::frmCashCM, {[&](const core::WindowValues& v) {
                                                                 handedOn = v.value(core::keys::IdNum).toString();
                                                                 return core::WindowValues{};
                                                             },
                                                             {}});
             core::ShowWindow(core::windows::frmCashAssessment, ChartValues());
         },
         [&] { assessments::OpenCashAssessment()->cmdCashCM_Click(); },
         [&] { EXPECT_EQ(handedOn, kVisit); }},
        {"clinical departments' assessment: save and slip",
         [&] {
             // The fixture owns this window, so it outlives the lambda and is still there for the
             // act step.
             clinical_ = std::make_unique<assessments::frmAssessmentClinical>();
             clinical_->Form_Load();
             clinical_->TakeValues(ChartValues());
             clinical_->Get_Assessments();
             clinical_->show();
         },
         [&] {
             WriteLine(clinical_->mshflexEntry);
             QueueSignIn();
             clinical_->Command1[0]->click();
         },
         [&] {
             EXPECT_EQ(SavedVisit(), kVisit + "/" + kHosp) << prompts_.Texts().join(" | ").toStdString();
             EXPECT_EQ(SlipParameter(7), kVisit);
             EXPECT_NE(SlipParameter(5), "OTHER COMPANY");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.window);
        // The cases share one fixture, so leftovers are cleared on each pass. Without this the
        // clinical case could find the OWN1 row of the cash case, which carries the same expected
        // visit, and pass without saving.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashAssessment WHERE ItemID = 'OWN1'"));
        core::CurrentReport.reset();
        prompts_.Clear();
        core::SelectedIdNum = kVisit;
        core::SelectedHospNum = kHosp;
        k.openForTheVisit();
        // The move must fall between opening and acting: any earlier and the window would open
        // with the list already on the other patient.
        MoveListToTheOtherPatient();
        k.act();
        k.check();
    }
    // The registered lambda refers to a local of this test, so it must not stay registered after
    // the test returns.
    core::UnregisterWindow(core::windows::frmCashCM);
}

} // namespace
