#pragma once

// The chart benchmarks' session: signed in to the benchmark's database through the log-in library, with the main
// window's start-up done and the chart's windows registered. Header only.

#include "BenchSupport.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <any>
#include <functional>
#include <memory>

namespace bench {

struct ChartSession {
    QTemporaryDir data;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::ScopedComponent user;
    std::unique_ptr<mainwindow::mdiERMenu> main;

    // settings: the program's settings pointing at the benchmark's database.
    explicit ChartSession(std::function<login::ProgramSettings()> settings)
        : user{QStringLiteral("Orvanta_User.clsCurrentuser"),
               [settings] { return std::any(std::make_shared<login::clsCurrentuser>(settings())); }}
    {
        login::SetDataFolder(data.path());
        prompts.SetDefaultAnswer(ui::Answer::Ok);
        prompts.OnModal([](QDialog& d) {
            auto& dialog = static_cast<login::SignInDialog&>(d);
            dialog.txtUserID->setText(kListUser);
            dialog.txtPassword->setText(kListPassword);
            dialog.cmdOK->click();
        });
        prompts.OnModal([](QDialog& d) { d.accept(); }); // the splash
        main = std::make_unique<mainwindow::mdiERMenu>();
        if (!main->Form_Load())
            Fail("start-up failed: " + prompts.Texts().join(QStringLiteral(" / ")).toStdString());
        main->show();
        chart::RegisterWindows();
    }
    ~ChartSession()
    {
        delete chart::OpenChart();
        core::UnregisterWindow(core::windows::frmFinal);
        main.reset();
        login::SetDataFolder({});
    }
};

} // namespace bench
