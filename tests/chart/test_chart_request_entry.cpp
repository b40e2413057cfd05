// The requests tab's entry: the catalogue lists and their item texts, the report list, the request gate of every
// entry point, the picks from the lists into the order basket, taking orders out, and the launch of the coded
// request grid and the department checklists. The chart of the first demo admission, opened from the in-patient
// list; the request details are a stand-in that leaves the values a nurse chose.

#include "ChartFixture.h"

#include "chart/ChartData.h"
#include "chart/RequestEntry.h"
#include "core/OrderBasket.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SortedCheckList.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace {

namespace basket = core::basket;
namespace keys = core::keys;
namespace windows = core::windows;
using chart::frmFinal;

// Shared by the fixture and by the screen test at the end, which opens the same admission without
// the fixture.
const QString kHospNum = QStringLiteral("00001003");
const QString kIdNum = QStringLiteral("000080001");

// What the nurse chooses in the request details.
struct Details {
    // True stands for leaving the dialog without confirming. The chart must then add nothing and
    // lower core::RequestCancelled again.
    bool cancelled = false;
    QString stat = QStringLiteral("N");
    QString remarks;
    QString reason;
    // "0" is the value for no specimen. It is also what core::RequestSpecimen holds after the
    // chart's initialisation has run again.
    QString specimen = QStringLiteral("0");
    QString transplant = QStringLiteral("0");
    QString dialysis = QStringLiteral("0");
    bool amPickUp = false;
    bool portable = false;
    bool includePrevSample = false;
};

class RequestEntryTest : public testsupport::ChartTest {
protected:
    RequestEntryTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // "1" is the right that the request gate asks for. The refusal tests take it away by
        // setting "|2".
        Rights(QStringLiteral("|1|2"));
        core::RegisterWindow(windows::frmRemarks, {[this](const core::WindowValues& values) {
                                                       remarksShown.append(values);
                                                       core::RequestCancelled = details.cancelled;
                                                       core::RequestStat = details.stat;
                                                       core::RequestRemarks = details.remarks;
                                                       core::RequestReason = details.reason;
                                                       core::RequestSpecimen = details.specimen;
                                                       core::PatientTransplantFlag = details.transplant;
                                                       core::PatientDialysisFlag = details.dialysis;
                                                       core::RequestAMPickUp = details.amPickUp;
                                                       core::RequestPortable = details.portable;
                                                       core::RequestIncludePrevSample = details.includePrevSample;
                                                       return core::WindowValues{};
                                                   },
                                                   {}});
    }
    void TearDown() override
    {
        // The registered function holds a pointer to this fixture, so it has to go before the
        // fixture does. Otherwise a later test that opened the dialog would call into a destroyed
        // object.
        core::UnregisterWindow(windows::frmRemarks);
        ChartTest::TearDown();
    }

    // The chart of the demo admission as a nurse finds it: header loaded, tabs enabled, the patient priced at
    // class "A".
    frmFinal& OpenChart()
    {
        // The demo's discharge notice of this admission would refuse every request.
        Exec(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), {kIdNum});
        // Set before the chart opens, because the class is taken from the room when the header
        // loads. A chart that is already open sees a change only after LoadPatientHeader.
        RoomClass(QStringLiteral("A"));
        frmFinal& w = Open(kHospNum, kIdNum);
        Settle();
        w.tabSSTab1->setEnabled(true);
        // The patient list's row is another patient's, priced otherwise: the chart prices at its own patient's class.
        core::PatientRoomClass = QStringLiteral("P");
        prompts_.Clear();
        return w;
    }

    // The class of the admission's room, as the chart's header load reads it.
    void RoomClass(const QString& roomClass)
    {
        // The class belongs to the room and not to the patient, so it is changed through the
        // admission's RoomID.
        Exec(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = "
                            "(SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?)"),
             {roomClass, kIdNum});
    }

    // The index of the list's item that starts with the text (the description as the list shows it).
    static int Item(const ui::SortedCheckList& list, const QString& start)
    {
        // The start must be written as the list shows it, "Hemoglobin" and not "HEMOGLOBIN", and
        // the first match wins. A missing item records a failure and gives -1.
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).startsWith(start))
                return i;
        ADD_FAILURE() << "no item " << start.toStdString();
        return -1;
    }
    // A tick or untick as the nurse gives it: the item made current, then Space.
    static void Click(ui::SortedCheckList& list, int index)
    {
        // The key goes through the list's own event handling, as a nurse's would. Space toggles,
        // so the same call ticks a free item and unticks a ticked one. sendEvent returns after the
        // event was handled, so prompts and basket can be checked straight away.
        list.setCurrentRow(index);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&list, &space);
    }
    static void Click(ui::SortedCheckList& list, const QString& start) { Click(list, Item(list, start)); }
    static bool Ticked(const ui::SortedCheckList& list, const QString& start)
    {
        return list.Selected(Item(list, start));
    }

    // The basket's filled rows as "DEPT CODE" texts, trimmed.
    static QStringList Orders(const frmFinal& w)
    {
        // Codes are trimmed because the X-ray list writes them padded: the stored "  21" is
        // compared as "XR 21".
        QStringList out;
        for (const basket::Row& row : basket::FilledRows(*w.mshflexOrders))
            out << row[basket::Dept].trimmed() + u' ' + row[basket::Code].trimmed();
        return out;
    }

    Details details;
    // One entry for each time the details dialog opened. An empty list after a pick means that the
    // pick was stopped before the dialog.
    QList<core::WindowValues> remarksShown;
};

// ---- Item texts

