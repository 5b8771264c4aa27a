/*
 * Lets the base delegate place each row editor, then narrows the editor from the right by the
 * stored inset.
 */
#include "settings/RowInsetDelegate.h"

#include <QWidget>

void RowInsetDelegate::setRightInset(int pixels)
{
    // Negative values clamp to zero.
    mRightInset = qMax(0, pixels);
}

void RowInsetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (mRightInset > 0) {
        // Example: an editor 300 px wide with an inset of 12 ends up 288 px wide, with its left
        // edge kept.
        editor->setGeometry(editor->geometry().adjusted(0, 0, -mRightInset, 0));
    }
}
