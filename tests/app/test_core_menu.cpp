/*
 * Drives two menu entries without a user at the screen and checks which window each opens. Rights
 * are written straight to the database, then scripted prompts hand every modal dialog to a handler
 * that notes its type and closes it. One entry is judged by the rights of the session's user, the
 * other by those of whoever signs in, and a refusal is recognised by its message.
 */
#include "app/CoreMenu.h"
#include "components/clsCodeSearch.h"
#include "core/ProgramState.h"
#include "core/frmBuildFile.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/frmUserLogs.h"
#include "support/CoreSession.h"
#include "ui/Prompts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

// Deletes before inserting, so the employee ends with this one list of rights and not a second row
// beside an earlier one.
void SetRights(db::Connection& conn, const QString& employee, const QString& rights)
{
    conn.Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    conn.Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)", {employee, rights});
}

// Records which windows the entry opened; the sign-in dialog is answered with the given user, or cancelled.
struct Opened {
    QStringList windows;
    void Script(ui::ScriptedPrompts& prompts, const QString& user = {}, const QString& password = {})
    {
        // User and password are captured by value because the handler runs after Script has
        // returned; the Opened object is captured by pointer and must outlive the menu click.
        auto handler = [this, user, password](QDialog& d) {
            if (dynamic_cast<core::frmBuildFile*>(&d))
                windows << "frmBuildFile";
            else if (dynamic_cast<core::frmUserLogs*>(&d))
                windows << "frmUserLogs";
            if (auto* v = qobject_cast<core::frmTransaction_UserValidation*>(&d)) {
                if (user.isEmpty()) {
                    v->reject();
                    return;
                }
                v->txtUserID->setText(user);
                v->txtAccessCode->setText(password);
                v->cmdOK_Click();
                return;
            }
            d.reject();
        };
        prompts.OnModal(handler).OnModal(handler);  // the sign-in, then the window it opens
    }
};

TEST(CoreMenu, UserLogsNeedsRight32OfTheSignedInUser)
{
    for (const bool holds : {false, true}) {
        testsupport::CoreSession session;
        // Both lists are non-empty, so the refusal comes from the lack of 32 and not from a nurse
        // without rights.
        SetRights(session.Conn(), "NURSE1", holds ? "|1|32" : "|1|2");
        ui::ScriptedPrompts prompts;
        ui::ScopedPrompts scope(prompts);
        Opened opened;
        opened.Script(prompts);
        app::mnuLogs_Click(nullptr);
        EXPECT_EQ(opened.windows.contains("frmUserLogs"), holds);
        if (!holds)
            EXPECT_EQ(prompts.LastText(), "Sorry, you don't have access right to this function.");
    }
}

TEST(CoreMenu, BuildFileTestsTheRightOfWhoeverSignsIn)
{
    struct Case {
        const char* signer;  // empty: the sign-in is cancelled
        bool opens;
    } cases[] = {{"", false}, {"NURSE2", false}, {"SUPER2", true}};
    for (const Case& c : cases) {
        testsupport::CoreSession session;
        session.AddUser("NURSE2", "pw2");
        session.AddUser("SUPER2", "pw3");
        SetRights(session.Conn(), "NURSE1", "|1|26");  // the program's user holds it: that does not count
        SetRights(session.Conn(), "SUPER2", "|1|26");
        components::clsCodeSearch codeSearch(session.Conn());
        ui::ScriptedPrompts prompts;
        ui::ScopedPrompts scope(prompts);
        Opened opened;
        // For the cancelled case the password is pw3 but goes unused, since an empty user makes
        // the handler reject the sign-in first.
        opened.Script(prompts, c.signer, QString(c.signer) == "NURSE2" ? "pw2" : "pw3");
        app::mnuBuild_Click(nullptr, codeSearch);
        EXPECT_EQ(opened.windows.contains("frmBuildFile"), c.opens) << c.signer;
        // A cancelled sign-in is expected to end in the same message as a signer without the
        // right.
        if (!c.opens)
            EXPECT_EQ(prompts.LastText(), "Sorry, you don't have access right for Build File.") << c.signer;
    }
}

} // namespace
