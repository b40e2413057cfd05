#pragma once

// The account of the visit a ward-order window was opened for, read for that visit alone: the windows stay open
// while the patient list moves on, so none of these reads the list's current patient or its kind.
//
// The checks that guard a save come twice: once when the nurse presses the button (with their messages), and
// again as the first step inside the save's transaction, where the rows read stay locked until the commit and no
// message may be shown (the caller rolls back, then shows the check's message through the first form).

#include <QString>

namespace db {
class Connection;
}

namespace wardorders {

// An out-patient visit (its number, trimmed, ends in "B"); any other number is an admission.
bool IsOutPatientVisit(const QString& idNum);
// The patient kind the request procedures take: "O" for an out-patient visit, "I" for an admission.
QString PatientKindOf(const QString& idNum);

// The closed-account notice of the visit itself, read through a patient look-up of its own; true when the
// account is closed (the notice has been shown). A visit that is not found is not closed.
bool VisitAccountClosed(const QString& idNum, const QString& hospNum);

// True when the account of the visit is closed (its billing date set), without a message. Locked: inside the
// caller's transaction the visit's row stays locked until its end.
bool IsAccountClosedNow(db::Connection& c, const QString& idNum, bool locked);

// True when the admission's charges of the department ("PH" pharmacy, "CS" central supply) are on cash basis;
// an out-patient visit never is. Locked as above.
bool IsOnCashBasis(db::Connection& c, const QString& idNum, const QString& department, bool locked);

// The cash-basis refusal of the department's requests.
QString CashBasisMessage(const QString& department);

} // namespace wardorders
