/*
 * Checks a list box with ticks that sorts its items itself: where added texts land, how code
 * unticks an item, and which tick changes raise ItemCheck. Indexes are places in the sorted order,
 * so they follow from the texts and not from the order of adding. Ticks changed by code stay
 * silent, while those changed by mouse or space bar are reported. The events are sent straight to
 * the widgets, so no real input is needed.
 */
#include "platform/ui/SortedCheckList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

using ui::SortedCheckList;

QStringList Texts(const SortedCheckList& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts << list.List(i);
    return texts;
}

void ClickItem(SortedCheckList& list, int index)
{
    QWidget* viewport = list.viewport();
    const QPointF at = list.visualItemRect(list.item(index)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

TEST(SortedCheckList, ItemsKeepAlphabeticalOrderWhateverTheCaseAndEqualTextsKeepTheirOrder)
{
    SortedCheckList list;
    for (const char* text : {"Urinalysis", "cbc", "Blood typing", "CBC", "Abo"})
        list.AddItem(QString::fromLatin1(text));
    EXPECT_EQ(Texts(list), (QStringList{"Abo", "Blood typing", "cbc", "CBC", "Urinalysis"}));
}

TEST(SortedCheckList, UntickPutsTheSameTextBackAtItsPlaceAndLeavesTheOtherTicks)
{
    SortedCheckList list;
    for (const char* text : {"A", "B", "C"})
        list.AddItem(QString::fromLatin1(text));
    list.SetSelected(0, true);
    list.SetSelected(1, true);
    // Untick returns the index at which the text stands afterwards, and -1 when there is no such
    // item, as for 7 in a list of three.
    EXPECT_EQ(list.Untick(1), 1);
    EXPECT_EQ(Texts(list), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(list.Selected(0));
    EXPECT_FALSE(list.Selected(1));
    EXPECT_EQ(list.TickedIndexes(), (QList<int>{0}));
    EXPECT_EQ(list.Untick(7), -1);
}

TEST(SortedCheckList, OnlyTheUsersTicksAreReported)
{
    SortedCheckList list;
    list.AddItem(QStringLiteral("A"));
    list.AddItem(QStringLiteral("B"));
    list.resize(300, 200);
    list.show();
    QList<int> reported;
    QObject::connect(&list, &SortedCheckList::ItemCheck, [&](int index) { reported.append(index); });

    list.SetSelected(0, true);
    list.Untick(0);
    EXPECT_EQ(reported.count(), 0);

    ClickItem(list, 1);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0), 1);
    EXPECT_TRUE(list.Selected(1));

    // The space goes to the current item, which the click above made index 1, and takes its tick
    // away again.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&list, &space);
    ASSERT_EQ(reported.count(), 2);
    EXPECT_FALSE(list.Selected(1));

    list.setEnabled(false);
    ClickItem(list, 0);
    EXPECT_EQ(reported.count(), 2);
    EXPECT_FALSE(list.Selected(0));
}

} // namespace
