// The structured history and physical-examination controls as the chart uses them: what each setter shows, what each
// getter answers, what a 0 or an unknown code leaves alone, and what enabling reaches.

#include "chart/ZQHistoryControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using chart::zq::EntriesPhysicalExam;
using chart::zq::FamilyMedicalHistory;
using chart::zq::PastMedicalHistory;
using chart::zq::PersonalSocialHistory;
using chart::zq::PhysicalExam;

namespace {

// A choice of a Yes/No pair: the setter, the getter and the pair's two options.
struct Pair {
    const char* name;
    // Takes a code: 1 chooses Yes, 2 chooses No, and any other leaves the pair as it is.
    std::function<void(int)> set;
    // Answers 0 while neither option is chosen, then 1 or 2.
    std::function<QVariant()> get;
    // The options belong to the control, so a Pair must not be used after the control is gone.
    QRadioButton* yes;
    QRadioButton* no;
};

// Setting 1, 2, then codes the controls do not know (0, 3, -1): each getter follows the last known code, and a
// 0 never clears the choice. The two options of a pair exclude each other and no other pair's.
TEST(ZQControls, YesNoPairsFollowKnownCodesAndKeepTheChoiceOnAnyOther)
{
    // Both controls are declared before the table because its lambdas capture them by reference.
    PersonalSocialHistory social;
    PhysicalExam exam;
    social.EnableFrame(true); // as "Edit" leaves it, so that the options take clicks
    const std::vector<Pair> pairs{
        {"smoker", [&](int c) { social.SetSmoker(c); }, [&] { return social.GetSmoker(); }, social.optSmoker[0],
         social.optSmoker[1]},
        {"alcohol", [&](int c) { social.SetAlcohol(c); }, [&] { return social.GetAlcohol(); }, social.optAlcohol[0],
         social.optAlcohol[1]},
        {"drugs", [&](int c) { social.SetDrug(c); }, [&] { return social.GetDrug(); }, social.optDrugs[0],
         social.optDrugs[1]},
        {"pain", [&](int c) { exam.SetPain(c); }, [&] { return exam.GetPain(); }, exam.optYes, exam.optNo},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.get(), QVariant(0)) << "nothing chosen yet";
        // On an untouched pair a 0 must not choose anything either.
        pair.set(0);
        EXPECT_EQ(pair.get(), QVariant(0));
        pair.set(1);
        EXPECT_TRUE(pair.yes->isChecked());
        EXPECT_EQ(pair.get(), QVariant(1));
        // With Yes chosen, 0, 3 and -1 are tried in turn, and the getter has to answer 1 after
        // each.
        for (int unknown : {0, 3, -1}) {
            pair.set(unknown);
            EXPECT_EQ(pair.get(), QVariant(1)) << "code " << unknown;
        }
        pair.set(2);
        EXPECT_FALSE(pair.yes->isChecked());
        EXPECT_EQ(pair.get(), QVariant(2));
        // Clicked rather than set, so that the exclusion between the two buttons is what clears
        // No. A disabled button would ignore the click.
        pair.yes->click();
        EXPECT_EQ(pair.get(), QVariant(1)) << "a click on Yes clears No";
    }
    // The three pairs of the social history are independent of one another.
    social.SetSmoker(1);
    // The loop left each pair at Yes, so this is the only one that moves. If the pairs shared one
    // group, choosing No here would clear the smoker's Yes, which is read below.
    social.SetAlcohol(2);
    social.SetDrug(1);
    EXPECT_EQ(social.GetSmoker(), QVariant(1));
    EXPECT_EQ(social.GetAlcohol(), QVariant(2));
    EXPECT_EQ(social.GetDrug(), QVariant(1));
}

