#pragma once

// A control array of option buttons or check boxes, indexed as optPatientType(0), optPatientType(1) ...
// Click(index) comes whenever an option button becomes selected or a check box changes, whether the user clicked it
// or the program set its value, so that code that sets a value runs the same reaction as a click.

#include <QObject>
#include <QPointer>

#include <map>
#include <optional>

class QAbstractButton;

namespace ui {

class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds the control at an index (the group does not own it).
    void Add(int index, QAbstractButton* button);
    // The control at an index; nullptr when there is none.
    QAbstractButton* Index(int index) const;
    QAbstractButton* operator()(int index) const { return Index(index); }
    // The index of a control of the group; -1 when it is not one.
    int IndexOf(const QAbstractButton* button) const;
    int Count() const { return int(buttons_.size()); }
    int LBound() const;
    int UBound() const;

    bool Value(int index) const;
    // Option buttons: true selects it (the others of its frame clear), false clears it. Check boxes: checked or not.
    void setValue(int index, bool on);
    // The first selected control, if any.
    std::optional<int> Selected() const;
    // The arrow keys on an option button of the group choose the option before (Up, Left) or after (Down, Right)
    // in index order, passing by options that are hidden or disabled; the choice runs the group's reaction as a
    // click does, and the focus goes with it unless that reaction moved it elsewhere. Check boxes are left alone.
    void ChooseWithArrowKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void Click(int index);

private:
    void OnToggled(int index, bool on);

    std::map<int, QPointer<QAbstractButton>> buttons_;
    bool arrowKeys_ = false;
};

} // namespace ui
