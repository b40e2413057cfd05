// The request form reprint: the request transactions of the chart's visit for one department, the items of the
// transaction clicked, and the duplicate request form of the transaction whose items are on screen.

#include "WardWindowsFixture.h"

#include "core/frmReportMedicationsheet.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/FlexGrid.h"
#include "wardorders/WardOrdersData.h"
#include "wardorders/frmRequestReprint.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using wardorders::frmRequestReprint;

// The chart, the rows written by Request and the direct queries all use this visit, so they have
// to change together.
const QString kVisit = QStringLiteral("000090002B");

// SetUp writes request rows and a report form, Reprint opens the window for one department, and
// ClickRow loads a transaction's items. What a print produced is caught by QueueReportWindow,
// which must be called before the print button is clicked.
class RequestReprint : public testsupport::WardWindowTest {
protected:
    void SetUp() override
    {
        WardWindowTest::SetUp();
        // The window takes its visit from this chart, and the patient's details here come back as
        // the printed form's parameters: age "34" and sex "F" are printed as "34/F".
        ChartOf({{"txtId", kVisit}, {"txtPno", "00001002"}, {"txtPatient", "REYES, ANA CRUZ"}, {"txtAge", "34"},
                 {"txtSex", "F"}, {"txtAccount", "00001002"}, {"txtRoom", "ER/OPD"}});
        // Three saves of the visit: two pharmacy saves (two items, then one) and one central-supply save.
        Request("PH", "PH00000901", "PH0002", "AMOXICILLIN 500MG CAPSULE", "TID", 21, "2024-03-01 08:00:00", "NURSE1");
        // Same user and same second as the row before, so both form one transaction. Its key is
        // PH00000901, the lower of the two request numbers.
        Request("PH", "PH00000902", "PH0003", "OMEPRAZOLE 20MG CAPSULE", "OD", 7, "2024-03-01 08:00:00", "NURSE1");
        Request("PH", "PH00000905", "PH0001", "PARACETAMOL 500MG TABLET", "PRN", 4, "2024-03-02 09:30:00", "SUPER1");
        Request("CS", "CS00000903", "CS0001", "IV CANNULA G22", "", 2, "2024-03-01 08:05:00", "NURSE1");
        // A stand-in of the request form that keeps the thirteen values it is given.
        QFile form(reports_.filePath(QStringLiteral("PHCSRequest.RPT")));
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        QString parameters;
        // Writes P1 to P13 with a comma before each but the first. P12 alone is a boolean, which
        // is why the twelfth value in the print test reads "true".
        for (int i = 1; i <= 13; ++i)
            parameters += QStringLiteral("%1{\"name\": \"P%2\", \"type\": \"%3\"}")
                              .arg(i > 1 ? QStringLiteral(", ") : QString())
                              .arg(i)
                              .arg(i == 12 ? QStringLiteral("boolean") : QStringLiteral("text"));
        form.write(QStringLiteral("{\"title\": \"Request form\", \"parameters\": [%1], \"reportHeader\": {\"height\": "
                                  "300, \"items\": [{\"text\": \"{?P1}\"}]}}")
                       .arg(parameters)
                       .toUtf8());
        // Closed before the folder is announced, so that the whole form is on disk when a report
        // is loaded from it.
        form.close();
        login::SetReportsOverlayFolder(reports_.path());
    }
    void TearDown() override
    {
        // The overlay folder is a global setting and reports_ is deleted with the fixture; left
        // set, it would point later tests at a folder that is gone.
        login::SetReportsOverlayFolder({});
        WardWindowTest::TearDown();
    }