TEST(RequestEntryItems, CatalogueItemsAreFixedColumnText)
{
    // The lengths 20, 45 and 50 lie below, at and above the width to which a description is
    // filled.
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString fifty = QString(50, u'X');
    const QString fortyFive = QString(45, u'Y');
    // A description is put in sentence case and filled to 45 characters, then come 5 blanks, the
    // department text and the code set right in 4 places. "CHEST PA" gets 37 + 5 = 42 blanks, then
    // "XR " and "  12". Code that reads an item by position depends on these columns.
    struct Case {
        QString description, dept, code, expected;
    } cases[] = {
        // 20 capitals, a section of two and a code of three: 25 + 5 blanks, "LB", the section and a blank, the code.
        {twenty, chart::LaboratoryDepartmentText(QStringLiteral("HE")), QStringLiteral("123"),
         QStringLiteral("Abcdefghijklmnopqrst") + QString(30, u' ') + QStringLiteral("LBHE  123")},
        // An X-ray exam of eight characters with a code of two: 42 blanks, "XR ", two blanks and the code.
        {QStringLiteral("CHEST PA"), QStringLiteral("XR "), QStringLiteral("12"),
         QStringLiteral("Chest pa") + QString(42, u' ') + QStringLiteral("XR   12")},
        // A description longer than 45 characters stays whole and moves the rest to the right.
        {fifty, chart::LaboratoryDepartmentText(QStringLiteral("CH")), QStringLiteral("1234"),
         QStringLiteral("X") + QString(49, u'x') + QString(5, u' ') + QStringLiteral("LBCH 1234")},
        // Exactly 45 characters: no filling, the department at character 51.
        {fortyFive, QStringLiteral("US "), QStringLiteral("7"),
         QStringLiteral("Y") + QString(44, u'y') + QString(5, u' ') + QStringLiteral("US    7")},
        // A section of three or more characters as stored; a code of four or more whole.
        {QStringLiteral("cbc"), chart::LaboratoryDepartmentText(QStringLiteral("HEMA ")), QStringLiteral("12345"),
         QStringLiteral("Cbc") + QString(47, u' ') + QStringLiteral("LBHEMA 12345")},
        // A blank section is three blanks.
        {QStringLiteral("Esr"), chart::LaboratoryDepartmentText(QString()), QStringLiteral("9"),
         QStringLiteral("Esr") + QString(47, u' ') + QStringLiteral("LB      9")},
    };
    for (const Case& k : cases)
        EXPECT_EQ(chart::ExamItemText(k.description, k.dept, k.code), k.expected) << k.expected.toStdString();
    // The sizes follow from the parts: 50 + 5 + 4 = 59 for the laboratory item, 50 + 3 + 4 = 57
    // for the X-ray item, and 55 + 5 + 4 = 64 when the description is longer than its column.
    EXPECT_EQ(chart::ExamItemText(twenty, chart::LaboratoryDepartmentText(QStringLiteral("HE")), "123").size(), 59);
    EXPECT_EQ(chart::ExamItemText(QStringLiteral("CHEST PA"), QStringLiteral("XR "), "12").size(), 57);
    EXPECT_EQ(chart::ExamItemText(fifty, chart::LaboratoryDepartmentText(QStringLiteral("CH")), "1234").size(), 64);
    // The other departments have a layout of their own: both parts trimmed, 100 blanks between
    // them, and the name left in capitals. The code closes the text, which is why the tests find
    // these items by their ending.
    EXPECT_EQ(chart::OtherItemText(QStringLiteral(" CT-SCAN "), QStringLiteral(" CT")),
              QStringLiteral("CT-SCAN") + QString(100, u' ') + QStringLiteral("CT"));
}

// ---- The catalogue load

TEST_F(RequestEntryTest, TheListsHoldTheActiveAndCommonExamsOnceAndTheChecklistsTheirOwn)
{
    // Each of the three rows misses one condition: a small "a" as status, the common flag at "N",
    // and no status. The rest of each row would qualify, so a condition that is dropped lets its
    // own row appear.
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, Status, Common) "
                        "VALUES ('160', 'SMALL STATUS', 'HE', 10, 'a', 'Y'), ('161', 'NOT COMMON', 'HE', 10, 'A', 'N'), "
                        "('162', 'NULL STATUS', 'HE', 10, NULL, 'Y')"));
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPTExam (PTExamID, PTExam, Status) VALUES ('590', 'INACTIVE', 'I'), "
                        "('591', 'NO STATUS', NULL)"));
    ui::SortedCheckList pt;
    // Registered before the chart opens, since the catalogue load fills the lists it finds
    // registered at that time.
    core::RegisterExamList(QStringLiteral("lstListPT"), [&pt] { return &pt; });
    frmFinal& w = OpenChart();

    // The expected number comes from the table, so the demo catalogue may grow. Exam 160 is left
    // out by its number because the database may take 'a' and 'A' as equal, while the list must
    // not.
    const int active = session_.Conn()
                           .OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoLabExam "
                                                         "WHERE Status = 'A' AND Common = 'Y' AND LabExamID <> '160'"))
                           .Value(0)
                           .toInt();
    EXPECT_EQ(w.lstListLaboratory->ListCount(), active) << "filled once although the chart initialised twice";
    for (int i = 0; i < w.lstListLaboratory->ListCount(); ++i)
        for (const char* absent : {"Small status", "Not common", "Null status", "Complete blood count"})
            EXPECT_FALSE(w.lstListLaboratory->List(i).startsWith(QLatin1String(absent))) << absent;
    // "Hemoglobin" has 10 characters and gets 40 blanks, "Kub" has 3 and gets 47, so both
    // department texts start at character 51.
    EXPECT_EQ(w.lstListLaboratory->List(Item(*w.lstListLaboratory, QStringLiteral("Hemoglobin"))),
              QStringLiteral("Hemoglobin") + QString(40, u' ') + QStringLiteral("LBHE  101"));
    EXPECT_EQ(w.lstListXray->List(Item(*w.lstListXray, QStringLiteral("Kub"))),
              QStringLiteral("Kub") + QString(47, u' ') + QStringLiteral("XR   21"));
    EXPECT_EQ(w.lstListOthers->List(0), QStringLiteral("AUDIOMETRY") + QString(100, u' ') + QStringLiteral("AU"));
    EXPECT_EQ(w.lstListOthers->ListCount(), 9);
    // The checklist's list ignores the common flag but not the status; unregistered checklists are passed over.
    QStringList ptItems;
    // The first 20 characters are enough for these names and end before the department column.
    for (int i = 0; i < pt.ListCount(); ++i)
        ptItems << pt.List(i).left(20).trimmed();
    EXPECT_EQ(ptItems, (QStringList{"Chest physiotherapy", "Hot pack", "Ultrasound therapy"}));
    EXPECT_EQ(pt.List(0), QStringLiteral("Chest physiotherapy") + QString(31, u' ') + QStringLiteral("PT  503"));

    EXPECT_EQ(core::DupRequestMsgHead, "The same exam had been requested at ");
    EXPECT_EQ(core::DupRequestMsgTail, "   and it is Pending.");
    // The registered function refers to the local list above, so it is taken back before that list
    // goes out of scope.
    core::RegisterExamList(QStringLiteral("lstListPT"), {});
}

TEST_F(RequestEntryTest, TheReportListShowsTheActiveReportsByNameOrIsDisabledWithoutAny)
{
    // Switching one report off leaves nine, which with the heading row make the ten rows expected
    // below.
    Exec(QStringLiteral("UPDATE STATION..tbNurse_ReportList SET RecordStatus = 0 WHERE ReportType = '5'"));
    frmFinal& w = OpenChart();
    ui::FlexGrid& reports = *w.mshflexReports;
    EXPECT_TRUE(reports.isEnabled());
    ASSERT_EQ(reports.Rows(), 10);
    EXPECT_EQ(reports.TextMatrix(0, 3), "Report Name");
    EXPECT_EQ(reports.TextMatrix(1, 1), "1");
    EXPECT_EQ(reports.TextMatrix(1, 3), "Census Report by Station");
    EXPECT_EQ(reports.TextMatrix(9, 3), "Posted Medicines");
    // Column 1 holds the report type and has no width: the value is there to be read but is not
    // shown.
    EXPECT_EQ(reports.ColWidth(1), 0);
    EXPECT_FALSE(reports.item(3, 2)->icon().isNull());

    Exec(QStringLiteral("DELETE FROM STATION..tbNurse_ReportList"));
    // Running the initialisation again reads the report list anew, now from an empty table.
    w.procs.Form_Initialize();
    EXPECT_FALSE(reports.isEnabled());
    EXPECT_EQ(reports.Rows(), 2);
    // The heading stands in column 2 here, against column 3 in the filled list, so code reading
    // the headings cannot assume one place for both layouts.
    EXPECT_EQ(reports.TextMatrix(0, 2), "Report Name");
    EXPECT_EQ(reports.TextMatrix(1, 3), "");
    EXPECT_FALSE(reports.item(1, 2)->icon().isNull());
}

