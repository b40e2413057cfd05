#pragma once

// The charge slip's reads and writes: one function per statement or procedure, taking the connection and typed rows
// whose members carry the columns' names. The statement texts and the argument orders live in the
// ChargingData_*.cpp files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace charging::data {

// ---- The charge window: the visit, posting and printing, the posted list and revoke, the slip counter
// (ChargingData_Post.cpp).

// ---- Item entry: departments, items, prices, quantities, packages (ChargingData_Entry.cpp).

// The company price of a stock item at the location (INVENTORY..sp_Get_CompanyPrice); nullopt when none is set.
std::optional<double> CompanyPrice(db::Connection& c, const QString& itemCode, const QString& locationId);
// Stock items of this visit take the company price: an out-patient visit ("...B") charged to an account of its own,
// an admission with a health-insurance type other than "NN" (an empty one included) or charged to an account.
bool TakesCompanyPrice(db::Connection& c, const QString& idNum);
// The company mark-up rate (per cent) of the visit: STATION..tbCoMarkUp's rate for an admission of type "9";
// empty for any other visit. The charge window reads it for its visit at site ORQ.
QString VisitCoMarkUpRate(db::Connection& c, const QString& idNum);

// An ER package of the package list and one of its items (STATION..sp_Get_AdmPackages, sp_Get_ADMPackage_Items).
struct ERPackage {
    QString PackageID;
    QString Description;
    QString Amount;
};
struct ERPackageItem {
    QString Mark; // the first column; its text is not used
    QString ItemID;
    QString RevenueID;
    QString Description;
    QString Quantity;
    QString Amount;
    QString LocationID;
    QString State; // "1" selected, "2" unused
};
std::vector<ERPackage> ERPackages(db::Connection& c);
std::vector<ERPackageItem> ERPackageItems(db::Connection& c, const QString& packageId);

// ---- The dialogs: tank reading, pipe, doctor's fees, mark-ups, discount, CDF (ChargingData_Dialogs.cpp).

} // namespace charging::data
