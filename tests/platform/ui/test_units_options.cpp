/*
 * Checks helpers that let forms work with twips, 0x00BBGGRR colour values and indexed option
 * groups on top of Qt widgets. Sizes pass from twips to whole pixels by the DPI and back, so a
 * value read back may be a rounded one. Colours are either plain values or stand for roles of the
 * application palette. An option group binds buttons to indexes and raises Click when code or the
 * user picks one; the user's part is played by mouse events sent straight to the widgets.
 */
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>

namespace {

TEST(Twips, FifteenTwipsAPixelAt96Dpi)
{
    // At 96 DPI the result is rounded to the nearest pixel: 8 / 15 is 0.53 and gives 1, 1 / 15 is
    // 0.07 and gives 0.
    const std::pair<int, int> cases[] = {{1440, 96}, {15, 1}, {1500, 100}, {2505, 167}, {0, 0}, {1, 0}, {8, 1}, {-15, -1}};
    for (const auto& [twips, pixels] : cases)
        EXPECT_EQ(ui::TwipsToPixels(twips, 96), pixels) << twips;
    EXPECT_EQ(ui::PixelsToTwips(1, 96), 15);
    EXPECT_EQ(ui::PixelsToTwips(167, 96), 2505);
    EXPECT_EQ(ui::TwipsToPixels(1440, 120), 120);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_EQ(ui::TwipsToPixelsX(2880), qRound(2 * dpi)) << "the screen's own DPI";
}

TEST(WinColors, RoundTripAndTheSystemColours)
{
    // Red is the low byte: 0xC5 is 197, 0xE2 is 226 and 0xFE is 254.
    EXPECT_EQ(ui::FromWinColor(0xFEE2C5), QColor(197, 226, 254)) << "0x00BBGGRR";
    EXPECT_EQ(ui::RGB(197, 226, 254), 0xFEE2C5u);
    const std::pair<quint32, QColor> constants[] = {
        {ui::vbRed, Qt::red},       {ui::vbBlue, Qt::blue},   {ui::vbGreen, Qt::green},     {ui::vbBlack, Qt::black},
        {ui::vbWhite, Qt::white},   {ui::vbYellow, Qt::yellow}, {ui::vbCyan, Qt::cyan},     {ui::vbMagenta, Qt::magenta},
        {0x008000, QColor(0, 128, 0)}, {0x9C6110, QColor(0x10, 0x61, 0x9C)},
    };
    for (const auto& [value, color] : constants) {
        EXPECT_EQ(ui::FromWinColor(value), color) << std::hex << value;
        EXPECT_EQ(ui::ToWinColor(color), value) << std::hex << value;
    }
    const QPalette palette = QGuiApplication::palette();
    // System colours have no fixed value here; they resolve to roles of the palette, so the
    // palette is the reference.
    EXPECT_EQ(ui::FromWinColor(ui::vbButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(ui::FromWinColor(ui::vbWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(ui::FromWinColor(ui::vbWindowText), palette.color(QPalette::Text));
    EXPECT_EQ(ui::FromWinColor(ui::vbButtonText), palette.color(QPalette::ButtonText));
    EXPECT_EQ(ui::FromWinColor(ui::vbHighlight), palette.color(QPalette::Highlight));
    EXPECT_EQ(ui::FromWinColor(ui::vbHighlightText), palette.color(QPalette::HighlightedText));

    QLabel label;
    ui::SetBackColor(&label, ui::vbButtonFace);
    ui::SetForeColor(&label, 0x0000FF);
    EXPECT_EQ(ui::BackColor(&label), ui::vbButtonFace) << "the value set reads back, system colour included";
    EXPECT_EQ(ui::ForeColor(&label), 0x0000FFu);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Sends both halves of a click, since a button reports a click only on the release that follows a
// press on it.
void ClickWithMouse(QWidget* widget)
{
    const QPointF center = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(center);
    QMouseEvent press(QEvent::MouseButtonPress, center, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, center, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST(OptionGroup, CodeAndUserRaiseTheSameClick)
{
    QWidget frame;
    auto* walkIn = new QRadioButton("Walk-In/Cash", &frame);
    auto* privateCase = new QRadioButton("Private", &frame);
    privateCase->move(0, 30);
    auto* house = new QCheckBox("House Case", &frame);
    house->move(0, 60);
    frame.resize(200, 100);
    frame.show();
    ui::OptionGroup optClass;
    optClass.Add(0, walkIn);
    optClass.Add(1, privateCase);
    ui::OptionGroup chk;
    chk.Add(0, house);
    QList<int> clicks;
    QObject::connect(&optClass, &ui::OptionGroup::Click, [&](int index) { clicks << index; });
    QList<int> checkClicks;
    QObject::connect(&chk, &ui::OptionGroup::Click, [&](int index) { checkClicks << index; });

    optClass.setValue(1, true);
    EXPECT_EQ(clicks, QList<int>({1})) << "set by code";
    EXPECT_TRUE(optClass.Value(1));
    optClass.setValue(1, true);
    EXPECT_EQ(clicks.size(), 1) << "no change, no click";
    ClickWithMouse(walkIn);
    // Clearing option 1 raises no Click of its own; only the newly chosen index 0 is added.
    EXPECT_EQ(clicks, QList<int>({1, 0})) << "clicked by the user";
    EXPECT_FALSE(optClass.Value(1)) << "the other option of the frame clears";
    EXPECT_EQ(optClass.Index(0), walkIn);
    EXPECT_EQ(optClass(1), privateCase);
    EXPECT_EQ(optClass.Selected(), 0);

    // Qt does not let a plain setChecked(false) clear the checked button of an exclusive group, so
    // setValue needs more than that here. The clearing raises no Click either.
    optClass.setValue(0, false);
    EXPECT_FALSE(optClass.Value(0)) << "code can clear every option";
    EXPECT_FALSE(optClass.Selected().has_value());
    EXPECT_EQ(clicks.size(), 2);

    chk.setValue(0, true);
    ClickWithMouse(house);
    // A check box differs from a radio button here: the mouse click that clears it is reported
    // too.
    EXPECT_EQ(checkClicks, QList<int>({0, 0}));
    EXPECT_FALSE(chk.Value(0));
}

TEST(WindowHelpers, TwipsSizesCentringAndNoTitle)
{
    QWidget parent;
    auto* frame = new QWidget(&parent);
    frame->resize(100, 50);
    ui::SetHeightTwips(frame, 2505);
    EXPECT_EQ(frame->height(), ui::TwipsToPixelsY(2505));
    EXPECT_EQ(frame->width(), 100);
    // The height comes back from whole pixels: at 96 DPI 2505 twips are 167 pixels and return as
    // 2505, but 2500 would also give 167 and return as 2505.
    EXPECT_EQ(ui::HeightTwips(frame), ui::PixelsToTwipsY(frame->height()));
    ui::SetGeometryTwips(frame, 150, 300, 1500, 750);
    EXPECT_EQ(frame->geometry(), QRect(ui::TwipsToPixelsX(150), ui::TwipsToPixelsY(300), ui::TwipsToPixelsX(1500),
                                       ui::TwipsToPixelsY(750)));

    QDialog dialog;
    dialog.resize(ui::TwipsToPixelsX(6825), ui::TwipsToPixelsY(3060));
    ui::SetFixedSingleNoTitle(&dialog);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    ui::CenterOnScreen(&dialog);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of play is left, since halving an odd difference in size rounds.
    EXPECT_LE(std::abs(dialog.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(dialog.geometry().center().y() - screen.center().y()), 1);
}

} // namespace
