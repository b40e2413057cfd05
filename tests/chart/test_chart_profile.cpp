// The profile tab as the nurse reads it: what the load puts in each box from the stored rows of an admission and
// of an out-patient visit, the allergy and history limits, the finding phrases, the past-history entry modes and
// the list of earlier admissions.

#include "ProfileFixture.h"

#include "chart/ZQHistoryControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

using testsupport::AdmissionId;
using testsupport::HospNum;
using testsupport::OtherAdmissionId;
using testsupport::OtherHospNum;
using testsupport::OutPatientId;

namespace {

// The tests plant rows with the fixture's helpers, open the tab on one visit and compare its
// widgets with what was planted. Rows and hospital settings must be in place before OpenProfile(),
// because the load reads them then; a test that changes the patient afterwards has to call
// LoadPatientProfile() itself. Chart() gives the window around the tab, for widgets that belong to
// the window and not to the tab. Tests that tick boxes as the user call cmdUpdate_Click() first,
// since a tick made in the view state does not stay. MessageTexts() collects the messages shown,
// so an empty list means that the load asked nothing.
class ChartProfile : public testsupport::ProfileTest {};

// BriefHistory and the other examination findings are planted twice with different words, once in
// the profile and once in the visit's history row, so the expectations tell which source reaches
// the box. If both held the same text, a load that used the wrong row would still pass.
TEST_F(ChartProfile, AnAdmissionShowsItsAllergiesHistoryFindingsNewestVitalsAndTheHistoryRowTexts)
{
    // Known codes tick their boxes; an unknown code and a lower-case one tick nothing.
    Allergies(HospNum, {QStringLiteral("F7"), QStringLiteral("M1"), QStringLiteral("X9"), QStringLiteral("o2"),
                        QStringLiteral("O2")},
              QStringLiteral("LATEX"));
    // A stored history number is the box's place counted from one: PH1 = 3 ticks chkPH[2], Mumps,
    // and PH2 = 12 ticks chkPH[11], Asthma. The empty PH3 ticks nothing and must not be taken for
    // a number.
    Profile(HospNum, AdmissionId,
            {{"Transdate", "2026-12-20 09:00:00"}, {"PH1", "3"}, {"PH2", "12"}, {"PH3", ""}, {"FH1", "2"},
             {"PSH1", "1"}, {"PSH2", "3"}, {"BriefHistory", "FROM PROFILE"}, {"PEskin", "warm"},
             {"PEthorax", "clear breath sounds"}, {"PEneurological", "coherent"}, {"PEOthers", "FROM PROFILE"},
             {"Pasthistory", "ASTHMA"}, {"Others", "FATHER: CANCER"}, {"PshOthers", "NON-SMOKER"}});
    Exec("UPDATE PATIENT_DATA..tbpatientHistory SET BriefHistory = 'FROM HISTORY', PhysicalExamination = 'PE TEXT', "
         "AdmImpression = 'IMPRESSION', CourseWard = 'IMPROVED', GrowthDevHistory = 'NORMAL', "
         "ImmunizationStatus = 'COMPLETE' WHERE IDNum = ?",
         {AdmissionId});
    // The newest reading, of 21 December, is inserted between two older ones. A load that took the
    // first or the last row as stored would show 120/80 or 110/70, so only ordering by TransDate
    // gives 150/90.
    Exec("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate) VALUES "
         "(?, '2026-12-20 10:00:00', '120/80', '37', '80', '18'), (?, '2026-12-21 10:00:00', '150/90', '38.5', '96', "
         "'24'), (?, '2026-12-20 22:00:00', '110/70', '36.8', '70', '16')",
         {AdmissionId, AdmissionId, AdmissionId});

    chart::ProfileTab& p = OpenProfile(AdmissionId);
    EXPECT_EQ(Ticked(p.chkAllergy), QStringList({"Anchovy Sauce", "Penicillin", "House Dust"}));
    EXPECT_EQ(p.txtAllergyOthers->toPlainText(), "LATEX");
    EXPECT_EQ(Ticked(p.chkPH), QStringList({"Mumps", "Asthma"}));
    EXPECT_EQ(Ticked(p.chkFH), QStringList({"Tuberculosis"}));
    EXPECT_EQ(Ticked(p.chkPSH), QStringList({"Smoking", "Use/Abuse of Prohibited Drugs"}));
    EXPECT_EQ(p.txtSkin->toPlainText(), "warm");
    EXPECT_EQ(p.txtThorax->toPlainText(), "clear breath sounds");
    EXPECT_EQ(p.txtNeurological->toPlainText(), "coherent");
    // The visit's history row prevails over the profile for its six texts.
    EXPECT_EQ(p.txtBriefHistory->toPlainText(), "FROM HISTORY");
    EXPECT_EQ(p.txtOtherPE->toPlainText(), "PE TEXT");
    EXPECT_EQ(Chart().txtImpression->text(), "IMPRESSION");
    EXPECT_EQ(p.txtCourseWard->toPlainText(), "IMPROVED");
    EXPECT_EQ(p.txtGrowthDevHistory->toPlainText(), "NORMAL");
    EXPECT_EQ(p.txtImmunizationStatus->toPlainText(), "COMPLETE");
    EXPECT_EQ(p.txtPastHistory->toPlainText(), "ASTHMA");
    EXPECT_EQ(p.txtFMOthers->toPlainText(), "FATHER: CANCER");
    EXPECT_EQ(p.txtPSH->toPlainText(), "NON-SMOKER");
    // The newest reading, with the admission's height and weight.
    EXPECT_EQ(QStringList({p.txtBP->text(), p.txtTemp->text(), p.txtPR->text(), p.txtRR->text(), p.txtHeight->text(),
                           p.txtWeight->text()}),
              QStringList({"150/90", "38.5", "96", "24", "165", "60"}));
    EXPECT_EQ(Chart().tabPatientProfile->currentIndex(), 0);
    // Outside site ZQ the feeding and medication frames stay hidden.
    EXPECT_TRUE(p.Frame16->isHidden());
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
}

// Two profiles compete here. The admission's is dated a day after the visit's own, so Pasthistory
// shows LATEST PAST and not OWN PAST, while the abdomen finding, which does not carry over, still
// comes from the visit's own row.
TEST_F(ChartProfile, AnOutPatientVisitShowsItsHistoryRowsVitalSignsAndTheCarriedTextsOfTheLastProfile)
{
    // The patient's latest profile belongs to the earlier admission: its three texts carry to this visit.
    Profile(HospNum, AdmissionId,
            {{"Transdate", "2026-12-25 09:00:00"}, {"Pasthistory", "LATEST PAST"}, {"Others", "LATEST FAMILY"},
             {"PshOthers", "LATEST SOCIAL"}});
    // This row leaves Others and PshOthers out, so the family and social texts expected below can
    // come only from the other profile. Pasthistory is given in both rows to show that the later
    // one wins even over a text of the visit's own.
    Profile(HospNum, OutPatientId,
            {{"Transdate", "2026-12-24 09:00:00"}, {"Pasthistory", "OWN PAST"}, {"PEabdomen", "soft"}});
    Exec("UPDATE PATIENT_DATA..tboutpatienthistory SET BriefHistory = 'FEVER SINCE YESTERDAY' WHERE IDNum = ?",
         {OutPatientId});

    chart::ProfileTab& p = OpenProfile(OutPatientId);
    EXPECT_EQ(QStringList({p.txtBP->text(), p.txtTemp->text(), p.txtPR->text(), p.txtRR->text(), p.txtHeight->text(),
                           p.txtWeight->text()}),
              QStringList({"130/80", "37.9", "90", "22", "166", "61"}));
    EXPECT_EQ(p.txtAbdomen->toPlainText(), "soft");
    EXPECT_EQ(p.txtBriefHistory->toPlainText(), "FEVER SINCE YESTERDAY");
    EXPECT_EQ(p.txtPastHistory->toPlainText(), "LATEST PAST");
    EXPECT_EQ(p.txtFMOthers->toPlainText(), "LATEST FAMILY");
    EXPECT_EQ(p.txtPSH->toPlainText(), "LATEST SOCIAL");
}

// The load has to clear each box for which it finds no row. Without that, one patient's allergies
// or vital signs would stay on screen under the next patient's number, and a save could then write
// them to the wrong record.
TEST_F(ChartProfile, APatientWithoutRowsShowsNothingOfTheLoadBefore)
{
    Allergies(HospNum, {QStringLiteral("F1"), QStringLiteral("F2")}, QStringLiteral("DUST MITES"));
    Profile(HospNum, AdmissionId,
            {{"PH1", "1"}, {"PEskin", "warm"}, {"Others", "FAMILY"}, {"PshOthers", "SOCIAL"}, {"Transdate", "2026-12-20"}});
    Exec("UPDATE PATIENT_DATA..tbpatientHistory SET CourseWard = 'IMPROVED' WHERE IDNum = ?", {AdmissionId});
    Exec("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP) VALUES (?, '2026-12-20 10:00:00', '120/80')",
         {AdmissionId});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    // This guards the test itself: if the first load had ticked nothing, the empty boxes expected
    // after the second load would prove nothing. ASSERT ends the test here in that case.
    ASSERT_EQ(Ticked(p.chkAllergy).size(), 2);

    // The same window given another patient, who has no rows of any kind.
    Chart().txtPno->setText(OtherHospNum);
    // Both numbers have to change before the load is called. Allergies are stored by hospital
    // number and the history rows by visit number, so changing one alone would mix the rows of two
    // patients.
    Chart().txtId->setText(OtherAdmissionId);
    Chart().procs.LoadPatientProfile();
    EXPECT_TRUE(Ticked(p.chkAllergy).isEmpty());
    EXPECT_TRUE(Ticked(p.chkPH).isEmpty());
    for (QPlainTextEdit* box : {p.txtAllergyOthers, p.txtSkin, p.txtFMOthers, p.txtPSH, p.txtCourseWard})
        EXPECT_TRUE(box->toPlainText().isEmpty()) << box->objectName().toStdString();
    for (QLineEdit* box : {p.txtBP, p.txtHeight})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(p.lvwPrevAdmissionList->topLevelItemCount(), 0);
}

// The vital signs must not depend on the history row being found. Height is expected empty once
// that row is gone, though the first test shows 165 for the same admission, while the blood
// pressure and pulse still come from the later of the two readings, 14:00.
TEST_F(ChartProfile, AnAdmissionWithoutAHistoryRowStillShowsItsNewestReading)
{
    Exec("DELETE FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?", {AdmissionId});
    Exec("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, PulseRate) VALUES "
         "(?, '2026-12-20 10:00:00', '110/70', '88'), (?, '2026-12-20 14:00:00', '130/85', '92')",
         {AdmissionId, AdmissionId});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    EXPECT_EQ(p.txtBP->text(), "130/85");
    EXPECT_EQ(p.txtPR->text(), "92");
    EXPECT_TRUE(p.txtHeight->text().isEmpty());
}

// The limit of five holds for the user's ticks and not for the load. Were it applied while the
// seven stored codes are being ticked, the last two would be dropped from the screen, and the next
// save could lose them from the record.
TEST_F(ChartProfile, StoredAllergiesBeyondFiveAllTickWithoutTheLimitMessage)
{
    Allergies(HospNum, {"F1", "F2", "F3", "F4", "F5", "F6", "M1"});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    EXPECT_EQ(Ticked(p.chkAllergy).size(), 7);
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
}

// The limit is counted for each group of boxes by itself. After its case the past-history group
// still has three boxes ticked, yet the family history accepts four of its own before it refuses
// one.
TEST_F(ChartProfile, TheUsersTickBeyondTheLimitIsRefusedAndTakenBack)
{
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.cmdUpdate_Click();
    struct Case {
        std::vector<QCheckBox*> boxes;
        int limit;
        const char* message;
    };
    const Case cases[] = {
        {{p.chkAllergy.begin(), p.chkAllergy.end()}, 5, "You may only choose five(5) allergies."},
        {{p.chkPH.begin(), p.chkPH.end()}, 4, "You may only choose four(4) items."},
        {{p.chkFH.begin(), p.chkFH.end()}, 4, "You may only choose four(4) items."},
    };
    for (const Case& c : cases) {
        // The messages of the case before have to go, because the comparison below expects exactly
        // one.
        prompts_.Clear();
        // The loop runs one step past the limit: with a limit of 5 it ticks boxes 0 to 5, and box
        // 5, the sixth, is the one refused. The message has to appear once, for that last tick,
        // and the five earlier ticks must stand.
        for (int i = 0; i <= c.limit; ++i)
            c.boxes[std::size_t(i)]->setChecked(true);
        EXPECT_EQ(MessageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_FALSE(c.boxes[std::size_t(c.limit)]->isChecked());
        EXPECT_EQ(Ticked(c.boxes).size(), c.limit);
        // Unticking never asks.
        c.boxes[0]->setChecked(false);
        EXPECT_EQ(MessageTexts().size(), 1);
    }
}

// The region text is kept by phrase and not rebuilt from the boxes, so words the nurse typed
// herself survive a tick. Ticking takes out the phrase if it is already there and appends it;
// unticking takes it out together with its separator.
TEST_F(ChartProfile, FindingPhrasesComposeTheRegionTextWhileEditing)
{
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.cmdUpdate_Click();
    struct Step {
        QCheckBox* box;
        bool tick;
        const char* expected;
    };
    // Tick, untick and tick again: a phrase moves to the end, never stands twice.
    const Step skin[] = {{p.chkSkin[0], true, "warm"},          {p.chkSkin[1], true, "warm, moist"},
                         {p.chkSkin[0], false, "moist"},        {p.chkSkin[0], true, "moist, warm"},
                         {p.chkSkin[0], false, "moist"},        {p.chkSkin[1], false, ""}};
    // The steps run on the same boxes and text, so each one starts from the result of the one
    // before and their order matters: "warm, moist" loses "warm", and ticking it again gives
    // "moist, warm".
    for (const Step& s : skin) {
        s.box->setChecked(s.tick);
        EXPECT_EQ(p.txtSkin->toPlainText(), QString::fromLatin1(s.expected)) << s.box->text().toStdString();
    }

    struct Typed {
        QPlainTextEdit* region;
        QCheckBox* box;
        bool tick;
        const char* typed;
        const char* expected;
    };
    // The cases are a phrase removed from the middle of typed text, a phrase that already stands
    // there alone, and one that stands first and moves to the end. In the abdomen case the
    // neighbours "soft" and "normo active bowel sound" must be left joined by a single comma.
    const Typed typed[] = {
        {p.txtAbdomen, p.chkAbdomen[0], false, "soft, flabby, normo active bowel sound",
         "soft, normo active bowel sound"},
        {p.txtThorax, p.chkThorax[1], true, "no retractions", "no retractions"},
        {p.txtExtremeties, p.chkExtremities[1], true, "no edema, full and equal pulses",
         "full and equal pulses, no edema"},
    };
    for (const Typed& t : typed) {
        // The box is put in the opposite state in silence, so that the later setChecked() is a
        // real change and emits its signal; Qt emits none when the state stays the same. Without
        // the blocker this preparation would itself edit the region text. The blocker ends with
        // each turn of the loop, so signals flow again in the second loop.
        const QSignalBlocker quiet(t.box);
        t.box->setChecked(!t.tick);
        t.region->setPlainText(QString::fromLatin1(t.typed));
    }
    for (const Typed& t : typed) {
        t.box->setChecked(t.tick);
        EXPECT_EQ(t.region->toPlainText(), QString::fromLatin1(t.expected)) << t.typed;
    }
}

// There is no cmdUpdate_Click() here, so the tab is still in its view state. Had the tick been
// accepted, the text would have become "moist, warm".
TEST_F(ChartProfile, AFindingTickedOutsideEditingIsTakenBackAndChangesNoText)
{
    Profile(HospNum, AdmissionId, {{"PEskin", "moist"}});
    chart::ProfileTab& p = OpenProfile(AdmissionId);
    p.chkSkin[0]->click();
    EXPECT_FALSE(p.chkSkin[0]->isChecked());
    EXPECT_EQ(p.txtSkin->toPlainText(), "moist");
}

// The setting decides which of the two entry modes is visible, but not what is loaded. With the
// setting at 0 the boxes show and frame8 waits for the edit button; at 1 the text box shows and
// frame8 is enabled from the start.
TEST_F(ChartProfile, PastHistoryIsFreeTextOrCheckBoxesByTheSettingAndEditEnablesTheFrame)
{
    for (const bool freeText : {false, true}) {
        Hospital({{QStringLiteral("IsAllowERPastHistoryFreeTextTyping"), freeText ? 1 : 0}});
        Profile(HospNum, AdmissionId, {{"PH1", "5"}, {"Pasthistory", "TONSILLECTOMY"}});
        chart::ProfileTab& p = OpenProfile(AdmissionId);
        chart::frmFinal& w = Chart();
        EXPECT_EQ(p.txtPastHistory->isHidden(), !freeText);
        EXPECT_EQ(p.chkPH[0]->isHidden(), freeText);
        EXPECT_EQ(w.frame8->isEnabled(), freeText);
        // Hidden or not, both are loaded.
        EXPECT_EQ(p.txtPastHistory->toPlainText(), "TONSILLECTOMY");
        EXPECT_EQ(Ticked(p.chkPH), QStringList{"Tonsilitis"});
        p.cmdUpdate_Click();
        EXPECT_TRUE(w.frame8->isEnabled());
        EXPECT_FALSE(p.txtPastHistory->isReadOnly());
        // The setting is read when the window opens, so the next pass needs a new one. The
        // reference w is dead from here on and must not be used again before the pass ends.
        delete &w;
        // Each pass stores its profile anew, so the row of this one has to go or the second pass
        // would start with two for the same visit.
        Exec("DELETE FROM STATION..tbNurseProfile");
    }
}

// The list runs from the newest admission to the oldest, although the older one is inserted first.
// An admission without a profile, or with a Null diagnosis, still gets its row, with empty cells
// in place of the texts.
TEST_F(ChartProfile, PreviousAdmissionsListTheProceduresRowsWithEmptyColumnsForNulls)
{
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
         "('000060401', ?, '2025-03-04 10:30:00', '2025-03-08 09:00:00'), "
         "('000060402', ?, '2026-01-10 00:00:00', '2026-01-12 09:00:00')",
         {HospNum, HospNum});
    Exec("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, FinalDiagnosis) VALUES ('000060401', 'DENGUE FEVER'), "
         "('000060402', NULL)");
    Profile(HospNum, "000060401",
            {{"Others", "MOTHER: DIABETES"}, {"Pasthistory", "DENGUE 2019"}, {"PshOthers", "NON-SMOKER"}});

    chart::ProfileTab& p = OpenProfile(AdmissionId);
    QTreeWidget* list = p.lvwPrevAdmissionList;
    // This has to be an ASSERT: topLevelItem() returns a null pointer for a row that does not
    // exist, and the row lambda below uses the item without a check.
    ASSERT_EQ(list->topLevelItemCount(), 2) << "the current admission, not discharged, is not an earlier one";
    const auto row = [list](int r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << list->topLevelItem(r)->text(c);
        return cells;
    };
    // A time of midnight is left out of the date, so 2026-01-10 00:00:00 reads 1/10/2026, while
    // 10:30 in the other row is shown in full with AM.
    EXPECT_EQ(row(0), QStringList({"1/10/2026", "", "", "", ""}));
    EXPECT_EQ(row(1), QStringList({"3/4/2025 10:30:00 AM", "MOTHER: DIABETES", "DENGUE 2019", "NON-SMOKER",
                                   "DENGUE FEVER"}));
    EXPECT_EQ(list->headerItem()->text(3), "Personal & Social History");
}

// Sizes mean something only after the layouts have run, so the window gets a fixed size, is shown
// with the profile tab in front, and Settle() comes before any measuring.
TEST_F(ChartProfile, AtSiteTIPVETheAdmittingDiagnosisTakesTheWholeTab)
{
    Hospital({{QStringLiteral("clientname"), QStringLiteral("TIPVE")}});
    OpenProfile(AdmissionId);
    chart::frmFinal& w = Chart();
    w.resize(1366, 768);
    w.show();
    w.tabSSTab1->setEnabled(true);
    w.tabSSTab1->setCurrentIndex(chart::frmFinal::TabProfile);
    Settle();
    QWidget* page = w.tabPatientProfile->widget(0);
    // The product is taken before the division, because 8 / 10 alone is 0 in whole numbers. On a
    // page 600 high the frame must be taller than 480 and the diagnosis box taller than 360.
    EXPECT_GT(w.Frame6->height(), page->height() * 8 / 10);
    EXPECT_GT(w.txtAdmDiagnosis->height(), page->height() * 6 / 10);
    EXPECT_GT(w.Frame6->width(), page->width() * 8 / 10);
}

TEST_F(ChartProfile, AtSiteZQAProfileRowShowsTheFeedingAndMedicationFrames)
{
    // The history controls fill from the same rows; their own behaviour is tested with them.
    Hospital({{QStringLiteral("clientname"), QStringLiteral("ZQ")}});
    // CourseWard is given a text here and set to Null in the visit's history row below. A load
    // that fell back to the profile on a Null would show STABLE, where the test expects an empty
    // box.
    Profile(HospNum, OutPatientId, {{"Feeding", "BREASTFED"}, {"CurrentMedication", "PARACETAMOL"},
                                    {"CourseWard", "STABLE"}, {"PhysicalExamination", "ZQ PE"}});
    Exec("UPDATE PATIENT_DATA..tboutpatienthistory SET CourseWard = NULL WHERE IDNum = ?", {OutPatientId});
    chart::ProfileTab& p = OpenProfile(OutPatientId);
    EXPECT_FALSE(p.Frame16->isHidden());
    EXPECT_FALSE(p.Frame17->isHidden());
    EXPECT_EQ(p.txtFeeding->toPlainText(), "BREASTFED");
    EXPECT_EQ(p.txtCurrentMedications->toPlainText(), "PARACETAMOL");
    // The visit's history row (a Null read as empty) still prevails.
    EXPECT_EQ(p.txtCourseWard->toPlainText(), "");
    // The out-patient vital signs go to the examination control, not the ordinary boxes.
    EXPECT_TRUE(p.txtBP->text().isEmpty());
}

// The demo database's admission of REYES, JOSE: a new user finds a profile, allergies and earlier admissions.
class ChartProfileDemo : public testsupport::ProfileTest {
protected:
    // The flag passed to the fixture is what sets this class apart. Its test inserts nothing, so
    // whatever it reads has to be in the demo database already, and a change to those rows has to
    // be followed here.
    ChartProfileDemo() : ProfileTest(true) {}
};

TEST_F(ChartProfileDemo, TheDemoAdmissionHasAProfileAllergiesAndEarlierAdmissions)
{
    // The hospital number is passed as well, since this admission does not belong to the patient
    // that the other tests open without naming one.
    chart::ProfileTab& p = OpenProfile(QStringLiteral("000080001"), QStringLiteral("00001003"));
    EXPECT_EQ(Ticked(p.chkAllergy), QStringList({"Aspirin", "House Dust"}));
    EXPECT_EQ(Ticked(p.chkPH), QStringList({"Asthma", "Influenza"}));
    EXPECT_EQ(p.txtSkin->toPlainText(), "warm");
    EXPECT_EQ(p.lvwPrevAdmissionList->topLevelItemCount(), 1);
    EXPECT_EQ(p.lvwPrevAdmissionList->topLevelItem(0)->text(4), "DENGUE FEVER, RESOLVED");
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
}

} // namespace
