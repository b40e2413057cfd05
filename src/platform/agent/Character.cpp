/*
 * Draws an animated figure in a floating window of its own, with a second window for its speech.
 * StartAnimation picks an animation, ShowFrame puts up one frame and arms a single-shot timer, and
 * the timeout calls NextFrame, which steps on, loops or falls back to the idle animation. The
 * current animation and the window masks both refer to the definition's animation list, so that
 * list must not change after construction. StandClear moves only the figure, so code with an open
 * balloon has to call PlaceBalloon afterwards.
 */
#include "platform/agent/Character.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace agent {

namespace {

constexpr int kScreenMargin = 16;
constexpr int kBalloonTextWidth = 220;
constexpr int kBalloonPadding = 10;
constexpr int kBalloonTail = 14;

// Frameless, on top, no task-bar entry, never takes the focus from the window the user works in.
// Where the windowing system can cut windows to shape (not on the off-screen test platform).
bool Shaped()
{
    // Decided once, on the first call, which must come after the application object exists: before
    // that the platform name is empty and would count as shaped.
    static const bool shaped = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    return shaped;
}

void MakeFloating(QWidget& w)
{
    w.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    w.setAttribute(Qt::WA_ShowWithoutActivating);
    w.setAttribute(Qt::WA_TranslucentBackground);
    w.setFocusPolicy(Qt::NoFocus);
}

QRect ScreenArea(const QWidget& w)
{
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The controls a user works with in the active window (whatever takes the focus, and buttons), as far as they
// show, in screen coordinates. The character's own windows take no focus and are never the active window.
std::vector<QRect> ActiveWindowControls()
{
    std::vector<QRect> rects;
    const QWidget* active = QApplication::activeWindow();
    if (!active)
        return rects;
    const QList<QWidget*> children = active->findChildren<QWidget*>();
    for (const QWidget* w : children) {
        if (w->isWindow() || !w->isVisible())
            continue;
        if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<const QAbstractButton*>(w))
            continue;
        // Parts that are scrolled away or clipped by a parent do not count, so the character may
        // stand over them.
        const QRect shown = w->visibleRegion().boundingRect();
        if (!shown.isEmpty())
            rects.emplace_back(w->mapToGlobal(shown.topLeft()), shown.size());
    }
    return rects;
}

qint64 CoveredArea(const QRect& spot, const std::vector<QRect>& controls)
{
    qint64 covered = 0;
    for (const QRect& c : controls) {
        const QRect both = spot & c;
        // Without an overlap the intersection is 0 by 0 and adds nothing. An overlap of 10 by 20
        // adds 200, and an area shared by two controls counts twice.
        covered += qint64(both.width()) * both.height();
    }
    return covered;
}

} // namespace

// The window the character is drawn in. Its shape follows the drawn frame, so the desktop shows around it.
class CharacterWindow : public QWidget {
public:
    explicit CharacterWindow(Character& owner) : owner_(owner)
    {
        MakeFloating(*this);
        setWindowTitle(owner.Name());
        setFixedSize(owner.definition_.size);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Source mode copies the frame's transparency too, instead of blending the frame over what
        // is already there.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, owner_.FrameImage());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Keeps the pointer's offset from the window's corner, so the figure does not jump when
        // dragged: pressed at (510, 410) with the window at (500, 400) the offset is (10, 10), and
        // a move to (530, 410) puts the window at (520, 400).
        if (e->button() == Qt::LeftButton)
            grab_ = e->globalPosition().toPoint() - pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        move(e->globalPosition().toPoint() - grab_);
        owner_.PlaceBalloon();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_.DoubleClicked();
    }

private:
    Character& owner_;
    QPoint grab_;
};

// The speech balloon: the text on a white rounded card with a tail pointing down at the character. A click closes it.
class SpeechBalloon : public QWidget {
public:
    explicit SpeechBalloon(std::function<void()> onClick) : onClick_(std::move(onClick))
    {
        MakeFloating(*this);
        setWindowTitle(QStringLiteral("Speech"));
    }

