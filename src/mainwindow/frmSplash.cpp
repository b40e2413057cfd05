/*
 * Paints a small frameless dialog entirely in code and closes it by a timer. ShowSplash keeps the
 * dialog on the stack and runs it modally; the show event centres it and starts the timer, and the
 * first tick accepts the dialog, which ends the modal call. The painted sizes are fractions of the
 * widget's height, so the picture follows the size that the constructor sets and fixes.
 */
#include "mainwindow/frmSplash.h"

#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mainwindow {

frmSplash::frmSplash(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Emergency Room"));
    setModal(true);
    // A tool window: no title bar and no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui::SetSizeTwips(this, WidthTwips, HeightTwips);
    setFixedSize(size());
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

frmSplash::~frmSplash() = default;

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    // The time counts from the moment the window is shown, not from its construction.
    Timer1.setInterval(DisplayMs);
    Timer1.start();
}

void frmSplash::Timer1_Timer()
{
    // The timer repeats, so it is stopped before the dialog is accepted.
    Timer1.stop();
    accept();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, QColor(18, 52, 112));
    background.setColorAt(1, QColor(64, 128, 196));
    p.fillRect(area, background);

    // The emblem: a white disc with a red cross.
    const qreal unit = area.height() / 6.0;
    // At a height of 204 pixels unit is 34, which puts the centre 47.6 pixels from the left edge
    // and gives the disc a radius of 35.7.
    const QPointF centre(area.left() + unit * 1.4, area.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, unit * 1.05, unit * 1.05);
    QPainterPath cross;
    cross.addRect(QRectF(centre.x() - unit * 0.22, centre.y() - unit * 0.7, unit * 0.44, unit * 1.4));
    cross.addRect(QRectF(centre.x() - unit * 0.7, centre.y() - unit * 0.22, unit * 1.4, unit * 0.44));
    cross.setFillRule(Qt::WindingFill);
    p.setBrush(QColor(200, 30, 40));
    // The two bars overlap in the middle; the winding fill keeps that square red, and simplified()
    // merges both into one outline.
    p.drawPath(cross.simplified());

    const QRectF texts(centre.x() + unit * 1.5, area.top(), area.right() - centre.x() - unit * 1.8, area.height());
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(int(unit * 0.95));
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(texts.left(), area.top() + unit * 1.6, texts.width(), unit * 1.3),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Emergency Room"));
    QFont suite = font();
    suite.setPixelSize(int(unit * 0.5));
    suite.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(suite);
    p.setPen(QColor(220, 232, 250));
    p.drawText(QRectF(texts.left(), area.top() + unit * 3.0, texts.width(), unit * 0.9),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumira Orvanta"));

    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    // With antialiasing, the inset of half a pixel lays the one-pixel pen exactly on the outermost
    // pixels.
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void ShowSplash(QWidget* parent)
{
    frmSplash splash(parent);
    ui::ShowModal(splash);
}

} // namespace mainwindow
