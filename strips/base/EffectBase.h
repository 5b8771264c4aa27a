#pragma once

#include "StripBase.h"

// The base of the panels of the effect column (the effects unit): the strip
// switches and builder operations that every strip shares, kept on the panel
// type so that a chain of them stays on it. The column finds its panels by
// their default channel name and hides or shows them through these setters; a
// panel pushes its values to the device in commitChanges, which setEnable
// always runs (changed or not).
class EffectBase : public StripBase
{
    Q_OBJECT

public:
    explicit EffectBase(QWidget* parent = nullptr) : StripBase(parent) {}

    EffectBase& setDefaultChannelName(const QString& name)
    {
        StripBase::setDefaultChannelName(name);
        return *this;
    }
    EffectBase& setEnableSilent(bool enable)
    {
        StripBase::setEnableSilent(enable);
        return *this;
    }
    EffectBase& setEnable(bool enable)
    {
        StripBase::setEnable(enable);
        return *this;
    }
    EffectBase& setHideable(bool hideable)
    {
        StripBase::setHideable(hideable);
        return *this;
    }
    EffectBase& setCommitEnabled(bool enabled)
    {
        StripBase::setCommitEnabled(enabled);
        return *this;
    }
    EffectBase& setSaveEchoEnabled(bool enabled)
    {
        StripBase::setSaveEchoEnabled(enabled);
        return *this;
    }
};
