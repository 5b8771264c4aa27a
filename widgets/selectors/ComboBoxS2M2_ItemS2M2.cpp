/*
 * Sets up the workspace row whose delete button shows a dustbin tinted in the row's colour.
 * setTintColor only stores the colour. refresh re-runs the resize handling, so deleteButtonResized
 * tints the pixmap and sets it as the button's icon.
 */
#include "widgets/selectors/ComboBoxS2M2_ItemS2M2.h"

#include "widgets/TintPixmap.h"

#include <QResizeEvent>

ComboBoxS2M2_ItemS2M2::ComboBoxS2M2_ItemS2M2(QWidget* parent)
    : ComboBoxWorkspaceItem(parent), mPixmapDustbin(":/Icon/Dustbin.svg")
{
    setStyleSheet("background:transparent");
    mButtonDelete->setStyleSheet("QPushButton {   background-color: rgba(0, 0, 0, 0);   border: none;}"
                                 "QPushButton:hover {   border: 2px solid gray;   border-radius: 5px;}"
                                 "QPushButton:pressed {   border: none;   border-radius: 5px;}");
}

ComboBoxS2M2_ItemS2M2& ComboBoxS2M2_ItemS2M2::setTintColor(const QColor& color)
{
    mTintColor = color;
    return *this;
}

void ComboBoxS2M2_ItemS2M2::refresh()
{
    // The old and new sizes are the same, so only the handling is re-run.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void ComboBoxS2M2_ItemS2M2::deleteButtonResized(int side)
{
    // The icon takes the side the base hands in.
    mButtonDelete->setIconSize(QSize(side, side));
    tintPixmap(mPixmapDustbin, mTintColor.red(), mTintColor.green(), mTintColor.blue());
    QIcon icon;
    icon.addPixmap(mPixmapDustbin, QIcon::Normal, QIcon::Off);
    mButtonDelete->setIcon(icon);
}
