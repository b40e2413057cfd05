// The remarks-and-specimen dialog of the clinical departments' assessment: the specimen line of a laboratory exam
// by its number of specimens, the pick from the list, the refusal without a specimen, and the remarks handed back.

#include "../chart/ChartFixture.h"

#include "assessments/frmClinicalAssessmentRemarks.h"
#include "core/modClinicalAssessValues.h"
#include "platform/ui/FlexGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

using assessments::frmClinicalAssessmentRemarks;

class ClinicalRemarks : public testsupport::ChartTest {
protected:
    ClinicalRemarks() : ChartTest(true) {}

    // Opens the dialog for one exam. Department and exam are set before Form_Load, which chooses
    // the specimen line from them, and show() is used so that the test keeps control. A further
    // call replaces the dialog, so a reference from an earlier call is no longer valid.
    frmClinicalAssessmentRemarks& Open(const QString& dept, const QString& exam)
    {
        dialog_ = std::make_unique<frmClinicalAssessmentRemarks>();
        dialog_->DeptID = dept;
        dialog_->ExamID = exam;
        dialog_->Form_Load();
        dialog_->show();
        return *dialog_;
    }
    std::unique_ptr<frmClinicalAssessmentRemarks> dialog_;
};

TEST_F(ClinicalRemarks, TheSpecimenLineFollowsTheExamsSpecimens)
{
    struct Case {
        const char* dept;
        const char* exam;
        bool line;
        const char* shown;
        bool list;
        const char* code;
    } cases[] = {
        {"XR", "XR001", false, "", false, ""},        // not a laboratory item: remarks only
        {"LB", "LB001", true, "WHOLE BLOOD", false, "BL"}, // one specimen
        {"LB", "LB999", true, "None", false, "0"},     // none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam);
        frmClinicalAssessmentRemarks& d = Open(c.dept, c.exam);
        EXPECT_EQ(!d.fraSpecimen->isHidden(), c.line);
        if (c.line)
            EXPECT_EQ(d.lblSpecimen1->text(), c.shown);
        EXPECT_EQ(!d.Picture1->isHidden(), c.list);
        d.cmdOption->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // The dialog hands its answers back through these program-wide values. An exam without
        // specimens gives the code "0", an item outside the laboratory an empty one.
        EXPECT_EQ(core::ClinAssessSpecimen, c.code);
        EXPECT_EQ(core::ClinAssessRemarks, "");
        EXPECT_TRUE(d.ExamID.isEmpty());
    }
}

TEST_F(ClinicalRemarks, AnExamWithSeveralSpecimensWaitsForAPick)
{
    frmClinicalAssessmentRemarks& d = Open("LB", "LB011");
    ASSERT_FALSE(d.Picture1->isHidden());
    EXPECT_EQ(d.lblSpecimen1->text(), "");
    // The heading row and two specimens.
    ASSERT_EQ(d.mshflexSpecimen->Rows(), 3);
    EXPECT_EQ(d.mshflexSpecimen->TextMatrix(0, 2), "List of Specimens");
    EXPECT_EQ(d.mshflexSpecimen->TextMatrix(2, 2), "SERUM");

    // The list is closed by hand without a pick, so finding it open after the refusal shows that
    // the refusal opened it.
    d.Picture1->hide();
    d.cmdOption->click();
    EXPECT_EQ(prompts_.LastText(), "Please select specimen.");
    EXPECT_FALSE(d.Picture1->isHidden()) << "the list opens again";
    EXPECT_NE(d.result(), QDialog::Accepted);

    // The handler takes the specimen from the grid's current row, so the row is set before it is
    // called.
    d.mshflexSpecimen->setRow(1);
    d.mshflexSpecimen_Click();
    EXPECT_EQ(d.lblSpecimen1->text(), "PLASMA");
    EXPECT_TRUE(d.Picture1->isHidden());
    d.cmdOption->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(core::ClinAssessSpecimen, "PL");
}

TEST_F(ClinicalRemarks, RemarksComeBackOnOneLineWithinTheirLength)
{
    // An apostrophe becomes a backquote and a line break becomes two spaces. The text is trimmed
    // first and cut to 100 characters last: 98 letters and the two spaces fill the length, the C
    // is dropped and the spaces at the end stay.
    struct Case {
        QString typed;
        QString back;
    } cases[] = {
        {"  patient's own\nrequest ", "patient`s own  request"},
        {"   \n  ", ""},
        {QString(120, 'A'), QString(100, 'A')},
        {QString(98, 'B') + "\nC", QString(98, 'B') + "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        frmClinicalAssessmentRemarks& d = Open("XR", "XR001");
        d.txtRemarks->setPlainText(c.typed);
        d.cmdOption->click();
        EXPECT_EQ(core::ClinAssessRemarks, c.back);
        EXPECT_LE(core::ClinAssessRemarks.size(), 100);
    }
    // Closed with the close box: no remarks, whatever was typed.
    frmClinicalAssessmentRemarks& d = Open("LB", "LB001");
    d.txtRemarks->setPlainText("TYPED");
    // Closing this way drops the typed remarks, yet the specimen of an exam that has just one is
    // still handed back.
    d.reject();
    EXPECT_EQ(core::ClinAssessRemarks, "");
    EXPECT_EQ(core::ClinAssessSpecimen, "BL");
}

} // namespace
