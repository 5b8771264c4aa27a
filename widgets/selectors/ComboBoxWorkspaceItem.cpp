/*
 * A row widget that holds one delete button, reports its own objectName when that button is
 * clicked, and re-lays the button out on every resize.
 */
#include "widgets/selectors/ComboBoxWorkspaceItem.h"

ComboBoxWorkspaceItem::ComboBoxWorkspaceItem(QWidget* parent) : QWidget(parent), mButtonDelete(new QPushButton(this))
{
    // NoFocus keeps a click on the button from taking the focus away from where it was.
    mButtonDelete->setFocusPolicy(Qt::NoFocus);
    connect(mButtonDelete, &QPushButton::clicked, this, &ComboBoxWorkspaceItem::in_mButtonDelete_clicked);
}

ComboBoxWorkspaceItem& ComboBoxWorkspaceItem::setDeleteButtonVisible(bool visible)
{
    mButtonDelete->setVisible(visible);
    return *this;
}

void ComboBoxWorkspaceItem::in_mButtonDelete_clicked()
{
    // The name is read at click time, so renaming the row changes what is reported.
    emit deleteClicked(objectName());
}

void ComboBoxWorkspaceItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // For example, a row 200 wide and 40 high gives side 36, x = 200 - (36 + 2) = 162 and y = 2.
    const int side = int(float(h) / 100.0f * 90.0f);
    const int x = int(float(w) - (float(side) + float(w) / 100.0f));
    const int y = (h - side) / 2;
    mButtonDelete->setGeometry(x, y, side, side);
    deleteButtonResized(side);
}

void ComboBoxWorkspaceItem::deleteButtonResized(int side)
{
    Q_UNUSED(side);
}
