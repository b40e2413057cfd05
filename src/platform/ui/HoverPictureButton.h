#pragma once

// A caption drawn over a picture that changes while the mouse is over the caption (the dialogs' "Save" and "Exit":
// "Blue" at rest, "Yellow" under the mouse). It is a push button, so Tab reaches it and Space or Enter presses it;
// the caption's "&" gives it its Alt key.

#include <QPushButton>

namespace ui {

class HoverPictureButton : public QPushButton {
    Q_OBJECT
public:
    HoverPictureButton(const QString& caption, QWidget* parent = nullptr, const QString& restPicture = QStringLiteral("Blue"),
                       const QString& hoverPicture = QStringLiteral("Yellow"));

    // The picture shown now: the rest picture, or the hover picture while the mouse is over the button.
    QString Picture() const { return picture_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Show(const QString& picture);
    QString rest_;
    QString hover_;
    QString picture_;
};

} // namespace ui
