#include "disposition/frmUpdateERRecord.h"

#include "core/Names.h"
#include "core/WindowHooks.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace disposition {

namespace {

// How long the station waits after an opening ends (or after start-up) before it makes the next spare: the list's
// refresh and repaint after a save come first.
constexpr int kIdleMs = 250;

QPointer<frmUpdateERRecord>& Spare()
{
    static QPointer<frmUpdateERRecord> spare;
    return spare;
}

bool& SpareComing()
{
    static bool coming = false;
    return coming;
}

} // namespace

bool HasSpareUpdateERRecord() { return !Spare().isNull(); }

void DropSpareUpdateERRecord()
{
    delete Spare().data();
    Spare().clear();
}

void MakeSpareUpdateERRecord()
{
    if (Spare() || !qApp)
        return;
    auto window = std::make_unique<frmUpdateERRecord>();
    window->PrepareAhead();
    Spare() = window.release();
    // The spare is a window of its own (no parent): it goes when the program ends.
    static const bool dropOnQuit = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &DropSpareUpdateERRecord);
        return true;
    }();
    (void)dropOnQuit;
}

void MakeSpareUpdateERRecordWhenIdle()
{
    if (Spare() || SpareComing() || !qApp)
        return;
    SpareComing() = true;
    QTimer::singleShot(kIdleMs, qApp, [] {
        SpareComing() = false;
        MakeSpareUpdateERRecord();
    });
}

std::unique_ptr<frmUpdateERRecord> NewUpdateERRecord()
{
    if (frmUpdateERRecord* spare = Spare().data()) {
        Spare().clear();
        return std::unique_ptr<frmUpdateERRecord>(spare);
    }
    return std::make_unique<frmUpdateERRecord>();
}

// The main window and the ER patient index show the window modally after setting SelectedHospNum and
// SelectedIdNum; it hands nothing back.
core::WindowValues ShowUpdateERRecord(const core::WindowValues&)
{
    {
        const std::unique_ptr<frmUpdateERRecord> window = NewUpdateERRecord();
        ui::ShowModal(*window);
    }
    MakeSpareUpdateERRecordWhenIdle();
    return {};
}

void RegisterUpdateERRecordWindow()
{
    core::RegisterWindow(core::windows::frmUpdateERRecord, {ShowUpdateERRecord, {}});
    MakeSpareUpdateERRecordWhenIdle();
}

} // namespace disposition
