/*
 * Builds the workspace selector over a new QListWidget with the plain traits; each row is a
 * ComboBoxS1M1_ItemS1M1.
 */
#include "widgets/selectors/ComboBoxS1M1.h"

#include "widgets/selectors/ComboBoxS1M1_ItemS1M1.h"
#include "widgets/selectors/ComboBoxS2M3.h"

#include <QListWidget>

ComboBoxS1M1::ComboBoxS1M1(QWidget* parent)
    : ComboBoxWorkspaceBase(parent, new QListWidget, ComboBoxS2M3::plainTraits(false))
{
}

ComboBoxWorkspaceItem* ComboBoxS1M1::createRow()
{
    return new ComboBoxS1M1_ItemS1M1;
}
