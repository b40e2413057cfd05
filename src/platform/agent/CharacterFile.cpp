/*
 * Turns a JSON character file into a definition whose frames are already drawn as images.
 * ReadCharacterFile checks the file and its JSON syntax, then Parse walks the root object and has
 * DrawShapes and DrawShape paint each frame. The small readers (Number, Whole, Colour, Points,
 * Member) check a value as they fetch it, so checking and drawing happen in one pass. A broken
 * rule throws Invalid, which unwinds to ReadCharacterFile, so a half-built definition is never
 * returned.
 */
#include "platform/agent/CharacterFile.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace agent {

namespace {

constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kMaxSide = 1024;
// Counted over all animations together, not for each one, because every frame is held in memory as
// a drawn image.
constexpr int kMaxFrames = 1000;
constexpr int kMaxFrameMs = 60000;

// A reason the file is not a valid character file; caught by ReadCharacterFile.
struct Invalid {
    // Says where and what, without the file's path; ReadCharacterFile puts the path in front.
    QString why;
};

// Being noreturn, it lets callers use a value right after its check without an else branch.
[[noreturn]] void Fail(const QString& why) { throw Invalid{why}; }

// The required form: a missing key reads as an undefined value, which is not a double, so it fails
// like a wrong type does.
double Number(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        Fail(QStringLiteral("%1: \"%2\" must be a number").arg(where, QLatin1String(key)));
    return v.toDouble();
}

// The fallback stands in only for an absent key. A key that is present but null or a string still
// fails.
double Number(const QJsonObject& o, const char* key, double fallback, const QString& where)
{
    return o.contains(QLatin1String(key)) ? Number(o, key, where) : fallback;
}

// The fallback is range-checked too, which is how a member is made required: "width" has fallback
// 0 and range 1 to 1024, so leaving it out fails. The range check also has to come before the
// cast, since converting an out-of-range double to int is undefined. 2.5 fails because its floor
// is 2.
int Whole(const QJsonObject& o, const char* key, int fallback, int low, int high, const QString& where)
{
    const double v = Number(o, key, fallback, where);
    if (v != std::floor(v) || v < low || v > high)
        Fail(QStringLiteral("%1: \"%2\" must be a whole number from %3 to %4")
                 .arg(where, QLatin1String(key)).arg(low).arg(high));
    return int(v);
}

// An absent colour comes back as an invalid QColor, which DrawShape takes as "do not fill" or "do
// not outline". A key holding null is not absent and fails.
QColor Colour(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return {};
    const QString text = v.toString();
    // Checked before QColor sees the text, because QColor would also accept colour names and short
    // forms such as #RGB. With eight digits the first two are the alpha.
    static const QRegularExpression form(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!v.isString() || !form.match(text).hasMatch())
        Fail(QStringLiteral("%1: \"%2\" must be a colour #RRGGBB or #AARRGGBB").arg(where, QLatin1String(key)));
    return QColor(text);
}

// The least count is in points while the array holds single numbers: a polygon's 3 points need 6
// numbers, and 7 fail for being odd.
QPolygonF Points(const QJsonObject& o, int least, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String("points"));
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() % 2 != 0 || a.size() < 2 * least)
        Fail(QStringLiteral("%1: \"points\" must list at least %2 points as x, y pairs").arg(where).arg(least));
    QPolygonF points;
    for (qsizetype i = 0; i < a.size(); i += 2) {
        if (!a[i].isDouble() || !a[i + 1].isDouble())
            Fail(QStringLiteral("%1: \"points\" must be numbers").arg(where));
        points << QPointF(a[i].toDouble(), a[i + 1].toDouble());
    }
    return points;
}

