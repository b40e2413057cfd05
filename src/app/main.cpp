#include "app/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumira"));
    QApplication::setApplicationName(QStringLiteral("er-station"));
    QApplication::setApplicationVersion(app::VersionText());

    login::clsCurrentuser currentUser;
    auto window = app::StartStation(currentUser);
    if (!window)
        return 1;
    window->show();
    return application.exec();
}