// ---- The gate

// One entry point: how the nurse starts a request there, its department, its cash-basis flag and its texts.
struct EntryCase {
    // Used in the failure messages alone, to tell which of the entry points went wrong.
    const char* name;
    // Takes the chart as an argument because the table of cases is built without one. It performs
    // the click or the key press of a nurse, so the gate is reached through the control itself.
    std::function<void(frmFinal&)> start;
    // The code under which a clearance of this department is stored.
    const char* dept;
    const char* flag; // column of tbPatient2; nullptr: no cash-basis step
    // The texts of three refusals: no right, a department that has cleared the patient, and an
    // account on cash basis. The last is empty where flag is null.
    QString right, cleared, cashBasis;
};

// Finds the item by the department code at its end and gives its whole text, which FindExact then
// needs. The result is empty when no item ends so.
QString OtherItem(const frmFinal& w, const QString& code)
{
    for (int i = 0; i < w.lstListOthers->ListCount(); ++i)
        if (w.lstListOthers->List(i).endsWith(code))
            return w.lstListOthers->List(i);
    return {};
}

std::vector<EntryCase> EntryCases()
{
    // The variants differ by a word or a letter: c1 has "please notify" where c2 has "notify", and
    // a1 has "advise" where a2 has "advice". The entry points mix them differently and the texts
    // are compared exactly, so the pairs cannot be merged.
    const QString c1 = QStringLiteral(" If you have requests to make, please notify the Billing staff immediately for further instructions.");
    const QString c2 = QStringLiteral(" If you have requests to make, notify the Billing staff immediately for further instructions.");
    const QString k = QStringLiteral("The patient's account has been placed under cash basis ");
    const QString a1 = QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
    const QString a2 = QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for further instructions.");
    // A pointer to the member is kept instead of the list, because each chart has its own lists
    // and none is open yet when the table is built. The item is looked up when the step runs.
    const auto list = [](ui::SortedCheckList* frmFinal::*member, const char* start) {
        return [member, start](frmFinal& w) {
            ui::SortedCheckList& l = *(w.*member);
            for (int i = 0; i < l.ListCount(); ++i)
                if (l.List(i).startsWith(QLatin1String(start))) {
                    l.setCurrentRow(i);
                    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QApplication::sendEvent(&l, &space);
                    return;
                }
            ADD_FAILURE() << start;
        };
    };
    const auto other = [](const char* code) {
        return [code](frmFinal& w) {
            for (int i = 0; i < w.lstListOthers->ListCount(); ++i)
                if (w.lstListOthers->List(i).endsWith(QLatin1String(code))) {
                    w.lstListOthers->setCurrentRow(i);
                    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QApplication::sendEvent(w.lstListOthers, &space);
                    return;
                }
            ADD_FAILURE() << code;
        };
    };
    // A department's button and list have separate entries because their texts differ, for
    // instance "Laboratory Exams." against "laboratory exams.". NE, MI and DE have no flag and so
    // skip the cash-basis step. DE was added by the test and has no name of its own in the texts:
    // the refusal prints the item text without its code, 100 blanks included.
    return {
        {"cmdLabMore", [](frmFinal& w) { w.cmdLabMore->click(); }, "LB", "OkeyLab",
         "Sorry, you don't have access right to request Laboratory Exams.",
         "Patient is already cleared by (Laboratory Department)." + c1,
         k + "for (Laboratory Charges) by the Billing Officer. " + a1},
        {"cmdUltraMore", [](frmFinal& w) { w.cmdUltraMore->click(); }, "US", "OkeyUltra",
         "Sorry, you don't have access right to Request Ultrasound Exams.",
         "Patient is already cleared by (Ultrasound Department)." + c2,
         k + "for ( Ultrasound Charges ) by the Billing Officer. " + a2},
        {"cmdXrayMore", [](frmFinal& w) { w.cmdXrayMore->click(); }, "XR", "OkeyXray",
         "Sorry, you don't have access right to Request Xray Exams.",
         "Patient is already cleared by (Xray Department)." + c2,
         k + "for ( Xray Charges ) by the Billing Officer. " + a2},
        {"lstListLaboratory", list(&frmFinal::lstListLaboratory, "Hemoglobin"), "LB", "OkeyLab",
         "Sorry, you don't have access right to request laboratory exams.",
         "Patient is already cleared by (Laboratory Department)." + c1,
         k + "for ( Laboratory Charges ) by the Billing Officer. " + a1},
        {"lstListUltra", list(&frmFinal::lstListUltra, "Transvaginal"), "US", "OkeyUltra",
         "Sorry, you don't have access right to request Ultrasound exams.",
         "Patient is already cleared by (Ultrasound Department)." + c2,
         k + "for ( Ultrasound Charges ) by the Billing Officer. " + a1},
        {"lstListXray", list(&frmFinal::lstListXray, "Kub"), "XR", "OkeyXray",
         "Sorry, you don't have access right to Request Xray Exams.",
         "Patient is already cleared by (Xray Department)." + c2,
         k + "for ( Xray Charges ) by the Billing Officer. " + a1},
        {"Other CT", other("CT"), "CT", "OkeyCT", "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (CT-Scan  Department)." + c2,
         k + "for ( CT-SCAN Charges ) by the Billing Officer. " + a2},
        {"Other HS", other("HS"), "HS", "OkeyHS", "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (Heart Station Department)." + c2,
         k + "for ( Heart Station Charges ) by the Billing Officer. " + a2},
        {"Other AU", other("AU"), "AU", "OkeyAU", "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (Audiometry Department)." + c2,
         k + "for ( Audiometry Charges ) by the Credit & Collection Officer. "
             "Please refer to Credit & Collection Department for further instructions."},
        {"Other PA", other("PA"), "PA", "OkeyRTS", "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (Pulmonary Department)." + c2,
         k + "for ( Pulmonary Charges ) by the Billing Officer. " + a2},
        {"Other NE", other("NE"), "NE", nullptr, "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (Neurology Department)." + c2, {}},
        {"Other MI", other("MI"), "MI", nullptr, "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (MAGNETIC RESONANCE IMAGING Department)." + c2, {}},
        {"Other DE", other("DE"), "DE", nullptr, "Sorry, you don't have access right to request exams.",
         "Patient is already cleared by (DENTAL CLINIC" + QString(100, u' ') + " Department)." + c2, {}},
    };
}

