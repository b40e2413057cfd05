#include <gtest/gtest.h>

#include "platform/suitedb/PasswordHash.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <cstdio>

namespace {

// With ER_SQL_LOG_DIR naming a folder, every distinct statement text the program sends (the er.db.sql log) is
// appended to a file of this process in that folder, one JSON string per line, for the T-SQL check after the run.
QtMessageHandler previousHandler = nullptr;
QString statementFile;
QSet<QString> statementsSeen;
QMutex statementsMutex;

void CollectStatements(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "er.db.sql") == 0) {
        const qsizetype mark = message.indexOf(QLatin1String(" ms: "));
        if (mark >= 0) {
            const QString text = message.mid(mark + 5);
            const QMutexLocker lock(&statementsMutex);
            if (!statementsSeen.contains(text)) {
                statementsSeen.insert(text);
                QFile file(statementFile);
                if (file.open(QIODevice::Append))
                    file.write(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact) + '\n');
            }
        }
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void CollectStatementsWhenAsked()
{
    const QString folder = qEnvironmentVariable("ER_SQL_LOG_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    statementFile = QDir(folder).absoluteFilePath(QStringLiteral("statements-%1.jsonl").arg(QCoreApplication::applicationPid()));
    QLoggingCategory::setFilterRules(QStringLiteral("er.db.sql.debug=true"));
    previousHandler = qInstallMessageHandler(CollectStatements);
}

} // namespace

// Every test executable gets one QApplication, so that windows and widgets can be created offscreen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Tests create and sign in users by the thousand: cheap hashes, as the fixtures' users have.
    suitedb::SetPasswordIterations(10);
    CollectStatementsWhenAsked();
    ::testing::InitGoogleTest(&argc, argv);
    // A prompt while the program's connection is inside a transaction is a fault of the code under test.
    ui::SetRefusalReporter([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
