#pragma once

#include <QString>

namespace sound {

// Plays a sound file (WAV) in the background and returns at once. When the file does not exist or cannot be
// played, the system's default sound plays instead. There is one player: a call while a sound plays stops it and
// starts the new one. Without an audio device nothing is heard, and nothing waits or fails.
void PlaySoundAsync(const QString& file);

// What the last call played: its file, and whether the default sound stood in for it. A file that turns out to be
// unplayable only after loading (damaged data, no audio output) is marked when the player finds out.
struct Played {
    QString file;
    bool fellBackToBeep = false;
};
Played LastPlayed();

} // namespace sound
