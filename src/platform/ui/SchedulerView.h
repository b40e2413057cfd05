#pragma once

// A read-only day view of bookings by room: one column per room, one row per schedule increment from the day's
// start for the day's length, and the bookings of the day drawn over their rooms' rows, each with its text and
// its category (which gives its colour). Nothing can be added, moved or changed here; the user only picks a
// booking or an empty slot, with the mouse or with the arrow keys and Enter or Space, and the view reports the
// pick through Click.
//
//   view.ClearRooms(); view.AddRoom("OR 1"); view.AddRoom("OR 2");
//   view.SetDayStart(QDateTime(..., QTime(7, 0))); view.SetDayLength(600); view.SetScheduleIncrement(30);
//   view.SetDay(today); view.ClearAppointments(0);
//   view.AddAppointment({"", today, "OR 1", QDateTime(today, QTime(9, 0)), 90, "Appendectomy", "Elective"});
//
// The day length, the increment and a booking's length are minutes. Sizes are logical pixels (the screen's scale
// applies): a room column is ColumnWidth wide, a time row RowHeight high.

#include <QAbstractScrollArea>
#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

struct ScheduleAppointment {
    QString key;
    QDate day;
    QString room;
    QDateTime start; // its time of day counts; its date is the day above
    int length = 0;  // minutes
    QString text;
    QString category;
};

class SchedulerView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kDefaultColumnWidth = 150;
    static constexpr int kDefaultRowHeight = 24;

    explicit SchedulerView(QWidget* parent = nullptr);

    // ---- Rooms (columns), in the order added.
    void ClearRooms();
    void AddRoom(const QString& name);
    const QStringList& Rooms() const { return rooms_; }

    // ---- The day's frame: its first time, its length and the increment of its rows (minutes, at least 1; a
    // length or increment under 1 is ignored). The date of the day start does not count, only its time.
    void SetDayStart(const QDateTime& start);
    QTime DayStart() const { return dayStart_; }
    void SetDayLength(int minutes);
    int DayLength() const { return dayLength_; }
    void SetScheduleIncrement(int minutes);
    int ScheduleIncrement() const { return increment_; }
    // The day whose bookings are drawn; bookings of other days are held but not drawn.
    void SetDay(const QDate& day);
    QDate Day() const { return day_; }

    void SetColumnWidth(int pixels);
    int ColumnWidth() const { return columnWidth_; }
    void SetRowHeight(int pixels);
    int RowHeight() const { return rowHeight_; }

    // ---- Bookings. ClearAppointments takes the old control's argument and ignores it.
    void ClearAppointments(int unused = 0);
    void AddAppointment(const ScheduleAppointment& appointment);
    const std::vector<ScheduleAppointment>& Appointments() const { return appointments_; }

    // ---- The pick.
    // The picked booking; for an empty slot an appointment with its room, the day, the slot's start, the increment
    // as its length and an empty text; nothing picked: all empty.
    ScheduleAppointment SelectedAppointment() const;
    // The index of the picked booking in Appointments(), -1 when an empty slot or nothing is picked.
    int SelectedIndex() const { return selected_; }
    // Picks a booking (by index) or, with -1, nothing.
    void SelectAppointment(int index);
    // Picks the slot of a room (column) and time row, and the booking drawn there when there is one.
    void SelectSlot(int room, int row);
    // Undoes the pick that raised Click: nothing stays picked and the button becomes 0.
    void CancelPick(int& button);

    // ---- Layout, in content coordinates (before scrolling).
    int TimeRows() const;
    int TimeColumnWidth() const;
    int HeaderHeight() const;
    QSize ContentSize() const;
    // The cell of a room's time row; empty for a room or row that does not exist.
    QRect SlotRect(int room, int row) const;
    // Where a booking is drawn, cut to the day's frame; empty when it is not drawn (another day, a room the view
    // does not have, or wholly outside the day's frame).
    QRect AppointmentRect(int index) const;
    // The booking drawn at a point (the latest added on top), -1 for none.
    int AppointmentAt(const QPoint& content) const;
    // The room and time row at a point; false outside the cells.
    bool SlotAt(const QPoint& content, int& room, int& row) const;
    // The label of a time row ("7:00 AM").
    QString RowLabel(int row) const;
    // Content coordinates of a point of the viewport.
    QPoint ToContent(const QPoint& viewportPoint) const;

signals:
    // A booking or a slot was picked: by the mouse (its button: 1 left, 2 right) or by Enter or Space (1).
    void Click(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Relayout();
    void Pick(int button);
    void EnsureSlotVisible();
    // The minutes from the day's start to a time of day.
    int MinutesFromStart(const QTime& time) const;
    // Side-by-side lanes of overlapping bookings in one room: lane_ and lanes_ per booking.
    void AssignLanes();

    QStringList rooms_;
    QTime dayStart_{7, 0};
    int dayLength_ = 600;
    int increment_ = 30;
    QDate day_;
    int columnWidth_ = kDefaultColumnWidth;
    int rowHeight_ = kDefaultRowHeight;
    std::vector<ScheduleAppointment> appointments_;
    std::vector<int> lane_;
    std::vector<int> lanes_;
    int selected_ = -1;
    int slotRoom_ = -1;
    int slotRow_ = -1;
};

} // namespace ui
