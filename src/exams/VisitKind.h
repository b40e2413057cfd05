#pragma once

// The patient kind of a visit, from its own number: the request windows price and print for the chart's visit,
// never for the kind of the patient the list has moved on to.

#include <QString>

namespace exams {

// "O" for an out-patient visit (its number, trimmed, ends in "B"), "I" for an admission.
inline QString VisitKind(const QString& idNum)
{
    return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("O") : QStringLiteral("I");
}

} // namespace exams