TEST_F(RequestEntryTest, EachEntryPointRefusesWithItsOwnTexts)
{
    // Added before the chart opens, because the list of other departments is filled during the
    // opening.
    Exec(QStringLiteral("INSERT INTO STATION..OtherExams (RevenueID, ItemName) VALUES ('DE', 'DENTAL CLINIC')"));
    for (const char* name : {"frmRequest", "frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart",
                             "frmNuclear", "frmNeuRoExams"})
        StandIn(QString::fromLatin1(name));
    frmFinal& w = OpenChart();
    // Asks for exactly one message, so a refusal that went on to the next step and refused again
    // would fail. The messages are cleared afterwards for the following step.
    const auto refusal = [this](const QString& expected, ui::Icon icon, const char* step, const char* entry) {
        ASSERT_EQ(prompts_.Shown().size(), 1u) << entry << " " << step;
        EXPECT_EQ(prompts_.Shown().back().text, expected) << entry << " " << step;
        EXPECT_EQ(prompts_.Shown().back().title, "Notification") << entry << " " << step;
        EXPECT_EQ(prompts_.Shown().back().icon, icon) << entry << " " << step;
        prompts_.Clear();
    };
    // The steps are set up one after another for each entry point, and every condition is taken
    // back before the next, so a refusal can be traced to the one condition in force.
    for (const EntryCase& c : EntryCases()) {
        shown.clear();
        // No right "1": only the right refusal, even for a department that has cleared the patient.
        Rights(QStringLiteral("|2"));
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                            "VALUES (?, ?, GETDATE())"),
             {kIdNum, QString::fromLatin1(c.dept)});
        c.start(w);
        refusal(c.right, ui::Icon::Information, "right", c.name);
        Rights(QStringLiteral("|1"));
        // The clearance is still there and only the right has come back. That the first start did
        // not mention the clearance shows that the right is checked before it.
        c.start(w);
        refusal(c.cleared, ui::Icon::Information, "cleared", c.name);
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance"));

        // A pending discharge notice refuses only while the nursing setting asks for it.
        Exec(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES (?, 'P')"), {kIdNum});
        if (c.flag) {
            // 0 puts the department's charges on cash basis and 1 lifts that again. The column
            // name comes from the case and is put in by arg, since a placeholder cannot stand for
            // a column.
            Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 0 WHERE IDNum = ?").arg(QLatin1String(c.flag)),
                 {kIdNum});
            // The pending notice is already stored at this point. With the setting off it must be
            // ignored, so the cash-basis text is the one message expected.
            core::NurseNoRequestingAfterFinalNotice = false;
            c.start(w);
            refusal(c.cashBasis, ui::Icon::Exclamation, "cash basis", c.name);
            Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 1 WHERE IDNum = ?").arg(QLatin1String(c.flag)),
                 {kIdNum});
        }
        // The same notice now refuses, with nothing changed but the setting. The flag was set back
        // to 1 before, so the cash-basis step cannot answer in its place.
        core::NurseNoRequestingAfterFinalNotice = true;
        c.start(w);
        refusal(QStringLiteral("Final discharge order was already sent for ") + w.txtPatient->text() +
                    ".\r\n\r\nYou have to revoke the discharge order to send additional requests.",
                ui::Icon::Critical, "discharge notice", c.name);
        // The setting is global, so it is lowered before the next entry point begins.
        core::NurseNoRequestingAfterFinalNotice = false;
        Exec(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));

        // Checked after all refusals of the entry point: no window, no basket row, and the item
        // that was ticked to start the request unticked again.
        EXPECT_TRUE(shown.isEmpty()) << c.name << ": a refusal opens nothing";
        EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders)) << c.name;
        EXPECT_TRUE(w.lstListOthers->TickedIndexes().isEmpty()) << c.name;
        EXPECT_TRUE(w.lstListLaboratory->TickedIndexes().isEmpty()) << c.name;
    }
}

TEST_F(RequestEntryTest, AnOutPatientNeverMeetsTheCashBasisStepAndAClosedAccountOnlyItsNotice)
{
    StandIn(windows::frmRequest);
    frmFinal& w = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), 0, false);
    Settle();
    w.tabSSTab1->setEnabled(true);
    w.cmdLabMore->setEnabled(true); // whatever the visit's cash classification made of it
    prompts_.Clear();
    // Sets the flag to 0 for every patient. For an in-patient this would bring the cash-basis
    // refusal, while here the window opens without a message.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0"));
    w.cmdLabMore->click();
    EXPECT_TRUE(prompts_.Shown().empty());
    ASSERT_EQ(shown.size(), 1);

    shown.clear();
    // A billing date closes the account. The clearance added next would refuse as well, so the
    // single message shows that the closed account is checked first and ends the request.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = '000090001B'"));
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                        "VALUES ('000090001B', 'LB', GETDATE())"));
    w.cmdLabMore->click();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_TRUE(prompts_.LastText().startsWith("The patient's account has already been closed."));
    EXPECT_TRUE(shown.isEmpty());
}

// ---- The launches

