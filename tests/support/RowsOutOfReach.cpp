#include "support/RowsOutOfReach.h"

#include <QScrollBar>
#include <QTreeWidget>

#include <functional>

QStringList rowsOutOfReach(QTreeWidget& tree)
{
    QStringList rows;
    QScrollBar* bar = tree.verticalScrollBar();
    const int kept = bar->value();
    const std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
        if (item->isHidden()) {
            return;
        }
        // At the top of the view, or as near as the scroll bar goes: where a
        // row that fits the view at all shows whole.
        tree.scrollToItem(item, QAbstractItemView::PositionAtTop);
        if (!tree.viewport()->rect().contains(tree.visualItemRect(item))) {
            rows << item->text(0);
        }
        if (item->isExpanded()) {
            for (int child = 0; child < item->childCount(); ++child) {
                visit(item->child(child));
            }
        }
    };
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        visit(tree.topLevelItem(top));
    }
    bar->setValue(kept);
    return rows;
}
