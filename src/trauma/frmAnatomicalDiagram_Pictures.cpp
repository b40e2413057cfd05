// The pictures the trauma diagram draws on, drawn by the program: outline drawings of the body from the front, the
// back and both sides (a male and a female figure), the head from four sides, and the pointer icons of the pen,
// the eraser and the text tool.

#include "trauma/frmAnatomicalDiagram.h"

#include <QPainter>
#include <QPainterPath>

namespace trauma {

namespace {

// Builds each picture from scratch with QPainter instead of loading image files. DrawBodyPicture
// picks the layout for the requested picture, makes a white image, divides it into areas and has
// DrawFigure or DrawHead fill each one, with Caption writing below. The drawing helpers scale
// their shapes from the area they are given, so a layout changes by changing rectangles, not
// coordinates. They share one painter and leave their pen behind, so each sets its own pen before
// drawing. DrawPointerIcon stands apart and works in fixed pixels on a small transparent image.
constexpr int kWidth = frmAnatomicalDiagram::BoxWidth;
constexpr int kHeight = frmAnatomicalDiagram::BoxHeight;

// Right and Left name the edge of the page the face points to; the drawing code turns them into a
// sign of +1 or -1 that mirrors the x offsets.
enum class Facing { Front, Back, Right, Left };

// A figure eight heads tall standing in `area` (its height decides the size), centred.
void DrawFigure(QPainter& p, const QRectF& area, Facing facing, bool female)
{
    // One unit is about a head's height. The 8.6 covers 0.1 above the crown, 7.95 down to the
    // soles and the rest as space below: in an area 860 high, u is 100 and the soles lie 805 below
    // the area's top. The width is not consulted, so the caller must give an area wide enough for
    // the arms.
    const double u = area.height() / 8.6;
    const double cx = area.center().x();
    const double top = area.top() + u * 0.1;
    // Turns figure units into image points: dx counts from the middle line, positive to the right,
    // and dy downwards from the crown.
    auto at = [&](double dx, double dy) { return QPointF(cx + dx * u, top + dy * u); };

    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The body outlines are open paths, and the painter would close and fill them if a brush were
    // set.
    p.setBrush(Qt::NoBrush);

    if (facing == Facing::Front || facing == Facing::Back) {
        // These three are half widths, measured from the middle line. The arm is placed relative
        // to the shoulder, so changing that value moves the whole arm with it.
        const double shoulder = female ? 0.85 : 1.0;
        const double waist = female ? 0.5 : 0.62;
        const double hip = female ? 0.95 : 0.8;
        p.drawEllipse(at(0, 0.5), u * 0.38, u * 0.5);
        // Draws one half of the outline and then its mirror image, since s multiplies each x
        // offset. Both halves end at (0, 4.45), which joins the legs without a gap.
        for (int side : {-1, 1}) {
            const double s = side;
            QPainterPath body;
            body.moveTo(at(s * 0.15, 0.95));
            body.lineTo(at(s * 0.17, 1.2));
            body.quadTo(at(s * shoulder * 0.7, 1.22), at(s * shoulder, 1.45));
            // The arm, down the outside and back up the inside.
            body.lineTo(at(s * (shoulder + 0.25), 3.0));
            body.lineTo(at(s * (shoulder + 0.35), 4.25));
            body.quadTo(at(s * (shoulder + 0.45), 4.75), at(s * (shoulder + 0.25), 4.8));
            body.quadTo(at(s * (shoulder + 0.05), 4.7), at(s * (shoulder + 0.12), 4.25));
            body.lineTo(at(s * (shoulder + 0.0), 3.0));
            // This is the armpit: 0.22 inside the shoulder, so 0.78 for the male and 0.63 for the
            // female figure. It must stay outside the waist value, or the flank would bulge
            // instead of narrowing.
            body.lineTo(at(s * (shoulder - 0.22), 1.95));
            // The flank, the hip and the leg down the outside, up the inside.
            body.quadTo(at(s * waist, 2.9), at(s * waist, 3.2));
            body.quadTo(at(s * hip, 3.8), at(s * hip, 4.2));
            body.lineTo(at(s * 0.62, 6.0));
            body.lineTo(at(s * 0.45, 7.6));
            body.lineTo(at(s * 0.62, 7.95));
            body.lineTo(at(s * 0.2, 7.95));
            body.lineTo(at(s * 0.2, 7.6));
            body.lineTo(at(s * 0.2, 6.0));
            body.lineTo(at(s * 0.04, 4.45));
            body.lineTo(at(0, 4.45));
            p.drawPath(body);
        }
        if (facing == Facing::Front) {
            p.drawPoint(at(0, 3.3)); // the navel
            if (female) {
                for (int side : {-1, 1}) {
                    QPainterPath breast;
                    breast.moveTo(at(side * 0.1, 2.1));
                    breast.quadTo(at(side * 0.3, 2.55), at(side * 0.6, 2.1));
                    p.drawPath(breast);
                }
            } else {
                p.drawLine(at(-0.45, 2.1), at(-0.15, 2.15));
                p.drawLine(at(0.45, 2.1), at(0.15, 2.15));
            }
            // The face looks out of the page.
            p.drawPoint(at(-0.14, 0.42));
            p.drawPoint(at(0.14, 0.42));
            p.drawLine(at(-0.1, 0.75), at(0.1, 0.75));
        } else {
            // The thinner dashed pen stays on the painter after the return; the next figure or
            // caption replaces it.
            QPen dashed(Qt::black, 1, Qt::DashLine);
            p.setPen(dashed);
            p.drawLine(at(0, 1.3), at(0, 4.2)); // the spine
            p.drawLine(at(-0.5, 1.9), at(-0.15, 2.2));
            p.drawLine(at(0.5, 1.9), at(0.15, 2.2));
        }
        return;
    }

    // A side: the figure faces left or right, the arm hanging by the body.
    const double s = facing == Facing::Right ? 1.0 : -1.0; // the side the face looks to
    QPainterPath head;
    head.addEllipse(at(0, 0.5), u * 0.45, u * 0.5);
    p.drawPath(head);
    p.drawLine(at(s * 0.44, 0.45), at(s * 0.55, 0.6)); // the nose
    p.drawLine(at(s * 0.55, 0.6), at(s * 0.43, 0.65));
    p.drawEllipse(at(-s * 0.05, 0.5), u * 0.08, u * 0.12); // the ear
    QPainterPath body;
    body.moveTo(at(s * 0.2, 0.98));
    body.lineTo(at(s * 0.25, 1.3));
    // A curve is pulled only part of the way to its control point: halfway along, the chest stands
    // 0.45 units forward for the female figure (control 0.6) and 0.4 for the male (control 0.5).
    body.quadTo(at(s * (female ? 0.6 : 0.5), 2.0), at(s * 0.35, 2.8));
    body.quadTo(at(s * 0.45, 3.6), at(s * 0.35, 4.3));
    body.lineTo(at(s * 0.3, 6.0));
    body.lineTo(at(s * 0.2, 7.6));
    // The toes reach 0.6 forward and the heel 0.3 back, which shows the direction the figure
    // faces.
    body.lineTo(at(s * 0.6, 7.95));
    body.lineTo(at(-s * 0.3, 7.95));
    body.lineTo(at(-s * 0.25, 7.6));
    body.lineTo(at(-s * 0.25, 6.0));
    body.quadTo(at(-s * (female ? 0.55 : 0.45), 4.6), at(-s * 0.4, 3.8));
    body.quadTo(at(-s * 0.3, 3.0), at(-s * 0.35, 2.2));
    body.quadTo(at(-s * 0.4, 1.5), at(-s * 0.2, 0.98));
    p.drawPath(body);
    // The arm lies inside the body outline and is left open at the top: its front line starts at
    // the shoulder, while its back line stops at elbow height, 3.0.
    QPainterPath arm;
    arm.moveTo(at(-s * 0.05, 1.5));
    arm.lineTo(at(s * 0.05, 3.0));
    arm.lineTo(at(s * 0.12, 4.3));
    arm.quadTo(at(s * 0.2, 4.8), at(s * 0.0, 4.8));
    arm.quadTo(at(-s * 0.15, 4.7), at(-s * 0.1, 4.3));
    arm.lineTo(at(-s * 0.2, 3.0));
    p.drawPath(arm);
}

// A head seen from one side, in `area`.
void DrawHead(QPainter& p, const QRectF& area, Facing facing)
{
    const QPointF c = area.center();
    // Width and height scale separately, so the head takes on the proportions of its area, unlike
    // the figure, which keeps its own.
    const double rx = area.width() * 0.3;
    const double ry = area.height() * 0.4;
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx, ry);
    // The neck starts just outside the ellipse and ends at 1.2 ry, which is 0.48 of the area's
    // height below the centre, so it stays just within the area.
    p.drawLine(QPointF(c.x() - rx * 0.35, c.y() + ry * 0.95), QPointF(c.x() - rx * 0.35, c.y() + ry * 1.2));
    p.drawLine(QPointF(c.x() + rx * 0.35, c.y() + ry * 0.95), QPointF(c.x() + rx * 0.35, c.y() + ry * 1.2));
    switch (facing) {
    case Facing::Front:
        p.drawEllipse(QPointF(c.x() - rx * 0.4, c.y() - ry * 0.1), rx * 0.15, ry * 0.07);
        p.drawEllipse(QPointF(c.x() + rx * 0.4, c.y() - ry * 0.1), rx * 0.15, ry * 0.07);
        p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x() - rx * 0.08, c.y() + ry * 0.3));
        p.drawLine(QPointF(c.x() - rx * 0.3, c.y() + ry * 0.55), QPointF(c.x() + rx * 0.3, c.y() + ry * 0.55));
        // The ears are centred on the outline itself, so half of each shows outside the head.
        p.drawEllipse(QPointF(c.x() - rx, c.y()), rx * 0.1, ry * 0.18);
        p.drawEllipse(QPointF(c.x() + rx, c.y()), rx * 0.1, ry * 0.18);
        break;
    case Facing::Back:
        p.drawEllipse(QPointF(c.x() - rx, c.y()), rx * 0.1, ry * 0.18);
        p.drawEllipse(QPointF(c.x() + rx, c.y()), rx * 0.1, ry * 0.18);
        p.drawLine(QPointF(c.x(), c.y() + ry * 0.4), QPointF(c.x(), c.y() + ry * 0.95));
        break;
    case Facing::Right:
    case Facing::Left: {
        const double s = facing == Facing::Right ? 1.0 : -1.0;
        p.drawEllipse(QPointF(c.x() - s * rx * 0.1, c.y()), rx * 0.14, ry * 0.2); // the ear
        p.drawEllipse(QPointF(c.x() + s * rx * 0.6, c.y() - ry * 0.1), rx * 0.1, ry * 0.05);
        // The nose leaves the outline at mid height, juts out to 1.15 rx and comes back at 0.95
        // rx, where the ellipse has already curved inwards.
        p.drawLine(QPointF(c.x() + s * rx, c.y()), QPointF(c.x() + s * rx * 1.15, c.y() + ry * 0.25));
        p.drawLine(QPointF(c.x() + s * rx * 1.15, c.y() + ry * 0.25), QPointF(c.x() + s * rx * 0.95, c.y() + ry * 0.3));
        break;
    }
    }
}

