#include "core/modCDF.h"

namespace core {

bool LoadCDFBalance(const QString& idNum, const QString& hospNum)
{
    Q_UNUSED(idNum);
    Q_UNUSED(hospNum);
    CdfViewing = {};
    return false;
}

} // namespace core
