#pragma once

// The patient's CDF fund: what the hospital bill, the fund and what was paid of it come to, read when a charge or
// receivable window loads for a visit, and shown by frmCdfViewing.

#include <QString>

namespace core {

// The amounts frmCdfViewing shows (2 decimals), as the last LoadCDFBalance read them.
struct CdfAmounts {
    double HospBill = 0;
    double TotalCDF = 0;
    double PaidCDF = 0;
    double CDFBalance = 0;
    double NetHospBill = 0;
    bool operator==(const CdfAmounts&) const = default;
};
inline CdfAmounts CdfViewing;

// Works out the visit's bill and the patient's CDF fund and leaves the five amounts in CdfViewing (only once all
// were read: a failed read keeps the previous amounts). True when the patient has a CDF credit and the balance is
// not 0. The visit number goes to the billing procedures as given (one ending in "B" is an out-patient visit).
// Throws db::Error when a read fails, the utilized amount has no row, or a counted amount is Null.
bool LoadCDFBalance(const QString& idNum, const QString& hospNum);

// A code as the CDF rules compare it: trimmed and upper-cased.
QString NormalizeCode(const QString& text);

inline void ResetCdfValues() { CdfViewing = {}; }

} // namespace core
