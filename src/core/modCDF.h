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

// True when the visit has a CDF fund (CdfViewing then holds its amounts); False otherwise. Throws db::Error when the
// read fails.
bool LoadCDFBalance(const QString& idNum, const QString& hospNum);

inline void ResetCdfValues() { CdfViewing = {}; }

} // namespace core
