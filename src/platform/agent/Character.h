#pragma once

#include "platform/agent/CharacterFile.h"

#include <QObject>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QWidget;

namespace agent {

class CharacterWindow;
class SpeechBalloon;

// A character of the agent control: a small frameless window that stays on top of the others, has no task-bar
// entry, takes no keyboard focus, and sits near the bottom-right corner of the screen (the user may drag it). It never
// covers a control of the active window: shown, speaking, or when another window comes forward, it steps to a free
// corner or along the screen's edges. It
// animates its frames and speaks through a speech balloon above it, which shows the text for a few seconds.
//
// A hidden character does nothing: Play and Speak are ignored until Show. An unknown animation is ignored.
class Character : public QObject {
    Q_OBJECT
public:
    Character(const QString& name, CharacterDefinition definition, QObject* parent = nullptr);
    ~Character() override;

    // Shows the character resting in its idle animation (a visible character stays as it is).
    void Show();
    // Plays an animation once (a looping one until the next Play or Stop); then back to the idle animation.
    void Play(const QString& animation);
    // Shows the text in the balloon, replacing what it showed; an empty text closes the balloon.
    void Speak(const QString& text);
    // Ends what the character is doing: closes the balloon and goes back to the idle animation.
    void Stop();
    // Stops and hides the character.
    void Hide();

    bool IsVisible() const { return visible_; }
    // The name the character was loaded under.
    QString Name() const { return name_; }
    // The animation playing now, as the character file names it; empty while hidden.
    QString CurrentAnimation() const;
    int CurrentFrame() const { return frame_; }
    // The text its balloon shows now; empty when none.
    QString SpeechText() const { return speech_; }
    QStringList Animations() const { return definition_.AnimationNames(); }

    // The character's window and its balloon (for placing and for tests).
    QWidget* Window() const;
    QWidget* Balloon() const;

signals:
    // The user double-clicked the character; carries its name.
    void DblClick(const QString& characterName);

private:
    friend class CharacterWindow;
    void StartAnimation(const CharacterAnimation* animation);
    void NextFrame();
    void ShowFrame();
    void PlaceBalloon();
    // Where the balloon stands for the character standing at figure.
    QRect BalloonSpot(const QRect& figure) const;
    // Moves the character (with its balloon, while it speaks) off the controls of the active window: to the first
    // free corner, else along the screen's edges, else where it covers the least.
    void StandClear();
    void CloseBalloon();
    void DoubleClicked() { emit DblClick(name_); }
    const QImage& FrameImage() const;

    QString name_;
    CharacterDefinition definition_;
    std::vector<std::vector<QRegion>> masks_; // the drawn area of every frame, by animation
    std::unique_ptr<CharacterWindow> window_;
    std::unique_ptr<SpeechBalloon> balloon_;
    QTimer frameTimer_;
    QTimer balloonTimer_;
    const CharacterAnimation* current_ = nullptr;
    int frame_ = 0;
    bool visible_ = false;
    bool placed_ = false;
    QString speech_;
};

} // namespace agent
