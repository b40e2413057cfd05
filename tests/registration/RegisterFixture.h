#pragma once

// The registration tests' fixture: the demo suite database with NURSE1 signed in, the program's patient and code
// look-ups on its connection, scripted prompts, and the registration values emptied.

#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"
#include "ui/Prompts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace testsupport {

class RegisterTest : public ::testing::Test {
protected:
    RegisterTest();
    ~RegisterTest() override;

    // A fresh registration window, set up as the main window opens it (not shown modally).
    std::unique_ptr<registration::frmRegister> OpenWindow();
    // Signs in the transaction dialog with NURSE1 when the next modal window asks for it.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"));
    // Runs a statement on the program's connection and returns the first column of its first row (null: empty).
    QString Scalar(const QString& sql, const db::Args& args = {});
    int Count(const QString& sql, const db::Args& args = {});

    CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    std::optional<ui::ScopedPrompts> scope_;
    components::clsPatientSearch search_;
    std::shared_ptr<components::clsCodeSearch> codeSearch_;
};

} // namespace testsupport
