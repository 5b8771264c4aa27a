#pragma once

#include "widgets/selectors/ComboBoxWorkspaceItem.h"

// Row of the plain workspace selectors: the dustbin comes from the button's style.
class ComboBoxS2M3_ItemS2M3 : public ComboBoxWorkspaceItem
{
    Q_OBJECT

public:
    explicit ComboBoxS2M3_ItemS2M3(QWidget* parent = nullptr);
};
