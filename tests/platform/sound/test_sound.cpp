/*
 * Checks the sound player through its two calls: PlaySoundAsync, which must return within 100 ms,
 * and LastPlayed, which tells the file last asked for and whether the default sound took its
 * place. Loading goes on after the first call returns, so the tests run Qt's event loop through
 * WaitFor before they read the final result. They cover missing and unreadable files, repeated
 * calls, and a new request during a load.
 */
#include "platform/sound/PlaySound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>

#include <functional>

namespace {

// The alarm the program ships, in the source tree.
QString ShippedAlarm()
{
    return QDir(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()).filePath("../../../resources/PanicValue.wav");
}

// Runs the event loop until the condition holds or the time is up. A condition that is never true
// makes it a plain pause in which sounds still load.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met during the last round of events counts even when
    // the time has run out.
    return done();
}

qint64 MillisecondsToPlay(const QString& file)
{
    QElapsedTimer t;
    t.start();
    sound::PlaySoundAsync(file);
    return t.elapsed();
}

TEST(PlaySoundAsync, AMissingFilePlaysTheDefaultSoundAtOnce)
{
    QTemporaryDir dir;
    // A path that does not exist, a directory and a null string must all be refused without
    // loading.
    for (const QString& file : {dir.filePath("PanicValue.wav"), dir.path(), QString()}) {
        EXPECT_LT(MillisecondsToPlay(file), 100) << file.toStdString();
        const sound::Played played = sound::LastPlayed();
        EXPECT_EQ(played.file, file);
        EXPECT_TRUE(played.fellBackToBeep) << file.toStdString();
    }
}

TEST(PlaySoundAsync, ReturnsAtOnceForAPlayableFileAndRestartsOnTheSamePlayer)
{
    const QString alarm = ShippedAlarm();
    ASSERT_TRUE(QFileInfo::exists(alarm)) << alarm.toStdString();
    for (int i = 0; i < 3; ++i) { // the first call sets the player up and loads; later ones restart the sound
        EXPECT_LT(MillisecondsToPlay(alarm), 100) << "call " << i;
        WaitFor([] { return false; }, 50);
    }
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(sound::LastPlayed().file, alarm);
    // The file itself plays; only a machine without any audio output gets the default sound.
    EXPECT_EQ(sound::LastPlayed().fellBackToBeep, QMediaDevices::audioOutputs().isEmpty());
    EXPECT_EQ(qApp->findChildren<QSoundEffect*>().size(), 1) << "one player, however often it is called";
}

TEST(PlaySoundAsync, AFileThatIsNoSoundFallsBackToTheDefaultSound)
{
    // The file exists and begins with a RIFF tag, so the failure may show only during the load;
    // hence the wait of up to three seconds for the fallback.
    QTemporaryDir dir;
    const QString file = dir.filePath("broken.wav");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF this is not a wave file at all").repeated(20));
    f.close();
    EXPECT_LT(MillisecondsToPlay(file), 100);
    EXPECT_EQ(sound::LastPlayed().file, file);
    EXPECT_TRUE(WaitFor([] { return sound::LastPlayed().fellBackToBeep; }, 3000));
}

TEST(PlaySoundAsync, AMissingFileCalledWhileASoundLoadsSupersedesIt)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.wav");
    const QString fresh = dir.filePath("alarm.wav"); // not loaded yet
    ASSERT_TRUE(QFile::copy(ShippedAlarm(), fresh));
    sound::PlaySoundAsync(fresh);
    sound::PlaySoundAsync(missing);
    WaitFor([] { return false; }, 300); // the alarm's load finishes meanwhile
    // The finished load of the earlier file must not overwrite the later request's result.
    EXPECT_EQ(sound::LastPlayed().file, missing);
    EXPECT_TRUE(sound::LastPlayed().fellBackToBeep);
}

} // namespace