TEST_F(RequestEntryTest, TheSearchButtonsAndOtherDepartmentsOpenTheirWindowsWithTheirDepartment)
{
    // MR shows that a second code leads to the MRI caption, and DE stands for a department without
    // a caption of its own.
    Exec(QStringLiteral("INSERT INTO STATION..OtherExams (RevenueID, ItemName) VALUES ('MR', 'MRI 3T'), "
                        "('DE', 'DENTAL CLINIC')"));
    for (const char* name : {"frmRequest", "frmHeart", "frmNeuRoExams"})
        StandIn(QString::fromLatin1(name));
    frmFinal& w = OpenChart();
    // Gives back the item text, because some of the windows receive it whole and the test compares
    // with it.
    const auto tickOther = [&w](const QString& code) {
        const QString item = OtherItem(w, code);
        Click(*w.lstListOthers, w.lstListOthers->FindExact(item));
        return item;
    };

    w.cmdLabMore->click();
    w.cmdUltraMore->click();
    w.cmdXrayMore->click();
    tickOther(QStringLiteral("MI"));
    tickOther(QStringLiteral("MR"));
    tickOther(QStringLiteral("WC"));
    const QString dental = tickOther(QStringLiteral("DE"));
    // The entries follow the order of the clicks above. For DE the caption is the item text
    // without its last two characters, so the name keeps its 100 blanks.
    struct Expected {
        QString caption, dept;
    } expected[] = {{"Laboratory Request Entry", "LB"},      {"Ultrasound Request Entry", "US"},
                    {"Xray Request Entry", "XR"},            {"MRI Request Entry", "MI"},
                    {"MRI Request Entry", "MR"},             {"Centre for Women Request Entry", "WC"},
                    {dental.chopped(2), "DE"}};
    ASSERT_EQ(shown.size(), int(std::size(expected)));
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, windows::frmRequest) << i;
        EXPECT_EQ(shown[i].second.value(keys::Caption).toString(), expected[i].caption) << i;
        // The department is passed under two keys and both must agree.
        EXPECT_EQ(shown[i].second.value(keys::txtDept).toString(), expected[i].dept) << i;
        EXPECT_EQ(shown[i].second.value(keys::Department).toString(), expected[i].dept) << i;
    }
    // The coded request grid closed: every item of the list is unticked again.
    EXPECT_TRUE(w.lstListOthers->TickedIndexes().isEmpty());

    // A checklist gets the item text in its department box; neurology passes whatever the cash-basis flags hold.
    shown.clear();
    // With all these flags at 0, a department that has a cash-basis step is refused. Neurology has
    // none and opens, and the heart station below is stopped by its flag.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyHS = 0, OkeyCT = 0, OkeyAU = 0, OkeyRTS = 0, "
                        "OkeyNU = 0, OkeyPT = 0 WHERE IDNum = ?"),
         {kIdNum});
    const QString neuro = tickOther(QStringLiteral("NE"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, windows::frmNeuRoExams);
    // The checklist receives the full item text, while the coded request grid receives the
    // two-letter department.
    EXPECT_EQ(shown[0].second.value(keys::txtNEDept).toString(), neuro);
    EXPECT_TRUE(prompts_.Shown().empty());
    // The heart station on cash basis: its message, no checklist, the item unticked.
    shown.clear();
    tickOther(QStringLiteral("HS"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_FALSE(w.lstListOthers->Selected(w.lstListOthers->FindExact(OtherItem(w, QStringLiteral("HS")))));
}

// ---- The picks

TEST_F(RequestEntryTest, PicksFillTheBasketRowsAsTheListsWriteThem)
{
    frmFinal& w = OpenChart();
    // The values follow the order of Details: not cancelled, stat, remarks, reason, specimen,
    // transplant, dialysis, morning pick-up, portable, previous sample. The first set differs from
    // the defaults in everything but cancelled, so a value lost on its way to the basket shows.
    details = {false, "Y", "FASTING", "CHEST PAIN", "BL", "1", "2", true, true, true};
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    details = {false, "N", "AP ONLY", "TRAUMA", "0", "0", "0", false, true, true};
    Click(*w.lstListXray, QStringLiteral("Kub"));

    // The dialog is opened differently by the two lists: the laboratory passes the exam and says
    // nothing about the specimen, while X-ray passes no exam and turns the specimen off.
    ASSERT_EQ(remarksShown.size(), 2);
    EXPECT_EQ(remarksShown[0].value(keys::DeptID).toString(), "LB");
    EXPECT_EQ(remarksShown[0].value(keys::ExamID).toString(), "101");
    EXPECT_FALSE(remarksShown[0].contains(keys::SpecimenEnabled));
    EXPECT_EQ(remarksShown[1].value(keys::DeptID).toString(), "XR");
    EXPECT_FALSE(remarksShown[1].contains(keys::ExamID));
    EXPECT_EQ(remarksShown[1].value(keys::SpecimenEnabled), QVariant(false));

    ui::FlexGrid& orders = *w.mshflexOrders;
    // Two orders and the heading row. The first pick fills the grid's blank row and does not add
    // one.
    ASSERT_EQ(orders.Rows(), 3);
    const QString lab = w.lstListLaboratory->List(Item(*w.lstListLaboratory, QStringLiteral("Hemoglobin")));
    const QString xray = w.lstListXray->List(Item(*w.lstListXray, QStringLiteral("Kub")));
    const basket::Row first = basket::RowAt(orders, 1);
    const basket::Row second = basket::RowAt(orders, 2);
    // Portable was answered with yes for both picks, yet the laboratory row leaves its column 16
    // empty. Column 20, the previous sample, is filled here and stays empty in the X-ray row. The
    // amount " 120" carries a leading blank.
    const basket::Row labRow{"",  "LB", "101", "Hemoglobin", "1", " 120", "HE", "Y", "FASTING", "lstListLaboratory",
                             lab, QString::number(Item(*w.lstListLaboratory, QStringLiteral("Hemoglobin"))), "BL",
                             "1", "2", "1", "", "CHEST PAIN", "", "", "1"};
    // The X-ray row keeps the fixed columns of its item: the code in four places as "  21" and the
    // description filled to 45 characters, "Kub" and 42 blanks. The laboratory row has both
    // trimmed. Whoever compares codes between rows has to trim them first.
    const basket::Row xrayRow{"",   "XR", "  21", "Kub" + QString(42, u' '), "1", " 550", "", "N", "AP ONLY",
                              "lstListXray", xray, QString::number(Item(*w.lstListXray, QStringLiteral("Kub"))), "0",
                              "0", "0",  "0", "1", "TRAUMA", "", "", ""};
    // The columns are compared one by one, so a failure names the column and not just the row.
    for (int col = 0; col < basket::ColumnCount; ++col) {
        EXPECT_EQ(first[std::size_t(col)], labRow[std::size_t(col)]) << "laboratory column " << col;
        EXPECT_EQ(second[std::size_t(col)], xrayRow[std::size_t(col)]) << "X-ray column " << col;
    }
    EXPECT_TRUE(Ticked(*w.lstListLaboratory, QStringLiteral("Hemoglobin")));
    EXPECT_TRUE(Ticked(*w.lstListXray, QStringLiteral("Kub")));
    EXPECT_TRUE(prompts_.Shown().empty());

    // A run of the initialisation (after a save) empties the basket and unticks every list.
    w.procs.Form_Initialize();
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
    // An emptied basket keeps one blank row under the heading, so two rows is its smallest size.
    EXPECT_EQ(w.mshflexOrders->Rows(), 2);
    EXPECT_TRUE(w.lstListLaboratory->TickedIndexes().isEmpty());
    EXPECT_EQ(core::RequestSpecimen, "0");
}

TEST_F(RequestEntryTest, TheExamPriceIsTheClassRateOfTheDepartmentsExamOrNone)
{
    // Hemoglobin without a class-G price (the demo prices every class).
    Exec(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateG = NULL WHERE LabExamID = '101'"));
    struct Case {
        const char *dept, *priceClass, *code;
        // Without a value it means that no row is expected, which is different from an amount of
        // 0.
        std::optional<double> amount;
    } cases[] = {
        {"LB", "A", "101", 120},  {"LB", " f ", " 101", 100}, {"XR", "B", "21", 570},   {"US", "E", "403", 1500},
        {"PT", "G", "501", 450},  {"CT", "D", "601", 5100},   {"PA", "F", "701", 220},  {"AU", "C", "801", 760},
        {"HS", "H", "901", 440},  {"NE", "I", "952", 3300},   {"NU", "A", "981", 3200},
        // A room class prices at its rate letter (ward "B", private "D").
        {"LB", "W", "101", 130},  {"US", "P", "403", 1450},
        // The laboratory, X-ray and ultrasound tables have a class-G price as well.
        {"XR", "G", "21", 550},
        // No rate of that class, another department's code, an unknown department or exam: no row.
        {"LB", "G", "101", std::nullopt}, {"XR", "A", "101", std::nullopt}, {"ZZ", "A", "101", std::nullopt},
        {"LB", "A", "999", std::nullopt},
    };
    for (const Case& k : cases) {
        // Two steps are needed to read the result: whether a row was found, and then the value in
        // it. The first is compared before the second is touched.
        const std::optional<QVariant> amount = chart::data::ExamAmount(
            session_.Conn(), QString::fromLatin1(k.dept), QString::fromLatin1(k.priceClass), QString::fromLatin1(k.code));
        ASSERT_EQ(amount.has_value(), k.amount.has_value()) << k.dept << " " << k.priceClass << " " << k.code;
        if (amount)
            EXPECT_EQ(amount->toDouble(), *k.amount) << k.dept << " " << k.priceClass << " " << k.code;
    }

    // A pick without a price has an empty amount.
    frmFinal& w = OpenChart();
    // The chart is open already, so its header has to be loaded again to take over class G. The
    // global class is set to A, which would price Hemoglobin at 120; the empty amount shows that
    // the chart's own class was used.
    RoomClass(QStringLiteral("G"));
    w.procs.LoadPatientHeader();
    core::PatientRoomClass = QStringLiteral("A");
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    // A missing price does not refuse the pick. The row is added like any other and only its
    // amount is blank.
    ASSERT_EQ(Orders(w), (QStringList{"LB 101"}));
    EXPECT_EQ(w.mshflexOrders->TextMatrix(1, basket::Amount), "");
}

TEST_F(RequestEntryTest, RemovingAnOrderGivesItsItemBackUntickedAtItsPlace)
{
    frmFinal& w = OpenChart();
    ui::SortedCheckList& lab = *w.lstListLaboratory;
    // Keeps the whole list in its order, so the comparison after the removal covers the place of
    // each item and not just its presence.
    const QStringList before = [&lab] {
        QStringList items;
        for (int i = 0; i < lab.ListCount(); ++i)
            items << lab.List(i);
        return items;
    }();
    Click(lab, QStringLiteral("Hemoglobin"));
    Click(lab, QStringLiteral("Fecalysis"));
    Click(lab, QStringLiteral("Serum sodium"));
    ASSERT_EQ(Orders(w), (QStringList{"LB 101", "LB 120", "LB 110"}));

    // Row 2 is Fecalysis, the middle order, so the rows on both sides of it are seen to stay.
    w.mshflexOrders->setRow(2);
    w.cmdDelete->click();
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "LB 110"}));
    // The removed order's item must be free again, while the items of the remaining orders keep
    // their ticks. Clearing the whole list would fail the next two checks.
    EXPECT_FALSE(Ticked(lab, QStringLiteral("Fecalysis")));
    EXPECT_TRUE(Ticked(lab, QStringLiteral("Hemoglobin")));
    EXPECT_TRUE(Ticked(lab, QStringLiteral("Serum sodium")));
    QStringList after;
    for (int i = 0; i < lab.ListCount(); ++i)
        after << lab.List(i);
    EXPECT_EQ(after, before) << "the item is back at its sorted place";

    // The double-click does the same; the basket's last row is emptied, not removed.
    w.mshflexOrders->setRow(1);
    emit w.mshflexOrders->DblClick();
    // Row 1 again, because the second order moved up when the first was taken out.
    w.mshflexOrders->setRow(1);
    emit w.mshflexOrders->DblClick();
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
    EXPECT_EQ(w.mshflexOrders->Rows(), 2);
    EXPECT_TRUE(lab.TickedIndexes().isEmpty());
    // An empty basket: nothing happens.
    emit w.mshflexOrders->DblClick();
    EXPECT_EQ(w.mshflexOrders->Rows(), 2);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(RequestEntryTest, RemovingAChecklistsRowUnticksItInItsHiddenListAndACodedRowUnticksNothing)
{
    ui::SortedCheckList ct; // the CT checklist's list, its window hidden
    // The function gives the chart access to a list that belongs to a different window. The
    // opening below fills it with the two CT exams.
    core::RegisterExamList(QStringLiteral("lstListCT"), [&ct] { return &ct; });
    frmFinal& w = OpenChart();
    ASSERT_EQ(ct.ListCount(), 2);
    const QString head = ct.List(1);
    // Both items are ticked, so the removal can be seen to untick the one belonging to the row and
    // leave the other.
    ct.SetSelected(1, true);
    ct.SetSelected(0, true);
    // The row is built by hand as the checklist would write it. List names the registered list,
    // and String and Index identify the item in it; these three lead the removal back to the tick.
    basket::Row fromChecklist{};
    fromChecklist[basket::Dept] = QStringLiteral("CT");
    fromChecklist[basket::Code] = QStringLiteral("601");
    fromChecklist[basket::List] = QStringLiteral("lstListCT");
    fromChecklist[basket::String] = head;
    fromChecklist[basket::Index] = QStringLiteral("1");
    basket::Add(*w.mshflexOrders, fromChecklist);
    // A row of the coded request grid names no list, so removing it has no tick to take back.
    basket::Row coded{};
    coded[basket::Dept] = QStringLiteral("LB");
    coded[basket::Code] = QStringLiteral("101");
    basket::Add(*w.mshflexOrders, coded);
    // A third order from the chart's own list gives the removals a tick that they must not touch.
    Click(*w.lstListLaboratory, QStringLiteral("Fecalysis"));
    ASSERT_EQ(Orders(w), (QStringList{"CT 601", "LB 101", "LB 120"}));

    w.mshflexOrders->setRow(1);
    w.cmdDelete->click();
    EXPECT_EQ(ct.List(1), head);
    EXPECT_FALSE(ct.Selected(1));
    EXPECT_TRUE(ct.Selected(0)) << "the list's other ticks stay";
    // The coded row has moved up to row 1. It shares its department with the Fecalysis row, whose
    // tick must nevertheless stay.
    w.mshflexOrders->setRow(1);
    w.cmdDelete->click();
    EXPECT_EQ(Orders(w), (QStringList{"LB 120"}));
    EXPECT_TRUE(Ticked(*w.lstListLaboratory, QStringLiteral("Fecalysis")));
    EXPECT_TRUE(ct.Selected(0));
    // The list is local to this test, so its registration may not outlive it.
    core::RegisterExamList(QStringLiteral("lstListCT"), {});
}

TEST_F(RequestEntryTest, AnExamProcessedTodayIsPickedOnlyWhenTheNurseRepeatsIt)
{
    frmFinal& w = OpenChart();
    // Written after the chart has opened, so the check must look in the table at the moment of the
    // pick.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, RevenueID, ItemID, RequestNum, "
                        "RECORDSTATUS, ProcessDate) VALUES (?, 'US', '402', '901', 'X', GETDATE())"),
         {kIdNum});
    // The answers are used in this order: No for the first click and Yes for the second.
    prompts_.Answer(ui::Answer::No).Answer(ui::Answer::Yes);
    Click(*w.lstListUltra, QStringLiteral("Hepatobiliary"));
    // The rest of the message is a time that changes with the run, so only its beginning is
    // compared.
    EXPECT_TRUE(prompts_.LastText().startsWith("This request has been PROCESSED TODAY AT "));
    // The key press had already ticked the item, so No has to take the tick back as well as keep
    // the order out.
    EXPECT_FALSE(Ticked(*w.lstListUltra, QStringLiteral("Hepatobiliary")));
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
    Click(*w.lstListUltra, QStringLiteral("Hepatobiliary"));
    EXPECT_TRUE(Ticked(*w.lstListUltra, QStringLiteral("Hepatobiliary")));
    EXPECT_EQ(Orders(w), (QStringList{"US 402"}));
    // Both answers are used up: each of the two clicks asked once.
    EXPECT_EQ(prompts_.Pending(), 0);
}

