#pragma once

#include "widgets/selectors/ComboBoxS2M3_ItemS2M3.h"

// Row of the third header variant's workspace selector; it looks like the plain row.
class ComboBoxS1M1_ItemS1M1 : public ComboBoxS2M3_ItemS2M3
{
    Q_OBJECT

public:
    using ComboBoxS2M3_ItemS2M3::ComboBoxS2M3_ItemS2M3;
};
