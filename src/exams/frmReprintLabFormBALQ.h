#pragma once

// "List of Posted Laboratory Exams": the chart's own reprint at the site that posts its laboratory exams at once.
// It lists the posted (charged) laboratory exams of the open chart's visit and prints the request form of the
// charge slip picked straight to the printer, on the reprint layout, for the signed-in user.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <array>

class QPushButton;

namespace ui {
class FlexGrid;
}

namespace exams {

class frmReprintLabFormBALQ : public QDialog {
    Q_OBJECT
public:
    explicit frmReprintLabFormBALQ(QWidget* parent = nullptr);

    // The list's column that holds the charge slip.
    static constexpr int ColChargeSlip = 3;

    ui::FlexGrid* mshflexLabList = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&Reprint", 1 "&Close"

    // False when the list could not be read (the error box was shown; the window closes).
    bool Form_Load();
    void cmdOption_Click(int index);

private:
    void Reprint();
    // A header box of the chart as the window was opened for it.
    QString Box(const QString& name) const { return header_.value(name); }

    QMap<QString, QString> header_; // the chart's header boxes, read once at the load
};

// The window as the chart's button shows it: modal, over the open chart; nothing is handed in or back.
core::WindowValues ShowReprintLabFormBALQ(const core::WindowValues& values);

} // namespace exams
