/*
 * Builds the plain workspace selector: a cancelable base over a QListWidget, with
 * ComboBoxS2M3_ItemS2M3 rows.
 */
#include "widgets/selectors/ComboBoxS2M3.h"

#include "widgets/selectors/ComboBoxS2M3_ItemS2M3.h"

#include <QListWidget>

ComboBoxS2M3::ComboBoxS2M3(QWidget* parent) : ComboBoxWorkspaceBase(parent, new QListWidget, plainTraits(true)) {}

ComboBoxWorkspaceBase::Traits ComboBoxS2M3::plainTraits(bool cancelable)
{
    Traits traits;
    traits.cancelable = cancelable;
    // The one flag sets both fields.
    traits.hidesNewItemRow = cancelable;
    traits.listStyle = "QListWidget {   background: #2e2e2e;}QListWidget::item {   height: %1px;}";
    return traits;
}

ComboBoxWorkspaceItem* ComboBoxS2M3::createRow()
{
    return new ComboBoxS2M3_ItemS2M3;
}
