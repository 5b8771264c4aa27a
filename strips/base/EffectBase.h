#pragma once

#include "StripBase.h"

// The base of the effect panels (the effects unit of a column of its own): the strip switches and
// builder operations that every strip shares, and the commit of the strip.
class EffectBase : public StripBase
{
    Q_OBJECT

public:
    explicit EffectBase(QWidget* parent = nullptr) : StripBase(parent) {}
};
