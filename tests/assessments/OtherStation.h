#pragma once

// Another station's write between a window's check and its save: the next sign-in dialog first lets a second
// connection to the same database run its statement, then signs NURSE1 in (with a reason when one is given).

#include "core/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace testsupport {

inline void QueueSignInAfterOtherStation(ui::ScriptedPrompts& prompts, CoreSession& session, const QString& sql,
                                         const db::Args& args, const QString& reason = QString())
{
    std::shared_ptr<db::Connection> other = session.Suite().OpenAnother();
    prompts.OnModal([other, sql, args, reason](QDialog& d) {
        other->Execute(sql, args);
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        if (!reason.isEmpty())
            f.txtRemarks->setPlainText(reason);
        f.cmdOK->click();
    });
}

} // namespace testsupport
