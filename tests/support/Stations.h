#pragma once

// Several stations working on one embedded database at once. The stations are processes: the test binary started
// again, each running one child test that does nothing unless the environment names the shared database folder.
// The parent starts them, waits until every one has signed in and said it is ready, lets them all go at the same
// moment and waits for them to end.

#include "platform/components/clsPatientSearch.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Prompts.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// How long the stations may take to start and sign in, and then to do their work: generous for a slow machine with
// the sanitizers.
constexpr int kStationStartTimeoutMs = 120000;
constexpr int kStationRunTimeoutMs = 300000;

// The parent's side.
class Stations {
public:
    // `childTest` is the full name of the child test ("Suite.Name") that each station runs.
    Stations(const QString& folder, const QString& childTest, int count);
    ~Stations();

    // Starts the stations and, once every one is ready, lets them go together. False (with the test failed and
    // the station's output) when one ends before it is ready or they are not ready in time.
    bool StartTogether();
    // Waits for every station to end and checks that each ended normally with code 0.
    void WaitForAll();
    // What station k printed.
    std::string Output(int k) const;

private:
    QString folder_;
    QString childTest_;
    int count_;
    QTemporaryDir signals_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// The child's side. The shared database folder, empty when this process is not a station.
QString StationFolder();
// This station's number, from 0.
int StationNumber();
// Says this station is ready and waits for the go-ahead; false (with the test failed) when none came in time.
bool ReadyAndWaitForGo();

// A station's own session on the shared folder: NURSE1 (password "nurse") signed in to department 33, the program's
// parameters loaded, the patient and code look-ups and a scripted prompt service installed; all of it taken away
// again when the session ends.
class StationSession {
public:
    explicit StationSession(const QString& folder);
    ~StationSession();
    bool SignedIn() const { return signedIn_; }
    ui::ScriptedPrompts& Prompts() { return prompts_; }

private:
    std::unique_ptr<login::clsCurrentuser> user_;
    components::clsPatientSearch search_;
    ui::ScriptedPrompts prompts_;
    std::optional<ui::ScopedPrompts> scope_;
    bool signedIn_ = false;
};

} // namespace testsupport
