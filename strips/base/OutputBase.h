#pragma once

#include "StripBase.h"

// The base of the output strips and the main-output panel: the strip switches and
// builder operations that every strip shares, and the commit of the strip.
class OutputBase : public StripBase
{
    Q_OBJECT

public:
    explicit OutputBase(QWidget* parent = nullptr) : StripBase(parent) {}
};
