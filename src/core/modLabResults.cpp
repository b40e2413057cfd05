#include "core/modLabResults.h"

#include "core/SuiteComponents.h"
#include "core/modReports.h"
#include "platform/components/Labresultviewer.h"
#include "platform/login/ProgramFiles.h"

namespace core {

void SetPanicValuePrint(bool flag)
{
    try {
        if (LabResultBrowser)
            LabResultBrowser->setERPanicValuePrint(flag);
    } catch (...) {
        // The flag is a preference of the print; a viewer that refuses it still shows the result.
    }
}

void ConnectLabResultViewer(components::Labresultviewer& viewer)
{
    viewer.setReportPrinter([](const QString& reportFile, const QList<QVariant>& parameters) {
        PrepareReport(login::ReportsFolder() + QLatin1Char('/') + reportFile, parameters);
        ShowReport(false, QString(), true, false, 0);
    });
}

} // namespace core
