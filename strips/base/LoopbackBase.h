#pragma once

#include "StripBase.h"

// The base of the loopback strips: the strip switches and
// builder operations that every strip shares, and the commit of the strip.
class LoopbackBase : public StripBase
{
    Q_OBJECT

public:
    explicit LoopbackBase(QWidget* parent = nullptr) : StripBase(parent) {}
};
