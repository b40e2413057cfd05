/*
 * Finds and opens the printed report that belongs to one heart-station request. ViewHeartResult
 * reads the form type and treadmill protocol from the log book, FormOf turns them into a report
 * file and title from two constant tables, and the report is then prepared and shown.
 */
#include "core/clsHeartViewer.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/login/ProgramFiles.h"
#include "platform/vb/Conversion.h"

namespace core {

namespace {

constexpr const char* kTreadmillTitle = "Treadmill Exercise Test Provisional Report Form";

struct FormRow {
    const char* formType;
    clsHeartViewer::Form form;
};

// In the order the codes are compared.
constexpr FormRow kForms[] = {
    {"A", {"ResultECHO.rpt", "ECHOCARDIOGRAM"}},
    {"D", {"ResultECG.rpt", "ELECTROCARDIOGRAM"}},
    {"F", {"ResultDobutamine.rpt", "DOBUTAMINE ECHOCARDIOGRAPHY"}},
    {"G", {"ResultHOLTER.rpt", "Holter Report"}},
    {"H", {"ResultVenousLower.rpt", "Lower Extremity Venous Duplex Scan Report"}},
    {"I", {"ResultArterialLower.rpt", "Lower Extremity Arterial Duplex Scan Report"}},
    {"K", {"ResultCarotid.rpt", "Carotid Artery Duplex Scan Report"}},
    {"L", {"ResultStressEcho.rpt", "Stress Echocardiography Report"}},
};

// Form "E" by treadmill protocol 1 to 4.
constexpr clsHeartViewer::Form kTreadmill[] = {
    {"ResultTreadMill_Bruce.rpt", kTreadmillTitle},
    {"ResultTreadMill_ModBruce.rpt", kTreadmillTitle},
    {"ResultTreadMill_LowPerf.rpt", kTreadmillTitle},
    {"ResultTreadMill_Elderly.rpt", kTreadmillTitle},
};

} // namespace

// The pointer leads into a constant table that lasts for the whole run, so callers may keep it and
// must not delete it.
const clsHeartViewer::Form* clsHeartViewer::FormOf(const QString& formType, const QVariant& treadmillType)
{
    if (formType == QLatin1String("E")) {
        if (db::IsNull(treadmillType))
            return nullptr;
        // Text "2" gives 2.0 and picks kTreadmill[1], ResultTreadMill_ModBruce.rpt; 2.5 equals no
        // n and gives no report.
        const double protocol = vb::Val(treadmillType.toString());
        for (int n = 1; n <= 4; ++n)
            if (protocol == n)
                return &kTreadmill[n - 1];
        return nullptr;
    }
    for (const FormRow& row : kForms)
        if (formType == QLatin1String(row.formType))
            return &row.form;
    return nullptr;
}

void clsHeartViewer::ViewHeartResult(const QString& requestNum)
{
    // A return inside leaves only this lambda; nothing follows it, so the call ends there too.
    Guarded([&] {
        const db::Recordset rs = Conn().OpenRecordset(
            QStringLiteral("SELECT FormType, TreadmillType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
            {requestNum});
        if (rs.IsEOF())
            return;
        const Form* form = FormOf(rs.Text(QStringLiteral("FormType")), rs.Value(QStringLiteral("TreadmillType")));
        if (!form)
            return;
        // Has to come before ShowReport, which is passed a title and options but neither the file
        // nor the request number.
        PrepareReport(login::ReportsFolder() + QLatin1Char('/') + QString::fromLatin1(form->file), {requestNum});
        ShowReport(false, QString::fromLatin1(form->title), false, false, 125);
    });
}

clsHeartViewer& HeartViewer()
{
    // One object can serve all callers because the class holds no data of its own.
    static clsHeartViewer viewer;
    return viewer;
}

} // namespace core
