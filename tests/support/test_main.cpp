#include <gtest/gtest.h>

#include "platform/suitedb/PasswordHash.h"
#include "platform/ui/Prompts.h"

#include <QApplication>

// Every test executable gets one QApplication, so that windows and widgets can be created offscreen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Tests create and sign in users by the thousand: cheap hashes, as the fixtures' users have.
    suitedb::SetPasswordIterations(10);
    ::testing::InitGoogleTest(&argc, argv);
    // A prompt while the program's connection is inside a transaction is a fault of the code under test.
    ui::SetRefusalReporter([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
