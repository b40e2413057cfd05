/*
 * Runs a caller's check when the focus leaves a box for another control of its window. The watcher
 * is a child of that box, so Qt deletes it with the box and the caller has nothing to free.
 */
#include "exams/ExamDialogsUi.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace exams {

LeaveCheck::LeaveCheck(QWidget* box, std::function<void(QWidget*)> check, QList<QWidget*> exempt)
    : QObject(box), box_(box), check_(std::move(check))
{
    for (QWidget* w : exempt)
        exempt_ << QPointer<QWidget>(w);
    box->installEventFilter(this);
}

LeaveCheck* LeaveCheck::Install(QWidget* box, std::function<void(QWidget*)> check, QList<QWidget*> exempt)
{
    return new LeaveCheck(box, std::move(check), std::move(exempt));
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::FocusOut || running_)
        return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: break;
    default: return false; // another window became active, a menu or a pop-up opened
    }
    // Qt records the new focus widget before it sends FocusOut, so this is already the control
    // being entered.
    QWidget* next = QApplication::focusWidget();
    if (!next || next == box_ || next->window() != box_->window())
        return false;
    for (const QPointer<QWidget>& w : exempt_)
        if (w == next)
            return false;
    // A check that moves the focus can cause another FocusOut here; the flag keeps it from running
    // inside itself.
    running_ = true;
    check_(next);
    running_ = false;
    return false;
}

} // namespace exams
