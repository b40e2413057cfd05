#include "chart/RequestRevoke.h"

#include "chart/ChartData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modGlobals.h"
#include "core/modRequestChecks.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TickCell.h"

#include <QPushButton>

#include <exception>

namespace chart {

namespace {

constexpr int kPending = 1;
constexpr int kDescriptionCol = 1;
constexpr int kDeptCol = 3;

const QString& LaboratoryCancellationDisabled()
{
    static const QString text =
        QStringLiteral("Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
                       "Please notify the laboratory department to do the cancellation instead.");
    return text;
}

} // namespace

RequestRevoke::RequestRevoke(frmFinal& chart) : ChartPart(chart)
{
    QObject::connect(chart.cmdRevoke, &QPushButton::clicked, &chart, [this] { cmdRevoke_Click(); });
    for (int i = 0; i < 3; ++i) {
        ui::FlexGrid* grid = chart.mshflexProcessed[std::size_t(i)];
        QObject::connect(grid, &ui::FlexGrid::Click, &chart, [this, i] { mshflexProcessed_Click(i); });
        QObject::connect(grid, &ui::FlexGrid::DblClick, &chart, [this, i] { mshflexProcessed_DblClick(i); });
    }
    // From the keyboard: Space ticks the current pending row, Enter cancels it (as the click and the double-click).
    QObject::connect(chart.mshflexProcessed[kPending], &ui::FlexGrid::KeyPress, &chart, [this](int& keyAscii) {
        ui::FlexGrid& grid = Pending();
        if (keyAscii == ' ' && core::AppParams.MultiRevokePending()) {
            keyAscii = 0;
            ToggleRevokeCheck(grid.Row());
        } else if (keyAscii == '\r' && !core::AppParams.MultiRevokePending()) {
            keyAscii = 0;
            mshflexProcessed_DblClick(kPending);
        }
    });
}

ui::FlexGrid& RequestRevoke::Pending() const { return *chart.mshflexProcessed[kPending]; }

void RequestRevoke::RebuildLists() { Call(chart.procs.Get_CanPenProc); }

void RequestRevoke::ToggleRevokeCheck(int row)
{
    ui::FlexGrid& grid = Pending();
    if (row < 1 || row >= grid.Rows())
        return;
    const bool ticked = grid.TextMatrix(row, 0) != QString(ui::kTickEmpty);
    grid.setTextMatrix(row, 0, QString(ticked ? ui::kTickEmpty : ui::kTickTicked));
}

bool RequestRevoke::NoRevokeItemChecked() const
{
    const ui::FlexGrid& grid = Pending();
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == QString(ui::kTickTicked))
            return false;
    return true;
}

void RequestRevoke::mshflexProcessed_Click(int index)
{
    if (index != kPending || !core::AppParams.MultiRevokePending())
        return;
    // The check column is the grid's fixed column: the row under the mouse is the one clicked.
    ui::FlexGrid& grid = Pending();
    if (grid.MouseCol() != 0)
        return;
    const int row = grid.MouseRow() >= 1 ? grid.MouseRow() : grid.Row();
    if (row >= 1 && row < grid.Rows())
        grid.setRow(row);
    ToggleRevokeCheck(row);
}

void RequestRevoke::mshflexProcessed_DblClick(int index)
{
    if (core::AppParams.MultiRevokePending())
        return;
    if (index == kPending) {
        CancelRequest(Pending().Row());
        return;
    }
    core::Guarded([this] { RebuildLists(); });
}

// The revoke of one request in a transaction of its own, after the request is looked at again under the lock: one
// that a department processed or another station revoked while the dialogs were open is left as it is (nothing is
// written, false). The caller then shows the request check's own message, the transaction being over.
bool RequestRevoke::RevokeIfStillPending(const QString& requestNum)
{
    db::Transaction tx(core::Conn());
    if (!data::IsRequestStillPending(core::Conn(), requestNum.trimmed()))
        return false;
    data::RevokeRequest(core::Conn(), requestNum.trimmed(), core::ValidatedUserID, core::ValidationRemarks);
    tx.Commit();
    return true;
}

void RequestRevoke::cmdRevoke_Click()
{
    ui::FlexGrid& grid = Pending();
    if (NoRevokeItemChecked()) {
        core::Notify(QStringLiteral("Please select items to revoke."));
        return;
    }
    if (core::AppParams.DisableLBCancellation()) {
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.TextMatrix(row, 0) == QString(ui::kTickTicked) &&
                grid.TextMatrix(row, kDeptCol).trimmed() == QLatin1String("LB")) {
                core::Notify(LaboratoryCancellationDisabled());
                return;
            }
        }
    }
    if (!core::HasUserRight(QStringLiteral("2"))) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to revoke requests."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure you want to revoke the selected items?")))
        return;
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;

    // The ticked rows as they stand now: the request checks' messages do not change the grid.
    struct Ticked {
        QString requestNum;
        QString description;
    };
    std::vector<Ticked> ticked;
    const int last = grid.Cols() - 1;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == QString(ui::kTickTicked))
            ticked.push_back({grid.TextMatrix(row, last), grid.TextMatrix(row, kDescriptionCol)});

    const bool ranThrough = core::Guarded([&] {
        for (const Ticked& t : ticked) {
            if (core::CannotRevokeRequest(t.requestNum, t.description))
                continue;
            // Each request in a transaction of its own: one that fails leaves the ones before revoked. The error
            // box comes once the transaction has rolled back (Guarded catches outside its scope).
            if (!RevokeIfStillPending(t.requestNum))
                core::CannotRevokeRequest(t.requestNum, t.description);
        }
    });
    if (ranThrough)
        core::Guarded([this] { RebuildLists(); });
}

void RequestRevoke::CancelRequest(int row)
{
    ui::FlexGrid& grid = Pending();
    if (row < 1 || row >= grid.Rows())
        return;
    const QString dept = grid.TextMatrix(row, kDeptCol).trimmed();
    const QString requestNum = grid.TextMatrix(row, grid.Cols() - 1);
    const QString description = grid.TextMatrix(row, kDescriptionCol);
    if (core::AppParams.DisableLBCancellation() && dept == QLatin1String("LB")) {
        core::Notify(LaboratoryCancellationDisabled());
        return;
    }
    if (!core::HasUserRight(QStringLiteral("2"))) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to cancel requests."));
        return;
    }
    try {
        if (!core::CannotRevokeRequest(requestNum) &&
            core::Confirm(QStringLiteral("Are you sure you want to cancel ") + description + QStringLiteral("?")) &&
            core::RequireUserValidation(core::UserGiveUp::FinalCancelProcessed)) {
            if (!RevokeIfStillPending(requestNum))
                core::CannotRevokeRequest(requestNum);
        }
        RebuildLists();
    } catch (const std::exception& e) {
        // The transaction has rolled back when the error reaches here.
        ui::MsgBox(QStringLiteral("Error While Canceling Request  ") + core::ErrorDescription(e));
    }
}

std::unique_ptr<ChartPart> MakeRequestRevoke(frmFinal& chart) { return std::make_unique<RequestRevoke>(chart); }

} // namespace chart
