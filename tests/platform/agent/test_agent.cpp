/*
 * Takes an on-screen character through its life: loading from a JSON file, showing, animating,
 * speaking in a balloon, reacting to a double click, hiding and unloading. The control loads
 * characters and finds them by name, and the tests then work on the character and its two windows,
 * the figure and the balloon. Helpers write a tiny character, whole or spoiled in one place, into
 * a temporary folder, while other tests load the shipped one from the source tree. A character
 * must be loaded and then shown before it plays or speaks. Timed behaviour is awaited by running
 * the event loop up to a limit, and positions are compared as screen rectangles.
 */
#include "platform/agent/AgentControl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// The character the program ships, in the source tree.
QString ShippedMerlin()
{
    // The path starts from this source file and climbs three folders, so it does not depend on the
    // working directory, but the source tree must still be where it was compiled.
    return QDir(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()).filePath("../../../resources/merlin.acs");
}

// Runs the event loop until done holds or ms milliseconds have passed. Qt timers fire only while
// events are processed, so a plain sleep would leave the animations standing still. The condition
// is asked once more at the end, so the answer describes the state at the moment of return.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Text that does not parse gives an empty object and no error, so a slip in one of the literals
// shows up only later, when the character is loaded.
QJsonObject Shape(const char* json) { return QJsonDocument::fromJson(json).object(); }

