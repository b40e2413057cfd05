#pragma once

// A box whose check runs when the focus leaves it for another control of the same window: the old windows' Validate
// event. A refusal keeps the focus in the box (the check has told the user why); a click that took the focus to a
// button is then dropped, so the button does nothing. The check does not run when the focus goes to another window
// (a message box, a pick list, another program), when the box is hidden or disabled, or when the control the focus
// goes to is exempt (a look-up button beside the box, whose own handler checks what it finds).

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace ui {

class ValidateOnLeave : public QObject {
    Q_OBJECT
public:
    // Watches the box; the helper is owned by the box. The check answers true to let the focus go.
    static ValidateOnLeave* On(QWidget* box, std::function<bool()> check);

    // The focus may go to this control without the check.
    void Exempt(QWidget* control);
    // Runs the check now (an OK button's handler, before it uses the box); true when it passes.
    bool Validate();
    // True while the check runs.
    bool Running() const { return running_; }
    QWidget* Box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ValidateOnLeave(QWidget* box, std::function<bool()> check);
    bool IsExempt(const QWidget* control) const;

    QPointer<QWidget> box_;
    std::function<bool()> check_;
    QList<QPointer<QWidget>> exempt_;
    QPointer<QWidget> refusedTarget_; // the button whose click a refusal drops
    bool running_ = false;
};

} // namespace ui
