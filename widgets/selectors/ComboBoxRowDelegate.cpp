#include "widgets/selectors/ComboBoxRowDelegate.h"

QSize ComboBoxRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The list view stretches every row to at least its viewport's width.
    return QSize(1, QStyledItemDelegate::sizeHint(option, index).height());
}

void ComboBoxRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}
