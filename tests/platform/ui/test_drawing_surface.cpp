// The drawing box: its persistent image and background picture, the shapes it draws in its colour and width, its
// bitmap bytes, and what it reports of the pointer and the keys.

#include "platform/ui/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using ui::DrawingSurface;

// Counts exact colour matches, each comparison adding 0 or 1. A blended or nearly equal pixel does
// not count, so the totals below can be compared with whole areas.
int CountOf(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

TEST(DrawingSurface, ABackgroundPictureResetsTheImageAndStaysWhatWasSet)
{
    // 40 by 30 gives 1200 pixels, the total expected once the stretched picture covers the box.
    DrawingSurface box(QSize(40, 30));
    box.SetForeColor(Qt::red);
    box.SetDrawWidth(3);
    box.DrawLine({0, 0}, {39, 29});
    ASSERT_GT(CountOf(box.Image(), Qt::red), 0);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    box.SetBackgroundPicture(picture);
    EXPECT_EQ(CountOf(box.Image(), Qt::red), 0) << "what was drawn goes with the new background";
    EXPECT_EQ(CountOf(box.Image(), Qt::blue), 100) << "the picture at 0, 0 in its own size";
    // The picture covers 0 to 9 in both directions, so 20, 20 lies outside it and shows the white
    // ground: setting a background neither stretches nor tiles it.
    EXPECT_EQ(box.Image().pixelColor(20, 20), QColor(Qt::white));
    box.PaintPicture(picture, QRectF(0, 0, 40, 30));
    EXPECT_EQ(CountOf(box.Image(), Qt::blue), 1200) << "a painted picture is stretched into its target";
    // QImage compares size, format and pixels, so this also shows that the picture is kept in its
    // own 10 by 10 size, not as the stretched copy.
    EXPECT_EQ(box.BackgroundPicture(), picture) << "painting does not change the background";
}

TEST(DrawingSurface, ShapesDrawInTheForegroundColourAndAZeroEllipseDrawsNothing)
{
    DrawingSurface box(QSize(60, 60));
    box.SetForeColor(QColor(0, 128, 0));
    box.SetDrawWidth(1);
    // The corners are given from bottom right to top left. The sides must come out the same as for
    // the usual order, so all four corners and the middle of the top side are checked.
    box.DrawRectangle({40, 40}, {10, 10});
    const QImage& image = box.Image();
    for (const QPoint corner : {QPoint(10, 10), QPoint(40, 10), QPoint(40, 40), QPoint(10, 40), QPoint(25, 10)})
        EXPECT_EQ(image.pixelColor(corner), QColor(0, 128, 0)) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white)) << "only the four sides";

    // No colour is set here, so the ellipse below also shows that a new box draws in black.
    DrawingSurface empty(QSize(20, 20));
    empty.DrawEllipse({10, 10}, 0, 5);
    empty.DrawEllipse({10, 10}, 5, 0);
    // 20 by 20 is 400: with one radius at zero not even a dot or a flat line may appear.
    EXPECT_EQ(CountOf(empty.Image(), Qt::white), 400);
    empty.DrawEllipse({10, 10}, 5, 5);
    // Centre 10 plus radius 5 puts the rightmost point of the outline at x = 15.
    EXPECT_EQ(empty.Image().pixelColor(15, 10), QColor(Qt::black));
    EXPECT_EQ(empty.Image().pixelColor(10, 10), QColor(Qt::white)) << "not filled";
}

TEST(DrawingSurface, TheBitmapIsAWindowsBitmapOfTheWholeImage)
{
    // At 24 bits a pixel, for example, 33 pixels take 99 bytes and the row is padded to 100; a
    // mistake in the padding would shift the rows read back.
    DrawingSurface box(QSize(33, 17)); // an odd width: bitmap rows are padded
    box.SetForeColor(Qt::red);
    box.DrawLine({2, 3}, {30, 3});
    const QByteArray bytes = box.Bitmap();
    ASSERT_TRUE(bytes.startsWith("BM"));
    const QImage back = QImage::fromData(bytes, "BMP");
    ASSERT_EQ(back.size(), QSize(33, 17));
    // QImage treats images of different formats as unequal, so the decoded one is brought to RGB32
    // before its pixels are compared.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), box.Image());
}

TEST(DrawingSurface, ReportsThePointerAndTheCharactersTyped)
{
    DrawingSurface box(QSize(50, 50));
    struct Event {
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QPointF at;
    };
    // These vectors share their names with the signals. Inside the lambdas the bare name is the
    // vector, and the signal is reached through DrawingSurface::.
    std::vector<Event> pressed, moved, released;
    std::vector<int> typed;
    QObject::connect(&box, &DrawingSurface::pressed, [&](Qt::MouseButton b, Qt::MouseButtons bs, QPointF p) {
        pressed.push_back({b, bs, p});
    });
    QObject::connect(&box, &DrawingSurface::moved,
                     [&](Qt::MouseButtons bs, QPointF p) { moved.push_back({Qt::NoButton, bs, p}); });
    QObject::connect(&box, &DrawingSurface::released, [&](Qt::MouseButton b, Qt::MouseButtons bs, QPointF p) {
        released.push_back({b, bs, p});
    });
    QObject::connect(&box, &DrawingSurface::typed, [&](int c) { typed.push_back(c); });

    // For a press, the button also counts among those held; for the release below it no longer
    // does. sendEvent delivers directly, so the vectors can be checked without running an event
    // loop.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), QPointF(5, 6), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), QPointF(7, 8), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(9, 10), QPointF(9, 10), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].button, Qt::RightButton);
    EXPECT_EQ(pressed[0].at, QPointF(5, 6));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].buttons, Qt::MouseButtons(Qt::RightButton));
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].at, QPointF(9, 10));

    struct Key {
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_A, "a", Qt::NoModifier},
                        {Qt::Key_Backspace, "\b", Qt::NoModifier},
                        {Qt::Key_Return, "\r", Qt::NoModifier},
                        {Qt::Key_X, "x", Qt::AltModifier}, // an access key belongs to the window
                        {Qt::Key_Tab, "\t", Qt::NoModifier}};
    for (const Key& k : keys) {
        QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QApplication::sendEvent(&box, &event);
    }
    // Characters arrive as their codes: 97 for a, 8 for Backspace, 13 for Return. Alt+X and Tab
    // add nothing, though their events carry text too.
    EXPECT_EQ(typed, (std::vector<int>{int('a'), 8, 13}));
}

} // namespace
