#pragma once

// "IMPORTANT MESSAGE": the Yes/No alert the chart shows when its order basket holds requests that were never sent
// ("YES" sends them now), and, re-laid out with one "OK" button, the pharmacy entry's notice about a high-alert or
// refrigerated item. The answer is SendPendingRequests (core/modRequestValues.h): True only for "YES"; "NO", "OK",
// Esc and the close box answer False.

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace exams {

class frmMessageAlert : public QDialog {
    Q_OBJECT
public:
    explicit frmMessageAlert(QWidget* parent = nullptr);

    QLabel* lblMessage = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "YES", 1 "NO"

    // The OK-only notice: the second button captioned "OK", the first hidden, the text centred lower down.
    void MakeNotice(const QString& text);
    void cmdOption_Click(int index);

protected:
    void done(int result) override;

private:
    bool answered_ = false;
};

// Shown modally. Values: Message, the text of an OK-only notice (absent: the unsent-requests alert). Hands back
// SendPendingRequests.
core::WindowValues ShowMessageAlert(const core::WindowValues& values);

} // namespace exams
