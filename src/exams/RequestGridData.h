#pragma once

// The coded request grid's data: its columns, the look-up of an exam code in the department's catalogue, the rate
// class a request is priced at, an exam's largest quantity, and the order-basket row a grid row becomes. The grid
// writes nothing to the database; what it reads goes through the code look-up and the request checks.

#include "core/OrderBasket.h"
#include "platform/components/clsCodeSearch.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace exams::requestgrid {

// The columns of the grid (mshflexEntry).
enum Column : int {
    Number = 0,       // row number
    Code = 1,         // exam code
    Description = 2,  // exam name
    Qty = 3,          // quantity
    Amount = 4,       // price of the row (quantity times the unit rate)
    Section = 5,      // laboratory section
    Stat = 6,         // "Y" STAT, "N" routine
    Remarks = 7,
    Specimen = 8,     // specimen code (headed REASON)
    Transplant = 9,   // transplant flag
    Dialysis = 10,    // dialysis flag
    AMPickUp = 11,    // "1" or "0"
    Portable = 12,    // "1" or "0"
    Reason = 13,      // reason of the procedure
    Extra = 14,       // never written
    IncludePrevSample = 15, // "1" or "0"
    ColumnCount = 16
};

using GridRow = std::array<QString, ColumnCount>;

// The exam the look-up found for a department.
struct ExamFound {
    QString code;
    QString description;
    QString section; // laboratory only
    components::RateEntry rates;
};

// The look-up kind of a department: 18 laboratory ("LB"), 29 X-ray ("XR"), 27 ultrasound ("US"), 21 the other
// revenue items of any other department.
int LookUpKind(const QString& department);

// Looks the typed code up in the department's catalogue (the code look-up may show its pick list); nullopt when
// nothing was found or the list was left without a choice. A database error reaches the caller.
std::optional<ExamFound> LookUpExam(components::clsCodeSearch& search, const QString& department,
                                    const QString& typed);

// The rate class of a request for the visit: the class of the patient's kind and room, "I" for every patient when the
// setting NurseERRateI is on, and "H" for an HMO patient when parameter EnableERHMORate is on.
QString RequestRateClass(const QString& idNum, const QString& patientKind, const QString& room);

// The largest quantity of one request of the exam: "LB", "XR" and "US" have one, other departments none (nullopt).
std::optional<double> MaxQty(const QString& department, const QString& examCode);

// The basket row of a grid row of the department.
core::basket::Row BasketRow(const QString& department, const GridRow& row);

} // namespace exams::requestgrid