TEST_F(RequestEntryTest, ARefusedUntickTicksTheItemAgainAndTheRowStays)
{
    frmFinal& w = OpenChart();
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    Click(*w.lstListUltra, QStringLiteral("Transvaginal"));
    ASSERT_EQ(Orders(w), (QStringList{"LB 101", "US 403"}));

    // The right is taken away after the picks, so the next Space on Hemoglobin is an untick and
    // meets the gate too.
    Rights(QStringLiteral("|2"));
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    EXPECT_EQ(prompts_.LastText(), "Sorry, you don't have access right to request laboratory exams.");
    EXPECT_TRUE(Ticked(*w.lstListLaboratory, QStringLiteral("Hemoglobin"))) << "the list shows what will be sent";
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "US 403"}));

    // At the closed-account stop too.
    Rights(QStringLiteral("|1"));
    // Closing the account leaves the rights as they are, so the refusal comes from a different
    // step of the gate.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?"), {kIdNum});
    prompts_.Clear();
    // The two clicks go opposite ways: this one unticks an ordered exam and the next ticks a new
    // one. A refusal has to restore the state before the click, ticked in one case and free in the
    // other, and not simply clear the tick.
    Click(*w.lstListUltra, QStringLiteral("Transvaginal"));
    Click(*w.lstListXray, QStringLiteral("Kub"));
    EXPECT_EQ(prompts_.Shown().size(), 2u);
    EXPECT_TRUE(Ticked(*w.lstListUltra, QStringLiteral("Transvaginal")));
    EXPECT_FALSE(Ticked(*w.lstListXray, QStringLiteral("Kub")));
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "US 403"}));
}

