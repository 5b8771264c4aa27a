/*
 * Lets the base fill each row's option, then sets its alignment to centred.
 */
#include "widgets/selectors/RightAlignDelegate.h"

void RightAlignDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}
