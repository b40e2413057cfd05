/*
 * Checks a text box with an input mask by typing into it, setting its text and changing its mask,
 * and reading back the full text with literals and blanks. Type sends key events directly, so the
 * text can be compared at once. Within a test the same box goes through several steps, and later
 * expectations build on the text left by earlier ones.
 */
#include "platform/ui/MaskedEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

TEST(MaskedEdit, TextKeepsTheLiteralsAndABlankForEveryPositionNotTyped)
{
    ui::MaskedEdit box;
    box.SetMask("##/##/####");
    EXPECT_EQ(box.Text(), "  /  /    ");
    EXPECT_TRUE(box.IsEmptyMask());
    EXPECT_EQ(box.Text().trimmed(), "/  /") << "the test the birth date's Enter makes";

    // The 'a' is refused without using up a position, so 0 and 1 fill the first pair.
    Type(&box, "0a1");
    EXPECT_EQ(box.Text(), "01/  /    ") << "letters are refused, the slash is skipped over";
    EXPECT_FALSE(box.IsEmptyMask());
    Type(&box, "021990");
    EXPECT_EQ(box.Text(), "01/02/1990");
    Type(&box, "7");
    EXPECT_EQ(box.Text(), "01/02/1990") << "a full box takes no more";
}

TEST(MaskedEdit, SetTextFillsTheDigitPositionsInOrder)
{
    ui::MaskedEdit box;
    box.SetMask("##/##/####");
    // Only digits are taken from the given text and its separators carry no position: "1-2-3"
    // fills 1, 2, 3 from the left and gives "12/3 /    ". Digits beyond the eighth are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"01/02/1990", "01/02/1990"}, {"0102", "01/02/    "}, {"  /  /    ", "  /  /    "},
        {"", "  /  /    "},           {"01021990123", "01/02/1990"}, {"1-2-3", "12/3 /    "},
    };
    for (const auto& [given, shown] : cases) {
        box.SetText(given);
        EXPECT_EQ(box.Text(), shown) << given;
    }
}

TEST(MaskedEdit, SettingTheMaskEmptiesTheBox)
{
    ui::MaskedEdit box;
    box.SetMask("##/##/####");
    box.SetText("12/31/2000");
    box.SetMask("##-##-####");
    EXPECT_EQ(box.Text(), "  -  -    ");
    EXPECT_TRUE(box.IsEmptyMask());

    // A mask of literals only, as the registration's reset sets it before the date mask.
    box.SetMask("  /  /    ");
    // With no position to fill, the text is the mask itself and still counts as empty.
    EXPECT_EQ(box.Text(), "  /  /    ");
    EXPECT_TRUE(box.IsEmptyMask());
    box.SetMask("##/##/####");
    EXPECT_EQ(box.Text(), "  /  /    ");

    // Without a mask it is a plain text box.
    box.SetMask("");
    EXPECT_EQ(box.Text(), "");
    box.SetText("ABC");
    EXPECT_EQ(box.Text(), "ABC");
    // Without a mask, emptiness depends on the text alone.
    EXPECT_FALSE(box.IsEmptyMask());
    Type(&box, "d");
    EXPECT_EQ(box.Text(), "ABCd");
}

} // namespace
