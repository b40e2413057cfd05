/*
 * Looks a disposition letter up first in the site's own table and then in the common one.
 * DispositionName does not read the site kept by SetReportSite, so a caller that wants that site
 * must pass it in.
 */
#include "platform/reports/ReportLabels.h"

#include <QHash>

namespace reports {

namespace {

QString& Site()
{
    static QString site;
    return site;
}

// The common words, as the disposition window names the letters it writes.
const QHash<QString, QString>& Common()
{
    static const QHash<QString, QString> names = {
        {"E", "DISCHARGED/SENT HOME"}, {"D", "D.O.A."},
        {"A", "FOR ADMISSION"},        {"M", "DAMA/HAMA"},
        {"S", "ABSCONDED"},            {"R", "REFERRED"},
        {"F", "REFERRED/TRANSFERRED"}, {"K", "DIALYSIS SORVEL PROGRAM"},
        {"X", "EXPIRED"},
    };
    return names;
}

// Sites whose disposition window names a letter otherwise.
const QHash<QString, QHash<QString, QString>>& BySite()
{
    static const QHash<QString, QHash<QString, QString>> names = {
        {"ZQ", {{"E", "HOME"}, {"D", "TRANSFERRED"}}},
    };
    return names;
}

} // namespace

QString DispositionName(const QString& letter, const QString& site)
{
    const QString code = letter.trimmed().toUpper();
    if (code.isEmpty())
        return QStringLiteral("NOT YET DISPOSED");
    const auto s = BySite().constFind(site.trimmed().toUpper());
    // At site "zq" the letter "d" gives TRANSFERRED, while "a" is missing from that site's table
    // and falls through to FOR ADMISSION.
    if (s != BySite().constEnd() && s->contains(code))
        return s->value(code);
    // An unknown code comes back trimmed but in its own case, since the fallback is the argument
    // and not the upper-cased code.
    return Common().value(code, letter.trimmed());
}

void SetReportSite(const QString& site) { Site() = site; }

QString ReportSite() { return Site(); }

} // namespace reports
