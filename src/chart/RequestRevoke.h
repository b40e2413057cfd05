#pragma once

// Taking back pending requests from the request status tab's pending grid. With the station parameter
// MultiRevokePending on, the nurse ticks rows in the check column (a click in column 0, or Space) and presses
// "Revoke"; with it off, a double-click (or Enter) on one pending row cancels that request. Both need right "2",
// refuse laboratory requests while DisableLBCancellation is on, let the request checks refuse another station's
// request or one processed or revoked meanwhile, ask the nurse to sign in, and revoke each request in a transaction
// of its own. Every message is shown once no transaction is open.

#include "chart/frmFinal.h"

#include <QString>

namespace chart {

class RequestRevoke : public ChartPart {
public:
    explicit RequestRevoke(frmFinal& chart);

    void cmdRevoke_Click();
    // Click and double-click of the status grids (0 processed, 1 pending, 2 with results).
    void mshflexProcessed_Click(int index);
    void mshflexProcessed_DblClick(int index);

private:
    void ToggleRevokeCheck(int row);
    bool NoRevokeItemChecked() const;
    void CancelRequest(int row);
    bool RevokeIfStillPending(const QString& requestNum);
    void RebuildLists();
    ui::FlexGrid& Pending() const;
};

} // namespace chart