    void SetText(const QString& text)
    {
        text_ = text;
        const QRect r = fontMetrics().boundingRect(QRect(0, 0, kBalloonTextWidth, 10000),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text);
        // The minimum width of 40 leaves room for the tail, which starts 40 pixels left of the
        // card's right edge. A text of 100 by 30 gives a balloon of 121 by 65: padding on both
        // sides, 14 for the tail and 1 for the outline.
        textRect_ = QRect(kBalloonPadding, kBalloonPadding, std::max(r.width(), 40), r.height());
        setFixedSize(textRect_.width() + 2 * kBalloonPadding + 1,
                     textRect_.height() + 2 * kBalloonPadding + kBalloonTail + 1);
        // Comes after the resize because Outline() reads the window's current width and height.
        if (Shaped())
            setMask(QRegion(Outline().toFillPolygon().toPolygon()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0xFF, 0xFF, 0xE8));
        p.drawPath(Outline());
        p.setPen(Qt::black);
        p.drawText(textRect_, Qt::TextWordWrap | Qt::AlignLeft, text_);
    }
    void mousePressEvent(QMouseEvent*) override { onClick_(); }

private:
    QPainterPath Outline() const
    {
        // The half-pixel offset centres the one-pixel pen on whole pixels. The tail's base lies
        // one pixel inside the card, so that simplified() merges both into one outline with no
        // line across the base.
        const QRectF card(0.5, 0.5, width() - 1.0, height() - kBalloonTail - 1.0);
        QPainterPath path;
        path.addRoundedRect(card, 8, 8);
        QPolygonF tail;
        tail << QPointF(card.right() - 40, card.bottom() - 1)
             << QPointF(card.right() - 18, card.bottom() + kBalloonTail)
             << QPointF(card.right() - 22, card.bottom() - 1);
        path.addPolygon(tail);
        return path.simplified();
    }

    std::function<void()> onClick_;
    QString text_;
    QRect textRect_;
};

Character::Character(const QString& name, CharacterDefinition definition, QObject* parent)
    : QObject(parent), name_(name), definition_(std::move(definition))
{
    if (Shaped()) {
        // Built in the order of the animations and their frames, because ShowFrame looks a mask up
        // by the same two indexes.
        for (const CharacterAnimation& a : definition_.animations) {
            std::vector<QRegion> masks;
            for (const CharacterFrame& f : a.frames)
                masks.emplace_back(QBitmap::fromImage(f.image.createAlphaMask()));
            masks_.push_back(std::move(masks));
        }
    }
    current_ = &definition_.animations[definition_.idle];
    window_ = std::make_unique<CharacterWindow>(*this);
    balloon_ = std::make_unique<SpeechBalloon>([this] { CloseBalloon(); });
    frameTimer_.setSingleShot(true);
    balloonTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { NextFrame(); });
    connect(&balloonTimer_, &QTimer::timeout, this, [this] { CloseBalloon(); });
    // A window that opens or comes forward may lie under the character: it steps aside once that window is laid out.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, [this] {
            // Visibility is tested when the timer fires, as the character may have been hidden
            // since. Passing this as context drops the call if the character is gone by then.
            QTimer::singleShot(0, this, [this] {
                if (visible_) {
                    StandClear();
                    if (balloon_->isVisible())
                        PlaceBalloon();
                }
            });
        });
    ShowFrame();
}

// Defined here, where the two window classes are complete types, as their unique_ptr members need
// for deletion.
Character::~Character() = default;

QWidget* Character::Window() const { return window_.get(); }
QWidget* Character::Balloon() const { return balloon_.get(); }

QString Character::CurrentAnimation() const { return visible_ ? current_->name : QString(); }

const QImage& Character::FrameImage() const { return current_->frames[size_t(frame_)].image; }

void Character::Show()
{
    if (visible_)
        return;
    visible_ = true;
    // Only the first showing picks the place; later ones start from where the character last
    // stood. With a right edge of 1919 and a figure 128 wide, x is 1919 - 128 - 16 = 1775.
    if (!placed_) {
        const QRect area = ScreenArea(*window_);
        window_->move(area.right() - window_->width() - kScreenMargin,
                      area.bottom() - window_->height() - kScreenMargin);
        placed_ = true;
    }
    StandClear();
    window_->show();
    StartAnimation(&definition_.animations[definition_.idle]);
}

void Character::Play(const QString& animation)
{
    const CharacterAnimation* a = definition_.Find(animation);
    if (!visible_ || !a)
        return;
    StartAnimation(a);
}

void Character::Speak(const QString& text)
{
    if (!visible_)
        return;
    if (text.isEmpty()) {
        CloseBalloon();
        return;
    }
    // The order matters: StandClear counts the balloon only while speech_ is set and needs the
    // size SetText gives it, and PlaceBalloon needs the figure's final position.
    speech_ = text;
    balloon_->SetText(text);
    StandClear();
    PlaceBalloon();
    balloon_->show();
    // Starting the timer again discards the time left from an earlier text. With a minimum of 2000
    // ms and 50 ms per character, 20 characters stay up for 3000 ms.
    balloonTimer_.start(definition_.balloonMinimumMs + definition_.balloonMsPerCharacter * int(text.size()));
}

void Character::Stop()
{
    CloseBalloon();
    if (visible_)
        StartAnimation(&definition_.animations[definition_.idle]);
}

