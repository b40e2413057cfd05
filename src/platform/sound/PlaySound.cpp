#include "platform/sound/PlaySound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace sound {

namespace {

Played& Last()
{
    static Played played;
    return played;
}

void Beep(const QString& file)
{
    Last() = Played{file, true};
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// The one sound player of the program, a child of the application so it goes with it. Loading a sound is
// asynchronous: the play waits for the load, and a failed load falls back to the default sound.
class Player : public QObject {
public:
    explicit Player(QObject* parent) : QObject(parent), effect_(this)
    {
        connect(&effect_, &QSoundEffect::statusChanged, this, [this] { OnStatus(); });
    }

    void Play(const QString& file)
    {
        const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        file_ = file;
        Last() = Played{file, false};
        if (effect_.source() == url && effect_.status() == QSoundEffect::Ready) {
            effect_.stop();
            Start();
            return;
        }
        if (effect_.source() == url && effect_.status() == QSoundEffect::Loading) {
            pending_ = true;
            return;
        }
        effect_.stop();
        if (effect_.source() == url) // failed before: load it again, it may have been put right since
            effect_.setSource(QUrl());
        pending_ = true;
        effect_.setSource(url);
        OnStatus();
    }

    // A newer call played something else: what this player had loaded or was loading is dropped.
    void Cancel()
    {
        pending_ = false;
        effect_.stop();
    }

private:
    // Plays the loaded sound; a machine without an audio output gets the default sound instead.
    void Start()
    {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            Beep(file_);
            return;
        }
        effect_.play();
    }

    void OnStatus()
    {
        if (!pending_)
            return;
        switch (effect_.status()) {
        case QSoundEffect::Ready:
            pending_ = false;
            Start();
            break;
        case QSoundEffect::Error:
            pending_ = false;
            Beep(file_);
            break;
        default:
            break;
        }
    }

    QSoundEffect effect_;
    QString file_;
    bool pending_ = false;
};

} // namespace

void PlaySoundAsync(const QString& file)
{
    static QPointer<Player> player;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable() || !QCoreApplication::instance()) {
        if (player)
            player->Cancel();
        Beep(file);
        return;
    }
    if (!player)
        player = new Player(QCoreApplication::instance()); // owned by the application
    player->Play(file);
}

Played LastPlayed() { return Last(); }

} // namespace sound
