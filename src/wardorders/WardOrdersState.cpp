#include "wardorders/WardOrdersState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

#include <QVariantMap>
#include <QString>

namespace wardorders {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.
core::WindowValues ShowPharmacyRequest(const core::WindowValues& values);
core::WindowValues ShowPHEntry(const core::WindowValues& values);
core::WindowValues ShowCSREntry(const core::WindowValues& values);

// ---- The returns and the posted items: frmReturn, frmListPosted.
void ShowReturnWindow(bool csrMode, const QString& patientId, qint16 returnOrAdjustment);
void ShowListPosted(bool csrMode, const QString& idNum);

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
// The request form reprint (frmRequestReprint) is registered here too.
core::WindowValues ShowRequestReprint(const core::WindowValues& values);
core::WindowValues ShowPostDiet(const core::WindowValues& values);
core::WindowValues ShowNotificationforHemodialysis(const core::WindowValues& values);

void RegisterWindows()
{
    // ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.
    core::RegisterWindow(core::windows::frmPharmacyRequest, {ShowPharmacyRequest, {}});
    core::RegisterWindow(core::windows::frmPHEntry, {ShowPHEntry, {}});
    core::RegisterWindow(core::windows::frmCSREntry, {ShowCSREntry, {}});

    // ---- The returns and the posted items: frmReturn, frmListPosted.
    // The menu hands over isCSRMode (or its revenue, SetRevenue "PH" for medicines), PatientID (or IdNum) and
    // ReturnOrAdjustment.
    core::RegisterWindow(core::windows::frmReturn, {[](const core::WindowValues& v) {
                                                        bool csr = v.value(core::keys::isCSRMode).toBool();
                                                        if (!v.contains(core::keys::isCSRMode) && v.contains(core::keys::SetRevenue))
                                                            csr = v.value(core::keys::SetRevenue).toString().trimmed() != QLatin1String("PH");
                                                        ShowReturnWindow(csr,
                                                                         v.value(core::keys::PatientID, v.value(core::keys::IdNum)).toString(),
                                                                         qint16(v.value(core::keys::ReturnOrAdjustment, 1).toInt()));
                                                        return core::WindowValues{};
                                                    },
                                                    {}});
    core::RegisterWindow(core::windows::frmListPosted, {[](const core::WindowValues& v) {
                                                            ShowListPosted(v.value(core::keys::isCSRMode).toBool(),
                                                                           v.value(core::keys::IdNum).toString());
                                                            return core::WindowValues{};
                                                        },
                                                        {}});

    // ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
    core::RegisterWindow(core::windows::frmRequestReprint, {ShowRequestReprint, {}});
    core::RegisterWindow(core::windows::frmPostDiet, {ShowPostDiet, {}});
    core::RegisterWindow(core::windows::frmNotificationforHemodialysis, {ShowNotificationforHemodialysis, {}});
}

} // namespace wardorders
