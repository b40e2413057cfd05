#pragma once

// The fixture of tests that drive the main window: NURSE1 signed in on a fresh suite database, the program's patient
// look-up connected to it, the scripted prompt service, and a main window the test makes when it needs one (main_).
// Header only: the test support library does not link the main window, its tests do.

#include "core/modPatientLookups.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class MainWindowTest : public ::testing::Test {
protected:
    // `demo`: the suite database holds the demo rows (the hospital, its ER patients ...).
    explicit MainWindowTest(bool demo = false) : session_(demo) {}

    void SetUp() override
    {
        QString server;
        search_.InitConnection(session_.Conn(), server);
        core::PatientSearch = &search_;
    }
    void TearDown() override
    {
        main_.reset();
        core::PatientSearch = nullptr;
    }

    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }

    testsupport::CoreSession session_;
    components::clsPatientSearch search_;
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scopedPrompts_{prompts_};
    std::unique_ptr<mainwindow::mdiERMenu> main_;
};

} // namespace testsupport
