/*
 * Turns the print rows of one credit memo into slip lines, taking the numbers from the rows and
 * the names from the shared item library. The library is checked before the database is read; then
 * each row's item is looked up, named and appended in row order. A lookup leaves its item in the
 * library's Drug member, so a name is built before the next row is searched.
 */
#include "wardorders/CreditMemoSlip.h"

#include "wardorders/WardOrdersData.h"

#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <cmath>

namespace wardorders {

PostedCreditMemo ReadPostedCreditMemo(db::Connection& c, const QString& idNum, const QString& refNum, bool csrMode)
{
    components::clsDrug* library = core::DrugInventory.get();
    if (!library)
        throw db::Error(QStringLiteral("The item library is not ready."));
    PostedCreditMemo memo;
    db::Recordset print = data::CreditMemoPrint(c, idNum, refNum);
    // A memo without rows comes back empty, with no error.
    if (print.IsEOF())
        return memo;
    memo.dispenser = print.Text(QStringLiteral("DispenserName")).trimmed();
    memo.encoder = print.Text(QStringLiteral("Encoder")).trimmed();
    const QString location = csrMode ? QStringLiteral("21") : QStringLiteral("20");
    for (; !print.IsEOF(); print.MoveNext()) {
        const QString item = print.Text(QStringLiteral("ItemID"));
        if (!library->SearchDrug(item, location))
            continue;
        const QString generic = data::ItemGenericName(c, item).trimmed();
        const components::DrugItem& drug = library->Drug;
        // With a generic name the line reads like "Generic 500 mg (Brand)", without one like
        // "Brand 500 mg".
        const QString description =
            generic.isEmpty() ? drug.DrugName.trimmed() + u' ' + drug.Description.trimmed()
                              : generic + u' ' + drug.Description.trimmed() + QStringLiteral(" (") +
                                    drug.DrugName.trimmed() + u')';
        // A row holding -3 and -150.00 gives 3 and 150.
        memo.lines.push_back({description, std::abs(core::FieldNumber(print.Value(QStringLiteral("Quantity")), 0)),
                              std::abs(core::FieldNumber(print.Value(QStringLiteral("Amount")), 0)),
                              print.Text(QStringLiteral("REFNUM")).trimmed(),
                              qint16(core::FieldNumber(print.Value(QStringLiteral("QtyIssued")), 0))});
    }
    return memo;
}

} // namespace wardorders
