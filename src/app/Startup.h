#pragma once

#include "login/clsCurrentuser.h"

#include <QMainWindow>

#include <memory>

namespace app {

// "1.0.0": major.minor.revision of this build.
QString VersionText();

// Signs the user in through the log-in library and gives the main window, or, when the sign-in was cancelled,
// says "Connection to server failed." and gives nothing.
std::unique_ptr<QMainWindow> StartStation(login::clsCurrentuser& currentUser);

} // namespace app
