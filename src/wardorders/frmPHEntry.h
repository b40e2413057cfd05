#pragma once

// The pharmacy request window ("Pharmacy Request Entry"): medicines of the pharmacy (location "20") requested for
// the visit its opener names (IdNum, HospNum), department "PH". The grid is the pharmacy's (PHRequestGrid):
// dosage shown, generic names when the hospital requests by generic name, STAT per row.

#include "wardorders/WardRequestWindow.h"

namespace wardorders {

class frmPHEntry : public WardRequestWindow {
    Q_OBJECT
public:
    frmPHEntry(const WardRequestPatient& patient, QWidget* parent = nullptr);

protected:
    QString Department() const override { return QStringLiteral("PH"); }
    void LayOutColumns() override;
    QString FirstHint() const override;
    QString ClearedMessage() const override;
    QString NothingToRequest() const override;
    bool RowChecks() override;
    data::WardRequestRow RequestRow(int row) const override;
    bool BypassNoteApplies(const QString& supervisor, const QString& remarks) const override;
    void ShowSaveError(const QString& description) override;
    QString FormCaption() const override { return QStringLiteral("PHARMACY REQUEST FORM"); }
    core::UserGiveUp GiveUpCaller() const override { return core::UserGiveUp::PHEntrySave; }
};

} // namespace wardorders
