#pragma once

#include "widgets/selectors/ComboBoxWorkspaceBase.h"

// The workspace selector of the third header variant: a plain dark list whose New
// Workspace row stays visible; a typed name ends only by being committed (Return,
// Enter, or the focus taken away by a click).
class ComboBoxS1M1 : public ComboBoxWorkspaceBase
{
    Q_OBJECT

public:
    explicit ComboBoxS1M1(QWidget* parent = nullptr);

protected:
    ComboBoxWorkspaceItem* createRow() override;
};
