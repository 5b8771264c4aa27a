#pragma once

#include "hifi/library/LibraryListDelegate.h"

class QHelpEvent;
class QListWidget;
class QListWidgetItem;

// The rows of the source and target curve lists: the file name cut in the
// middle before the delete zone and, on the row under the mouse, the delete
// cross (red while the mouse is on it).
class CurveListDelegate : public LibraryListDelegate
{
    Q_OBJECT
public:
    using LibraryListDelegate::LibraryListDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The tool tip of a curve row: its full name at the event's position
    // while the name is cut and the point is on it; hidden otherwise.
    void showFullName(QListWidget* list, QListWidgetItem* item, const QHelpEvent* event) const;
};
