#pragma once

#include <QStyledItemDelegate>

// Item delegate of the read-only selector's list: every row's text is centred,
// whatever alignment the selector's own line edit has.
class RightAlignDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
