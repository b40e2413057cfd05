#pragma once

// Small pieces the exam pickers' dialogs share.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace exams {

// Validation on leave: when the user moves the focus from `box` to another control of the same window (Tab, a
// click, an Alt key), `check` runs with that control; the check itself says why and puts the focus where it must
// go when the move is refused. A move to a control in `exempt` (a look-up button) skips the check, and so does a
// change of the active window (a message box, a pick list).
class LeaveCheck : public QObject {
public:
    static LeaveCheck* Install(QWidget* box, std::function<void(QWidget* next)> check, QList<QWidget*> exempt = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveCheck(QWidget* box, std::function<void(QWidget*)> check, QList<QWidget*> exempt);
    QPointer<QWidget> box_;
    std::function<void(QWidget*)> check_;
    QList<QPointer<QWidget>> exempt_;
    bool running_ = false;
};

} // namespace exams