    // The department fills both RevenueID and DepartmentID, and the user both RequestBy and
    // UserID. An empty dosage is passed as an argument without a value instead of as empty text.
    void Request(const char* dept, const char* number, const char* item, const char* description, const char* dosage,
                 int quantity, const char* when, const char* user)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, HospNum, RevenueID, DepartmentID, "
                            "ItemID, Description, Dosage, Quantity, Amount, RequestNum, RequestDate, RequestBy, UserID, "
                            "StationID, Remarks) VALUES (?, '00001002', ?, ?, ?, ?, ?, ?, 10, ?, ?, ?, ?, 'ER', ?)"),
             {kVisit, dept, dept, item, description, QString::fromLatin1(dosage).isEmpty() ? db::Arg() : db::Arg(dosage),
              quantity, number, when, user, user, QStringLiteral("R-") + number});
    }

    // The next modal report window: its caption and parameters are kept.
    void QueueReportWindow()
    {
        // The values are copied while the window is open, as the window is only passed to this
        // handler. The cast is to a reference, so a modal of another type throws instead of being
        // read as a report.
        prompts_.OnModal([this](QDialog& d) {
            auto& w = dynamic_cast<core::frmReportMedicationsheet&>(d);
            reportCaption = w.windowTitle();
            reportParameters.clear();
            for (int i = 0; i < w.GetReport()->ParameterCount(); ++i)
                reportParameters << w.GetReport()->ParameterValue(i).value_or(QVariant()).toString();
        });
    }

    // Only the department is passed in; the visit comes from the chart, so ChartOf must be set
    // before this call.
    void Reprint(const QString& dept, std::function<void(frmRequestReprint&)> handler)
    {
        Show<frmRequestReprint>(core::windows::frmRequestReprint, {{core::keys::RevenueID, dept}}, handler);
    }
    // Row 0 holds the headings. An empty grid keeps one blank row, so "nothing listed" reads as a
    // list with one empty text, not as an empty list.
    static QStringList Column(const ui::FlexGrid& grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid.Rows(); ++r)
            cells << grid.TextMatrix(r, col);
        return cells;
    }
    // Setting the row only moves the selection, as the arrow keys do; the Click signal is what
    // loads the items.
    static void ClickRow(frmRequestReprint& w, int row)
    {
        w.mshPerTransaction->setRow(row);
        emit w.mshPerTransaction->Click();
    }

    QTemporaryDir reports_;
    QString reportCaption;
    QStringList reportParameters;
};

TEST_F(RequestReprint, OneSaveIsOneTransactionAndAClickShowsItsItemsPerDepartment)
{
    struct Case {
        const char* dept;
        QStringList nurses, counts, keys;
        int clicked;
        QStringList codes, frequencies;
        bool frequencyShown;
    };
    // The newest save comes first: the one-item save of 2 March, then the two-item save of 1
    // March, which is why row 2 is clicked for PH. The counts are items per transaction.
    const Case cases[] = {
        {"PH", {"REYES, JOSE LIM", "DELA CRUZ, MARIA"}, {"1", "2"}, {"PH00000905", "PH00000901"}, 2,
         {"PH0002", "PH0003"}, {"TID", "OD"}, true},
        {"CS", {"DELA CRUZ, MARIA"}, {"1"}, {"CS00000903"}, 1, {"CS0001"}, {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dept);
        Reprint(QString::fromLatin1(c.dept), [&](frmRequestReprint& w) {
            EXPECT_EQ(w.windowTitle(), "REQUEST FORM REPRINTING");
            EXPECT_EQ(Column(*w.mshPerTransaction, 2), c.nurses);
            EXPECT_EQ(Column(*w.mshPerTransaction, 3), c.counts);
            EXPECT_EQ(Column(*w.mshPerTransaction, frmRequestReprint::ColRequestKey), c.keys);
            // The key column has no width, so the user does not see it, but its text can still be
            // read to find the items.
            EXPECT_EQ(w.mshPerTransaction->ColWidth(frmRequestReprint::ColRequestKey), 0);
            EXPECT_EQ(w.mshPerTransaction->TextMatrix(c.clicked, 1).left(10), "03/01/2024");
            // The item list opens empty; a click fills it.
            EXPECT_EQ(Column(*w.mshDetailed, 1), QStringList{""});
            ClickRow(w, c.clicked);
            EXPECT_EQ(Column(*w.mshDetailed, 1), c.codes);
            EXPECT_EQ(Column(*w.mshDetailed, 3), c.frequencies);
            // The frequency column is shown for pharmacy and collapsed to no width for central
            // supply, whose items here have no dosage.
            EXPECT_EQ(w.mshDetailed->ColWidth(3) > 0, c.frequencyShown);
        });
    }
}

TEST_F(RequestReprint, ReprintPrintsTheTransactionOnScreenNotTheRowTheKeyboardOrAnEmptyClickLeft)
{
    // A second user signs in for the print, so that parameter 11 (NURSE2) can be told apart from
    // parameter 8, the name of the user already logged in.
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("pw"));
    Reprint(QStringLiteral("PH"), [&](frmRequestReprint& w) {
        ClickRow(w, 2); // the two-item save
        // The keyboard moves to the other transaction: no items load.
        w.mshPerTransaction->setFocus();
        Press(w.mshPerTransaction, Qt::Key_Up);
        EXPECT_EQ(w.mshPerTransaction->Row(), 1);
        EXPECT_EQ(Column(*w.mshDetailed, 1), QStringList({"PH0002", "PH0003"}));
        // A click on a transaction whose items are gone keeps the items shown.
        Exec("DELETE FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'PH00000905'");
        // Row 1 is now the current row, while the items on screen still belong to row 2; the print
        // has to go by the items.
        ClickRow(w, 1);
        EXPECT_EQ(Column(*w.mshDetailed, 1), QStringList({"PH0002", "PH0003"}));

        // Sign-in first, report window second: the order in which the print opens them.
        QueueSignIn(QStringLiteral("NURSE2"), QStringLiteral("pw"));
        QueueReportWindow();
        w.cmdPrint->click();
        // The list is read again after the print.
        EXPECT_EQ(Column(*w.mshPerTransaction, frmRequestReprint::ColRequestKey), QStringList{"PH00000901"});
    });
    EXPECT_EQ(reportCaption, "PHARMACY REQUEST FORM");
    // The last value is the key of the two-item save, which proves the print followed the items on
    // screen and not the selected row.
    EXPECT_EQ(reportParameters, QStringList({"DUPLICATE COPY", "REYES, ANA CRUZ", "00001002", "34/F", "", "00001002",
                                             "ER/OPD", core::ValidatedUserName, "PH", kVisit, "NURSE2", "true", "PH00000901"}));
}

