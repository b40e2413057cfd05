#pragma once

// The splash shown when the program has started: the program's and the suite's names on a built-in picture,
// without title bar and without a task-bar entry. It closes itself one second after it is shown.

#include <QDialog>
#include <QTimer>

namespace mainwindow {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 6825;
    static constexpr int HeightTwips = 3060;
    static constexpr int DisplayMs = 1000;

    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer1_Timer();
};

// Shows the splash modally until its timer closes it.
void ShowSplash(QWidget* parent);

} // namespace mainwindow
