// The chart's small windows: height and weight, the standard operating procedures and the tag for operation. Each
// save's rows and messages, its refusals, and what one transaction keeps when its second statement fails.

#include "ChartDialogsFixture.h"

#include "chart/frmHtWt.h"
#include "chart/frmORTag.h"
#include "chart/frmSOP.h"
#include "chart/frmSOPDetails.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using testsupport::ChartDialogsTest;

namespace {

// Types the text into the widget key by key, as the keyboard would ("\r" is Enter).
void Type(QWidget* widget, const QString& text)
{
    // Only Enter and the apostrophe get their own key code; every other character goes out as
    // Key_A with the real character in the event's text. Thus "5" arrives as Key_A with the text
    // "5", and a filter under test has to go by the text.
    for (const QChar c : text) {
        const int key = c == u'\r' ? Qt::Key_Return : c == u'\'' ? Qt::Key_Apostrophe : Qt::Key_A;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Sends a key without text, for keys that act by their code, such as Down, Return or Space.
// sendEvent delivers directly, so the effect is complete when this returns.
void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Each test opens a chart behind the window, queues a handler that works the dialog, and then
// shows the window. ShowWindow returns only when the dialog has closed, so the handlers can fill
// local variables by reference and the tests check them afterwards, along with the tables and the
// messages.
class ChartSmallWindows : public ChartDialogsTest {
protected:
    // Opens the chart with the header's height and weight as the loader shows them.
    chart::frmFinal& OpenWith(const QString& hospNum, const QString& idNum, const QString& height,
                              const QString& weight)
    {
        // A visit number ending in B is opened as one that is not in the patient list. It is
        // trimmed first, because one test passes the number with a trailing blank.
        chart::frmFinal& w = Open(hospNum, idNum, 0, !idNum.trimmed().endsWith(u'B'));
        w.txtHt->setText(height);
        w.txtWt->setText(weight);
        return w;
    }
    void HeightUnit(const QString& unit)
    {
        // Removed before it is stored again, so a test that changes the unit several times never
        // leaves two values behind.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERHeightUnit'"));
        Parameter(QStringLiteral("ERHeightUnit"), unit);
    }
    QString HistoryValues(const QString& table, const QString& idNum)
    {
        // Gives "height/weight" as stored, for example "160/55", or an empty text when the visit
        // has no row. The table name goes into the statement's text, as a parameter can't stand
        // for a table; the visit number is bound.
        const db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT Height, Weight FROM %1 WHERE IDNum = ?").arg(table), {idNum});
        return rs.IsEOF() ? QString() : rs.Text(0) + u'/' + rs.Text(1);
    }
};

// ---- Height and weight

TEST_F(ChartSmallWindows, HeightAndWeightSaveStoresBothWithTheirAuditRowAndShowsThemInTheHeader)
{
    // The two cases differ in where the values are kept: a visit uses the outpatient history, an
    // admission the patient history. The visit's number carries a trailing blank that must not get
    // into the stored rows.
    struct Case {
        QString hospNum, idNum, table, oldHeight, oldWeight;
    };
    const Case cases[] = {
        {VisitHospNum, Visit + u' ', QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), "160", "55"},
        {AdmissionHospNum, Admission, QStringLiteral("PATIENT_DATA..tbPatientHistory"), "170", "80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum.toStdString());
        prompts_.Clear();
        // Emptied in each pass, so that the single audit row checked below is the one of this
        // save.
        Exec(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
        // Each pass gets its own user, NURSE2160 and then NURSE2170, so the name in the audit row
        // also tells which pass signed in.
        session_.AddUser(QStringLiteral("NURSE2") + c.oldHeight, QStringLiteral("pw"));
        chart::frmFinal& w = OpenWith(c.hospNum, c.idNum, c.oldHeight, c.oldWeight);
        // -1 is neither Accepted nor Rejected, so a handler that never ran is noticed.
        int result = -1;
        prompts_.OnModal([&](QDialog& d) {
            auto& f = dynamic_cast<chart::frmHtWt&>(d);
            // Index 1 is the height and index 0 the weight, against the order they are read in.
            EXPECT_EQ(f.txtHeight[1]->text(), c.oldHeight);
            EXPECT_EQ(f.txtHeight[0]->text(), c.oldWeight);
            EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("Height") + QString(20, u' ') + QStringLiteral("cm."));
            f.txtHeight[1]->setText(QStringLiteral("162"));
            f.txtHeight[0]->setText(QStringLiteral("56.5"));
            // Queued inside the handler, because the click on the next line opens the sign-in on
            // top of this dialog.
            QueueSignIn(QStringLiteral("NURSE2") + c.oldHeight, QStringLiteral("pw"));
            f.cmdOption[0]->click();
            result = f.result();
        });
        core::ShowWindow(core::windows::frmHtWt);

        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(HistoryValues(c.table, c.idNum.trimmed()), "162/56.5");
        EXPECT_EQ(w.txtHt->text(), "162");
        EXPECT_EQ(w.txtWt->text(), "56.5");
        const db::Recordset log = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT Idnum, Remarks, UserID, StationID, Transdate FROM STATION..tbStationLogs"));
        ASSERT_EQ(log.RecordCount(), 1);
        EXPECT_EQ(log.Text(0), c.idNum.trimmed());
        // The audit text holds the values before and after; the first pass gives "OLDH:160 OLDW:55
        // NEWH:162 NEWW:56.5".
        EXPECT_EQ(log.Text(1), QStringLiteral("OLDH:%1 OLDW:%2 NEWH:162 NEWW:56.5").arg(c.oldHeight, c.oldWeight));
        EXPECT_EQ(log.Text(2), QStringLiteral("NURSE2") + c.oldHeight) << "the user who signed in for the save";
        EXPECT_EQ(log.Text(3), "ER");
        EXPECT_FALSE(log.IsNull(QStringLiteral("Transdate")));
        const auto messages = testsupport::Messages(prompts_);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Height and Weight was succesfully updated.");
        EXPECT_EQ(messages[0].title, "Notification");
        EXPECT_EQ(messages[0].icon, ui::Icon::Information);
    }
}

// The save writes the values and then an audit row. One case refuses the first write and the other
// the second, which shows that values already written are taken back when the audit row fails.
TEST_F(ChartSmallWindows, HeightAndWeightThatFailAtEitherStepLeaveTheOldValuesAndTheDialogAsTyped)
{
    struct Case {
        const char* step;
        QString database, table, event;
    };
    const Case cases[] = {
        {"the values", QStringLiteral("PATIENT_DATA"), QStringLiteral("tboutpatienthistory"), QStringLiteral("UPDATE")},
        {"the audit row", QStringLiteral("STATION"), QStringLiteral("tbStationLogs"), QStringLiteral("INSERT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        prompts_.Clear();
        Refuse(c.database, c.table, c.event);
        chart::frmFinal& w = OpenWith(VisitHospNum, Visit, QStringLiteral("160"), QStringLiteral("55"));
        bool stillOpen = false;
        QString typed;
        prompts_.OnModal([&](QDialog& d) {
            auto& f = dynamic_cast<chart::frmHtWt&>(d);
            f.txtHeight[1]->setText(QStringLiteral("162"));
            f.txtHeight[0]->setText(QStringLiteral("56"));
            QueueSignIn();
            f.cmdOption[0]->click();
            // Taken inside the handler, while the dialog is still there to be asked.
            stillOpen = f.isVisible() && f.result() != QDialog::Accepted;
            typed = f.txtHeight[1]->text() + u'/' + f.txtHeight[0]->text();
        });
        core::ShowWindow(core::windows::frmHtWt);

        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(typed, "162/56");
        EXPECT_EQ(HistoryValues(QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), Visit), "160/55")
            << "nothing of the first step stays";
        EXPECT_EQ(StationLogs(), 0);
        EXPECT_EQ(w.txtHt->text(), "160");
        EXPECT_EQ(w.txtWt->text(), "55");
        const auto messages = testsupport::Messages(prompts_);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("refused by the test"))) << messages[0].text.toStdString();
        EXPECT_FALSE(messages[0].text.contains(QStringLiteral("notify"))) << "the error description alone";
        EXPECT_EQ(messages[0].title, "Notification");
        // The trigger's name is put together from the same three values that Refuse was given.
        // Without the drop, the second pass would still fail at the values and never reach the
        // audit row.
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER \"%1\".refuse_%2_%3")
                                          .arg(session_.Conn().SchemaName(c.database), c.table, c.event));
    }
}

