// The read-only day view of bookings by room: where its rooms, time rows and bookings lie for a day frame, and the
// pick it reports by mouse and by keyboard.

#include "platform/ui/SchedulerView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

namespace {

using ui::ScheduleAppointment;
using ui::SchedulerView;

const QDate kDay(2026, 3, 9);

QDateTime At(int h, int m, const QDate& day = kDay) { return QDateTime(day, QTime(h, m)); }

// Three rooms, 7:00 AM for ten hours in half hours, on kDay.
void Frame(SchedulerView& v)
{
    v.ClearRooms();
    for (const char* room : {"OR 1", "OR 2", "OR 3"})
        v.AddRoom(QString::fromLatin1(room));
    // Only the time of day can count here: the date is in 1899, yet the cases expect row 0 at 7:00
    // AM on kDay.
    v.SetDayStart(At(7, 0, QDate(1899, 12, 30)));
    v.SetDayLength(600);
    v.SetScheduleIncrement(30);
    v.SetDay(kDay);
}

// Takes a point in content coordinates, the ones SlotRect and AppointmentRect use, so a caller
// need not know how far the view has scrolled. No release follows the press, so the pick has to be
// reported on the press.
void Click(SchedulerView& v, const QPoint& content, Qt::MouseButton button = Qt::LeftButton)
{
    // ToContent of the viewport's corner is the scroll offset: with the view scrolled down 100
    // pixels, content y 340 becomes 240 in the viewport.
    const QPoint local = content - v.ToContent(QPoint(0, 0));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), v.viewport()->mapToGlobal(QPointF(local)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(v.viewport(), &press);
}

// The buttons of the Click signals a view raised.
struct Clicks {
    // The lambda keeps this object's address and the connection has no context object, so a Clicks
    // must not be copied or moved, and the view must raise no click after it is gone.
    explicit Clicks(SchedulerView& v) { QObject::connect(&v, &SchedulerView::Click, [this](int b) { buttons.push_back(b); }); }
    std::vector<int> buttons;
};

// Goes straight to the view, not to its viewport as Click does, so neither a shown window nor the
// focus is needed.
void Key(SchedulerView& v, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&v, &press);
}

TEST(SchedulerView, RoomsAreColumnsAndTheDayFrameMakesTheRows)
{
    SchedulerView v;
    Frame(v);
    const int tw = v.TimeColumnWidth();
    const int h = v.HeaderHeight();
    EXPECT_EQ(v.Rooms(), (QStringList{"OR 1", "OR 2", "OR 3"}));
    EXPECT_EQ(v.TimeRows(), 20);
    EXPECT_EQ(v.SlotRect(0, 0), QRect(tw, h, 150, 24));
    EXPECT_EQ(v.SlotRect(2, 19), QRect(tw + 300, h + 19 * 24, 150, 24));
    EXPECT_TRUE(v.SlotRect(3, 0).isEmpty());
    EXPECT_TRUE(v.SlotRect(0, 20).isEmpty());
    EXPECT_EQ(v.RowLabel(0), "7:00 AM");
    EXPECT_EQ(v.RowLabel(11), "12:30 PM");
    EXPECT_EQ(v.ContentSize(), QSize(tw + 3 * 150 + 1, h + 20 * 24 + 1));

    // A length that is not a whole number of increments still gets its last, shorter row; a value under one minute
    // is ignored.
    v.SetScheduleIncrement(45);
    // Thirteen rows of 45 minutes cover 585 of the 600, and the fourteenth holds the remaining 15.
    EXPECT_EQ(v.TimeRows(), 14);
    v.SetScheduleIncrement(0);
    v.SetDayLength(-5);
    EXPECT_EQ(v.ScheduleIncrement(), 45);
    EXPECT_EQ(v.DayLength(), 600);

    // No rooms: no columns, nothing to pick.
    v.ClearRooms();
    EXPECT_TRUE(v.SlotRect(0, 0).isEmpty());
    EXPECT_EQ(v.ContentSize().width(), tw + 1);
}

TEST(SchedulerView, BookingsLieOverTheirRoomAndTimeAndOnlyTheDaysAreDrawn)
{
    SchedulerView v;
    Frame(v);
    const int tw = v.TimeColumnWidth();
    const int h = v.HeaderHeight();
    struct Case {
        const char* what;
        ScheduleAppointment a;
        QRect expected; // empty: not drawn
    };
    // A row is 30 minutes and 24 pixels high: 9:00 is 120 minutes after 7:00, so its top is 4 rows
    // down, and 90 minutes fill 3 rows. 7:15 is half a row, 12 pixels. A booking from 6:30 to 7:30
    // keeps only its last 30 minutes, one row.
    const Case cases[] = {
        {"at 9:00 for 90 minutes in room 2", {"", kDay, "OR 2", At(9, 0), 90, "A", "Elective"},
         QRect(tw + 150, h + 4 * 24, 150, 3 * 24)},
        {"starting between two rows", {"", kDay, "OR 3", At(7, 15), 30, "B", ""}, QRect(tw + 300, h + 12, 150, 24)},
        {"begun before the day's start: cut to it", {"", kDay, "OR 1", At(6, 30), 60, "C", ""},
         QRect(tw, h, 150, 24)},
        {"running past the day's end: cut to it", {"", kDay, "OR 1", At(16, 30), 120, "D", ""},
         QRect(tw, h + 19 * 24, 150, 24)},
        {"wholly before the day's start", {"", kDay, "OR 1", At(6, 0), 30, "E", ""}, QRect()},
        {"another day", {"", kDay.addDays(1), "OR 1", At(9, 0, kDay.addDays(1)), 60, "F", ""}, QRect()},
        {"a room the view does not have", {"", kDay, "OR 9", At(9, 0), 60, "G", ""}, QRect()},
    };
    for (const Case& c : cases) {
        v.ClearAppointments(0);
        v.AddAppointment(c.a);
        // A booking that is not drawn still answers to its index, and the comparison with QRect()
        // asks for exactly the default rectangle.
        EXPECT_EQ(v.AppointmentRect(0), c.expected) << c.what;
    }
}