// Alternates outer tips and inner corners, pi / tips apart, starting at -pi/2, which is straight
// up because y grows downwards. With 5 tips, r 10 and inner 0.45 there are 10 points 36 degrees
// apart: the first at (cx, cy - 10), the next 4.5 from the centre.
QPolygonF Star(double cx, double cy, double r, int tips, double inner)
{
    QPolygonF star;
    for (int i = 0; i < 2 * tips; ++i) {
        const double radius = (i % 2 == 0) ? r : r * inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / tips;
        star << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return star;
}

// A picture beside the character file (in its folder or below); loaded once per file.
class Pictures {
public:
    // Kept in canonical form, since Get compares it as text with the canonical path of a picture.
    explicit Pictures(QString folder) : folder_(QDir(folder).canonicalPath()) {}

    // The reference points into the cache, and a later Get may insert and move the entries, so use
    // it before asking for another picture.
    const QImage& Get(const QString& name, const QString& where)
    {
        if (auto it = cache_.constFind(name); it != cache_.constEnd())
            return *it;
        const QString path = QDir::cleanPath(QDir(folder_).filePath(name));
        const QString real = QFileInfo(path).canonicalFilePath();
        // The canonical path has links and ".." resolved and is empty for a file that does not
        // exist. The added slash keeps a sibling folder out: for /a/merlin, the picture
        // /a/merlin2/x.png does not match.
        if (QDir::isAbsolutePath(name) || real.isEmpty() || !real.startsWith(folder_ + u'/'))
            Fail(QStringLiteral("%1: picture \"%2\" is not in the character's folder").arg(where, name));
        QImage image(real);
        if (image.isNull())
            Fail(QStringLiteral("%1: picture \"%2\" cannot be read").arg(where, name));
        return *cache_.insert(name, std::move(image));
    }

private:
    QString folder_;
    QHash<QString, QImage> cache_;
};

// Checks one shape and draws it.
void DrawShape(QPainter& p, const QJsonValue& value, Pictures& pictures, const QString& where)
{
    if (!value.isObject())
        Fail(where + QStringLiteral(": a shape must be an object"));
    const QJsonObject o = value.toObject();
    const QString kind = o.value(QLatin1String("shape")).toString();
    const QColor fill = Colour(o, "fill", where);
    const QColor stroke = Colour(o, "stroke", where);
    const double strokeWidth = Number(o, "strokeWidth", 1.0, where);
    if (strokeWidth < 0 || strokeWidth > 64)
        Fail(where + QStringLiteral(": \"strokeWidth\" out of range"));
    // Brush and pen are set for each shape, even to none, because the whole frame shares one
    // painter and a shape would otherwise inherit the colours of the one before.
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    QPen pen(Qt::NoPen);
    if (stroke.isValid()) {
        // A width of 0 does not hide the outline: Qt draws such a pen one pixel wide.
        pen = QPen(stroke, strokeWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);

    // A lambda, so that x, y, w and h are demanded only from the kinds that call it; a star or a
    // polygon may leave them out.
    const auto box = [&] {
        const QRectF r(Number(o, "x", where), Number(o, "y", where), Number(o, "w", where), Number(o, "h", where));
        if (r.width() < 0 || r.height() < 0)
            Fail(where + QStringLiteral(": a negative size"));
        return r;
    };
    if (kind == QLatin1String("rect")) {
        const QRectF r = box();
        const double radius = Number(o, "radius", 0.0, where);
        p.drawRoundedRect(r, radius, radius);
    } else if (kind == QLatin1String("ellipse")) {
        p.drawEllipse(box());
    } else if (kind == QLatin1String("polygon")) {
        p.drawPolygon(Points(o, 3, where));
    } else if (kind == QLatin1String("line")) {
        // A polyline is not filled, so "fill" has no effect here, though its form is still
        // checked.
        p.drawPolyline(Points(o, 2, where));
    } else if (kind == QLatin1String("star")) {
        const double r = Number(o, "r", where);
        const int tips = Whole(o, "tips", 5, 3, 12, where);
        const double inner = Number(o, "inner", 0.45, where);
        if (r < 0 || inner < 0 || inner > 1)
            Fail(where + QStringLiteral(": \"r\" or \"inner\" out of range"));
        p.drawPolygon(Star(Number(o, "cx", where), Number(o, "cy", where), r, tips, inner));
    } else if (kind == QLatin1String("image")) {
        const QJsonValue file = o.value(QLatin1String("file"));
        if (!file.isString() || file.toString().isEmpty())
            Fail(where + QStringLiteral(": an image needs \"file\""));
        const QImage& image = pictures.Get(file.toString(), where);
        const QPointF at(Number(o, "x", where), Number(o, "y", where));
        // A side left out takes the picture's own size in pixels. Giving only one side stretches
        // the picture, as the other does not follow in proportion.
        const QSizeF size(Number(o, "w", image.width(), where), Number(o, "h", image.height(), where));
        p.drawImage(QRectF(at, size), image);
    } else {
        // A shape without a "shape" text also ends here, with an empty kind in the message.
        Fail(QStringLiteral("%1: unknown shape \"%2\"").arg(where, kind));
    }
}

// Draws in list order, so later shapes cover earlier ones. Messages count shapes from 1.
void DrawShapes(QPainter& p, const QJsonValue& list, Pictures& pictures, const QString& where)
{
    if (!list.isArray())
        Fail(where + QStringLiteral(": shapes must be a list"));
    const QJsonArray shapes = list.toArray();
    for (qsizetype i = 0; i < shapes.size(); ++i)
        DrawShape(p, shapes[i], pictures, QStringLiteral("%1, shape %2").arg(where).arg(i + 1));
}

QJsonObject Member(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isObject())
        Fail(QStringLiteral("%1: \"%2\" must be an object").arg(where, QLatin1String(key)));
    return v.toObject();
}

CharacterDefinition Parse(const QJsonObject& root, const QString& folder)
{
    if (root.value(QLatin1String("type")).toString() != QLatin1String("agent-character"))
        Fail(QStringLiteral("not an agent character file"));
    // A missing version reads as 0 and is refused as well.
    if (root.value(QLatin1String("version")).toDouble() != 1)
        Fail(QStringLiteral("unsupported character file version"));

    CharacterDefinition def;
    def.name = root.value(QLatin1String("character")).toString().trimmed();
    if (def.name.isEmpty())
        Fail(QStringLiteral("the character has no name"));
    def.size = QSize(Whole(root, "width", 0, 1, kMaxSide, QStringLiteral("character")),
                     Whole(root, "height", 0, 1, kMaxSide, QStringLiteral("character")));
    if (root.contains(QLatin1String("balloon"))) {
        const QJsonObject b = Member(root, "balloon", QStringLiteral("character"));
        // The fallbacks are the definition's own defaults, so a balloon object may set just one of
        // the two values.
        def.balloonMinimumMs = Whole(b, "minimumMs", def.balloonMinimumMs, 0, kMaxFrameMs, QStringLiteral("balloon"));
        def.balloonMsPerCharacter =
            Whole(b, "msPerCharacter", def.balloonMsPerCharacter, 0, 1000, QStringLiteral("balloon"));
    }

    // Parts are optional. They are checked only when a frame draws them, so a mistake in an unused
    // part goes unreported.
    const QJsonObject parts = root.contains(QLatin1String("parts"))
                                  ? Member(root, "parts", QStringLiteral("character"))
                                  : QJsonObject();
    const QJsonObject animations = Member(root, "animations", QStringLiteral("character"));
    if (animations.isEmpty())
        Fail(QStringLiteral("the character has no animations"));

    // Shared by all frames, so a picture used in twenty frames is read from disk once.
    Pictures pictures(folder);
    int frameCount = 0;
    // QJsonObject iterates in key order, so the animations are stored sorted by name, not as the
    // file lists them.
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        const QString where = QStringLiteral("animation \"%1\"").arg(it.key());
        if (!it.value().isObject())
            Fail(where + QStringLiteral(" must be an object"));
        const QJsonObject a = it.value().toObject();
        CharacterAnimation animation;
        animation.name = it.key();
        animation.loop = a.value(QLatin1String("loop")).toBool(false);
        const int frameMs = Whole(a, "frameMs", 200, 10, kMaxFrameMs, where);
        const QJsonArray frames = a.value(QLatin1String("frames")).toArray();
        if (frames.isEmpty())
            Fail(where + QStringLiteral(" has no frames"));
        for (qsizetype f = 0; f < frames.size(); ++f) {
            const QString at = QStringLiteral("%1, frame %2").arg(where).arg(f + 1);
            if (!frames[f].isObject())
                Fail(at + QStringLiteral(" must be an object"));
            if (++frameCount > kMaxFrames)
                Fail(QStringLiteral("too many frames"));
            const QJsonObject frame = frames[f].toObject();
            CharacterFrame out;
            // With "frameMs" 400, a frame with "ms" 900 lasts 900 and one without it lasts 400.
            out.durationMs = Whole(frame, "ms", frameMs, 10, kMaxFrameMs, at);
            out.image = QImage(def.size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so it must be cleared before shapes are
            // blended onto it.
            out.image.fill(Qt::transparent);
            QPainter p(&out.image);
            p.setRenderHint(QPainter::Antialiasing);
            const QJsonValue used = frame.value(QLatin1String("parts"));
            if (!used.isUndefined() && !used.isArray())
                Fail(at + QStringLiteral(": \"parts\" must be a list"));
            for (const QJsonValue& name : used.toArray()) {
                if (!parts.contains(name.toString()))
                    Fail(QStringLiteral("%1: unknown part \"%2\"").arg(at, name.toString()));
                // Errors name the part rather than the frame, since the part's definition is what
                // needs correcting.
                DrawShapes(p, parts.value(name.toString()), pictures,
                           QStringLiteral("part \"%1\"").arg(name.toString()));
            }
            if (frame.contains(QLatin1String("shapes")))
                DrawShapes(p, frame.value(QLatin1String("shapes")), pictures, at);
            animation.frames.push_back(std::move(out));
        }
        def.animations.push_back(std::move(animation));
    }

    const QJsonValue idle = root.value(QLatin1String("idle"));
    // Looked up only once all animations are stored: the pointer goes into the vector, and a later
    // push_back could invalidate it. The difference from data() turns it into an index, which
    // stays right when the definition is moved.
    const CharacterAnimation* rest = def.Find(idle.toString());
    if (!idle.isString() || !rest)
        Fail(QStringLiteral("\"idle\" must name one of the character's animations"));
    def.idle = int(rest - def.animations.data());
    return def;
}

} // namespace