TEST_F(ChartSmallWindows, HeightAndWeightWithoutSignInOrClosedStoreNothing)
{
    chart::frmFinal& w = OpenWith(VisitHospNum, Visit, QStringLiteral("160"), QStringLiteral("55"));
    bool stillOpen = false;
    int closedResult = -1;
    prompts_.OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<chart::frmHtWt&>(d);
        f.txtHeight[1]->setText(QStringLiteral("162"));
        // An empty user stands for a sign-in that nobody completes.
        QueueSignIn(QString());
        f.cmdOption[0]->click();
        // The dialog must survive the missing sign-in with its typed height; only then is it
        // closed with the other button.
        stillOpen = f.isVisible() && f.result() != QDialog::Accepted && f.txtHeight[1]->text() == "162";
        f.cmdOption[1]->click();
        closedResult = f.result();
    });
    core::ShowWindow(core::windows::frmHtWt);

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(closedResult, QDialog::Rejected);
    EXPECT_EQ(HistoryValues(QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), Visit), "160/55");
    EXPECT_EQ(StationLogs(), 0);
    EXPECT_EQ(w.txtHt->text(), "160");
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

TEST_F(ChartSmallWindows, HeightAndWeightBoxesFilterKeysOnlyForCentimetres)
{
    // The filter works only when the unit, trimmed and in any case, is "cm." with its dot. Then
    // "16a5. 5'" and Enter leave "165.5": the letter, the blank and the apostrophe are dropped,
    // while digits, the dot and the slash of "1/2" stay. "cm" without the dot filters nothing.
    // "1234567" stops at six characters.
    struct Case {
        QString unit, typed, expected;
    };
    const Case cases[] = {
        {QStringLiteral("cm."), QStringLiteral("16a5. 5'\r"), QStringLiteral("165.5")},
        {QStringLiteral(" CM. "), QStringLiteral("1/2x"), QStringLiteral("1/2")},
        {QStringLiteral("ft."), QStringLiteral("5'7 in"), QStringLiteral("5'7 in")},
        {QStringLiteral("cm"), QStringLiteral("1a'"), QStringLiteral("1a'")},
        {QStringLiteral("cm."), QStringLiteral("1234567"), QStringLiteral("123456")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.unit + u' ' + c.typed).toStdString());
        HeightUnit(c.unit);
        // Opened with empty values, so the boxes hold nothing but what is typed.
        OpenWith(VisitHospNum, Visit, QString(), QString());
        QString height, weight, label;
        prompts_.OnModal([&](QDialog& d) {
            auto& f = dynamic_cast<chart::frmHtWt&>(d);
            for (QLineEdit* box : f.txtHeight) {
                box->setFocus();
                Type(box, c.typed);
            }
            height = f.txtHeight[1]->text();
            weight = f.txtHeight[0]->text();
            label = f.Label1[0]->text();
        });
        core::ShowWindow(core::windows::frmHtWt);
        EXPECT_EQ(height, c.expected);
        EXPECT_EQ(weight, c.expected);
        // The label shows the unit as it is stored, so " CM. " keeps its blanks here even though
        // the filter ignores them.
        EXPECT_EQ(label, QStringLiteral("Height") + QString(20, u' ') + c.unit);
    }
}

