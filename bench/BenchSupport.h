#pragma once

// What the benchmarks share: the cipher of their generated databases, where each keeps its database between
// runs, and the generation of a large ER the first time.

#include "platform/suitedb/SuiteDb.h"

#include <QString>

#include <iostream>

namespace bench {

inline suitedb::CipherSettings Cipher()
{
    suitedb::CipherSettings c;
    c.key = QStringLiteral("BENCHMARKKEYS");
    c.start = 7;
    return c;
}

// The folder named by the environment variable, else the default.
inline QString Folder(const char* variable, const QString& fallback)
{
    const QByteArray env = qgetenv(variable);
    return env.isEmpty() ? fallback : QString::fromLocal8Bit(env);
}

// Creates the folder's suite database with `visits` generated ER visits unless it is there already. True when
// it was made now.
inline bool EnsureGenerated(const QString& folder, int visits)
{
    if (suitedb::Exists(folder))
        return false;
    std::cerr << "Generating " << visits << " visits in " << folder.toStdString() << " ...\n";
    suitedb::CreateOptions o;
    o.cipher = Cipher();
    suitedb::Create(folder, o);
    auto c = suitedb::Open(folder);
    suitedb::Generate(*c, visits);
    return true;
}

} // namespace bench

// The main function of a benchmark program that needs Qt's core application (dates, settings, the database).
#define ER_BENCHMARK_MAIN()                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
