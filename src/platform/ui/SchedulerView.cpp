/*
 * Lays out one day's bookings as a grid of rooms by time rows, draws it, and turns mouse and key
 * input into a pick. Setters change the rooms, the frame or the bookings, work the lanes out again
 * where rooms, day or bookings changed, and repaint; changes of geometry go through Relayout,
 * which also sets the scroll ranges. Painting and hit testing share SlotRect and AppointmentRect
 * in content coordinates. The pick lives in selected_ (a booking's index) and in slotRoom_ with
 * slotRow_ (a cell), and Click is emitted after these are set.
 */
#include "platform/ui/SchedulerView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ui {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// A booking's colour by its category: one of a few light colours, the same for the same category text.
QColor CategoryColor(const QString& category)
{
    static const QColor colours[] = {QColor(0xCF, 0xE2, 0xF3), QColor(0xD9, 0xEA, 0xD3), QColor(0xFF, 0xF2, 0xCC),
                                     QColor(0xF4, 0xCC, 0xCC), QColor(0xD9, 0xD2, 0xE9), QColor(0xFC, 0xE5, 0xCD)};
    if (category.trimmed().isEmpty())
        return QColor(0xEE, 0xEE, 0xEE);
    // Trimming and upper-casing first gives "Elective" and " elective " the same colour. Different
    // categories may share one, as the table is small.
    return colours[qHash(category.trimmed().toUpper()) % (sizeof colours / sizeof colours[0])];
}

} // namespace

SchedulerView::SchedulerView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    Relayout();
}

// ---- Rooms and the day's frame ----

void SchedulerView::ClearRooms()
{
    rooms_.clear();
    selected_ = slotRoom_ = slotRow_ = -1;
    Relayout();
}

void SchedulerView::AddRoom(const QString& name)
{
    rooms_ << name;
    // Bookings added earlier may name this room and had no column until now.
    AssignLanes();
    Relayout();
}

void SchedulerView::SetDayStart(const QDateTime& start)
{
    if (!start.isValid())
        return;
    dayStart_ = QTime(start.time().hour(), start.time().minute());
    Relayout();
}

void SchedulerView::SetDayLength(int minutes)
{
    if (minutes < 1)
        return;
    dayLength_ = minutes;
    Relayout();
}

void SchedulerView::SetScheduleIncrement(int minutes)
{
    if (minutes < 1)
        return;
    increment_ = minutes;
    Relayout();
}

void SchedulerView::SetDay(const QDate& day)
{
    day_ = day;
    // The index may belong to a booking of the old day. The picked cell stays, so
    // SelectedAppointment then answers with that cell on the new day.
    selected_ = -1;
    AssignLanes();
    Relayout();
}

void SchedulerView::SetColumnWidth(int pixels)
{
    // The lower limit keeps the width above zero, since SlotAt and SelectAppointment divide by it.
    columnWidth_ = std::max(pixels, 20);
    Relayout();
}

void SchedulerView::SetRowHeight(int pixels)
{
    rowHeight_ = std::max(pixels, 8);
    Relayout();
}

// ---- Bookings ----

void SchedulerView::ClearAppointments(int)
{
    // lane_ and lanes_ run parallel to appointments_ and AppointmentRect uses one index for all
    // three, so they are emptied together.
    appointments_.clear();
    lane_.clear();
    lanes_.clear();
    selected_ = -1;
    viewport()->update();
}

void SchedulerView::AddAppointment(const ScheduleAppointment& appointment)
{
    appointments_.push_back(appointment);
    AssignLanes();
    viewport()->update();
}

// With a day start of 22:00 and a length of 600, 2:00 gives -1200 and then 240, inside the frame.
// With a start of 7:00, 6:00 gives -60; a day later would be 1380, past the frame, so it stays
// negative and AppointmentRect cuts it.
int SchedulerView::MinutesFromStart(const QTime& time) const
{
    int minutes = int(dayStart_.secsTo(QTime(time.hour(), time.minute(), time.second())) / 60);
    // A frame that runs past midnight holds the early hours of the next morning.
    if (minutes < 0 && minutes + kMinutesPerDay < dayLength_)
        minutes += kMinutesPerDay;
    return minutes;
}