// ---- Standard operating procedures

class SopViewer : public ChartSmallWindows {
protected:
    void SetUp() override
    {
        ChartSmallWindows::SetUp();
        // The rows come in pairs that catch a search taking wildcards as such: "100% OXYGEN"
        // beside "1000 UNITS", and "A_B RULE" beside "AXB RULE". S2 has a NULL description, and S4
        // belongs to another department but is listed all the same.
        Exec(QStringLiteral(
            "INSERT INTO STATION..tbSOP (SOPCode, QPNumber, SOPTitle, SOPDescription, Department) VALUES "
            "('S1', 'QP-1', 'ABC PROTOCOL', 'First step.', 'ER'), "
            "('S2', 'QP-2', 'ABD PROTOCOL', NULL, 'ER'), "
            "('S3', 'QP-3', '100% OXYGEN', 'Mask.', 'ER'), "
            "('S4', 'QP-4', '1000 UNITS', 'Dose.', 'PHARMACY'), "
            "('S5', 'QP-5', 'A_B RULE', 'Literal.', 'ER'), "
            "('S6', 'QP-6', 'AXB RULE', 'Other.', 'ER'), "
            "('S7', 'QP-7', 'ZEBRA', 'Last.', 'ER')"));
    }
    static QStringList Titles(const chart::frmSOP& f)
    {
        QStringList titles;
        // Starts below the header. The titles are sorted afterwards, so the tests don't depend on
        // the order of the list.
        for (int row = 1; row < f.grid1->Rows(); ++row)
            titles << f.grid1->TextMatrix(row, chart::frmSOP::ColTitle);
        titles.sort();
        return titles;
    }
    // Shows the list and runs the test's steps in it.
    void WithList(const std::function<void(chart::frmSOP&)>& steps)
    {
        // The steps hold expectations of their own; if the window never opened they would be
        // skipped and the test would pass without having checked anything.
        bool shown = false;
        prompts_.OnModal([&](QDialog& d) {
            shown = true;
            steps(dynamic_cast<chart::frmSOP&>(d));
        });
        core::ShowWindow(core::windows::frmSOP);
        EXPECT_TRUE(shown);
    }
    // The details the next selection shows: code, number, title, description.
    void ExpectDetails(QStringList& seen)
    {
        // Serves one details window only, so each selection needs its own call. seen is filled
        // later, when the window opens, and therefore has to outlive the selection.
        prompts_.OnModal([&seen](QDialog& d) {
            auto& f = dynamic_cast<chart::frmSOPDetails&>(d);
            seen = {f.txtSOPCode->text(), f.txtSOPNo->text(), f.txtTitle->text(), f.txtDescription->toPlainText()};
        });
    }
};

