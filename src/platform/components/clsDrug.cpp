// The item library and its pick list.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"

#include <QLineEdit>

namespace components {

bool clsDrug::SearchDrug(const QString& itemCode, const QString& location, const QString& idNum)
{
    Q_UNUSED(itemCode);
    Q_UNUSED(location);
    Q_UNUSED(idNum);
    Drug = {};
    return false;
}

void clsDrug::AppendStockCard(const StockCardArgs& args) { Q_UNUSED(args); }

QString DrugList::ShowList(QLineEdit* editor, bool drugsOnly, const QString& location)
{
    Q_UNUSED(editor);
    Q_UNUSED(drugsOnly);
    Q_UNUSED(location);
    return {};
}

} // namespace components
