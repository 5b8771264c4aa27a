#pragma once

#include <QStyledItemDelegate>

// Item delegate of the workspace lists: rows keep the height their style gives them
// but never ask for more width than the list has, and each row widget covers exactly
// its row, so a long name cannot push the delete buttons past the list's edge; the
// text is elided instead.
class ComboBoxRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
