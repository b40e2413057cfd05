/*
 * Draws small status pictures for grid cells and remembers by name which one a cell shows.
 * SetCellPicture turns a name into an icon through CellPictureIcon, then stores icon and name side
 * by side in the cell's item; CellPicture reads the name back, since an icon can't be compared
 * with a name.
 */
#include "platform/ui/CellPicture.h"

#include "platform/ui/FlexGrid.h"

#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>

namespace ui {

namespace {

// Must differ from every other custom role set on the same items, or one value overwrites the
// other.
constexpr int PictureNameRole = Qt::UserRole + 41;

QIcon Draw(bool tick)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tick ? QColor(0, 128, 0) : QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (tick) {
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4));
    } else {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return QIcon(pixmap);
}

// A box, empty or with a yellow dot (a credit memo waiting for the cashier).
QIcon DrawBox(bool dot)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 96, 96), 1.2));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (dot) {
        p.setBrush(QColor(230, 190, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 3.2, 3.2);
    }
    return QIcon(pixmap);
}

} // namespace

// Case is ignored, so "checked" gives the tick; an unknown or empty name gives a null icon, which
// SetCellPicture takes as "no picture".
QIcon CellPictureIcon(const QString& name)
{
    if (name.compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0)
        return Draw(true);
    if (name.compare(QLatin1String("Crossed"), Qt::CaseInsensitive) == 0)
        return Draw(false);
    if (name.compare(QLatin1String("Unchecked"), Qt::CaseInsensitive) == 0)
        return DrawBox(false);
    if (name.compare(QLatin1String("Pending"), Qt::CaseInsensitive) == 0)
        return DrawBox(true);
    return {};
}

void SetCellPicture(FlexGrid& grid, int row, int col, const QString& name)
{
    if (row < 0 || col < 0 || row >= grid.Rows() || col >= grid.Cols())
        return;
    const QIcon icon = CellPictureIcon(name);
    QTableWidgetItem* cell = grid.item(row, col);
    // Clearing a cell that has no item needs no work, so an item is made only for a real picture.
    if (!cell) {
        if (icon.isNull())
            return;
        cell = new QTableWidgetItem;
        grid.setItem(row, col, cell);
    }
    // Both roles are set or cleared together, so CellPicture never names a picture that isn't
    // drawn.
    cell->setData(Qt::DecorationRole, icon.isNull() ? QVariant() : QVariant(icon));
    cell->setData(PictureNameRole, icon.isNull() ? QVariant() : QVariant(name));
}

// Returns the name in the spelling it was set with, empty for a cell without item or picture.
QString CellPicture(const FlexGrid& grid, int row, int col)
{
    const QTableWidgetItem* cell = grid.item(row, col);
    return cell ? cell->data(PictureNameRole).toString() : QString();
}

} // namespace ui
