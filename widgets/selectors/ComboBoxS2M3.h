#pragma once

#include "widgets/selectors/ComboBoxWorkspaceBase.h"

// The Prof page's workspace selector: a plain dark list.
class ComboBoxS2M3 : public ComboBoxWorkspaceBase
{
    Q_OBJECT

public:
    explicit ComboBoxS2M3(QWidget* parent = nullptr);

    static Traits plainTraits(bool cancelable);

protected:
    ComboBoxWorkspaceItem* createRow() override;
};
