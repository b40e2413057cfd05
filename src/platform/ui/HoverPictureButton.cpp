/*
 * Draws a push button whose colours follow the mouse. The constructor and the enter and leave
 * handlers all go through Show, which records the picture name, publishes it as the dynamic
 * property "picture" and rebuilds the style sheet. No image is loaded: the name only chooses the
 * colours.
 */
#include "platform/ui/HoverPictureButton.h"

#include <QEnterEvent>

namespace ui {

namespace {

// The pictures are drawn as a band of their colour behind the caption.
QString Style(const QString& picture)
{
    // A name other than Yellow falls back to the blue band.
    const char* colour = picture.compare(QLatin1String("Yellow"), Qt::CaseInsensitive) == 0 ? "#f6d743" : "#2f5fb3";
    const char* text = picture.compare(QLatin1String("Yellow"), Qt::CaseInsensitive) == 0 ? "#000000" : "#ffffff";
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #20314f; "
                          "border-radius: 3px; padding: 3px 14px; font-weight: bold; } "
                          "QPushButton:focus { border: 2px dotted #000000; }")
            .arg(QLatin1String(colour), QLatin1String(text));
}

} // namespace

HoverPictureButton::HoverPictureButton(const QString& caption, QWidget* parent, const QString& restPicture,
                                       const QString& hoverPicture)
    : QPushButton(caption, parent), rest_(restPicture), hover_(hoverPicture)
{
    // Otherwise a button inside a dialog would be auto-default, and Enter in another field could
    // press it.
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
    Show(rest_);
}

void HoverPictureButton::enterEvent(QEnterEvent* event)
{
    Show(hover_);
    QPushButton::enterEvent(event);
}

void HoverPictureButton::leaveEvent(QEvent* event)
{
    Show(rest_);
    QPushButton::leaveEvent(event);
}

void HoverPictureButton::Show(const QString& picture)
{
    picture_ = picture;
    setProperty("picture", picture);
    setStyleSheet(Style(picture));
}

} // namespace ui