// A small, quick character: "rest" loops two frames, "wave" plays three once; the balloon shows briefly.
QJsonObject TinyCharacter(const QString& name = QStringLiteral("tiny"))
{
    const QJsonArray body{Shape(R"({"shape": "ellipse", "x": 2, "y": 2, "w": 16, "h": 16, "fill": "#3040a0"})")};
    const QJsonArray arm{
        Shape(R"({"shape": "line", "points": [10, 10, 19, 2], "stroke": "#000000", "strokeWidth": 2})")};
    // Every frame is given 15 ms, so one round of the two-frame "rest" takes about 30 ms and the
    // three-frame "wave" about 45 ms, far below the 2000 ms the tests are ready to wait.
    const auto frames = [](const QJsonArray& parts, int count) {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(QJsonObject{{"parts", parts}, {"ms", 15}});
        return list;
    };
    // "idle" names the animation the character falls back to, so it must be a key of "animations".
    // Only "rest" has "loop"; "wave" leaves it out and therefore plays once. With 0 ms per
    // character the balloon time does not grow with the text and stays at the 60 ms minimum.
    return QJsonObject{
        {"type", "agent-character"},
        {"version", 1},
        {"character", name},
        {"width", 20},
        {"height", 20},
        {"idle", "rest"},
        {"balloon", QJsonObject{{"minimumMs", 60}, {"msPerCharacter", 0}}},
        {"parts", QJsonObject{{"body", body}, {"arm", arm}}},
        {"animations", QJsonObject{{"rest", QJsonObject{{"loop", true}, {"frames", frames({"body"}, 2)}}},
                                   {"wave", QJsonObject{{"frames", frames({"body", "arm"}, 3)}}}}},
    };
}

// Opening for writing empties a file that already has this name. The file closes when f goes out
// of scope, so the content is on disk before the caller loads the returned path.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// The file name is fixed, so a second call in the same folder replaces the first character.
QString Write(const QTemporaryDir& dir, const QJsonObject& character)
{
    return Write(dir, "tiny.acs", QJsonDocument(character).toJson());
}

// Control and folder are new for each test, so a name loaded in one test is not taken in the next.
class Agent : public ::testing::Test {
protected:
    agent::AgentControl control;
    QTemporaryDir dir;
};

TEST_F(Agent, TheShippedCharacterLoadsWithItsAnnouncement)
{
    ASSERT_TRUE(control.LoadCharacter("merlin", ShippedMerlin())) << control.LastError().toStdString();
    agent::Character* merlin = control.Characters("merlin");
    ASSERT_NE(merlin, nullptr);
    EXPECT_EQ(merlin->Name(), "merlin");
    EXPECT_TRUE(merlin->Animations().contains("announce"));
    EXPECT_TRUE(merlin->Animations().contains("idle"));
    EXPECT_FALSE(merlin->IsVisible()) << "a loaded character waits hidden";
    EXPECT_EQ(control.Characters("Merlin"), merlin) << "names ignore letter case";
    EXPECT_EQ(control.Characters("genie"), nullptr);

    EXPECT_FALSE(control.LoadCharacter("merlin", ShippedMerlin())) << "loaded twice";
    // The pointer from before the refused load is still the one found, so a repeated load does not
    // swap the object under callers that hold it.
    EXPECT_EQ(control.Characters("merlin"), merlin) << "the first one stays";
}

TEST_F(Agent, AFileThatIsNoCharacterOfThatNameDoesNotLoad)
{
    // Starts from a character that loads and applies one change, so a refusal can be put down to
    // that change alone.
    const auto with = [](const std::function<void(QJsonObject&)>& change) {
        QJsonObject c = TinyCharacter();
        change(c);
        return QJsonDocument(c).toJson();
    };
    // Swaps the drawing of "body", the part both animations use. toObject hands out a copy, so the
    // changed parts must be stored back into the character.
    const auto withShape = [&](const char* shape) {
        return with([&](QJsonObject& c) {
            QJsonObject parts = c["parts"].toObject();
            parts["body"] = QJsonArray{Shape(shape)};
            c["parts"] = parts;
        });
    };
    // The picture really exists one level above "sub", so sub/o.acs is refused for leaving its
    // folder and not for a missing file.
    QImage(4, 4, QImage::Format_ARGB32).save(dir.filePath("outside.png"));
    QDir(dir.path()).mkdir("sub");
    const QByteArray pictureAbove = withShape(R"({"shape": "image", "x": 0, "y": 0, "file": "../outside.png"})");

    // All files are written while this table is built, before the first load. They therefore need
    // different names; the two cases that share tiny.acs write the same content. The binary junk
    // states its length of 10 because it begins with a zero byte, where a plain C string would
    // end.
    struct Case {
        const char* what;
        QString name;
        QString file;
    } cases[] = {
        {"missing file", "tiny", dir.filePath("nothing.acs")},
        {"a folder", "tiny", dir.path()},
        {"no path", "tiny", QString()},
        {"damaged text", "tiny", Write(dir, "a.acs", QJsonDocument(TinyCharacter()).toJson().left(120))},
        {"binary junk", "tiny", Write(dir, "b.acs", QByteArray("\x00\x01\xffMSAGENT", 10).repeated(50))},
        {"JSON of another kind", "tiny", Write(dir, "c.acs", R"({"name": "tiny", "animations": {}})")},
        {"another character", "merlin", Write(dir, TinyCharacter())},
        {"no name asked for", "", Write(dir, TinyCharacter())},
        {"newer version", "tiny", Write(dir, "d.acs", with([](QJsonObject& c) { c["version"] = 2; }))},
        {"zero width", "tiny", Write(dir, "e.acs", with([](QJsonObject& c) { c["width"] = 0; }))},
        {"idle not an animation", "tiny", Write(dir, "f.acs", with([](QJsonObject& c) { c["idle"] = "sleep"; }))},
        {"no animations", "tiny",
         Write(dir, "g.acs", with([](QJsonObject& c) { c["animations"] = QJsonObject(); }))},
        {"animation without frames", "tiny", Write(dir, "h.acs", with([](QJsonObject& c) {
             // Only "wave" loses its frames; "rest", the idle animation, stays whole. The edited
             // copy has to be put back to take effect.
             QJsonObject a = c["animations"].toObject();
             a["wave"] = QJsonObject{{"frames", QJsonArray()}};
             c["animations"] = a;
         }))},
        {"unknown part", "tiny", Write(dir, "i.acs", with([](QJsonObject& c) {
             // The frame names "tail", while the character defines only "body" and "arm".
             QJsonObject a = c["animations"].toObject();
             a["wave"] = QJsonObject{{"frames", QJsonArray{QJsonObject{{"parts", QJsonArray{"tail"}}}}}};
             c["animations"] = a;
         }))},
        {"unknown shape", "tiny", Write(dir, "j.acs", withShape(R"({"shape": "cloud", "x": 1})"))},
        {"bad colour", "tiny",
         Write(dir, "k.acs", withShape(R"({"shape": "rect", "x": 0, "y": 0, "w": 4, "h": 4, "fill": "blueish"})"))},
        {"missing coordinate", "tiny",
         Write(dir, "l.acs", withShape(R"({"shape": "ellipse", "x": 0, "y": 0, "w": 4})"))},
        {"odd point list", "tiny",
         Write(dir, "m.acs", withShape(R"({"shape": "polygon", "points": [0, 0, 4, 4, 8]})"))},
        {"missing picture", "tiny",
         Write(dir, "n.acs", withShape(R"({"shape": "image", "x": 0, "y": 0, "file": "no.png"})"))},
        {"picture outside its folder", "tiny", Write(dir, "sub/o.acs", pictureAbove)},
    };
    // One control serves all cases, so a refused file must leave nothing behind under its name. A
    // leftover "tiny" would make the later cases fail as loaded twice instead of for their own
    // reason.
    for (const Case& c : cases) {
        EXPECT_FALSE(control.LoadCharacter(c.name, c.file)) << c.what;
        EXPECT_FALSE(control.LastError().isEmpty()) << c.what;
        EXPECT_EQ(control.Characters(c.name), nullptr) << c.what;
    }
}

TEST_F(Agent, ACharacterMayBeDrawnFromPicturesBesideItsFile)
{
    QDir(dir.path()).mkdir("agent");
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("agent/hat.png")));
    QJsonObject c = TinyCharacter();
    QJsonObject parts = c["parts"].toObject();
    // The picture path counts from the folder of the character file: tiny.acs lies in dir and the
    // picture in dir/agent. Going down into a subfolder is accepted, whereas the case table above
    // shows that going up with "../" is not.
    parts["body"] = QJsonArray{Shape(R"({"shape": "image", "x": 6, "y": 0, "file": "agent/hat.png"})")};
    c["parts"] = parts;
    ASSERT_TRUE(control.LoadCharacter("tiny", Write(dir, c))) << control.LastError().toStdString();
}

TEST_F(Agent, ShowPlaySpeakStopHide)
{
    ASSERT_TRUE(control.LoadCharacter("merlin", ShippedMerlin()));
    agent::Character& merlin = *control.Characters("merlin");
    // The window exists before the first Show, so one reference serves the whole test. It is good
    // only as long as the character stays loaded.
    QWidget& window = *merlin.Window();

    // Hidden, it does nothing.
    merlin.Play("announce");
    merlin.Speak("You have discharge notice.");
    EXPECT_EQ(merlin.CurrentAnimation(), "");
    EXPECT_EQ(merlin.SpeechText(), "");

    merlin.Show();
    EXPECT_TRUE(merlin.IsVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(merlin.CurrentAnimation(), "idle");
    // Together the flags give a bare figure that floats above other windows and does not take the
    // keyboard from the one being typed in.
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    // Tool is made of bits that other window types share, so the type is compared as a whole and
    // not tested as a single flag.
    EXPECT_EQ(window.windowType(), Qt::Tool) << "no task-bar entry";
    // The available geometry leaves out areas such as a task bar, so lying inside it means the
    // whole figure can be seen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.geometry()));
    EXPECT_GT(window.geometry().center().x(), screen.center().x()) << "near the bottom-right corner";
    EXPECT_GT(window.geometry().center().y(), screen.center().y());

    merlin.Play("announce");
    EXPECT_EQ(merlin.CurrentAnimation(), "announce");
    merlin.Play("no such animation");
    EXPECT_EQ(merlin.CurrentAnimation(), "announce") << "an unknown animation is ignored";

    merlin.Speak("You have discharge notice.");
    EXPECT_EQ(merlin.SpeechText(), "You have discharge notice.");
    ASSERT_TRUE(merlin.Balloon()->isVisible());
    EXPECT_LE(merlin.Balloon()->geometry().top(), window.geometry().top()) << "the balloon sits above the character";
    EXPECT_TRUE(screen.contains(merlin.Balloon()->geometry()));

    // Stop ends the speech and the animation but leaves the character on screen, so it falls back
    // to "idle". Hide, further down, leaves no current animation at all.
    merlin.Stop();
    EXPECT_EQ(merlin.SpeechText(), "");
    EXPECT_FALSE(merlin.Balloon()->isVisible());
    EXPECT_EQ(merlin.CurrentAnimation(), "idle");
    EXPECT_TRUE(merlin.IsVisible()) << "stopping does not hide";

    merlin.Play("announce");
    merlin.Speak("You have discharge notice.");
    // Hidden in the middle of playing and speaking, the character must take its balloon along,
    // since that is a window of its own and could otherwise stay behind.
    merlin.Hide();
    EXPECT_FALSE(merlin.IsVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(merlin.Balloon()->isVisible());
    EXPECT_EQ(merlin.SpeechText(), "");
    EXPECT_EQ(merlin.CurrentAnimation(), "");

    merlin.Show();
    EXPECT_EQ(merlin.CurrentAnimation(), "idle") << "shown again, it rests";
}

TEST_F(Agent, AnimationsRunOnTheirTimerAndTheBalloonCloses)
{
    ASSERT_TRUE(control.LoadCharacter("tiny", Write(dir, TinyCharacter())));
    agent::Character& tiny = *control.Characters("tiny");
    tiny.Show();
    // Frames count from 0. Seeing 1 and then 0 again proves that the two-frame idle animation
    // wraps around.
    EXPECT_TRUE(WaitFor([&] { return tiny.CurrentFrame() == 1; }, 2000)) << "the idle animation moves";
    EXPECT_TRUE(WaitFor([&] { return tiny.CurrentFrame() == 0; }, 2000)) << "and starts over";

    tiny.Play("WAVE");
    EXPECT_EQ(tiny.CurrentAnimation(), "wave") << "named as the file names it";
    // Frame 2 is the last of the three. After it the character returns to "rest", the name given
    // under "idle" in its file.
    EXPECT_TRUE(WaitFor([&] { return tiny.CurrentFrame() == 2; }, 2000));
    EXPECT_TRUE(WaitFor([&] { return tiny.CurrentAnimation() == "rest"; }, 2000)) << "played once, back to rest";

    tiny.Speak("Hello");
    EXPECT_EQ(tiny.SpeechText(), "Hello");
    EXPECT_TRUE(WaitFor([&] { return tiny.SpeechText().isEmpty(); }, 2000)) << "the balloon closes by itself";
    EXPECT_FALSE(tiny.Balloon()->isVisible());

    tiny.Speak("Hello");
    // There is no waiting here on purpose: the empty text must close the balloon at once, before
    // the 60 ms of the first text could run out.
    tiny.Speak("");
    EXPECT_EQ(tiny.SpeechText(), "") << "an empty text closes the balloon";
}

TEST_F(Agent, ADoubleClickCarriesTheCharacterNameAndAReceiverMayUnloadIt)
{
    ASSERT_TRUE(control.LoadCharacter("merlin", ShippedMerlin()));
    agent::Character& merlin = *control.Characters("merlin");
    merlin.Show();
    QStringList names;
    // The receiver unloads the very character that reports the click. From then on the reference
    // merlin and its window must not be touched, which is why the checks below go by name through
    // the control.
    QObject::connect(&control, &agent::AgentControl::DblClick, &control, [&](const QString& name) {
        names << name;
        control.Unload(name);
    });
    const QPointF at(merlin.Window()->width() / 2.0, merlin.Window()->height() / 2.0);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, merlin.Window()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The event is handed straight to the window, so the test needs neither a real mouse nor the
    // focus. The wait that follows also allows for a signal that arrives only later from the event
    // loop.
    QCoreApplication::sendEvent(merlin.Window(), &click);
    EXPECT_TRUE(WaitFor([&] { return !names.isEmpty(); }, 1000));
    EXPECT_EQ(names, QStringList{"merlin"});
    EXPECT_EQ(control.Characters("merlin"), nullptr);

    control.Unload("merlin"); // no longer loaded: nothing happens
    EXPECT_TRUE(control.LoadCharacter("merlin", ShippedMerlin())) << "an unloaded character may be loaded again";
}

} // namespace

namespace {

// A window over the whole screen with a button in each of the given corners (0 bottom-right, 1 bottom-left,
// 2 top-right, 3 top-left) and a box across its middle, shown and made the active window.
std::unique_ptr<QWidget> WindowWithCorners(std::initializer_list<int> corners)
{
    auto w = std::make_unique<QWidget>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    w->setGeometry(screen);
    // The buttons are made large so that a corner holding one is really taken.
    const QSize size(220, 260);
    for (int corner : corners) {
        auto* b = new QPushButton(QStringLiteral("&Back to Patient List"), w.get());
        // Corners 0 and 2 lie on the right, 0 and 1 at the bottom. On an area of 1000 by 800,
        // corner 0 puts the button at x 780 and y 540, corner 3 at 0 and 0.
        const int x = (corner == 0 || corner == 2) ? screen.width() - size.width() : 0;
        const int y = (corner == 0 || corner == 1) ? screen.height() - size.height() : 0;
        b->setGeometry(QRect(QPoint(x, y), size));
    }
    auto* box = new QLineEdit(w.get());
    box->setGeometry(screen.width() / 4, screen.height() / 2 - 10, screen.width() / 2, 20);
    w->show();
    w->activateWindow();
    // Activation may arrive later from the window system, so it is awaited. A timeout is not
    // reported here, so each caller must check the active window itself.
    WaitFor([&] { return QApplication::activeWindow() == w.get(); }, 2000);
    return w;
}

// True when the spot shares at least one pixel with a visible child at any depth. Children know
// their position relative to their parent, so each is moved to screen coordinates first, the ones
// the character's windows use. The window's own area does not count, otherwise a full-screen
// window would leave no free place.
bool CoversAControl(const QWidget& window, const QRect& spot)
{
    for (const QWidget* c : window.findChildren<QWidget*>())
        if (c->isVisible() && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).intersects(spot))
            return true;
    return false;
}

} // namespace

TEST_F(Agent, TheCharacterAndItsBalloonNeverCoverAControlOfTheActiveWindow)
{
    ASSERT_TRUE(control.LoadCharacter("merlin", ShippedMerlin()));
    agent::Character& merlin = *control.Characters("merlin");

    // The bottom corners hold the window's buttons: the character stands in a free corner, balloon and all.
    const auto first = WindowWithCorners({0, 1});
    ASSERT_EQ(QApplication::activeWindow(), first.get());
    merlin.Show();
    merlin.Play("announce");
    merlin.Speak("You have discharge notice.");
    EXPECT_FALSE(CoversAControl(*first, merlin.Window()->geometry())) << "figure at " << merlin.Window()->x() << ","
                                                                      << merlin.Window()->y();
    EXPECT_FALSE(CoversAControl(*first, merlin.Balloon()->geometry()));
    // Remembered so that a further Show and Speak can be checked not to make the character jump
    // while its place is still free.
    const QPoint stood = merlin.Window()->pos();

    // Every poll shows and speaks again: it stays where it is free.
    merlin.Show();
    merlin.Speak("You have discharge notice.");
    EXPECT_EQ(merlin.Window()->pos(), stood);

    // A window that opens with a control where the character stands: it steps aside.
    const auto second = WindowWithCorners({2, 3});
    ASSERT_EQ(QApplication::activeWindow(), second.get());
    // Stepping aside is not expected at once. The result of the wait is left unused because the
    // two checks after it report a failure.
    WaitFor([&] { return !CoversAControl(*second, merlin.Window()->geometry()); }, 2000);
    EXPECT_FALSE(CoversAControl(*second, merlin.Window()->geometry()));
    EXPECT_FALSE(CoversAControl(*second, merlin.Balloon()->geometry()));
}
