// The profile's save as the nurse makes it: the rows it writes for an admission and for an out-patient visit, its
// messages, what a failure at each step leaves, the allergies that must survive it, the cancelled sign-in, and the
// printed physical examination.

#include "ProfileFixture.h"

#include "chart/ChiefComplaintEntry.h"

#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QGroupBox>

using testsupport::AdmissionId;
using testsupport::HospNum;
using testsupport::OutPatientId;

namespace {

// The tests open the tab, press edit, type, and save through the window's own button, then compare
// the stored rows, the messages and the state of the tab. A save touches three places in turn: the
// patient's allergies, the nurse's profile of the visit, and the history row of the admission or
// out-patient visit. They stand or fall together, which is checked by having the database refuse
// one statement and comparing snapshots taken before and after. The order inside a test matters:
// sign-ins and answers are queued before the click that needs them, and a refusal is dropped
// before anything is asserted.
class ChartProfileSave : public testsupport::ProfileTest {
protected:
    void TearDown() override
    {
        // Printing opens a report window of its own, which is closed before the base class tears
        // down the rest. It is found by its class name at run time.
        testsupport::DeleteWindows([](const QWidget& w) { return w.inherits("core::frmReportViewer"); });
        ProfileTest::TearDown();
    }

    // The sign-in has to be queued before the click, because click() returns only when the save is
    // over, and the sign-in is asked for in the middle of it.
    void Save(chart::ProfileTab& p)
    {
        QueueSignIn();
        Chart().cmdSaveprofile->click();
        (void)p;
    }

    // A trigger that refuses every row of a statement on the table.
    void Refuse(const QString& database, const QString& table, const QString& event)
    {
        // SQLite runs the trigger once for each row concerned, so a DELETE or UPDATE that matches
        // no row is not refused. A test that uses this needs a stored row in the table. ABORT
        // undoes the refused statement alone; taking back the statements before it is left to the
        // save, and that is what the test checks.
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_profile BEFORE %2 ON %3 BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                                          .arg(session_.Conn().SchemaName(database), event, table));
    }
    void DropRefusal(const QString& database)
    {
        // The trigger goes by the same fixed name for whatever table it was put on, so the
        // database is enough to find it, and there can be only one in each database at a time.
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS \"%1\".refuse_profile")
                                          .arg(session_.Conn().SchemaName(database)));
    }

    // Everything a failed save must leave as it was.
    QStringList Snapshot()
    {
        // The cells of all rows go into one flat list, good for comparing with another snapshot
        // and for little else. The rows of both visits are included, so a save that wrote to the
        // wrong visit would show too.
        QStringList s;
        s << Row("SELECT * FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?", {HospNum});
        s << Row("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?", {HospNum, AdmissionId});
        s << Row("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?", {HospNum, OutPatientId});
        s << Row("SELECT * FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?", {AdmissionId});
        s << Row("SELECT * FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?", {OutPatientId});
        return s;
    }
};

// The tests compare the message list with this text as its single entry, which also rules out a
// second message next to it.
const QString Saved = QStringLiteral("Patient Profile Successfully Updated.");

