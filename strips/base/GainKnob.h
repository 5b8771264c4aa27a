#pragma once

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The GAIN knob of a strip, whichever dial draws it: the value the strip
// reads, sets silently and restores from the workspace. Values the device or
// a workspace gives are shown clamped into the knob's range, whatever the
// dial itself does with a value outside it; a stored value that is not a
// finite number reads as the knob's default.
class GainKnob
{
public:
    virtual ~GainKnob() = default;

    virtual QWidget* widget() const = 0;
    virtual float value() const = 0;
    virtual float defaultValue() const = 0;
    virtual float minimum() const = 0;
    virtual float maximum() const = 0;
    // Without signal.
    virtual void show(float value) = 0;
    // Drag on or off; wheel, keys and double-click stay.
    virtual void setDragEnabled(bool enabled) = 0;
    // The double-click value (and the stored default of a new group),
    // ignored outside the range.
    virtual void setDefault(float value) = 0;
    // The value as the workspace keeps it (a float unless the knob counts in
    // whole steps).
    virtual QVariant stored() const { return value(); }

    float clamped(float value) const { return std::clamp(value, minimum(), maximum()); }
    void showClamped(float value) { show(clamped(value)); }
    void showStored(const QVariant& stored)
    {
        bool ok = false;
        const float value = stored.toFloat(&ok);
        showClamped(ok && std::isfinite(value) ? value : defaultValue());
    }
};

template <typename Dial> class GainKnobOf : public GainKnob
{
public:
    explicit GainKnobOf(Dial* dial) : mDial(dial) {}

    Dial* dial() const { return mDial; }
    QWidget* widget() const override { return mDial; }
    float value() const override { return mDial->value(); }
    float defaultValue() const override { return mDial->defaultValue(); }
    float minimum() const override { return mDial->minimum(); }
    float maximum() const override { return mDial->maximum(); }
    void show(float value) override { mDial->setValue(value); }
    void setDragEnabled(bool enabled) override { mDial->setDragEnabled(enabled); }
    void setDefault(float value) override { mDial->setDefaultValue(value); }

private:
    Dial* mDial;
};