// The two ticks make one code: 1 is acute, 2 both, 3 chronic and 0 none. Unlike the Yes/No pairs,
// a 0 is a known code here and clears both ticks.
TEST(ZQControls, PainScaleCodesRoundTripAndHandTicksReadBack)
{
    PhysicalExam exam;
    struct Case {
        int code;
        bool acute, chronic;
    };
    // The order makes each code change the ticks left by the one before: 1 to 2 adds chronic, 2 to
    // 3 removes acute, and 3 to 0 removes chronic.
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.code);
        exam.SetPainScale(c.code);
        EXPECT_EQ(exam.chkPainScale[0]->isChecked(), c.acute);
        EXPECT_EQ(exam.chkPainScale[1]->isChecked(), c.chronic);
        EXPECT_EQ(exam.GetPainScale(), QVariant(c.code));
    }
    // An unknown code leaves the ticks.
    exam.SetPainScale(2);
    // 4 and -1 lie just outside the codes 0 to 3, so code 2 must survive them.
    exam.SetPainScale(4);
    exam.SetPainScale(-1);
    EXPECT_EQ(exam.GetPainScale(), QVariant(2));
    // Both cleared by hand reads 0; chronic alone by hand reads 3.
    exam.chkPainScale[0]->click();
    // Code 2 left both boxes ticked, so one click on each unticks it.
    exam.chkPainScale[1]->click();
    EXPECT_EQ(exam.GetPainScale(), QVariant(0));
    // Only chronic is ticked again. The getter works from the boxes and not from the last code
    // set, so it answers 3.
    exam.chkPainScale[1]->click();
    EXPECT_EQ(exam.GetPainScale(), QVariant(3));
}

// The heart and respiratory rates show only a value that reads as a number other than zero; the other vital signs
// show any text, a "0" too.
TEST(ZQControls, RatesIgnoreZeroEmptyAndNonNumbersOtherVitalsShowAnyText)
{
    PhysicalExam exam;
    // One box with its setter and getter. The second table below uses the same type for the vitals
    // that take any text.
    struct Rate {
        const char* name;
        std::function<void(const QString&)> set;
        std::function<QVariant()> get;
    };
    const std::vector<Rate> rates{{"HR", [&](const QString& t) { exam.SetHR(t); }, [&] { return exam.GetHR(); }},
                                  {"RR", [&](const QString& t) { exam.SetRR(t); }, [&] { return exam.GetRR(); }}};
    for (const Rate& rate : rates) {
        SCOPED_TRACE(rate.name);
        // Gives the box a value first, so that an ignored text shows as 88 still standing and not
        // as an empty box.
        rate.set(QStringLiteral("88"));
        EXPECT_EQ(rate.get(), QVariant(QStringLiteral("88")));
        // The texts fail in different ways: "0" and " 0.0 " read as zero, the null string and
        // "abc" are no numbers, "1e400" is beyond the range of a double, and "12abc" has a number
        // only at its start.
        for (const QString& ignored : {QStringLiteral("0"), QStringLiteral(" 0.0 "), QString(), QStringLiteral("abc"),
                                       QStringLiteral("1e400"), QStringLiteral("12abc")}) {
            rate.set(ignored);
            EXPECT_EQ(rate.get(), QVariant(QStringLiteral("88"))) << ignored.toStdString();
        }
        // A fraction is accepted, and the getter hands back the text as it was given, not a
        // converted number.
        rate.set(QStringLiteral("16.5"));
        EXPECT_EQ(rate.get(), QVariant(QStringLiteral("16.5")));
    }

    const std::vector<Rate> texts{
        {"BP", [&](const QString& t) { exam.SetBP(t); }, [&] { return exam.GetBP(); }},
        {"Temp", [&](const QString& t) { exam.SetTemp(t); }, [&] { return exam.GetTemp(); }},
        {"O2", [&](const QString& t) { exam.SetO2(t); }, [&] { return exam.GetO2(); }},
        {"Wt", [&](const QString& t) { exam.SetWt(t); }, [&] { return exam.GetWt(); }},
        {"Ht", [&](const QString& t) { exam.SetHt(t); }, [&] { return exam.GetHt(); }},
        {"GCS", [&](const QString& t) { exam.SetGCS(t); }, [&] { return exam.GetGCS(); }},
    };
    for (const Rate& box : texts) {
        SCOPED_TRACE(box.name);
        // This text is not a number, so the rule for the rates would refuse it.
        box.set(QStringLiteral("120/80"));
        EXPECT_EQ(box.get(), QVariant(QStringLiteral("120/80")));
        // For these boxes a 0 is a value and replaces the text before it.
        box.set(QStringLiteral("0"));
        EXPECT_EQ(box.get(), QVariant(QStringLiteral("0")));
    }
    // Each setter reaches its own box.
    exam.SetWt(QStringLiteral("70"));
    // Weight and height get different values and are read from the boxes themselves. A setter and
    // a getter that shared the wrong box would still agree with each other in the loop above.
    exam.SetHt(QStringLiteral("170"));
    EXPECT_EQ(exam.txtWeight->text(), QStringLiteral("70"));
    EXPECT_EQ(exam.txtHeight->text(), QStringLiteral("170"));
}

