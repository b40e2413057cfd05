#include "platform/agent/Character.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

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
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, owner_.FrameImage());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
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
        textRect_ = QRect(kBalloonPadding, kBalloonPadding, std::max(r.width(), 40), r.height());
        setFixedSize(textRect_.width() + 2 * kBalloonPadding + 1,
                     textRect_.height() + 2 * kBalloonPadding + kBalloonTail + 1);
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
    ShowFrame();
}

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
    if (!placed_) {
        const QRect area = ScreenArea(*window_);
        window_->move(area.right() - window_->width() - kScreenMargin,
                      area.bottom() - window_->height() - kScreenMargin);
        placed_ = true;
    }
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
    speech_ = text;
    balloon_->SetText(text);
    PlaceBalloon();
    balloon_->show();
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
    const size_t a = size_t(current_ - definition_.animations.data());
    if (Shaped())
        window_->setMask(masks_[a][size_t(frame_)]);
    window_->update();
    frameTimer_.stop();
    const bool still = current_->loop && current_->frames.size() == 1;
    if (visible_ && !still)
        frameTimer_.start(current_->frames[size_t(frame_)].durationMs);
}

void Character::PlaceBalloon()
{
    const QRect area = ScreenArea(*window_);
    const QRect figure = window_->geometry();
    // The tail (near the balloon's right end) points down at the middle of the character.
    QPoint at(figure.center().x() + 30 - balloon_->width(), figure.top() - balloon_->height() + 2);
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - balloon_->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - balloon_->height())));
    balloon_->move(at);
}

void Character::CloseBalloon()
{
    balloonTimer_.stop();
    speech_.clear();
    balloon_->hide();
}

} // namespace agent
