#pragma once

// What the charge window's files share and nobody else reads.

#include <QString>

namespace charging {

inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace charging