// The same typed text is stored in two ways. The profile keeps it as typed, blanks included, while
// the history row gets it trimmed: "  COUGH FOR 3 DAYS  " in the one and "COUGH FOR 3 DAYS" in the
// other.
TEST_F(ChartProfileSave, AnAdmissionsSaveWritesTheAllergiesTheProfileAndTheHistoryThenReadsBackTheSame)
{
    Allergies(HospNum, {QStringLiteral("M1")});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    chart::frmFinal& w = Chart();
    p.cmdUpdate_Click();
    p.chkAllergy[2]->setChecked(true);  // F3
    p.chkAllergy[10]->setChecked(true); // O1
    p.txtAllergyOthers->setPlainText(QStringLiteral("LATEX "));
    // The later box is ticked first, yet the row must hold 3 and then 12, since the numbers are
    // written in the order of the boxes and not of the ticks. The stored number is the index plus
    // one, so index 11 gives 12.
    p.chkPH[11]->setChecked(true);
    p.chkPH[2]->setChecked(true);
    p.txtBriefHistory->setPlainText(QStringLiteral("  COUGH FOR 3 DAYS  "));
    p.txtSkin->setPlainText(QStringLiteral("warm "));
    p.txtOtherPE->setPlainText(QStringLiteral(" CLEAR LUNGS"));
    p.txtCourseWard->setPlainText(QStringLiteral("IMPROVED "));
    w.txtAdmDiagnosis->setPlainText(QStringLiteral(" PNEUMONIA, MODERATE RISK "));
    w.txtChiefComplaints->setPlainText(QStringLiteral("COUGH AND FEVER "));
    w.txtMannerOfAdmission->setText(QStringLiteral("WHEELCHAIR"));
    Save(p);

    EXPECT_EQ(MessageTexts(), QStringList{Saved});
    // The codes fill the columns from the first without gaps. M1 was stored in the first column
    // before; it moves to the second because F3 has an earlier box.
    EXPECT_EQ(Row("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, Others FROM PATIENT_DATA..tbMasterAllergies "
                  "WHERE Hospnum = ?",
                  {HospNum}),
              QStringList({"F3", "M1", "O1", "", "LATEX "}));
    EXPECT_EQ(Row("SELECT PH1, PH2, PH3, FH1, PSH1, BriefHistory, PEskin, PEOthers, UserID FROM "
                  "STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?",
                  {HospNum, AdmissionId}),
              QStringList({"3", "12", "", "", "", "  COUGH FOR 3 DAYS  ", "warm ", " CLEAR LUNGS", "NURSE1"}));
    EXPECT_NE(Scalar("SELECT Transdate FROM STATION..tbNurseProfile WHERE IDNum = ?", {AdmissionId}), "<null>");
    EXPECT_EQ(Row("SELECT AdmDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination, CourseWard FROM "
                  "PATIENT_DATA..tbpatientHistory WHERE IDNum = ?",
                  {AdmissionId}),
              QStringList({"PNEUMONIA, MODERATE RISK", "COUGH AND FEVER", "COUGH FOR 3 DAYS", "CLEAR LUNGS",
                           "IMPROVED"}));
    // Back in the view state.
    EXPECT_FALSE(p.Editing());
    EXPECT_FALSE(w.cmdSaveprofile->isEnabled());
    EXPECT_TRUE(p.txtSkin->isReadOnly());
    EXPECT_TRUE(w.txtMannerOfAdmission->isReadOnly());
    EXPECT_FALSE(p.chkAllergy[0]->isEnabled());

    // What the save wrote, the load shows again.
    w.procs.LoadPatientProfile();
    // After the reload the skin text still ends with a blank, as it comes from the profile, while
    // the other findings come back trimmed, as the history row prevails for them.
    EXPECT_EQ(Ticked(p.chkAllergy), QStringList({"Shrimps", "Penicillin", "Pollens"}));
    EXPECT_EQ(Ticked(p.chkPH), QStringList({"Mumps", "Asthma"}));
    EXPECT_EQ(p.txtSkin->toPlainText(), "warm ");
    EXPECT_EQ(p.txtOtherPE->toPlainText(), "CLEAR LUNGS");
}

TEST_F(ChartProfileSave, AnOutPatientSaveWritesTheVisitsHistoryRowAndLeavesTheAdmissionsAlone)
{
    chart::ProfileTab& p = OpenProfile(OutPatientId);
    chart::frmFinal& w = Chart();
    // The admission's row is read before any edit, to be compared whole after the save. The
    // patient is the same for both visits, so a save keyed by the wrong number would show here.
    const QStringList admission = Row("SELECT * FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?", {AdmissionId});
    p.cmdUpdate_Click();
    EXPECT_TRUE(w.fraChiefComplaints->isEnabled());
    w.txtAdmDiagnosis->setPlainText(QStringLiteral("ACUTE FEBRILE ILLNESS "));
    // This box is not the source of an out-patient's complaint. The stored FEVER FOR 2 DAYS and
    // its code 007 must come through unchanged, which also shows that the save does not blank what
    // the user left alone.
    w.txtChiefComplaints->setPlainText(QStringLiteral("NOT SAVED FOR AN OUT-PATIENT"));
    p.txtGrowthDevHistory->setPlainText(QStringLiteral(" NORMAL"));
    Save(p);

    EXPECT_EQ(MessageTexts(), QStringList{Saved});
    EXPECT_EQ(Row("SELECT AdmDiagnosis, GrowthDevHistory, ChiefComplaints, ChiefComplaintID1 FROM "
                  "PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?",
                  {OutPatientId}),
              QStringList({"ACUTE FEBRILE ILLNESS", "NORMAL", "FEVER FOR 2 DAYS", "007"}));
    EXPECT_EQ(Row("SELECT * FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?", {AdmissionId}), admission);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM STATION..tbNurseProfile WHERE IDNum = ?", {OutPatientId}), "1");
    // No allergy ticked: the row is made again with twelve empty codes.
    EXPECT_EQ(Row("SELECT AllergyID1, AllergyID12 FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?", {HospNum}),
              QStringList({"", ""}));
}

