/*
 * Keeps list items sorted by inserting each at a place found by binary search, and holds the ticks
 * as check state data on the items. A left click and Space both go through Toggle, which emits
 * ItemCheck, while SetSelected changes a tick silently. Indexes are row numbers, so adding,
 * removing or unticking can shift those a caller holds.
 */
#include "SortedCheckList.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

SortedCheckList::SortedCheckList(QWidget* parent) : QListWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int SortedCheckList::AddItem(const QString& text)
{
    // The first item that sorts after the text: equal texts keep their order of adding.
    int lo = 0;
    int hi = count();
    // Adding "b" to a, B, c: the middle item B compares equal, so lo becomes 2; then c sorts after
    // it, so hi becomes 2, and "b" goes in behind B.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(item(mid)->text(), text, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    auto* entry = new QListWidgetItem(text);
    // The check box is ours to toggle (Toggle), so that a click on the text ticks as well.
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    entry->setData(Qt::CheckStateRole, Qt::Unchecked);
    insertItem(lo, entry);
    return lo;
}

void SortedCheckList::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete takeItem(index);
}

void SortedCheckList::Clear() { clear(); }

QString SortedCheckList::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool SortedCheckList::Selected(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry && entry->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void SortedCheckList::SetSelected(int index, bool ticked)
{
    if (QListWidgetItem* entry = item(index))
        entry->setData(Qt::CheckStateRole, ticked ? Qt::Checked : Qt::Unchecked);
}

int SortedCheckList::Untick(int index)
{
    if (index < 0 || index >= count())
        return -1;
    // The text is copied first because RemoveItem deletes the item that holds it.
    const QString text = item(index)->text();
    RemoveItem(index);
    return AddItem(text);
}

QList<int> SortedCheckList::TickedIndexes() const
{
    QList<int> ticked;
    for (int i = 0; i < count(); ++i)
        if (Selected(i))
            ticked.append(i);
    return ticked;
}

int SortedCheckList::FindExact(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text)
            return i;
    return -1;
}

void SortedCheckList::Toggle(int index)
{
    if (!isEnabled() || index < 0 || index >= count())
        return;
    // Made current before the signal, so that ListIndex already names this item in a handler.
    setCurrentRow(index);
    SetSelected(index, !Selected(index));
    emit ItemCheck(index);
}

void SortedCheckList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (QListWidgetItem* entry = itemAt(event->position().toPoint()))
        Toggle(row(entry));
}

void SortedCheckList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Without a current item the row is -1, which Toggle ignores.
        Toggle(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace ui
