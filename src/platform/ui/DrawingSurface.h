#pragma once

// A drawing box measured in pixels: a white surface that keeps everything drawn on it in one persistent image of
// its own (drawing survives repainting), over a background picture. Lines, rectangles, ellipses, text and pictures
// are drawn into the image in the box's foreground colour, draw width and font. On top of the image it shows a
// rubber-band line and a rubber-band shape (each hidden until asked for) and any text labels the caller places on
// it. Pointer presses, moves and releases and the characters typed into it are reported as signals, in pixels.
//
// The image is what the box saves (a Windows bitmap, in memory); the background picture is what the caller set
// last, and setting it also resets the image to that picture.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QWidget>

class QLabel;

namespace ui {

class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    // A box of `pixels` size, white, black foreground, draw width 1.
    explicit DrawingSurface(const QSize& pixels, QWidget* parent = nullptr);

    // The persistent image: what is drawn, and what Bitmap() encodes.
    const QImage& Image() const { return image_; }
    // The picture set last with SetBackgroundPicture (a null image when none).
    const QImage& BackgroundPicture() const { return background_; }
    // Makes `picture` the background and resets the image to it: white, with the picture at 0, 0 in its own size.
    void SetBackgroundPicture(const QImage& picture);

    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels) { drawWidth_ = qMax(1, pixels); }
    // The font text is drawn in (the family stays; callers change its size).
    QFont TextFont() const { return textFont_; }
    void SetTextFont(const QFont& font) { textFont_ = font; }
    void SetTextPointSize(double points);

    // Drawing into the image, in the foreground colour and draw width (round pen ends, no smoothing).
    void DrawLine(const QPointF& from, const QPointF& to);
    // The four sides of the rectangle with these two opposite corners.
    void DrawRectangle(const QPointF& corner, const QPointF& opposite);
    // An ellipse round `centre`; nothing when a radius is zero.
    void DrawEllipse(const QPointF& centre, double radiusX, double radiusY);
    // Text in the box's font and foreground colour, its top left at `topLeft`.
    void DrawText(const QPointF& topLeft, const QString& text);
    // A picture stretched into `target` of the image.
    void PaintPicture(const QImage& picture, const QRectF& target);

    // The image as a Windows bitmap file's bytes (they begin with "BM").
    QByteArray Bitmap() const;
    // A picture as a Windows bitmap file's bytes.
    static QByteArray EncodeBitmap(const QImage& picture);

    // The rubber bands: drawn over the image, never into it.
    enum class ShapeKind { Rectangle, Ellipse };
    struct RubberLine {
        bool visible = false;
        QLineF line;
        QColor color = Qt::black;
        int width = 1;
    };
    struct RubberShape {
        bool visible = false;
        ShapeKind kind = ShapeKind::Rectangle;
        QRect rect; // left, top, width, height in pixels
        QColor color = Qt::black;
        int width = 1;
    };
    RubberLine& Line() { return line_; }
    const RubberLine& Line() const { return line_; }
    RubberShape& Shape() { return shape_; }
    const RubberShape& Shape() const { return shape_; }
    // Repaint after the caller changed a rubber band.
    void RubberBandsChanged() { update(); }

    // A new, empty text label on the box at `topLeft`, with `background` behind its text; it sizes itself to its
    // text. The box owns it.
    QLabel* NewTextLabel(const QPoint& topLeft, const QColor& background);

signals:
    void pressed(Qt::MouseButton button, Qt::MouseButtons buttons, QPointF position);
    void moved(Qt::MouseButtons buttons, QPointF position);
    void released(Qt::MouseButton button, Qt::MouseButtons buttons, QPointF position);
    // A character typed while the box has the focus: Backspace is 8, Enter 13, others their code.
    void typed(int character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPen Pen(const QColor& color, int width) const;

    QImage image_;
    QImage background_;
    QColor foreColor_ = Qt::black;
    int drawWidth_ = 1;
    QFont textFont_;
    RubberLine line_;
    RubberShape shape_;
};

} // namespace ui
