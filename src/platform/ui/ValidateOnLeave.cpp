#include "platform/ui/ValidateOnLeave.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace ui {

ValidateOnLeave* ValidateOnLeave::On(QWidget* box, std::function<bool()> check)
{
    return new ValidateOnLeave(box, std::move(check)); // owned by the box
}

ValidateOnLeave::ValidateOnLeave(QWidget* box, std::function<bool()> check)
    : QObject(box), box_(box), check_(std::move(check))
{
    box->installEventFilter(this);
}

void ValidateOnLeave::Exempt(QWidget* control) { exempt_.append(control); }

bool ValidateOnLeave::IsExempt(const QWidget* control) const
{
    for (const QPointer<QWidget>& exempt : exempt_)
        if (exempt && (exempt == control || exempt->isAncestorOf(control)))
            return true;
    return false;
}

bool ValidateOnLeave::Validate()
{
    if (running_ || !check_)
        return true;
    running_ = true;
    bool passed = false;
    try {
        passed = check_();
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    return passed;
}

bool ValidateOnLeave::eventFilter(QObject* watched, QEvent* event)
{
    if (refusedTarget_ && watched == refusedTarget_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease:
            refusedTarget_->removeEventFilter(this);
            refusedTarget_ = nullptr;
            return true;
        default: return false;
        }
    }
    if (watched != box_ || event->type() != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);

    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    // Qt has already made the new control the focus widget when the box hears that it lost the focus.
    QWidget* target = QApplication::focusWidget();
    if (!target || target == box_ || box_->isAncestorOf(target) || target->window() != box_->window())
        return false;
    if (running_ || IsExempt(target) || !box_->isVisible() || !box_->isEnabled())
        return false;
    if (Validate() || !box_)
        return false;
    box_->setFocus(Qt::OtherFocusReason);
    if (reason == Qt::MouseFocusReason && target != refusedTarget_) {
        // The click that moved the focus is on its way to the control: it must not press it.
        if (refusedTarget_)
            refusedTarget_->removeEventFilter(this);
        refusedTarget_ = target;
        target->installEventFilter(this);
    }
    return false;
}

} // namespace ui
