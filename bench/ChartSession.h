#pragma once

// The chart benchmarks' session: signed in to the benchmark's database through the log-in library, with the main
// window's start-up done and the chart's windows registered. Header only.

#include "BenchSupport.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/modPatientLookups.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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

// The program's settings pointing at a benchmark's own database folder.
inline login::ProgramSettings SettingsAt(const QString& folder)
{
    login::ProgramSettings s = ListSettings();
    s.embeddedFolder = folder;
    return s;
}

struct Visit {
    QString hospNum;
    QString idNum;
};

// The generated database in the folder with the benchmark's user, and its newest current ER visit whose account is
// still open (the one a benchmark gives its rows): the generator bills some visits that are still in the ER, and a
// save to one of those is refused.
inline Visit EnsureUserAndCurrentVisit(const QString& folder)
{
    EnsureGenerated(folder, kListVisits);
    auto c = suitedb::Open(folder);
    if (c->OpenRecordset(QStringLiteral("SELECT EmployeeID FROM Password..tbPasswordMaster WHERE EmployeeID = ?"),
                         {kListUser})
            .IsEOF()) {
        suitedb::DemoUser u{kListUser, QStringLiteral("BENCH"), QStringLiteral("NURSE"), {}, QStringLiteral("BN"),
                            QStringLiteral("ER"), QStringLiteral("33")};
        suitedb::AddUser(*c, u, kListPassword, Cipher());
    }
    const db::Recordset rs = c->OpenRecordset(QStringLiteral(
        "SELECT TOP 1 IdNum, HospNum FROM PATIENT_DATA..tbOutPatient WHERE DcrDate IS NULL AND BillingDate IS NULL "
        "ORDER BY AdmDate DESC"));
    if (rs.IsEOF())
        Fail("the generated database has no current ER visit with an open account");
    return Visit{rs.Text(QStringLiteral("HospNum")), rs.Text(QStringLiteral("IdNum"))};
}

// The chart of the ER visit opened on the main tab as the patient list opens it, its one-shot loader run at once;
// null when it did not open.
inline chart::frmFinal* OpenChartAsTheListDoes(const Visit& v, int tab)
{
    core::SelectedIdNum = v.idNum;
    core::SelectedHospNum = v.hospNum;
    core::InOutPatient = QStringLiteral("O");
    core::SetAllTabReloadFlags();
    core::ShowWindow(core::windows::frmFinal,
                     {{core::keys::txtPno, v.hospNum}, {core::keys::txtId, v.idNum}, {core::keys::Tab, tab}});
    chart::frmFinal* chart = chart::OpenChart();
    if (!chart)
        return nullptr;
    chart->Timer1->stop();
    chart::Call(chart->procs.Timer1_Timer);
    QApplication::processEvents();
    return chart;
}

} // namespace bench