TEST_F(SopViewer, SearchIsUpperCasedNarrowsAtEveryKeyAndTakesWildcardsLiterally)
{
    WithList([&](chart::frmSOP& f) {
        EXPECT_EQ(Titles(f).size(), 7) << "an empty search lists every procedure";
        EXPECT_EQ(f.grid1->ColWidth(0), 0);
        for (int col : {chart::frmSOP::ColNumber, chart::frmSOP::ColDescription, chart::frmSOP::ColDepartment})
            EXPECT_EQ(f.grid1->ColWidth(col), 0) << col;
        EXPECT_EQ(f.grid1->TextMatrix(0, 1), "SOP Title ");
        EXPECT_EQ(f.grid1->TextMatrix(0, 2), "SOP Code ");

        f.txtSearch->setFocus();
        // A single typed key must already search; the lower-case letter is turned into "A" in the
        // box.
        Type(f.txtSearch, QStringLiteral("a"));
        EXPECT_EQ(f.txtSearch->text(), "A");
        QStringList startingWithA{"A_B RULE", "ABC PROTOCOL", "ABD PROTOCOL", "AXB RULE"};
        // Sorted the way Titles sorts, by character code: "_" comes after the capital letters, so
        // "A_B RULE" goes to the end, behind "AXB RULE".
        startingWithA.sort();
        EXPECT_EQ(Titles(f), startingWithA);
        Type(f.txtSearch, QStringLiteral("b"));
        EXPECT_EQ(f.txtSearch->text(), "AB");
        EXPECT_EQ(Titles(f), QStringList({"ABC PROTOCOL", "ABD PROTOCOL"}));

        f.txtSearch->clear();
        EXPECT_EQ(Titles(f).size(), 7) << "clearing searches with an empty text";
        // Taken as a wildcard, "A_" would also find ABC, ABD and AXB; taken literally it finds one
        // title.
        Type(f.txtSearch, QStringLiteral("a_"));
        EXPECT_EQ(Titles(f), QStringList({"A_B RULE"}));
        f.txtSearch->clear();
        // As a wildcard the percent sign would let "1000 UNITS" through too.
        Type(f.txtSearch, QStringLiteral("100%"));
        EXPECT_EQ(Titles(f), QStringList({"100% OXYGEN"}));
        f.txtSearch->setText(QStringLiteral("S7"));
        EXPECT_EQ(Titles(f), QStringList({"ZEBRA"})) << "a code is searched too";
    });
}

