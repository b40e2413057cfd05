#pragma once

// The station's sorted check-box list: every item has a check box, the items stay in alphabetical order (case
// does not count; an item equal to others goes after them) and are fixed-column text, drawn in a fixed-pitch font
// so that the columns line up. A click on an item or Space on the current item ticks or unticks it and then
// reports ItemCheck with its index; the program's own changes (AddItem, SetSelected, Untick) report nothing.
//
// Unticking by program follows the list's old way: the item at the index is taken out and the same text is added
// again, which puts it back at its sorted place without a tick (Untick).

#include <QListWidget>
#include <QString>

namespace ui {

class SortedCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit SortedCheckList(QWidget* parent = nullptr);

    // Adds an unticked item at its sorted place; returns its index.
    int AddItem(const QString& text);
    // Takes out the item at the index (nothing for an index out of range).
    void RemoveItem(int index);
    // Removes every item.
    void Clear();

    int ListCount() const { return count(); }
    // The text of the item at the index ("" out of range).
    QString List(int index) const;
    // The current item's index, -1 for none.
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }

    // Whether the item at the index is ticked (false out of range).
    bool Selected(int index) const;
    // Ticks or unticks by program; reports nothing.
    void SetSelected(int index, bool ticked);
    // Takes the item at the index out and adds its text again, unticked; returns the new index (-1 out of range).
    int Untick(int index);
    // The indexes of the ticked items, in list order.
    QList<int> TickedIndexes() const;
    // The index of the first item whose text equals the text exactly, -1 for none.
    int FindExact(const QString& text) const;

signals:
    // The user ticked or unticked the item at the index (Selected(index) tells which).
    void ItemCheck(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Toggle(int index);
};

} // namespace ui