// The text sits on the bottom edge of the area, so callers pass a rectangle that may cover the
// drawing too and set the caption's height by its lower edge alone.
void Caption(QPainter& p, const QRectF& area, const QString& text)
{
    QFont font(QStringLiteral("Sans Serif"), 10, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, text);
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    image.fill(Qt::white);
    return image;
}

// Two figures side by side, with their captions.
QImage TwoFigures(Facing first, Facing second, bool female, const QString& firstCaption, const QString& secondCaption)
{
    QImage image = Blank(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The figures end 40 pixels above the bottom and the captions 8, which leaves a band of 32
    // pixels for the text. Dividing by 2.0 keeps the half pixel of an odd width.
    const QRectF left(0, 20, kWidth / 2.0, kHeight - 60);
    const QRectF right(kWidth / 2.0, 20, kWidth / 2.0, kHeight - 60);
    DrawFigure(p, left, first, female);
    DrawFigure(p, right, second, female);
    Caption(p, QRectF(0, 0, kWidth / 2.0, kHeight - 8), firstCaption);
    Caption(p, QRectF(kWidth / 2.0, 0, kWidth / 2.0, kHeight - 8), secondCaption);
    return image;
}

} // namespace

// Returns a null image for None, and also for a value the switch does not know, so callers must be
// ready for a picture without a size.
QImage DrawBodyPicture(BodyPicture picture)
{
    switch (picture) {
    case BodyPicture::None:
        return {};
    case BodyPicture::MaleFrontBack:
        return TwoFigures(Facing::Front, Facing::Back, false, QStringLiteral("FRONT"), QStringLiteral("BACK"));
    case BodyPicture::FemaleFrontBack:
        return TwoFigures(Facing::Front, Facing::Back, true, QStringLiteral("FRONT"), QStringLiteral("BACK"));
    case BodyPicture::MaleSides:
        return TwoFigures(Facing::Left, Facing::Right, false, QStringLiteral("RIGHT SIDE"), QStringLiteral("LEFT SIDE"));
    case BodyPicture::FemaleSides:
        return TwoFigures(Facing::Left, Facing::Right, true, QStringLiteral("RIGHT SIDE"), QStringLiteral("LEFT SIDE"));
    case BodyPicture::JUBFrontBack:
        return TwoFigures(Facing::Front, Facing::Back, false, QStringLiteral("FRONT"), QStringLiteral("BACK"));
    case BodyPicture::JUBHead: {
        QImage image = Blank(kWidth, kHeight);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const Facing sides[] = {Facing::Front, Facing::Back, Facing::Right, Facing::Left};
        const QString captions[] = {QStringLiteral("FRONT"), QStringLiteral("BACK"), QStringLiteral("RIGHT"),
                                    QStringLiteral("LEFT")};
        for (int i = 0; i < 4; ++i) {
            // Fills a two by two grid row by row: i / 2 is a whole-number division that gives the
            // row, so i = 3 lands in column 1, row 1, at the bottom right.
            const QRectF cell((i % 2) * kWidth / 2.0, (i / 2) * kHeight / 2.0, kWidth / 2.0, kHeight / 2.0);
            DrawHead(p, cell.adjusted(20, 10, -20, -40), sides[i]);
            Caption(p, cell.adjusted(0, 0, 0, -8), captions[i]);
        }
        return image;
    }
    case BodyPicture::Vorsand: {
        // This picture has its own fixed size and does not follow the box constants; the numbers
        // in the loop below depend on it.
        QImage image = Blank(800, 550);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const Facing views[] = {Facing::Front, Facing::Left, Facing::Back};
        const QString captions[] = {QStringLiteral("FRONT"), QStringLiteral("SIDE"), QStringLiteral("BACK")};
        for (int i = 0; i < 3; ++i) {
            // Each cell is about 266.7 wide. With a height of 500 a unit is about 58 pixels, so
            // the male arms stay within 1.45 units, or 84 pixels, of the middle and clear of the
            // neighbouring figure.
            const QRectF cell(i * 800 / 3.0, 10, 800 / 3.0, 500);
            DrawFigure(p, cell, views[i], false);
            Caption(p, QRectF(i * 800 / 3.0, 0, 800 / 3.0, 545), captions[i]);
        }
        return image;
    }
    }
    return {};
}

QImage DrawPointerIcon(PointerIcon icon)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // Clears the undefined pixels and leaves the surroundings see-through, so that only the drawn
    // shape shows.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case PointerIcon::Pen: {
        QPolygonF pen;
        // The point of the pen is the first corner, at the lower left; drawPolygon joins the last
        // corner back to it.
        pen << QPointF(2, 29) << QPointF(6, 20) << QPointF(24, 2) << QPointF(29, 7) << QPointF(11, 25);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 220, 120));
        p.drawPolygon(pen);
        // Separates the sharpened tip from the shaft, along the two corners where the outline
        // widens.
        p.drawLine(QPointF(6, 20), QPointF(11, 25));
        break;
    }
    case PointerIcon::Eraser: {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(240, 170, 180));
        QPolygonF eraser;
        eraser << QPointF(2, 22) << QPointF(16, 8) << QPointF(26, 18) << QPointF(12, 30) << QPointF(2, 30);
        p.drawPolygon(eraser);
        break;
    }
    case PointerIcon::Text:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(10, 4), QPointF(10, 28));
        p.drawLine(QPointF(6, 4), QPointF(14, 4));
        p.drawLine(QPointF(6, 28), QPointF(14, 28));
        break;
    }
    return image;
}

} // namespace trauma
