#pragma once

// A grid column whose cells hold a tick mark as one character: "q" for a box left empty, "þ" (U+00FE) for a
// ticked one. The characters stay the cells' values (the program reads and writes them); the column draws them as
// check boxes. Other texts in the column are drawn as the grid draws them.

#include <QChar>
#include <QStyledItemDelegate>

namespace ui {

class FlexGrid;

inline constexpr QChar kTickEmpty = QChar(u'q');
inline constexpr QChar kTickTicked = QChar(0x00FE);

class TickCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Draws column `col` of the grid's data rows as tick boxes (the fixed rows keep the grid's drawing).
    static void Install(FlexGrid& grid, int col);
};

// The cell holds a tick mark, ticked or not.
bool IsTickCell(const QString& text);
bool IsTicked(const QString& text);

} // namespace ui
