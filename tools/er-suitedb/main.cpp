// er-suitedb: creates, upgrades and fills an embedded suite database.
//
//   er-suitedb create DIR [--demo] [--demo-password P | --demo-password -]   ("-": read from standard input)
//   er-suitedb upgrade DIR   (also joins the separate database files of an earlier version into the one file)
//   er-suitedb add-user DIR CODE NAME [--departments 33] [--station ER]   (the password is read from standard input)
//   er-suitedb generate DIR --visits N | --patients N
//   er-suitedb folder        (prints the embedded database folder of the program's settings)
//
// The password cipher is the program's own setting (the settings file in the user's configuration folder). Only
// `create` makes a cipher key, when there is no settings file yet: the key and the database are made together.
// Without a settings file a database that is already there cannot take a user (its key is lost) and `create`
// does not write over it.

#include "platform/login/ProgramFiles.h"
#include "platform/login/Settings.h"
#include "platform/suitedb/SuiteDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

int Usage()
{
    std::cerr << "usage:\n"
                 "  er-suitedb create DIR [--demo] [--demo-password P | --demo-password -]\n"
                 "  er-suitedb upgrade DIR\n"
                 "  er-suitedb add-user DIR CODE NAME [--departments 33] [--station ER]\n"
                 "  er-suitedb generate DIR --visits N | --patients N\n";
    return 2;
}

QString Option(const QStringList& args, const QString& name, const QString& fallback = {})
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

QString ReadPassword(const char* prompt)
{
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        std::cerr << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::cerr << "\n";
    }
    return QString::fromStdString(line);
}

} // namespace

int main(int argc, char** argv)
{
    login::MakeNewFilesPrivate();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumira"));
    QCoreApplication::setApplicationName(QStringLiteral("er-station"));
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.value(0) == QLatin1String("folder")) {
            // The embedded database folder the program's settings name (run.sh creates the demo database there).
            std::cout << login::LoadSettings().embeddedFolder.toStdString() << "\n";
            return 0;
        }
        if (args.size() < 2)
            return Usage();
        const QString command = args[0];
        const QString dir = args[1];
        login::ProgramSettings settings = login::LoadSettings();
        // No settings file and a database in the folder: the key its passwords were stored with is lost.
        const auto requireCipher = [&] {
            if (settings.firstStart && suitedb::Exists(dir))
                throw login::SettingsError(login::LostSettingsMessage(dir));
        };
        if (command == QLatin1String("create")) {
            requireCipher();
            suitedb::CreateOptions options;
            options.demo = args.contains(QStringLiteral("--demo"));
            options.demoPassword = Option(args, QStringLiteral("--demo-password"));
            const bool passwordFromInput = options.demoPassword == QLatin1String("-");
            if (passwordFromInput) {
                // Read from standard input, so that the password stays out of the process list and the shell's history.
                options.demoPassword = ReadPassword("Demo password: ");
                if (options.demoPassword.isEmpty()) {
                    std::cerr << "er-suitedb: no demo password on standard input; nothing was created.\n";
                    return 1;
                }
            }
            if (options.demo && options.demoPassword.isEmpty())
                options.demoPassword = suitedb::RandomPassword();
            const bool firstStart = settings.firstStart;
            if (firstStart) {
                // A first start: the new key is kept before the database that needs it is made, and taken back
                // when the database could not be made.
                settings = login::FirstStartSettings(dir);
                login::SaveSettings(settings);
            }
            options.cipher = settings.cipher;
            try {
                suitedb::Create(dir, options);
            } catch (...) {
                if (firstStart)
                    QFile::remove(login::SettingsFilePath());
                throw;
            }
            if (firstStart)
                std::cout << "Wrote the settings file " << login::SettingsFilePath().toStdString()
                          << " with the new database's password cipher key; keep a copy of it with the database's backups.\n";
            std::cout << "Created the suite database in " << dir.toStdString() << "\n";
            if (options.demo) {
                std::cout << "Demo users (department 33 is the ER):\n";
                for (const auto& u : suitedb::DemoUsers())
                    std::cout << "  " << u.code.toStdString() << "  password "
                              << (passwordFromInput ? std::string("as given") : options.demoPassword.toStdString())
                              << "  (" << u.lastName.toStdString() << ", " << u.firstName.toStdString()
                              << "; department " << u.departments.toStdString() << ")\n";
            }
            return 0;
        }
        if (command == QLatin1String("upgrade")) {
            const QStringList steps = suitedb::Upgrade(dir);
            std::cout << (steps.isEmpty() ? "Already up to date.\n" : "Applied: " + steps.join(QStringLiteral(", ")).toStdString() + "\n");
            return 0;
        }
        if (command == QLatin1String("add-user")) {
            if (args.size() < 4)
                return Usage();
            requireCipher();
            suitedb::DemoUser user;
            user.code = args[2].trimmed().toUpper();
            const QStringList name = args[3].split(u',');
            user.lastName = name.value(0).trimmed().toUpper();
            user.firstName = name.value(1).trimmed().toUpper();
            user.middleName = name.value(2).trimmed().toUpper();
            for (const QString& part : {user.firstName, user.middleName, user.lastName})
                if (!part.isEmpty())
                    user.initial += part.at(0);
            user.departments = Option(args, QStringLiteral("--departments"), QStringLiteral("33"));
            user.station = Option(args, QStringLiteral("--station"), QStringLiteral("ER"));
            const QString password = ReadPassword("Password: ");
            if (isatty(STDIN_FILENO) && ReadPassword("Again: ") != password) {
                std::cerr << "The passwords differ; nothing was changed.\n";
                return 1;
            }
            auto conn = suitedb::Open(dir);
            suitedb::AddUser(*conn, user, password, settings.cipher);
            std::cout << "User " << user.code.toStdString() << " added.\n";
            return 0;
        }
        if (command == QLatin1String("generate")) {
            // Either ER visits with their patients, or patients only.
            const bool patientsOnly = args.contains(QStringLiteral("--patients"));
            const QString what = patientsOnly ? QStringLiteral("patients") : QStringLiteral("visits");
            bool ok = false;
            const int count = Option(args, QStringLiteral("--") + what).toInt(&ok);
            if (!ok || count <= 0)
                return Usage();
            if (!suitedb::Exists(dir)) {
                std::cerr << "er-suitedb: there is no suite database in " << dir.toStdString()
                          << "; run \"er-suitedb create " << dir.toStdString() << "\" first.\n";
                return 1;
            }
            auto conn = suitedb::Open(dir);
            QElapsedTimer t;
            t.start();
            const auto progress = [&](int done) { std::cerr << "\r" << done << " " << what.toStdString() << std::flush; };
            if (patientsOnly)
                suitedb::GeneratePatients(*conn, count, progress);
            else
                suitedb::Generate(*conn, count, progress);
            std::cerr << "\n";
            std::cout << "Generated " << count << " " << what.toStdString() << " in " << t.elapsed() / 1000.0 << " s\n";
            return 0;
        }
    } catch (const login::SettingsError& e) {
        // A damaged settings file is left as it is, and nothing is done with a cipher the tool could not read.
        std::cerr << "er-suitedb: " << e.Message().toStdString() << "\n";
        return 1;
    } catch (const db::Error& e) {
        std::cerr << "er-suitedb: " << e.Description().toStdString() << "\n";
        return 1;
    }
    return Usage();
}