TEST(SchedulerView, OverlappingBookingsOfARoomShareItsColumn)
{
    SchedulerView v;
    Frame(v);
    const int tw = v.TimeColumnWidth();
    v.AddAppointment({"", kDay, "OR 1", At(8, 0), 120, "long", ""});
    v.AddAppointment({"", kDay, "OR 1", At(9, 0), 60, "inside", ""});
    v.AddAppointment({"", kDay, "OR 1", At(10, 0), 30, "after", ""});
    v.AddAppointment({"", kDay, "OR 2", At(8, 0), 60, "other room", ""});
    EXPECT_EQ(v.AppointmentRect(0).left(), tw);
    // The first two bookings overlap from 9:00 to 10:00, so the 150 pixels are halved. The third
    // starts at 10:00, just as both end, and touching does not count as overlap.
    EXPECT_EQ(v.AppointmentRect(0).width(), 75);
    EXPECT_EQ(v.AppointmentRect(1).left(), tw + 75);
    EXPECT_EQ(v.AppointmentRect(1).width(), 75);
    EXPECT_EQ(v.AppointmentRect(2).width(), 150) << "a booking after the overlap has the column to itself";
    EXPECT_EQ(v.AppointmentRect(3).width(), 150);
}

TEST(SchedulerView, AClickReportsThePickedBookingOrTheEmptySlot)
{
    SchedulerView v;
    Frame(v);
    v.resize(700, 600);
    v.AddAppointment({"k1", kDay, "OR 2", At(9, 0), 90, "APPENDECTOMY", "Emergency"});
    Clicks clicks(v);

    Click(v, v.AppointmentRect(0).center());
    // The signal carries Qt's button values, 1 for left and 2 for right.
    ASSERT_EQ(clicks.buttons, std::vector<int>{1});
    ScheduleAppointment picked = v.SelectedAppointment();
    EXPECT_EQ(picked.text, "APPENDECTOMY");
    EXPECT_EQ(picked.room, "OR 2");
    EXPECT_EQ(picked.start, At(9, 0));
    EXPECT_EQ(picked.length, 90);
    EXPECT_EQ(picked.category, "Emergency");

    // An empty slot: its room and time, no text; the cancel undoes the pick and zeroes the button.
    Click(v, v.SlotRect(0, 2).center(), Qt::RightButton);
    ASSERT_EQ(clicks.buttons, (std::vector<int>{1, 2}));
    int button = clicks.buttons.back();
    picked = v.SelectedAppointment();
    EXPECT_TRUE(picked.text.isEmpty());
    EXPECT_EQ(picked.room, "OR 1");
    EXPECT_EQ(picked.start, At(8, 0));
    // CancelPick writes through its argument, so a copy is passed and the recorded list stays as
    // it was raised.
    v.CancelPick(button);
    EXPECT_EQ(button, 0);
    EXPECT_TRUE(v.SelectedAppointment().room.isEmpty());

    // Outside the cells (the time column) nothing is picked.
    Click(v, QPoint(2, v.HeaderHeight() + 5));
    EXPECT_EQ(clicks.buttons.size(), 2u);
}

TEST(SchedulerView, ArrowKeysAndEnterPickWithoutAMouse)
{
    SchedulerView v;
    Frame(v);
    v.resize(700, 300);
    v.AddAppointment({"", kDay, "OR 2", At(16, 0), 30, "LATE CASE", ""});
    Clicks clicks(v);
    Key(v, Qt::Key_Right); // the first slot
    Key(v, Qt::Key_Right);
    // End goes to the last row of the column, 4:30 PM, while the booking fills 4:00 to 4:30, one
    // row above.
    Key(v, Qt::Key_End);
    EXPECT_EQ(v.SelectedIndex(), -1) << "4:30 PM is after the booking";
    Key(v, Qt::Key_Up);
    EXPECT_EQ(v.SelectedIndex(), 0);
    Key(v, Qt::Key_Return);
    // Enter reports the same button as a left click.
    ASSERT_EQ(clicks.buttons, std::vector<int>{1});
    EXPECT_EQ(v.SelectedAppointment().text, "LATE CASE");
    // The rows alone take 480 pixels and the view is only 300 high, so the last ones cannot show
    // without scrolling.
    EXPECT_GT(v.ToContent(QPoint(0, 0)).y(), 0) << "the view scrolled to the picked slot";
}

} // namespace