// Unlike the diagnosis, the complaint is stored without trimming, so the blank after CHILLS is
// expected in the row. Each code belongs to its own column: the cleared middle box leaves an empty
// ChiefComplaintID2, and 031 does not move up into it.
TEST_F(ChartProfileSave, AnOutPatientsCodedChiefComplaintIsSavedFromItsBoxesAsTyped)
{
    // The coded complaint's boxes of the chief-complaint entry.
    chart::ProfileTab& p = OpenProfile(OutPatientId);
    chart::frmFinal& w = Chart();
    auto* entry = w.Part<chart::ChiefComplaintEntry>();
    ASSERT_NE(entry, nullptr);
    p.cmdUpdate_Click();
    entry->txtChief->setPlainText(QStringLiteral("FEVER AND CHILLS "));
    entry->txtChiefID[0]->setText(QStringLiteral("012"));
    entry->txtChiefID[1]->clear();
    entry->txtChiefID[2]->setText(QStringLiteral("031"));
    Save(p);
    EXPECT_EQ(Row("SELECT ChiefComplaints, ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3 FROM "
                  "PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?",
                  {OutPatientId}),
              QStringList({"FEVER AND CHILLS ", "012", "", "031"}));
}

TEST_F(ChartProfileSave, AFailedSaveAtEachStepLeavesTheOldRowsAndTheTabInEditingAsTyped)
{
    struct Step {
        const char* database;
        const char* table;
        const char* event;
        bool outPatient;
    };
    // The steps follow the save from its first statement to its last. The later the refusal, the
    // more has been written by then: when the history update fails, the allergies and the profile
    // have to be taken back as well.
    const Step steps[] = {
        {"PATIENT_DATA", "tbMasterAllergies", "DELETE", false},
        {"PATIENT_DATA", "tbMasterAllergies", "INSERT", false},
        {"STATION", "tbNurseProfile", "UPDATE", false},
        {"PATIENT_DATA", "tbpatientHistory", "UPDATE", false},
        {"PATIENT_DATA", "tboutpatienthistory", "UPDATE", true},
    };
    // These rows give the refused DELETE and UPDATE something to act on, and they give the
    // snapshots old values that a half-finished save would change.
    Allergies(HospNum, {QStringLiteral("F1"), QStringLiteral("M2")}, QStringLiteral("OLD"));
    Profile(HospNum, AdmissionId, {{"PEskin", "old skin"}, {"PH1", "1"}});
    Profile(HospNum, OutPatientId, {{"PEskin", "old skin"}});
    for (const Step& s : steps) {
        const QString what = QStringLiteral("%1 %2").arg(s.event, s.table);
        chart::ProfileTab& p = OpenProfile(s.outPatient ? OutPatientId : AdmissionId);
        chart::frmFinal& w = Chart();
        p.cmdUpdate_Click();
        p.chkAllergy[4]->setChecked(true);
        p.txtSkin->setPlainText(QStringLiteral("typed skin"));
        w.txtAdmDiagnosis->setPlainText(QStringLiteral("TYPED DIAGNOSIS"));
        // The snapshot is taken after the edits and before the save, so it also holds proof that
        // typing alone writes nothing to compare against. The messages are cleared afterwards,
        // leaving only what the save itself says.
        const QStringList before = Snapshot();
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.event));
        prompts_.Clear();
        Save(p);
        // The refusal goes before the checks, since a failing ASSERT leaves the test at once. It
        // would also stand in the way of the next step, as a second trigger of the same name in
        // that database cannot be created.
        DropRefusal(QString::fromLatin1(s.database));

        EXPECT_EQ(Snapshot(), before) << what.toStdString();
        const QStringList messages = MessageTexts();
        ASSERT_EQ(messages.size(), 1) << what.toStdString() << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].contains("refused by the test")) << messages[0].toStdString();
        EXPECT_TRUE(p.Editing()) << what.toStdString();
        EXPECT_TRUE(w.cmdSaveprofile->isEnabled()) << what.toStdString();
        EXPECT_FALSE(p.txtSkin->isReadOnly()) << what.toStdString();
        EXPECT_EQ(p.txtSkin->toPlainText(), "typed skin") << what.toStdString();
        EXPECT_TRUE(p.chkAllergy[4]->isChecked()) << what.toStdString();
        EXPECT_EQ(w.txtAdmDiagnosis->toPlainText(), "TYPED DIAGNOSIS") << what.toStdString();
        // The next step may be for the other visit and needs a window without the typed text of
        // this one.
        delete &w;
    }
}

