#pragma once

#include "StripBase.h"

// The base of the Game page's unit strips: the strip switches and
// builder operations that every strip shares, and the commit of the strip.
class OriginBase : public StripBase
{
    Q_OBJECT

public:
    explicit OriginBase(QWidget* parent = nullptr) : StripBase(parent) {}
};