// Rebuilds the lanes for the shown day, room by room: sorts by start, groups bookings that overlap
// in a chain and gives each the first free lane. Bookings it passes over keep lane 0 of 1, so
// AppointmentRect never divides by zero.
void SchedulerView::AssignLanes()
{
    const int n = int(appointments_.size());
    lane_.assign(std::size_t(n), 0);
    lanes_.assign(std::size_t(n), 1);
    for (int room = 0; room < rooms_.size(); ++room) {
        std::vector<int> members;
        for (int i = 0; i < n; ++i) {
            const ScheduleAppointment& a = appointments_[std::size_t(i)];
            if (a.room == rooms_[room] && a.day == day_ && a.start.isValid())
                members.push_back(i);
        }
        auto startOf = [&](int i) { return MinutesFromStart(appointments_[std::size_t(i)].start.time()); };
        auto endOf = [&](int i) { return startOf(i) + std::max(appointments_[std::size_t(i)].length, 1); };
        // The lane search below needs rising start times; the stable sort keeps equal starts in
        // their order of adding.
        std::stable_sort(members.begin(), members.end(), [&](int a, int b) { return startOf(a) < startOf(b); });
        // Bookings that overlap, directly or through others, share the column in lanes.
        std::vector<int> cluster;
        std::vector<int> laneEnds;
        int clusterEnd = 0;
        // The number of lanes is known only when the whole group has been seen, so it is written
        // back to its members here.
        auto closeCluster = [&] {
            for (int i : cluster)
                lanes_[std::size_t(i)] = std::max<int>(1, int(laneEnds.size()));
            cluster.clear();
            laneEnds.clear();
        };
        // Take bookings at minutes 120 to 210, 180 to 240 and 210 to 270. The first gets lane 0,
        // the second opens lane 1, and the third finds lane 0 free, since an end equal to a start
        // is no overlap. The second links them into one group, so all three are half a column
        // wide.
        for (int i : members) {
            if (!cluster.empty() && startOf(i) >= clusterEnd)
                closeCluster();
            std::size_t lane = 0;
            while (lane < laneEnds.size() && laneEnds[lane] > startOf(i))
                ++lane;
            if (lane == laneEnds.size())
                laneEnds.push_back(0);
            laneEnds[lane] = endOf(i);
            lane_[std::size_t(i)] = int(lane);
            cluster.push_back(i);
            clusterEnd = cluster.size() == 1 ? endOf(i) : std::max(clusterEnd, endOf(i));
        }
        closeCluster();
    }
}

// ---- Layout ----

int SchedulerView::TimeRows() const { return (dayLength_ + increment_ - 1) / increment_; }

int SchedulerView::TimeColumnWidth() const { return fontMetrics().horizontalAdvance(QStringLiteral("00:00 MM")) + 12; }

int SchedulerView::HeaderHeight() const { return rowHeight_; }

QSize SchedulerView::ContentSize() const
{
    return {TimeColumnWidth() + int(rooms_.size()) * columnWidth_ + 1, HeaderHeight() + TimeRows() * rowHeight_ + 1};
}

QRect SchedulerView::SlotRect(int room, int row) const
{
    if (room < 0 || room >= rooms_.size() || row < 0 || row >= TimeRows())
        return {};
    return {TimeColumnWidth() + room * columnWidth_, HeaderHeight() + row * rowHeight_, columnWidth_, rowHeight_};
}

// With a day start of 7:00, a booking at 6:00 for 90 minutes runs from -60 to 30 and is drawn from
// 0 to 30. Callers take an empty rectangle to mean that the booking is not drawn.
QRect SchedulerView::AppointmentRect(int index) const
{
    if (index < 0 || index >= int(appointments_.size()))
        return {};
    const ScheduleAppointment& a = appointments_[std::size_t(index)];
    const int room = int(rooms_.indexOf(a.room));
    if (room < 0 || a.day != day_ || !a.start.isValid())
        return {};
    const int start = MinutesFromStart(a.start.time());
    const int top = std::max(start, 0);
    const int bottom = std::min(start + std::max(a.length, 1), dayLength_);
    if (bottom <= top)
        return {};
    const int lanes = lanes_[std::size_t(index)];
    const int laneWidth = columnWidth_ / lanes;
    // Multiplying first keeps the place within a row: 45 minutes at 24 pixels per 30 minutes give
    // 36, where dividing first would give 24.
    const int y1 = HeaderHeight() + top * rowHeight_ / increment_;
    const int y2 = HeaderHeight() + bottom * rowHeight_ / increment_;
    // The height is at least half a row, so a 5-minute booking, 4 pixels by its time, is drawn 12
    // high.
    return {TimeColumnWidth() + room * columnWidth_ + lane_[std::size_t(index)] * laneWidth, y1, laneWidth,
            std::max(y2 - y1, rowHeight_ / 2)};
}

int SchedulerView::AppointmentAt(const QPoint& content) const
{
    // Goes backwards because paintEvent draws in index order, which leaves the last one on top.
    for (int i = int(appointments_.size()) - 1; i >= 0; --i)
        if (AppointmentRect(i).contains(content))
            return i;
    return -1;
}