TEST_F(SopViewer, SelectingOpensTheCurrentRowsDetailsByEveryWayIn)
{
    WithList([&](chart::frmSOP& f) {
        f.txtSearch->setText(QStringLiteral("AB"));
        QStringList seen;
        ExpectDetails(seen);
        f.cmdSelect->click();
        // "AB" leaves two procedures, so the last row is 2.
        const int last = f.grid1->Rows() - 1;
        // The details come as code, number, title and description, which are the grid's columns 2,
        // 3, 1 and 4.
        EXPECT_EQ(seen, QStringList({f.grid1->TextMatrix(last, 2), f.grid1->TextMatrix(last, 3),
                                     f.grid1->TextMatrix(last, 1), f.grid1->TextMatrix(last, 4)}))
            << "without a move the last row of the search";

        f.txtSearch->setFocus();
        // Down in the search box hands the focus to the list and puts it on its first procedure,
        // so that Enter can open it.
        Press(f.txtSearch, Qt::Key_Down);
        EXPECT_EQ(f.grid1->Row(), 1);
        EXPECT_EQ(f.focusWidget(), f.grid1);
        const QString first = f.grid1->TextMatrix(1, 2);
        ExpectDetails(seen);
        Press(f.grid1, Qt::Key_Return);
        // value(0) gives an empty text instead of failing hard on an empty list. The selections go
        // from row 2 to row 1 and back to row 2, so a window that did not open would leave the
        // previous row's code in seen and be noticed.
        EXPECT_EQ(seen.value(0), first);

        f.grid1->setRow(2);
        ExpectDetails(seen);
        emit f.grid1->DblClick();
        EXPECT_EQ(seen.value(0), f.grid1->TextMatrix(2, 2));
        EXPECT_EQ(f.txtSearch->text(), "AB") << "the list is as it was after the details close";

        f.txtSearch->setText(QStringLiteral("S2"));
        ExpectDetails(seen);
        f.cmdSelect->click();
        EXPECT_EQ(seen, QStringList({"S2", "QP-2", "ABD PROTOCOL", ""})) << "a NULL description shows empty";
    });
}

TEST_F(SopViewer, ASearchThatFindsNothingEmptiesTheListAndSelectsNothing)
{
    WithList([&](chart::frmSOP& f) {
        f.txtSearch->setText(QStringLiteral("QQQ"));
        // An empty result keeps one blank row under the header, so there is still a current row
        // and the selection has to notice that it is blank.
        EXPECT_EQ(f.grid1->Rows(), 2);
        EXPECT_TRUE(f.grid1->TextMatrix(1, 1).isEmpty());
        // The list window itself is already among the prompts shown, so the count is compared with
        // the one just before the click and not with zero.
        const std::size_t before = prompts_.Shown().size();
        f.cmdSelect->click();
        EXPECT_EQ(prompts_.Shown().size(), before) << "no details window";
    });
}

TEST_F(SopViewer, TheChartsViewSopButtonOpensTheList)
{
    // Set before the chart opens; this is the hospital setting for the button.
    Hospital({{QStringLiteral("IsShowSOP"), 1}});
    chart::frmFinal& w = Open(VisitHospNum, Visit);
    w.tabSSTab1->setEnabled(true);
    w.tabSSTab1->setCurrentIndex(chart::frmFinal::TabRequestStatus);
    QString opened;
    // Notes only the name of the window; it stays empty if the button opens nothing.
    prompts_.OnModal([&](QDialog& d) { opened = d.objectName(); });
    w.cmdViewSOP->click();
    EXPECT_EQ(opened, "frmSOP");
}

// ---- Tag for operation

class OperationTag : public ChartSmallWindows {
protected:
    int Tags() { return Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..TBERFOROR WHERE IDNum = ?"), {Visit}); }
    void ShowTag(const std::function<void(chart::frmORTag&)>& steps)
    {
        prompts_.OnModal([&](QDialog& d) { steps(dynamic_cast<chart::frmORTag&>(d)); });
        // The window gets the visit and the patient's name from its caller through these keys; no
        // chart is opened for it.
        core::ShowWindow(core::windows::frmORTag,
                         {{core::keys::AdmNum, Visit}, {core::keys::lblPxName, QStringLiteral("DELA CRUZ, JUAN")}});
    }
    void EarlierTag()
    {
        // Old time, remarks and user all differ from what a save in these tests writes, so a row
        // left behind can be told from a new one.
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) "
                            "VALUES (?, '2020-01-01 08:00:00', 'OLD REMARKS', 'NURSE9')"),
             {Visit});
    }
};

