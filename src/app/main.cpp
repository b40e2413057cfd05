#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "assessments/AssessmentsState.h"
#include "charging/ChargingState.h"
#include "chart/ChartState.h"
#include "disposition/DispositionState.h"
#include "exams/ExamsState.h"
#include "results/ResultsState.h"
#include "receivables/ReceivablesState.h"
#include "reportmenu/ReportMenuState.h"
#include "trauma/TraumaState.h"
#include "wardorders/WardOrdersState.h"
#include "registration/RegistrationState.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/Settings.h"
#include "platform/login/StartupMessages.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Before the first file: the settings, the database and its journals, the logs are the user's alone.
    login::MakeNewFilesPrivate();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumira"));
    QApplication::setApplicationName(QStringLiteral("er-station"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(ER_VERSION_MAJOR).arg(ER_VERSION_MINOR).arg(ER_VERSION_PATCH));

    // The station's windows and grids are laid out in twips for a small dialog font of Arial's widths; the
    // first of these that is installed stands in for it.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("DejaVu Sans Condensed"), font.family()});
    font.setPointSizeF(8);
    QApplication::setFont(font);

    // Settings that are damaged or lost stop the program before anything is written: a new cipher key would make
    // every stored password stop matching. Every message that stops the start-up also goes to standard error.
    const auto stop = [](const QString& message) {
        login::WriteToStandardError(login::StandardErrorLine(QStringLiteral("Settings"), message));
        ui::MsgBox(message, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Settings"));
        return 1;
    };
    try {
        const login::ProgramSettings settings = login::LoadSettings();
        if (settings.firstStart)
            return stop(login::NotSetUpMessage(settings));
    } catch (const login::SettingsError& e) {
        return stop(e.Message());
    }

    registration::RegisterWindows();
    chart::RegisterWindows();
    charging::RegisterWindows();
    wardorders::RegisterWindows();
    assessments::RegisterWindows();
    receivables::RegisterWindows();
    reportmenu::RegisterWindows();
    disposition::RegisterWindows();
    exams::RegisterWindows();
    results::RegisterWindows();
    trauma::RegisterWindows();
    auto window = std::make_unique<mainwindow::mdiERMenu>();
    {
        login::StartupMessages startup;
        const ui::ScopedPrompts scoped(startup);
        try {
            if (!window->Form_Load()) {
                startup.Stopped();
                return 1;
            }
        } catch (const mainwindow::ComponentUnavailable& e) {
            // The program ends at once: no exit sequence runs.
            ui::MsgBox(e.Message(), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
            startup.Stopped();
            std::_Exit(1);
        }
    }
    window->show();
    const int code = application.exec();
    window.reset();
    return code;
}