TEST(ZQControls, HistoriesAnswerTheirIndexesAndAnEmptyVariantForAnyOther)
{
    PastMedicalHistory past;
    // The first four arguments are flags and the fifth is the free text. The getter counts them
    // from 1, so 1 to 4 answer the flags and 5 the text.
    past.SetPastHistory(1, 0, 1, 0, QStringLiteral("Gout"));
    EXPECT_EQ(past.GetPastHistory(1), QVariant(1));
    EXPECT_EQ(past.GetPastHistory(2), QVariant(0));
    EXPECT_EQ(past.GetPastHistory(3), QVariant(1));
    EXPECT_EQ(past.GetPastHistory(4), QVariant(0));
    EXPECT_EQ(past.GetPastHistory(5), QVariant(QStringLiteral("Gout")));
    // The boxes count from 0, so index 1 of the getter is Check[0].
    EXPECT_TRUE(past.Check[0]->isChecked());
    EXPECT_EQ(past.txtOthers->toPlainText(), QStringLiteral("Gout"));
    // An unknown index answers an invalid variant, which a caller can tell from a flag of 0 or an
    // empty text.
    for (int index : {0, 6, -1})
        EXPECT_FALSE(past.GetPastHistory(index).isValid()) << index;
    // A second fill replaces the first: a 0 clears a flag here.
    past.SetPastHistory(0, 1, 0, 1, QString());
    EXPECT_EQ(past.GetPastHistory(1), QVariant(0));
    EXPECT_EQ(past.GetPastHistory(4), QVariant(1));
    // A fill without text still answers a variant holding an empty string, and "Gout" is gone.
    EXPECT_EQ(past.GetPastHistory(5), QVariant(QString()));

    FamilyMedicalHistory family;
    // The family history has the four flags but no free text, so 5 is already out of range here.
    family.SetPastHistory(0, 1, 1, 0);
    EXPECT_EQ(family.GetPastHistory(1), QVariant(0));
    EXPECT_EQ(family.GetPastHistory(2), QVariant(1));
    EXPECT_EQ(family.GetPastHistory(3), QVariant(1));
    EXPECT_EQ(family.GetPastHistory(4), QVariant(0));
    for (int index : {0, 5, 6})
        EXPECT_FALSE(family.GetPastHistory(index).isValid()) << index;
}

