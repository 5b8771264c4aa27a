#pragma once

#include <QStyledItemDelegate>

// The item delegate of a settings tree: places each row's controls as the
// view would, then keeps them a given number of pixels clear of the row's
// right end. The gap follows the page's size; kept here rather than in the
// tree's style sheet, it changes without re-polishing every row.
class RowInsetDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Takes effect at the tree's next item layout.
    void setRightInset(int pixels);

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    int mRightInset = 0;
};