TEST_F(RequestEntryTest, DuplicatesCompareTheCodeAndTheDepartment)
{
    frmFinal& w = OpenChart();
    // Rows of the coded request grid: the ultrasound exam of the laboratory exam's code, and the laboratory exam
    // itself.
    basket::Row us{};
    // Put into the basket directly, as the coded request grid would leave it, with no list behind
    // it.
    us[basket::Dept] = QStringLiteral("US");
    us[basket::Code] = QStringLiteral("101");
    basket::Add(*w.mshflexOrders, us);
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    // The code 101 is in the basket already but under another department, so it is no duplicate.
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(Orders(w), (QStringList{"US 101", "LB 101"}));

    // Unticking takes the laboratory row out, not the ultrasound row of the same code before it.
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    EXPECT_EQ(Orders(w), (QStringList{"US 101"}));

    basket::Row lb{};
    lb[basket::Dept] = QStringLiteral("LB");
    // The blanks around the code show that it is trimmed before the comparison.
    lb[basket::Code] = QStringLiteral(" 110 ");
    basket::Add(*w.mshflexOrders, lb);
    Click(*w.lstListLaboratory, QStringLiteral("Serum sodium"));
    EXPECT_EQ(prompts_.LastText(), "Examination is already in the Orders List.");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Exclamation);
    // A duplicate is refused after the tick was set, so the tick has to go again even though the
    // same exam is in the basket through another row.
    EXPECT_FALSE(Ticked(*w.lstListLaboratory, QStringLiteral("Serum sodium")));
    EXPECT_EQ(Orders(w), (QStringList{"US 101", "LB 110"}));
}

TEST_F(RequestEntryTest, APendingRequestOrALeftDialogAddsNothingAndLeavesTheItemUnticked)
{
    frmFinal& w = OpenChart();
    // The request has a request date and no process date, so it counts as pending and not as
    // processed.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, RevenueID, ItemID, RequestNum, "
                        "RequestDate) VALUES (?, 'LB', '101', '900', GETDATE())"),
         {kIdNum});
    // With this row in the basket both checks would refuse the pick. The single message with the
    // pending text shows which one runs first and that it ends the pick.
    basket::Row lb{};
    lb[basket::Dept] = QStringLiteral("LB");
    lb[basket::Code] = QStringLiteral("101");
    basket::Add(*w.mshflexOrders, lb);
    // The pending check comes before the basket's.
    Click(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_TRUE(prompts_.LastText().startsWith("The same exam had been requested at "));
    EXPECT_FALSE(Ticked(*w.lstListLaboratory, QStringLiteral("Hemoglobin")));
    EXPECT_TRUE(remarksShown.isEmpty());

    details.cancelled = true;
    // A profile is chosen because its pick also loads the member exams into the profile grid.
    // Leaving the dialog has to undo that as well, or the members would be refused later without
    // the profile in the basket.
    Click(*w.lstListLaboratory, QStringLiteral("Lipid profile"));
    EXPECT_EQ(remarksShown.size(), 1);
    // Lowered by the chart after use. If it stayed up, the following pick would be taken for a
    // cancelled one.
    EXPECT_FALSE(core::RequestCancelled);
    EXPECT_FALSE(Ticked(*w.lstListLaboratory, QStringLiteral("Lipid profile")));
    EXPECT_EQ(Orders(w), (QStringList{"LB 101"}));
    EXPECT_TRUE(w.mshflexProfileList->TextMatrix(1, 1).isEmpty()) << "the left pick forgets the profile's members";
}