TEST(ZQControls, CaptionsAndFramesStartAsDesigned)
{
    PersonalSocialHistory social;
    PastMedicalHistory past;
    FamilyMedicalHistory family;
    EXPECT_EQ(social.Frame->title(), QStringLiteral("Personal && Social History")) << "shown with one ampersand";
    EXPECT_EQ(past.Frame->title(), QStringLiteral("Past Medical History:"));
    EXPECT_EQ(family.Frame->title(), QStringLiteral("Family Medical History:"));
    EXPECT_TRUE(social.Frame->font().bold());
    EXPECT_DOUBLE_EQ(social.Frame->font().pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(past.Frame->font().pointSizeF(), 9.75);
    const QStringList illnesses{QStringLiteral("Hypertension"), QStringLiteral("Diabetes"), QStringLiteral("Asthma"),
                                QStringLiteral("Cancer")};
    // Both histories list the illnesses in the same order. The order gives the flags their
    // meaning: in the past history Check[1], Diabetes, is index 2 of GetPastHistory.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(past.Check[i]->text(), illnesses[i]);
        EXPECT_EQ(family.Check[i]->text(), illnesses[i]);
    }
    EXPECT_EQ(social.optSmoker[0]->text(), QStringLiteral("Yes"));
    EXPECT_EQ(social.optDrugs[1]->text(), QStringLiteral("No"));

    // The three frames start disabled, and EnableFrame reaches every input inside.
    for (QGroupBox* frame : {social.Frame, past.Frame, family.Frame})
        EXPECT_FALSE(frame->isEnabled()) << frame->title().toStdString();
    // isEnabled asks the parents too, so an input inside a disabled frame answers false without
    // being switched off itself.
    EXPECT_FALSE(social.txtPackYears->isEnabled());
    social.EnableFrame(true);
    past.EnableFrame(true);
    family.EnableFrame(true);
    EXPECT_TRUE(social.txtPackYears->isEnabled());
    EXPECT_TRUE(social.optAlcohol[1]->isEnabled());
    EXPECT_TRUE(past.txtOthers->isEnabled());
    EXPECT_TRUE(family.Check[3]->isEnabled());
    social.SetPackYears(QStringLiteral("12"));
    EXPECT_EQ(social.GetPackYears(), QVariant(QStringLiteral("12")));
    // The switch has to work in both directions, so an enabled frame is closed again here.
    social.EnableFrame(false);
    EXPECT_FALSE(social.optSmoker[0]->isEnabled());
}

TEST(ZQControls, PhysicalExamNotesKeepTheirTitlesAndReachTheirOwnEntry)
{
    PhysicalExam exam;
    // The titles come from SetLabels and not from the note setters, so it is called before they
    // are compared.
    exam.SetLabels();
    struct Note {
        EntriesPhysicalExam* entry;
        QString title;
        std::function<void(const QString&)> set;
        std::function<QVariant()> get;
    };
    // Each row ties a setter and a getter to the entry they must use. A new note needs a row here
    // and a place in the entries list of the next test.
    const std::vector<Note> notes{
        {exam.EntryGeneral, QStringLiteral("General:"), [&](auto t) { exam.SetGeneral(t); }, [&] { return exam.GetGeneral(); }},
        {exam.EntryHEENT, QStringLiteral("HEENT:"), [&](auto t) { exam.SetHEENT(t); }, [&] { return exam.GetHEENT(); }},
        {exam.EntryChest, QStringLiteral("Chest:"), [&](auto t) { exam.SetChest(t); }, [&] { return exam.GetChest(); }},
        {exam.EntryHeart, QStringLiteral("Heart:"), [&](auto t) { exam.SetHeart(t); }, [&] { return exam.GetHeart(); }},
        {exam.EntryAbdomen, QStringLiteral("Abdomen:"), [&](auto t) { exam.SetAbdomen(t); }, [&] { return exam.GetAbdomen(); }},
        {exam.EntryExtremities, QStringLiteral("Extremities:"), [&](auto t) { exam.SetExtremities(t); },
         [&] { return exam.GetExtremities(); }},
        {exam.EntrySkin, QStringLiteral("Skin:"), [&](auto t) { exam.SetSkin(t); }, [&] { return exam.GetSkin(); }},
        {exam.EntryNeuroExam, QStringLiteral("Neuro Exam:"), [&](auto t) { exam.SetNeuro(t); }, [&] { return exam.GetNeuro(); }},
        {exam.EntryRectal, QStringLiteral("Rectal Exam:"), [&](auto t) { exam.SetRectal(t); }, [&] { return exam.GetRectal(); }},
        {exam.EntryInternal, QStringLiteral("Internal Exam:"), [&](auto t) { exam.SetInternal(t); },
         [&] { return exam.GetInternal(); }},
        {exam.EntrySpeculum, QStringLiteral("Speculum Exam:"), [&](auto t) { exam.SetSpeculum(t); },
         [&] { return exam.GetSpeculum(); }},
        {exam.EntryOther, QStringLiteral("Other Physical Exams:"), [&](auto t) { exam.SetOther(t); },
         [&] { return exam.GetOther(); }},
    };
    // All notes are filled before any is read, each with its own title in the text. A setter that
    // wrote into another entry would overwrite that entry's text or be overwritten by it.
    for (const Note& note : notes)
        note.set(note.title + QStringLiteral(" note\nsecond line"));
    for (const Note& note : notes) {
        SCOPED_TRACE(note.title.toStdString());
        EXPECT_EQ(note.entry->lblName->text(), note.title);
        EXPECT_EQ(note.get(), QVariant(note.title + QStringLiteral(" note\nsecond line")));
        // Two notes whose setters and getters were both swapped would still agree with themselves;
        // only the box of the named entry shows the difference.
        EXPECT_EQ(note.entry->txtNotes->toPlainText(), note.get().toString());
    }
}