TEST_F(RequestReprint, NothingPrintsWithoutItemsOnScreenOrASignIn)
{
    // A visit without pharmacy requests: the list stays empty and Reprint refuses.
    ChartOf({{"txtId", "000090003B"}});
    Reprint(QStringLiteral("PH"), [&](frmRequestReprint& w) {
        // One empty text is the blank row of a list without transactions.
        EXPECT_EQ(Column(*w.mshPerTransaction, 1), QStringList{""});
        w.cmdPrint->click();
    });
    EXPECT_EQ(prompts_.Texts(), QStringList{"Please select request transaction to reprint."});

    // Items on screen but the sign-in given up: nothing prints and nothing more is said.
    ChartOf({{"txtId", kVisit}});
    prompts_.Clear();
    Reprint(QStringLiteral("CS"), [&](frmRequestReprint& w) {
        ClickRow(w, 1);
        QueueSignIn(QString(), QString());
        w.cmdPrint->click();
    });
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" / ").toStdString();
    EXPECT_TRUE(reportParameters.isEmpty());
}

TEST_F(RequestReprint, APrintFailureIsReportedAsAWarningAndTheListIsReadAgain)
{
    Reprint(QStringLiteral("CS"), [&](frmRequestReprint& w) {
        ClickRow(w, 1);
        // Added after the list was read, so it can appear below only if the list is read again
        // after the failed print.
        Request("CS", "CS00000904", "CS0002", "SYRINGE 5CC", "", 3, "2024-03-03 10:00:00", "NURSE1");
        QueueSignIn();
        // The request form's window fails as it opens.
        prompts_.OnModal([](QDialog&) { throw reports::Error(QStringLiteral("The printer is offline.")); });
        w.cmdPrint->click();
        // The new request of 3 March stands above the one of 1 March.
        EXPECT_EQ(Column(*w.mshPerTransaction, frmRequestReprint::ColRequestKey),
                  QStringList({"CS00000904", "CS00000903"}));
    });
    // The failure raises one box and nothing else; the sign-in itself says nothing.
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().endsWith("\r\n\r\nPlease notify your IT Department.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(prompts_.Shown().back().title, "Warning");
}

TEST_F(RequestReprint, FitsASmallScreen)
{
    // The filter repeats this test's own suite and name, and has to follow if either is renamed.
    if (testsupport::RanOnSmallScreen("RequestReprint.FitsASmallScreen*"))
        return;
    Reprint(QStringLiteral("PH"), [](frmRequestReprint& w) {
        testsupport::ExpectFitsTheScreen(&w, {w.mshPerTransaction, w.mshDetailed, w.cmdPrint, w.cmdClose});
    });
}

TEST_F(RequestReprint, AKeyOfAnotherVisitOrDepartmentListsNoItems)
{
    db::Connection& c = session_.Conn();
    // The key exists, but for another visit; the next line keeps the visit and changes the
    // department. Neither may return the items.
    EXPECT_TRUE(wardorders::data::RequestItems(c, "PH", "000090001B", "PH00000901").IsEOF());
    EXPECT_TRUE(wardorders::data::RequestItems(c, "CS", kVisit, "PH00000901").IsEOF());
    // Blanks after the visit number do not stop the match. One key returns both items of the save,
    // although the second was stored under PH00000902.
    EXPECT_EQ(wardorders::data::RequestItems(c, "PH", kVisit + QStringLiteral("  "), "PH00000901").RecordCount(), 2);
}

} // namespace
