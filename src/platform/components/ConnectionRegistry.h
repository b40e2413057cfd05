#pragma once

// The connections the in-process components may use. A component is handed a connection string, as the suite's
// components always were; it does not open a connection of its own from it (the string carries no password), it
// looks the string up here and works on the program's own connection. The main window registers the program's
// connection at start-up and takes it out again before the connection goes.

#include <QString>

namespace db {
class Connection;
}

namespace components {

// Adds a connection (once; registering it again changes nothing). The connection must stay alive until it is
// unregistered.
void RegisterConnection(db::Connection& connection);
// Takes a connection out; one that was not registered is ignored.
void UnregisterConnection(db::Connection& connection);
// The first registered connection, in the order of registration, that is open and whose ConnectionString()
// equals the text exactly; nullptr when there is none or the text is empty.
db::Connection* FindConnection(const QString& connectionString);
// The first registered open connection to that server and database (names compared in any letter case, as the
// server compares them); nullptr when there is none or either name is empty.
db::Connection* FindConnection(const QString& serverName, const QString& databaseName);
// True while the connection is registered (open or not).
bool IsRegistered(const db::Connection* connection);

// Registers a connection for the life of the object.
class ScopedConnectionRegistration {
public:
    explicit ScopedConnectionRegistration(db::Connection& connection);
    ~ScopedConnectionRegistration();
    ScopedConnectionRegistration(const ScopedConnectionRegistration&) = delete;
    ScopedConnectionRegistration& operator=(const ScopedConnectionRegistration&) = delete;

private:
    db::Connection& connection_;
};

} // namespace components
