#pragma once

// The masked text box of the station's date fields. Its mask uses "#" for a digit and any other character as a
// literal ("##/##/####"); an empty mask makes it a plain text box. Text() is the box's whole text as the old
// control gave it: the literals included and a blank for every position not yet typed ("  /  /    " when empty).
// Setting the mask empties the box.

#include <QLineEdit>

namespace ui {

class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);

    QString Mask() const { return mask_; }
    void SetMask(const QString& mask);
    // With a mask: the positions filled from the text's digits in order, then the literals; blanks stand for
    // what is missing. Without a mask: the text as it is.
    QString Text() const;
    void SetText(const QString& text);
    // True when no digit position is filled.
    bool IsEmptyMask() const;

private:
    QString mask_;
};

} // namespace ui