// Disabled for reading: every input is off, while the frame, its labels and the notes' titles stay enabled.
TEST(ZQControls, EnableEntriesReachesTheInputsOnlyNotLabelsOrTitles)
{
    PhysicalExam exam;
    exam.SetLabels();
    const std::vector<QWidget*> inputs{exam.txtBP,  exam.txtHR,          exam.txtRR,          exam.txtTemp,
                                       exam.txtO2,  exam.txtHeight,      exam.txtWeight,      exam.chkPainScale[0],
                                       exam.chkPainScale[1], exam.optYes, exam.optNo,         exam.txtGCS};
    const std::vector<EntriesPhysicalExam*> entries{
        exam.EntryGeneral, exam.EntryHEENT,      exam.EntryChest,  exam.EntryHeart,
        exam.EntryAbdomen, exam.EntryExtremities, exam.EntrySkin,   exam.EntryNeuroExam,
        exam.EntryRectal,  exam.EntryInternal,   exam.EntrySpeculum, exam.EntryOther};
    // The last false starts from inputs that were just switched on, so switching off is tested
    // whatever state the control was built in.
    for (bool enabled : {false, true, false}) {
        exam.EnableEntries(enabled);
        for (QWidget* input : inputs)
            EXPECT_EQ(input->isEnabled(), enabled) << input->objectName().toStdString();
        for (EntriesPhysicalExam* entry : entries) {
            EXPECT_EQ(entry->txtNotes->isEnabled(), enabled) << entry->objectName().toStdString();
            // isEnabled answers for the parents as well, so this also shows that the entry was not
            // disabled as a whole to reach its box.
            EXPECT_TRUE(entry->lblName->isEnabled());
        }
        // Disabling the frame would switch off the inputs in one step, but it would grey their
        // labels with them.
        EXPECT_TRUE(exam.fraVitalSigns->isEnabled());
        for (QLabel* label : exam.fraVitalSigns->findChildren<QLabel*>())
            EXPECT_TRUE(label->isEnabled()) << label->text().toStdString();
    }
    // A single entry's own switch leaves its title alone too.
    EntriesPhysicalExam one;
    one.SetCaption(QStringLiteral("Title"));
    one.EnableEntry(false);
    EXPECT_FALSE(one.txtNotes->isEnabled());
    EXPECT_TRUE(one.lblName->isEnabled());
    EXPECT_EQ(one.lblName->text(), QStringLiteral("Title"));
}

