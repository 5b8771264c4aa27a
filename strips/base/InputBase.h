#pragma once

#include "Solo.h"

// The base of every input channel strip: a mono strip under the solo rule,
// always linked once loaded. The strips add the workspace and settings
// observers and their own controls, keys and attributes.
class InputBase : public Solo
{
    Q_OBJECT

public:
    explicit InputBase(QWidget* parent = nullptr);
};
