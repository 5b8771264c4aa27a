#include "widgets/selectors/ComboBoxS2M3_ItemS2M3.h"

#include "widgets/WidgetPicture.h"

ComboBoxS2M3_ItemS2M3::ComboBoxS2M3_ItemS2M3(QWidget* parent) : ComboBoxWorkspaceItem(parent)
{
    mButtonDelete->setStyleSheet("QPushButton {   background-color: rgba(0, 0, 0, 0);   border: none;}"
                                 "QPushButton:hover {   border: 2px solid gray;   border-radius: 5px;}"
                                 "QPushButton:pressed {   border: none;   border-radius: 5px;}");
    // One decoded bin for all rows; a sheet's image is decoded per row.
    WidgetPicture::showOnButton(*mButtonDelete, QStringLiteral(":/Icon/Dustbin.svg"));
}
