/*
 * Keeps a drawing in an image and shows it in a widget of the same size. The drawing methods paint
 * into image_ and ask for a repaint; paintEvent then copies the image to the screen and lays the
 * rubber bands over it, so the bands never reach Bitmap(). Colour, width and font are read at the
 * moment of drawing, so changing them leaves earlier marks alone. Mouse and key events are not
 * acted on here beyond taking the focus: they go out as signals, and the receiver decides what to
 * draw.
 */
#include "platform/ui/DrawingSurface.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

DrawingSurface::DrawingSurface(const QSize& pixels, QWidget* parent)
    : QWidget(parent), image_(pixels, QImage::Format_RGB32)
{
    // A new QImage of a given size holds undefined pixels until it is filled.
    image_.fill(Qt::white);
    setFixedSize(pixels);
    setFocusPolicy(Qt::StrongFocus); // a click gives it the keys typed for its text
    // Spares Qt the erasing before each paint. This holds because the widget's fixed size equals
    // the image's, so paintEvent covers every pixel; a resizable box would need the rest painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves are reported with no button held too
}

void DrawingSurface::SetBackgroundPicture(const QImage& picture)
{
    background_ = picture;
    // Wipes all earlier drawing, also when the picture is null. A smaller picture leaves white
    // around it, a larger one is cut off at the image's edge.
    image_.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(QPointF(0, 0), picture);
    }
    update();
}

void DrawingSurface::SetTextPointSize(double points)
{
    // Qt takes no point size of 0 or less; such a value leaves the font as it was. Labels already
    // made keep their old size.
    if (points > 0)
        textFont_.setPointSizeF(points);
}

QPen DrawingSurface::Pen(const QColor& color, int width) const
{
    QPen pen(color, qMax(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// The inner block ends the painter on the image before the repaint is requested. update() merely
// queues a paint event, so several drawings in a row can share one repaint.
void DrawingSurface::DrawLine(const QPointF& from, const QPointF& to)
{
    {
        QPainter painter(&image_);
        painter.setPen(Pen(foreColor_, drawWidth_));
        // Equal ends still leave a dot as wide as the pen.
        if (from == to)
            painter.drawPoint(from);
        else
            painter.drawLine(from, to);
    }
    update();
}

void DrawingSurface::DrawRectangle(const QPointF& corner, const QPointF& opposite)
{
    {
        QPainter painter(&image_);
        painter.setPen(Pen(foreColor_, drawWidth_));
        const QPointF a(corner.x(), corner.y());
        const QPointF b(opposite.x(), corner.y());
        const QPointF c(opposite.x(), opposite.y());
        const QPointF d(corner.x(), opposite.y());
        // Drawn as separate sides, so the corners may come in any order and nothing is filled:
        // (10,20) and (4,5) give (10,20), (4,20), (4,5), (10,5) and back.
        const QLineF sides[] = {{a, b}, {b, c}, {c, d}, {d, a}};
        painter.drawLines(sides, 4);
    }
    update();
}

void DrawingSurface::DrawEllipse(const QPointF& centre, double radiusX, double radiusY)
{
    if (radiusX <= 0 || radiusY <= 0)
        return;
    {
        QPainter painter(&image_);
        painter.setPen(Pen(foreColor_, drawWidth_));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radiusX, radiusY);
    }
    update();
}

void DrawingSurface::DrawText(const QPointF& topLeft, const QString& text)
{
    if (text.isEmpty())
        return;
    {
        QPainter painter(&image_);
        QFont font = textFont_;
        font.setStyleStrategy(QFont::NoAntialias); // the marks keep the chosen colour, pixel for pixel
        painter.setFont(font);
        painter.setPen(foreColor_);
        // The rectangle is as large as the whole image but starts at topLeft, so with a start
        // inside the image it reaches the right and bottom edges or beyond. At (30,20) in a 200 by
        // 100 image it ends at (230,120), and the image's edge cuts long text first.
        painter.drawText(QRectF(topLeft, QSizeF(image_.width(), image_.height())), Qt::AlignLeft | Qt::AlignTop,
                         text);
    }
    update();
}

void DrawingSurface::PaintPicture(const QImage& picture, const QRectF& target)
{
    if (picture.isNull())
        return;
    {
        QPainter painter(&image_);
        painter.drawImage(target, picture);
    }
    update();
}

QByteArray DrawingSurface::Bitmap() const { return EncodeBitmap(image_); }

QByteArray DrawingSurface::EncodeBitmap(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    picture.save(&buffer, "BMP");
    return bytes;
}

QLabel* DrawingSurface::NewTextLabel(const QPoint& topLeft, const QColor& background)
{
    // A child added to a box that is already on screen stays hidden until the caller shows it.
    auto* label = new QLabel(this);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setFont(textFont_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // presses on it belong to the box
    label->move(topLeft);
    label->adjustSize();
    return label;
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The image goes first, as it would cover the bands. Text labels are child widgets and appear
    // above both.
    painter.drawImage(QPoint(0, 0), image_);
    if (line_.visible) {
        painter.setPen(Pen(line_.color, line_.width));
        painter.drawLine(line_.line);
    }
    if (shape_.visible) {
        painter.setPen(QPen(shape_.color, qMax(1, shape_.width)));
        painter.setBrush(Qt::NoBrush);
        if (shape_.kind == ShapeKind::Ellipse)
            painter.drawEllipse(shape_.rect);
        else
            painter.drawRect(shape_.rect);
    }
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken before the signal, so a receiver that moves it elsewhere has the last word.
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->button(), event->buttons(), event->position());
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) { emit moved(event->buttons(), event->position()); }

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    // buttons() no longer includes the button just released, whereas on a press it includes the
    // new one.
    emit released(event->button(), event->buttons(), event->position());
}

void DrawingSurface::keyPressEvent(QKeyEvent* event)
{
    // 0 stands for a key that is not reported: "a" gives 97, while Tab's text is not printable and
    // stays 0.
    int character = 0;
    if (event->key() == Qt::Key_Backspace)
        character = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        character = 13;
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        character = event->text().at(0).unicode();
    if (character == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QWidget::keyPressEvent(event); // Tab, access keys and the like go on to the window
        return;
    }
    emit typed(character);
    event->accept();
}

} // namespace ui