// The first match wins if names differ only in case. The pointer is valid as long as the
// animations vector is unchanged.
const CharacterAnimation* CharacterDefinition::Find(const QString& animation) const
{
    for (const CharacterAnimation& a : animations)
        if (a.name.compare(animation, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

QStringList CharacterDefinition::AnimationNames() const
{
    QStringList names;
    for (const CharacterAnimation& a : animations)
        names << a.name;
    return names;
}

// The error text is written only on failure; on success it keeps what the caller had in it.
std::optional<CharacterDefinition> ReadCharacterFile(const QString& path, QString* error)
{
    const auto fail = [error](const QString& why) -> std::optional<CharacterDefinition> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return fail(QStringLiteral("the character file %1 does not exist").arg(path));
    if (info.size() > kMaxFileBytes)
        return fail(QStringLiteral("the character file %1 is too large").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the character file %1 cannot be read: %2").arg(path, file.errorString()));
    QJsonParseError parse{};
    // The read is bounded as well, because the file may have grown since its size was checked.
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kMaxFileBytes + 1), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("the character file %1 is damaged: %2").arg(path, parse.errorString()));
    try {
        // Pictures are looked up from the character file's own folder, not the working directory.
        return Parse(doc.object(), info.absolutePath());
    } catch (const Invalid& invalid) {
        return fail(QStringLiteral("the character file %1 is not valid: %2").arg(path, invalid.why));
    }
}

} // namespace agent
