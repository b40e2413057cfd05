#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "registration/RegistrationState.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>

int main(int argc, char** argv)
{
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

    registration::RegisterWindows();
    auto window = std::make_unique<mainwindow::mdiERMenu>();
    try {
        if (!window->Form_Load())
            return 1;
    } catch (const mainwindow::ComponentUnavailable& e) {
        // The program ends at once: no exit sequence runs.
        ui::MsgBox(e.Message(), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
        std::_Exit(1);
    }
    window->show();
    const int code = application.exec();
    window.reset();
    return code;
}
