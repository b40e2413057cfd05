#pragma once

// The chart tests' fixture: the main window's test set-up (NURSE1 signed in on a fresh suite database, the patient
// look-up on its connection, scripted prompts) with the chart registered, and the settings the chart's load reads.
// Header only; each chart test file adds the rows its cases need.

#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "platform/components/ConnectionRegistry.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "support/MainWindowTest.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

namespace testsupport {

class ChartTest : public MainWindowTest {
protected:
    explicit ChartTest(bool demo = false) : MainWindowTest(demo) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The suite's components read through the program's connection, as the main window registers it.
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
        chart::RegisterWindows();
    }
    void TearDown() override
    {
        registration_.reset();
        delete chart::OpenChart();
        core::UnregisterWindow(core::windows::frmFinal);
        for (const QString& name : standIns_)
            core::UnregisterWindow(name);
        MainWindowTest::TearDown();
    }

    // Replaces the one row of a settings table with these columns (the names are the test's own).
    void SettingsRow(const QString& table, const QVariantMap& columns)
    {
        Exec(QStringLiteral("DELETE FROM %1").arg(table));
        if (columns.isEmpty())
            return;
        QStringList marks;
        db::Args args;
        for (const QVariant& v : columns) {
            marks << QStringLiteral("?");
            args.emplace_back(v);
        }
        Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             args);
    }
    // The hospital settings (clientname is the site code) and the nursing settings.
    void Hospital(const QVariantMap& columns) { SettingsRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), columns); }
    void Nursing(const QVariantMap& columns) { SettingsRow(QStringLiteral("STATION..tbNursing_Settings"), columns); }
    // A station parameter in force; the chart's load reads the parameters the program read last.
    void Parameter(const QString& field, const QString& value)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
             {field, value});
        core::AppParams.LoadParameters();
    }

    // The signed-in nurse's rights ("|11|24" ...), replacing what the database gave NURSE1.
    void Rights(const QString& rights)
    {
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = 'NURSE1'"));
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('NURSE1', ?)"),
             {rights});
    }

    // Opens the chart as the patient list does, from the in-patient or the out-patient list.
    chart::frmFinal& Open(const QString& hospNum, const QString& idNum, int tab = 0, bool inPatientList = true)
    {
        core::InOutPatient = inPatientList ? QStringLiteral("I") : QStringLiteral("O");
        core::SetAllTabReloadFlags();
        core::ShowWindow(core::windows::frmFinal,
                         {{core::keys::txtPno, hospNum}, {core::keys::txtId, idNum}, {core::keys::Tab, tab}});
        chart::frmFinal* chart = chart::OpenChart();
        EXPECT_NE(chart, nullptr);
        return *chart;
    }
    // Registers a stand-in for a window the chart opens: it records the values it was shown with (shown[name]) and
    // hands back `answer`. Unregistered when the test ends.
    void StandIn(const QString& name, core::WindowValues answer = {})
    {
        standIns_ << name;
        core::RegisterWindow(name, {[this, name, answer](const core::WindowValues& values) {
                                        shown.append({name, values});
                                        return answer;
                                    },
                                    {}});
    }
    // Stand-ins for every window the action buttons open, so that the doors' own rules decide their states.
    void StandInDoorWindows()
    {
        for (int i = 0; i < chart::frmFinal::DoorCount; ++i) {
            const QString name = chart::frmFinal::DoorWindow(chart::frmFinal::Door(i));
            if (!standIns_.contains(name))
                StandIn(name);
        }
    }
    // The stand-ins shown, in order, with their values.
    QList<QPair<QString, core::WindowValues>> shown;

    // Lets the chart's one-shot loader and other queued work run.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private:
    QStringList standIns_;
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
};

// A chart on a screen of its own (the small-screen tests, which run without the fixture): the demo suite database,
// scripted prompts, the main window shown, and the chart of a visit opened in it as the patient list opens it. The
// chart is closed with it.
class ChartOnScreen {
public:
    ChartOnScreen() { main.show(); }
    ~ChartOnScreen()
    {
        delete chart::OpenChart();
        core::UnregisterWindow(core::windows::frmFinal);
    }
    chart::frmFinal* Open(const QString& hospNum, const QString& idNum, bool inPatientList, int tab = 0)
    {
        chart::RegisterWindows();
        core::InOutPatient = inPatientList ? QStringLiteral("I") : QStringLiteral("O");
        core::ShowWindow(core::windows::frmFinal,
                         {{core::keys::txtPno, hospNum}, {core::keys::txtId, idNum}, {core::keys::Tab, tab}});
        return chart::OpenChart();
    }

    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::mdiERMenu main;
};

} // namespace testsupport
