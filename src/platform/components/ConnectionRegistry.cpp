/*
 * Keeps one process-wide list of pointers to connections owned elsewhere and answers look-ups over
 * it. Registration appends and unregistration erases, so the list stays in registration order and
 * both FindConnection forms return the earliest match. Whether a connection is open is asked at
 * each look-up, not at registration.
 */
#include "platform/components/ConnectionRegistry.h"

#include "platform/db/Connection.h"

#include <algorithm>
#include <vector>

namespace components {

namespace {

// Every component runs on the user-interface thread, so the list needs no lock.
std::vector<db::Connection*>& Registered()
{
    // Built on the first call, so code that registers during start-up of other static objects
    // still finds a constructed list.
    static std::vector<db::Connection*> connections;
    return connections;
}

} // namespace

void RegisterConnection(db::Connection& connection)
{
    auto& list = Registered();
    if (std::find(list.begin(), list.end(), &connection) == list.end())
        list.push_back(&connection);
}

void UnregisterConnection(db::Connection& connection)
{
    auto& list = Registered();
    // With no match, remove returns end() and the erase has nothing to take out.
    list.erase(std::remove(list.begin(), list.end(), &connection), list.end());
}

db::Connection* FindConnection(const QString& connectionString)
{
    if (connectionString.isEmpty())
        return nullptr;
    for (db::Connection* connection : Registered())
        if (connection->IsOpen() && connection->ConnectionString() == connectionString)
            return connection;
    return nullptr;
}

db::Connection* FindConnection(const QString& serverName, const QString& databaseName)
{
    if (serverName.isEmpty() || databaseName.isEmpty())
        return nullptr;
    for (db::Connection* connection : Registered())
        if (connection->IsOpen() && connection->ServerName().compare(serverName, Qt::CaseInsensitive) == 0 &&
            connection->DatabaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return connection;
    return nullptr;
}

bool IsRegistered(const db::Connection* connection)
{
    const auto& list = Registered();
    // Compares the address without dereferencing it; null gives false.
    return connection && std::find(list.begin(), list.end(), connection) != list.end();
}

ScopedConnectionRegistration::ScopedConnectionRegistration(db::Connection& connection) : connection_(connection)
{
    RegisterConnection(connection_);
}

ScopedConnectionRegistration::~ScopedConnectionRegistration() { UnregisterConnection(connection_); }

} // namespace components
