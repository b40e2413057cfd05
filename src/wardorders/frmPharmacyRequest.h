#pragma once

// The pharmacy and supplies menu the chart's "&Pharmacy" and "&Central Supply" buttons open, modal over the chart,
// in pharmacy mode ("PH", "Pharmacy Menu") or supplies mode (any other revenue, "Supplies Menu"). Its buttons open
// the request window of the department (in pharmacy mode after the menu's own checks of the patient; in supplies
// mode through the chart's central-supply gate), the returns window, the request form reprint, or close the menu.
// The window has no title bar: its buttons are the only way out.

#include <QDialog>
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace wardorders {

class frmPharmacyRequest : public QDialog {
    Q_OBJECT
public:
    // The opener's values: the mode ("PH" pharmacy, anything else supplies), the chart patient's visit and hospital
    // numbers.
    frmPharmacyRequest(const QString& setRevenue, const QString& idNum, const QString& hospNum,
                       QWidget* parent = nullptr);

    QFrame* Shape1 = nullptr;
    QLabel* lblPharmacy = nullptr;
    // Indexes 1 Request Entry, 2 Close, 3 Post Returned ..., 4 Reprint Request Forms (index 0 unused).
    std::array<QPushButton*, 5> cmdRequest{};

    bool PharmacyMode() const { return pharmacy_; }
    void cmdRequest_Click(int index);
    // The returns button's state, decided at every activation.
    void Form_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Form_Load();
    void RequestEntry();
    bool PharmacyChecks();

    bool pharmacy_ = true;
    QString idNum_;
    QString hospNum_;
    bool closing_ = false;
};

} // namespace wardorders
