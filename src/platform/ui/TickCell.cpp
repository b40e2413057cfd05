#include "platform/ui/TickCell.h"

#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace ui {

bool IsTickCell(const QString& text) { return text == QString(kTickEmpty) || text == QString(kTickTicked); }
bool IsTicked(const QString& text) { return text == QString(kTickTicked); }

void TickCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!IsTickCell(text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.text.clear();
    cell.state &= ~QStyle::State_HasFocus;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (IsTicked(text) ? QStyle::State_On : QStyle::State_Off);
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    box.rect = QRect(QPoint(0, 0), indicator.size());
    box.rect.moveCenter(option.rect.center());
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

void TickCellDelegate::Install(FlexGrid& grid, int col)
{
    grid.setItemDelegateForColumn(col, new TickCellDelegate(&grid));
}

} // namespace ui
