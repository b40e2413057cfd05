#pragma once

// The requests tab's "&Save": the basket's rows sent to the departments. The click checks the patient and the
// basket, asks the nurse to sign in, the requesting doctor and, for an out-patient visit where the station asks for
// it, the HMO approval number; the save then writes every row as a request in one transaction (the request numbers
// the log-book procedure draws, the laboratory work rows, the bill adjustments a supervisor allowed during this save,
// the direct charging, the approval number) and commits. After the commit the basket is emptied at once (nothing is
// sent twice), the laboratory request form is built when laboratory rows were recorded, the status lists are read
// again and the tab starts afresh. A failure anywhere before the commit leaves nothing written and the basket whole.
//
// The work rows are the user's of this connection: one user saving on two stations never empties the other's.

#include "chart/frmFinal.h"

#include <QString>
#include <QStringList>

namespace chart {

class RequestSave : public ChartPart {
public:
    explicit RequestSave(frmFinal& chart);

    void cmdSave_Click();
    // The save itself; true when it committed. Messages of the steps inside the transaction are shown after the
    // commit or the rollback.
    bool SaveRequests();

    // Set by Check_PatientRoom: the patient was moved to another room since the chart was loaded.
    bool PatientTransferred = false;
    // The approval number typed at the last prompt of this chart.
    QString ChartHMOApprovalNo;

private:
    void Check_PatientRoom();
    QString GetHMOApprovalNo(const QString& idNum);
    bool AskHMOApprovalNo();
    bool ApprovalNumberAsked() const;
    void UnloadDepartmentChecklists();
    void EmptyBasket();
    // The supervisor value an earlier sign-in left, kept aside during a save (so that only a sign-in during the
    // save writes bill adjustments) and given back when nobody signed in meanwhile.
    QString supervisorBefore_;
};

} // namespace chart