TEST_F(OperationTag, SaveReplacesTheTagWithOneRowOfTheRemarksAsTypedTheServerTimeAndTheSignedInUser)
{
    EarlierTag();
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("pw"));
    int result = -1;
    ShowTag([&](chart::frmORTag& f) {
        EXPECT_EQ(f.lblPxName->text(), "DELA CRUZ, JUAN");
        // The blanks around the text must be stored as typed. They are ignored only when it is
        // decided whether there are remarks at all.
        f.txtRemarks->setPlainText(QStringLiteral("  for appendectomy  "));
        QueueSignIn(QStringLiteral("NURSE2"), QStringLiteral("pw"));
        // The signal is emitted directly; working the control by key has its own test below.
        emit f.cmdSave->clicked();
        result = f.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // DATEDIFF counts minute boundaries, not elapsed minutes: a save at 10:00:59 read at 10:01:00
    // already gives 1, so a difference of 1 is accepted.
    const db::Recordset rs = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT Remarks, UserID, DATEDIFF(minute, Transdate, GETDATE()) FROM PATIENT_DATA..TBERFOROR "
                       "WHERE IDNum = ?"),
        {Visit});
    // A single row shows that the earlier tag was replaced and not added to.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(0), "  for appendectomy  ");
    EXPECT_EQ(rs.Text(1), "NURSE2");
    EXPECT_LE(std::abs(rs.Value(2).toInt()), 1) << "the server's time of the save";
    EXPECT_EQ(Texts(), QStringList({"Patient was successfully tagged for operation."}));
    EXPECT_TRUE(core::IsTaggedForOR(Visit)) << "the patient list now offers the untag";
}

TEST_F(OperationTag, BlankRemarksOrNoSignInStoreNothing)
{
    // Empty remarks and remarks of blanks only must be refused in the same way.
    for (const QString& remarks : {QString(), QStringLiteral("   ")}) {
        prompts_.Clear();
        bool stillOpen = false;
        ShowTag([&](chart::frmORTag& f) {
            f.txtRemarks->setPlainText(remarks);
            emit f.cmdSave->clicked();
            stillOpen = f.isVisible() && f.result() != QDialog::Accepted;
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(Texts(), QStringList({"Please provide remarks for the operation."}));
        EXPECT_EQ(prompts_.Shown().size(), 2u) << "the dialog and the message; no sign-in";
    }
    prompts_.Clear();
    ShowTag([&](chart::frmORTag& f) {
        f.txtRemarks->setPlainText(QStringLiteral("for appendectomy"));
        QueueSignIn(QString());
        emit f.cmdSave->clicked();
        EXPECT_TRUE(f.isVisible());
    });
    // Covers all three attempts at once, since none of them clears the table.
    EXPECT_EQ(Tags(), 0);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(OperationTag, AFailedInsertKeepsTheEarlierTagAndTheTypedRemarks)
{
    EarlierTag();
    // Refused only after the earlier tag is in the table; the other way round the seeding insert
    // would be refused too.
    Refuse(QStringLiteral("PATIENT_DATA"), QStringLiteral("TBERFOROR"), QStringLiteral("INSERT"));
    QString typed;
    bool stillOpen = false;
    ShowTag([&](chart::frmORTag& f) {
        f.txtRemarks->setPlainText(QStringLiteral("for appendectomy"));
        QueueSignIn();
        emit f.cmdSave->clicked();
        stillOpen = f.isVisible() && f.result() != QDialog::Accepted;
        typed = f.txtRemarks->toPlainText();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(typed, "for appendectomy");
    // The save replaces the old row, so finding the old remarks after the refused insert shows
    // that the whole save was taken back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Remarks FROM PATIENT_DATA..TBERFOROR WHERE IDNum = ?"), {Visit}),
              "OLD REMARKS");
    EXPECT_EQ(Tags(), 1);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].endsWith(QStringLiteral("\n\nPlease notify your IT department."))) << Texts()[0].toStdString();
}

TEST_F(OperationTag, TheLabelButtonsWorkFromTheKeyboard)
{
    int result = -1;
    ShowTag([&](chart::frmORTag& f) {
        f.cmdSave->setFocus();
        // With the remarks still blank, the message about them proves that Return started the
        // save, without needing a sign-in.
        Press(f.cmdSave, Qt::Key_Return);
        EXPECT_EQ(prompts_.LastText(), "Please provide remarks for the operation.");
        f.lblClose->setFocus();
        Press(f.lblClose, Qt::Key_Space);
        result = f.result();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Tags(), 0);
}

} // namespace