TEST_F(RequestEntryTest, AProfileTakesItsMembersOutAndRefusesThemBesideIt)
{
    frmFinal& w = OpenChart();
    ui::SortedCheckList& lab = *w.lstListLaboratory;
    // Two members of the lipid profile with an unrelated exam between them, so the removal has to
    // skip a row in the middle.
    Click(lab, QStringLiteral("Total cholesterol"));
    Click(lab, QStringLiteral("Hemoglobin"));
    Click(lab, QStringLiteral("Triglycerides"));
    ASSERT_EQ(Orders(w), (QStringList{"LB 131", "LB 101", "LB 132"}));

    Click(lab, QStringLiteral("Lipid profile"));
    // Two members leave the basket, 131 and 132, but one message is shown, for the first of them.
    EXPECT_EQ(prompts_.Texts(),
              (QStringList{"The Exam TOTAL CHOLESTEROL in the ORDER LIST is included in this Profile(LIPID PROFILE)"}));
    // Hemoglobin keeps its row, and the profile is added behind it.
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "LB 130"}));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("Total cholesterol")));
    EXPECT_FALSE(Ticked(lab, QStringLiteral("Triglycerides")));
    EXPECT_TRUE(Ticked(lab, QStringLiteral("Lipid profile")));
    // The heading row and the three members, 131, 132 and 133. The third was not ordered, but it
    // has to be known here so that the next pick can be refused.
    EXPECT_EQ(w.mshflexProfileList->Rows(), 4);

    prompts_.Clear();
    Click(lab, QStringLiteral("Hdl cholesterol"));
    // The message names the profile, so the nurse can see which order already covers the exam.
    EXPECT_EQ(prompts_.LastText(), "This Exam HDL CHOLESTEROL is included in this Profile(LIPID PROFILE)");
    EXPECT_FALSE(Ticked(lab, QStringLiteral("Hdl cholesterol")));
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "LB 130"}));

    // The profile's row goes: its members leave the profile grid, and a member may be picked again.
    w.mshflexOrders->setRow(2);
    w.cmdDelete->click();
    // Back to the heading and a blank row. Members left behind would go on refusing the exams of a
    // profile that is no longer ordered.
    EXPECT_EQ(w.mshflexProfileList->Rows(), 2);
    EXPECT_TRUE(w.mshflexProfileList->TextMatrix(1, 1).isEmpty());
    Click(lab, QStringLiteral("Hdl cholesterol"));
    EXPECT_EQ(Orders(w), (QStringList{"LB 101", "LB 133"}));
}

// The demo's second admission: its X-ray charges are on cash basis (the X-ray list is closed), every other list takes
// priced picks.
TEST_F(RequestEntryTest, TheDemosSecondAdmissionTakesPricedPicksFromItsOpenLists)
{
    StandIn(windows::frmRequest);
    frmFinal& w = Open(QStringLiteral("00001007"), QStringLiteral("000080002"));
    Settle();
    prompts_.Clear();
    // These entries must be enabled by the chart itself: this test does not enable the tab or the
    // buttons by hand, as others do.
    for (QWidget* entry : std::initializer_list<QWidget*>{w.lstListLaboratory, w.lstListUltra, w.lstListOthers,
                                                          w.cmdLabMore, w.cmdUltraMore})
        EXPECT_TRUE(entry->isEnabled()) << entry->objectName().toStdString();
    EXPECT_FALSE(w.lstListXray->isEnabled());
    Click(*w.lstListLaboratory, QStringLiteral("Pregnancy test"));
    Click(*w.lstListUltra, QStringLiteral("Kidneys and urinary bladder"));
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    ASSERT_EQ(Orders(w), (QStringList{"LB 121", "US 401"}));
    // The check is that a price was found. Its amount depends on this admission's room class,
    // which the test does not set.
    for (int row = 1; row <= 2; ++row)
        EXPECT_FALSE(w.mshflexOrders->TextMatrix(row, basket::Amount).trimmed().isEmpty()) << row;
    // Women's centre is an entry of the other departments, so it opens a window and adds nothing
    // to the basket by itself.
    Click(*w.lstListOthers, w.lstListOthers->FindExact(OtherItem(w, QStringLiteral("WC"))));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].second.value(keys::Department).toString(), "WC");
}

TEST_F(RequestEntryTest, TheChartsListsAndBasketAreReachedByThePickersWhileItLives)
{
    frmFinal& w = OpenChart();
    // The other windows reach the chart through this entry. The pointers must be the chart's own
    // controls, since a pick made elsewhere has to land in the basket shown here.
    const core::ChartRequestEntry* entry = core::OpenChartRequestEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mshflexOrders, w.mshflexOrders);
    EXPECT_EQ(entry->mshflexProfileList, w.mshflexProfileList);
    EXPECT_EQ(entry->lstListOthers, w.lstListOthers);
    EXPECT_EQ(entry->HeaderText(QStringLiteral("txtId")), w.txtId->text());
    // A basket row stores the name of its list, and this lookup by name leads from the row back to
    // the list.
    EXPECT_EQ(core::ExamList(QStringLiteral("lstListXray")), w.lstListXray);
    // Closing has to withdraw both registrations. A pointer kept beyond this would lead to
    // controls of a chart that is gone.
    w.close();
    EXPECT_EQ(core::OpenChartRequestEntry(), nullptr);
    EXPECT_EQ(core::ExamList(QStringLiteral("lstListXray")), nullptr);
}

} // namespace

namespace {

// On a 1366 x 768 screen at 150 % the requests tab keeps every list, search button, the basket and its buttons at a
// usable size, each scrolled into view when it takes the focus.
TEST(RequestEntryScreenFit, TheRequestsTabFitsASmallScreenWithEveryControlReachable)
{
    // When this gives true, the run for the small screen has been dealt with and nothing is left
    // to do here. The filter has to match the suite's name, so renaming the suite means changing
    // the text too.
    if (testsupport::RanOnSmallScreen("RequestEntryScreenFit.*"))
        return;
    testsupport::ChartOnScreen screen;
    chart::frmFinal* w = screen.Open(kHospNum, kIdNum, true);
    ASSERT_TRUE(w);
    // Pending layout and show events have to run before sizes are read, here and after the change
    // of tab below.
    QApplication::processEvents();
    w->tabSSTab1->setEnabled(true);
    w->tabSSTab1->setCurrentIndex(frmFinal::TabRequests);
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The whole window, moved to screen coordinates, must lie within the area left free by the
    // desktop's own bars.
    EXPECT_TRUE(area.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())));
    QWidget* controls[] = {w->lstListLaboratory, w->lstListXray, w->lstListUltra, w->lstListOthers, w->cmdLabMore,
                           w->cmdXrayMore, w->cmdUltraMore, w->mshflexOrders, w->cmdSave, w->cmdDelete};
    for (QWidget* control : controls) {
        // A layout that is short of room can shrink a control until it cannot be used while it
        // still counts as visible, hence the least sizes of 60 by 20.
        EXPECT_GE(control->width(), 60) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 20) << control->objectName().toStdString();
        // The focus is what brings a control into view, so it is given before the position is
        // measured, and the events are processed for the scrolling to take place.
        control->setFocus();
        QApplication::processEvents();
        // The position is taken relative to the window. Overlapping it is enough, so a control
        // taller than the visible part still passes.
        const QRect shownAt(control->mapTo(w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(w->rect().intersects(shownAt)) << control->objectName().toStdString() << " is scrolled into view";
    }
    // The search buttons' captions are not cut.
    for (QPushButton* search : {w->cmdLabMore, w->cmdXrayMore, w->cmdUltraMore})
        EXPECT_GE(search->width(), search->fontMetrics().horizontalAdvance(search->text()))
            << search->text().toStdString();
}

} // namespace
