#pragma once

// The character file of the announcing agent: a JSON text naming the character, its size, the animation it rests
// in, and its animations as lists of frames. Each frame is drawn from named parts and shapes of its own:
//
//   { "type": "agent-character", "version": 1, "character": "merlin", "width": 132, "height": 166,
//     "idle": "idle", "balloon": { "minimumMs": 4000, "msPerCharacter": 60 },
//     "parts": { "head": [ { "shape": "ellipse", "x": 46, "y": 46, "w": 36, "h": 40, "fill": "#f2c9a0" } ] },
//     "animations": { "idle": { "loop": true, "frameMs": 400, "frames": [ { "parts": ["head"], "ms": 900 } ] } } }
//
// Shapes ("shape"): "rect" (x, y, w, h, optional radius), "ellipse" (x, y, w, h), "polygon" (points: a flat list
// x1, y1, x2, y2, ... of at least three corners), "line" (points: a polyline of at least two points), "star" (cx, cy,
// r, optional tips 3-12 and inner 0-1) and "image" (x, y, file, optional w, h; the file is a picture in the
// character file's folder or below it). Every shape takes "fill" and "stroke" colours ("#RRGGBB" or "#AARRGGBB")
// and "strokeWidth"; a shape draws nothing it is not given a colour for. Coordinates are pixels of the character.
// A frame lists parts (drawn in order) and then shapes of its own, and lasts "ms" or its animation's "frameMs".
// A looping animation starts over; any other goes back to the idle animation when its last frame has shown.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace agent {

struct CharacterFrame {
    QImage image; // the frame, drawn at the character's size
    int durationMs = 0;
};

struct CharacterAnimation {
    QString name; // as the file spells it
    bool loop = false;
    std::vector<CharacterFrame> frames; // never empty
};

struct CharacterDefinition {
    QString name;
    QSize size;
    std::vector<CharacterAnimation> animations; // never empty
    int idle = 0;                               // index of the animation the character rests in
    int balloonMinimumMs = 4000;                // how long the speech balloon shows at least
    int balloonMsPerCharacter = 60;             // and how much longer for each character of the text

    // The animation of that name, letter case ignored; nullptr when the character has none.
    const CharacterAnimation* Find(const QString& animation) const;
    QStringList AnimationNames() const;
};

// Reads and draws a character file. Nothing when the file is missing, unreadable, too large, or not a valid
// character file (wrong type or version, a missing or malformed member, an unknown shape, part, colour or picture);
// error then says why.
std::optional<CharacterDefinition> ReadCharacterFile(const QString& path, QString* error = nullptr);

} // namespace agent