TEST(ZQControls, VitalSignsRowsCarryTheirCaptionsAndUnits)
{
    PhysicalExam exam;
    EXPECT_EQ(exam.fraVitalSigns->title(), QStringLiteral("VITAL SIGNS"));
    // Collects the text of every label in the frame, at whatever depth, so the check does not
    // depend on how the rows are nested.
    QStringList shown;
    for (QLabel* label : exam.fraVitalSigns->findChildren<QLabel*>())
        shown << label->text();
    // The match is exact: "Pain: " and "Pain Scale: " end in a space that must stay. The escape
    // for the degree sign takes exactly four hex digits, so the C after it is a letter of its own.
    for (const QString& text :
         {QStringLiteral("Blood Pressure:"), QStringLiteral("Heart Rate:"), QStringLiteral("Respiratory Rate:"),
          QStringLiteral("Temperature:"), QStringLiteral("Oxygen Saturation:"), QStringLiteral("Height:"),
          QStringLiteral("Weight:"), QStringLiteral("Pain: "), QStringLiteral("Pain Scale: "), QStringLiteral("GCS:"),
          QStringLiteral("/min"), QStringLiteral("\u00B0C"), QStringLiteral("kg")})
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    // Label9 holds the unit of the height. It starts as cm, and HeightCaption replaces it.
    EXPECT_EQ(exam.Label9->text(), QStringLiteral("cm"));
    exam.HeightCaption(QStringLiteral("in."));
    EXPECT_EQ(exam.Label9->text(), QStringLiteral("in."));
    // These captions belong to check boxes, which the search for labels above does not return.
    EXPECT_EQ(exam.chkPainScale[0]->text(), QStringLiteral("Acute"));
    EXPECT_EQ(exam.chkPainScale[1]->text(), QStringLiteral("Chronic"));
}

// The largest control fits beside the chart's buttons at 1366x768 scaled 150 % (about 910x512 device-independent
// pixels), and Tab reaches the vital signs and then the notes without a tab typed into any note.
TEST(ZQControls, PhysicalExamFitsTheScaledScreenAndTabWalksItsInputs)
{
    // The host lives on the stack and owns the control as its parent, so nothing is deleted by
    // hand.
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* exam = new PhysicalExam(&host);
    layout->addWidget(exam);
    // The titles have to be in place before measuring, as their text can widen the minimum size.
    exam->SetLabels();
    const QSize least = exam->minimumSizeHint();
    // 1366 / 1.5 is 910.67 and 768 / 1.5 is 512, so the limits are the whole pixels of the scaled
    // screen.
    EXPECT_LE(least.width(), 910);
    EXPECT_LE(least.height(), 512);

    host.show();
    exam->txtBP->setFocus();
    QApplication::processEvents();
    std::vector<QWidget*> order;
    QWidget* current = exam->txtBP;
    // Walks the focus chain as Tab would and notes each stop. The chain is a ring, and the limit
    // of 40 ends the walk should it not come back to txtBP.
    for (int i = 0; i < 40 && current; ++i) {
        order.push_back(current);
        current = current->nextInFocusChain();
        // Widgets that do not take the Tab key, such as labels, are in the chain too and are
        // stepped over.
        while (current && !(current->focusPolicy() & Qt::TabFocus))
            current = current->nextInFocusChain();
        // Ends after one full round, so that txtBP is listed once.
        if (current == exam->txtBP)
            break;
    }
    // Gives the place of a widget in the walk. One that was not met gets order.size(), a place
    // after all the others.
    auto at = [&](QWidget* w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    EXPECT_LT(at(exam->txtBP), at(exam->txtHR));
    EXPECT_LT(at(exam->txtWeight), at(exam->optYes));
    EXPECT_LT(at(exam->txtGCS), at(exam->EntryGeneral->txtNotes));
    EXPECT_LT(at(exam->EntryGeneral->txtNotes), at(exam->EntryHEENT->txtNotes));
    EXPECT_LT(at(exam->EntryExtremities->txtNotes), at(exam->EntrySkin->txtNotes));
    EXPECT_LT(at(exam->EntrySpeculum->txtNotes), at(exam->EntryOther->txtNotes));
    // The last note must have a real place, below order.size(), so the walk did reach the end of
    // the notes.
    EXPECT_LT(at(exam->EntryOther->txtNotes), std::ptrdiff_t(order.size()));
    // The focus chain does not show this: a plain text edit without the setting types the tab and
    // keeps the focus.
    EXPECT_TRUE(exam->EntryGeneral->txtNotes->tabChangesFocus());
}

} // namespace