void Character::Hide()
{
    CloseBalloon();
    // Cleared before StartAnimation, since ShowFrame arms the frame timer while this is set.
    visible_ = false;
    StartAnimation(&definition_.animations[definition_.idle]); // rests, without ticking, until shown again
    window_->hide();
}

void Character::StartAnimation(const CharacterAnimation* animation)
{
    current_ = animation;
    frame_ = 0;
    ShowFrame();
}

// With three frames the index runs 0, 1, 2, then returns to 0 if the animation loops; otherwise
// the idle animation starts. An idle animation that does not loop therefore restarts itself.
void Character::NextFrame()
{
    if (size_t(frame_ + 1) < current_->frames.size()) {
        ++frame_;
        ShowFrame();
    } else if (current_->loop) {
        frame_ = 0;
        ShowFrame();
    } else {
        StartAnimation(&definition_.animations[definition_.idle]);
    }
}

void Character::ShowFrame()
{
    // The index comes from pointer distance, so current_ must point into definition_.animations.
    const size_t a = size_t(current_ - definition_.animations.data());
    if (Shaped())
        window_->setMask(masks_[a][size_t(frame_)]);
    window_->update();
    frameTimer_.stop();
    // A looping single frame never changes and needs no timer. A single frame that does not loop
    // still needs one, to get back to idle.
    const bool still = current_->loop && current_->frames.size() == 1;
    if (visible_ && !still)
        frameTimer_.start(current_->frames[size_t(frame_)].durationMs);
}

QRect Character::BalloonSpot(const QRect& figure) const
{
    const QRect area = ScreenArea(*window_);
    // The tail (near the balloon's right end) points down at the middle of the character.
    QPoint at(figure.center().x() + 30 - balloon_->width(), figure.top() - balloon_->height() + 2);
    // The inner max keeps the upper bound from falling below the lower one when the balloon is
    // larger than the screen, which std::clamp does not allow. Near the top edge the balloon
    // slides over the figure: figure top 20 and height 65 give -43, which becomes 0 on a screen
    // starting at 0.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - balloon_->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - balloon_->height())));
    return QRect(at, balloon_->size());
}

void Character::PlaceBalloon() { balloon_->move(BalloonSpot(window_->geometry()).topLeft()); }

void Character::StandClear()
{
    const std::vector<QRect> controls = ActiveWindowControls();
    // What a figure at the given place would hide, including its balloon while there is speech.
    // With no active window there are no controls, so the result is 0 and the character stays put.
    const auto covered = [&](const QRect& figure) {
        qint64 area = CoveredArea(figure, controls);
        if (!speech_.isEmpty())
            area += CoveredArea(BalloonSpot(figure), controls);
        return area;
    };
    const QRect here = window_->geometry();
    if (covered(here) == 0)
        return; // where it stands (or where the user put it) covers nothing
    // The corners of the screen first, then along its edges, then the rest, a figure's size apart.
    const QRect area = ScreenArea(*window_).adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
    const QSize size = window_->size();
    const int left = area.left(), top = area.top();
    // The last x at which the figure still fits: an inset area ending at 1903 and a width of 128
    // give 1776. If the figure is wider than the area, this falls back to the left edge.
    const int right = std::max(left, area.right() - size.width() + 1);
    const int bottom = std::max(top, area.bottom() - size.height() + 1);
    std::vector<QPoint> spots{{right, bottom}, {left, bottom}, {right, top}, {left, top}};
    // Steps are half the figure, such as 64 for a width of 128; at least 1, or the loops below
    // would not end.
    const int stepX = std::max(1, size.width() / 2), stepY = std::max(1, size.height() / 2);
    for (int x = right - stepX; x > left; x -= stepX)
        spots.emplace_back(x, bottom);
    for (int y = bottom - stepY; y > top; y -= stepY) {
        spots.emplace_back(right, y);
        spots.emplace_back(left, y);
    }
    for (int x = right - stepX; x > left; x -= stepX)
        spots.emplace_back(x, top);
    for (int y = bottom - stepY; y > top; y -= stepY)
        for (int x = right - stepX; x > left; x -= stepX)
            spots.emplace_back(x, y);
    QPoint best = here.topLeft();
    qint64 least = covered(here);
    for (const QPoint& p : spots) {
        const qint64 c = covered(QRect(p, size));
        // Strictly less, so on a tie the current place wins over the others and an earlier spot
        // over a later one.
        if (c < least) {
            least = c;
            best = p;
            if (c == 0)
                break;
        }
    }
    window_->move(best);
}

void Character::CloseBalloon()
{
    balloonTimer_.stop();
    // Empty speech also tells StandClear to leave the balloon out of its count.
    speech_.clear();
    balloon_->hide();
}

} // namespace agent
