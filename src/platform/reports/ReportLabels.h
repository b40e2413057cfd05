#pragma once

// The words every report prints for the codes a visit carries, in one table. A definition asks for them with the
// format "disposition" on a column or a template ({Disposition:disposition}).

#include <QString>

namespace reports {

// The format name of the visit's disposition letter (its status "E", "D", "A", "M", "S", "R", "F", "K", "X").
inline constexpr char16_t kDispositionFormat[] = u"disposition";

// The words for a disposition letter at the site (a site that gives a letter its own meaning says so; every other
// site prints the common words). An empty letter: "NOT YET DISPOSED"; any other text prints as it is.
QString DispositionName(const QString& letter, const QString& site);
// The site whose words the reports print (set once the station knows its site; empty: the common words).
void SetReportSite(const QString& site);
QString ReportSite();

} // namespace reports