// Eight codes are stored and one is unticked, so seven must remain, more than the five a user may
// tick. The codes with a box are written first in box order, and X7, which has none, follows them:
// F1, F3, F4, F5, F6, M1, X7. Writing the ticked boxes alone would lose X7 without a word.
TEST_F(ChartProfileSave, StoredAllergiesBeyondFiveAndCodesWithoutABoxSurviveASave)
{
    Allergies(HospNum, {"F1", "F2", "F3", "F4", "F5", "F6", "X7", "M1"});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.cmdUpdate_Click();
    // The nurse takes one away: the other stored ones stay, the code no box stands for too.
    p.chkAllergy[1]->setChecked(false);
    Save(p);
    EXPECT_EQ(MessageTexts(), QStringList{Saved});
    EXPECT_EQ(Row("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, AllergyID6, AllergyID7, "
                  "AllergyID8 FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?",
                  {HospNum}),
              QStringList({"F1", "F3", "F4", "F5", "F6", "M1", "X7", ""}));
}

// The button is clicked directly, because Save() would queue a sign-in. Both replies, the closed
// dialog and the No, have to be ready before the click. The counts cover the whole tables, which
// is possible because this test stores no row of its own in either.
TEST_F(ChartProfileSave, ASignInGivenUpWritesNothingAndTheTabStaysInEditing)
{
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.cmdUpdate_Click();
    p.txtSkin->setPlainText(QStringLiteral("typed"));
    // Nobody signs in; the question "update the Patient Profile?" answered No.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    prompts_.Answer(ui::Answer::No);
    Chart().cmdSaveprofile->click();
    EXPECT_EQ(MessageTexts(), QStringList{"Unable to continue this transaction! \nAre you sure you want to update "
                                          "the Patient Profile?"});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM STATION..tbNurseProfile"), "0");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbMasterAllergies"), "0");
    EXPECT_TRUE(p.Editing());
    EXPECT_EQ(p.txtSkin->toPlainText(), "typed");
}

// The out-patient has no profile row beforehand, so the save has to create one with the two extra
// texts in it. Reading both columns back also shows that neither value slipped into the other's
// place in the longer list.
TEST_F(ChartProfileSave, AtSiteZQTheSaveSendsTheLongerArgumentListWithTheOtherInfo)
{
    // Lightly: the history controls' own values are theirs to test.
    Hospital({{QStringLiteral("clientname"), QStringLiteral("ZQ")}});
    chart::ProfileTab& p = OpenProfile(OutPatientId);
    p.cmdUpdate_Click();
    p.txtFeeding->setPlainText(QStringLiteral("BOTTLE FED"));
    p.txtCurrentMedications->setPlainText(QStringLiteral("NONE"));
    Save(p);
    EXPECT_EQ(MessageTexts(), QStringList{Saved});
    EXPECT_EQ(Row("SELECT Feeding, CurrentMedication FROM STATION..tbNurseProfile WHERE IDNum = ?", {OutPatientId}),
              QStringList({"BOTTLE FED", "NONE"}));
}

// The report reads the stored profile and not the boxes. The unsaved skin text is typed to prove
// it: it must be missing from the pages, while the stored "warm, moist" is printed.
TEST_F(ChartProfileSave, PrintShowsThePhysicalExaminationAsStored)
{
    Profile(HospNum, AdmissionId, {{"PEskin", "warm, moist"}, {"PEthorax", "clear breath sounds"}});
    core::HospitalAddress = QStringLiteral("123 HOSPITAL ROAD");
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.cmdUpdate_Click();
    p.txtSkin->setPlainText(QStringLiteral("NOT SAVED YET"));
    Chart().cmdPhysicalExam->click();
    // The report is used on the next line, so the test has to stop here if none was made; the
    // messages then tell why.
    ASSERT_TRUE(core::CurrentReport) << MessageTexts().join('|').toStdString();
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    // contains() on a string list wants a whole item to match, while filter() accepts a part of
    // one. The second makes the check hold when the report prints the value together with a label.
    for (const char* expected : {"warm, moist", "clear breath sounds", "123 HOSPITAL ROAD", "000060501"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected)) ||
                    !texts.filter(QString::fromLatin1(expected)).isEmpty())
            << expected << "\n" << texts.join('|').toStdString();
    EXPECT_TRUE(texts.filter("NOT SAVED YET").isEmpty());
}

} // namespace