bool SchedulerView::SlotAt(const QPoint& content, int& room, int& row) const
{
    const int x = content.x() - TimeColumnWidth();
    const int y = content.y() - HeaderHeight();
    // Tested before dividing, because integer division rounds towards zero: an x of -5 would land
    // in column 0.
    if (x < 0 || y < 0)
        return false;
    // Both are written even when the answer is false because the point lies past the last cell.
    room = x / columnWidth_;
    row = y / rowHeight_;
    return room < rooms_.size() && row < TimeRows();
}

QString SchedulerView::RowLabel(int row) const
{
    // QTime wraps at midnight: with a start of 22:00 and 30-minute rows, row 4 reads 12:00 AM.
    return dayStart_.addSecs(qint64(row) * increment_ * 60).toString(QStringLiteral("h:mm AP"));
}

QPoint SchedulerView::ToContent(const QPoint& viewportPoint) const
{
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void SchedulerView::Relayout()
{
    const QSize content = ContentSize();
    const QSize view = viewport()->size();
    // The range is the part of the content that does not fit, and zero when all of it fits.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(columnWidth_ / 3);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(rowHeight_);
    // A smaller grid may no longer hold the picked cell. Clearing both values keeps
    // SelectedAppointment from reading past the end of rooms_.
    if (slotRoom_ >= rooms_.size() || slotRow_ >= TimeRows())
        slotRoom_ = slotRow_ = -1;
    viewport()->update();
}

// ---- The pick ----

ScheduleAppointment SchedulerView::SelectedAppointment() const
{
    if (selected_ >= 0 && selected_ < int(appointments_.size()))
        return appointments_[std::size_t(selected_)];
    ScheduleAppointment slot;
    if (slotRoom_ >= 0 && slotRow_ >= 0) {
        slot.room = rooms_[slotRoom_];
        slot.day = day_;
        slot.start = QDateTime(day_, dayStart_.addSecs(qint64(slotRow_) * increment_ * 60));
        slot.length = increment_;
    }
    return slot;
}

void SchedulerView::SelectAppointment(int index)
{
    selected_ = AppointmentRect(index).isEmpty() ? -1 : index;
    if (selected_ >= 0) {
        const QRect r = AppointmentRect(selected_);
        // The cell where the rectangle begins. A booking in lane 1 of 2 starts 75 pixels into a
        // 150-pixel column, and the division drops that part.
        slotRoom_ = (r.left() - TimeColumnWidth()) / columnWidth_;
        slotRow_ = (r.top() - HeaderHeight()) / rowHeight_;
        EnsureSlotVisible();
    } else {
        slotRoom_ = slotRow_ = -1;
    }
    viewport()->update();
}

void SchedulerView::SelectSlot(int room, int row)
{
    if (SlotRect(room, row).isEmpty()) {
        selected_ = slotRoom_ = slotRow_ = -1;
    } else {
        slotRoom_ = room;
        slotRow_ = row;
        // Only the middle of the cell is tested: a booking that covers just the first 8 pixels of
        // a 24-pixel row is not picked, and the cell counts as empty.
        selected_ = AppointmentAt(SlotRect(room, row).center());
        EnsureSlotVisible();
    }
    viewport()->update();
}

void SchedulerView::CancelPick(int& button)
{
    button = 0;
    selected_ = slotRoom_ = slotRow_ = -1;
    viewport()->update();
}

// Callers set the pick first and touch nothing after the emit, so a directly connected handler can
// read SelectedAppointment or call CancelPick.
void SchedulerView::Pick(int button) { emit Click(button); }

void SchedulerView::EnsureSlotVisible()
{
    const QRect r = SlotRect(slotRoom_, slotRow_);
    if (r.isEmpty())
        return;
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The time column covers the viewport's left side and the header its top, so a cell must lie
    // clear of them. For a cell 300 pixels right of the time column, a bar at 350 goes back to
    // 300.
    if (r.left() - TimeColumnWidth() < h->value())
        h->setValue(r.left() - TimeColumnWidth());
    else if (r.right() > h->value() + view.width())
        h->setValue(r.right() - view.width() + 1);
    if (r.top() - HeaderHeight() < v->value())
        v->setValue(r.top() - HeaderHeight());
    else if (r.bottom() > v->value() + view.height())
        v->setValue(r.bottom() - view.height() + 1);
}

// ---- Events ----

void SchedulerView::mousePressEvent(QMouseEvent* event)
{
    // Taken before the pick, because picking may scroll and the same viewport point would then
    // mean another cell.
    const QPoint content = ToContent(event->position().toPoint());
    const int hit = AppointmentAt(content);
    int room = -1;
    int row = -1;
    if (hit >= 0) {
        SelectAppointment(hit);
        // The slot under the mouse, inside the booking.
        if (SlotAt(content, room, row)) {
            slotRoom_ = room;
            slotRow_ = row;
        }
    } else if (SlotAt(content, room, row)) {
        SelectSlot(room, row);
    } else {
        return;
    }
    if (event->button() == Qt::LeftButton)
        Pick(1);
    else if (event->button() == Qt::RightButton)
        Pick(2);
}

void SchedulerView::keyPressEvent(QKeyEvent* event)
{
    if (rooms_.isEmpty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    int room = std::max(slotRoom_, 0);
    int row = std::max(slotRow_, 0);
    // With nothing picked, an arrow key goes to the first cell instead of one step beyond it.
    const bool nothing = slotRoom_ < 0;
    switch (event->key()) {
    case Qt::Key_Left:
        room = nothing ? 0 : std::max(room - 1, 0);
        break;
    case Qt::Key_Right:
        room = nothing ? 0 : std::min(room + 1, int(rooms_.size()) - 1);
        break;
    case Qt::Key_Up:
        row = nothing ? 0 : std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = nothing ? 0 : std::min(row + 1, TimeRows() - 1);
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = TimeRows() - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // An existing pick is reported as it stands and not looked up again by its cell, so a
        // booking picked in another lane stays picked.
        if (nothing)
            SelectSlot(0, 0);
        Pick(1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    SelectSlot(room, row);
}

void SchedulerView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void SchedulerView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The dashed frame of the picked cell is drawn only while the view has the focus, so gaining
    // and losing it both repaint.
    viewport()->update();
}

void SchedulerView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void SchedulerView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPalette& pal = palette();
    const int timeWidth = TimeColumnWidth();
    const int header = HeaderHeight();
    const QSize view = viewport()->size();
    const QColor gridLine = pal.color(QPalette::Mid);

    // The cells, scrolled both ways.
    p.save();
    // The clip keeps scrolled cells out of the header and the time column, which are painted
    // afterwards with offsets of their own.
    p.setClipRect(QRect(timeWidth, header, view.width() - timeWidth, view.height() - header));
    p.translate(-offset);
    for (int room = 0; room < rooms_.size(); ++room)
        for (int row = 0; row < TimeRows(); ++row) {
            const QRect r = SlotRect(room, row);
            if (!r.translated(-offset).intersects(viewport()->rect()))
                continue;
            p.fillRect(r, row % 2 ? pal.color(QPalette::AlternateBase) : pal.color(QPalette::Base));
            p.setPen(gridLine);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    for (int i = 0; i < int(appointments_.size()); ++i) {
        const QRect r = AppointmentRect(i);
        if (r.isEmpty())
            continue;
        const ScheduleAppointment& a = appointments_[std::size_t(i)];
        const QRect box = r.adjusted(2, 1, -2, -1);
        p.fillRect(box, CategoryColor(a.category));
        p.setPen(i == selected_ ? QPen(pal.color(QPalette::Highlight), 2) : QPen(pal.color(QPalette::Dark)));
        p.drawRect(box);
        p.setPen(pal.color(QPalette::Text));
        const QString label = a.category.trimmed().isEmpty() ? a.text : a.category.trimmed() + QStringLiteral(": ") + a.text;
        p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    }
    const QRect slot = SlotRect(slotRoom_, slotRow_);
    if (!slot.isEmpty() && hasFocus()) {
        QPen pen(pal.color(QPalette::Highlight), 1, Qt::DashLine);
        p.setPen(pen);
        p.drawRect(slot.adjusted(1, 1, -2, -2));
    }
    p.restore();

    // The room names, scrolled sideways only.
    p.save();
    p.setClipRect(QRect(timeWidth, 0, view.width() - timeWidth, header));
    p.translate(-offset.x(), 0);
    for (int room = 0; room < rooms_.size(); ++room) {
        const QRect r(timeWidth + room * columnWidth_, 0, columnWidth_, header);
        p.fillRect(r, pal.color(QPalette::Button));
        p.setPen(gridLine);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignCenter, rooms_[room]);
    }
    p.restore();

    // The times, scrolled up and down only.
    p.save();
    p.setClipRect(QRect(0, header, timeWidth, view.height() - header));
    p.translate(0, -offset.y());
    for (int row = 0; row < TimeRows(); ++row) {
        const QRect r(0, header + row * rowHeight_, timeWidth, rowHeight_);
        p.fillRect(r, pal.color(QPalette::Button));
        p.setPen(gridLine);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(r.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, RowLabel(row));
    }
    p.restore();
    // The corner belongs to neither scrolled strip, so it is filled last, in plain viewport
    // coordinates.
    p.fillRect(QRect(0, 0, timeWidth, header), pal.color(QPalette::Button));
}

} // namespace ui
