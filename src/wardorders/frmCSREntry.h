#pragma once

// The central-supply request window ("Central Supply Request Entry"): supplies of central supply (location "21")
// requested for the chart's patient, department "CS". The grid is central supply's (CSRequestGrid): no dosage, Home
// and End move along the row, the STAT cell per row.

#include "wardorders/WardRequestWindow.h"

namespace wardorders {

class frmCSREntry : public WardRequestWindow {
    Q_OBJECT
public:
    frmCSREntry(const WardRequestPatient& patient, QWidget* parent = nullptr);

protected:
    QString Department() const override { return QStringLiteral("CS"); }
    void LayOutColumns() override;
    QString FirstHint() const override;
    QString ClearedMessage() const override;
    QString NothingToRequest() const override;
    bool RowChecks() override;
    data::WardRequestRow RequestRow(int row) const override;
    bool BypassNoteApplies(const QString& supervisor, const QString& remarks) const override;
    void ShowSaveError(const QString& description) override;
    QString FormCaption() const override { return QStringLiteral("CSSR REQUEST FORM"); }
    core::UserGiveUp GiveUpCaller() const override { return core::UserGiveUp::CSREntrySave; }
    void BeforeButton() override;
};

} // namespace wardorders
