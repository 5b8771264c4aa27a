#pragma once

#include "widgets/sliders/PercentScale.h"
#include "widgets/sliders/WholeStepFader.h"

// A vertical fader whose entry shows and takes a percentage of its travel
// ("45%"), whatever whole-number range its slider has; its cap is an image
// as wide as the image's aspect makes it. valueChanged reports slider units.
class VSliderS1M3 : public WholeStepFader
{
    Q_OBJECT

public:
    explicit VSliderS1M3(QWidget* parent = nullptr);

    // A maximum below the minimum is taken as the minimum.
    VSliderS1M3& setRange(int minimum, int maximum);
    // The value a double-click restores, in slider units.
    VSliderS1M3& setDefaultValue(int value)
    {
        mDefaultValue = value;
        return *this;
    }
    // Never emits.
    VSliderS1M3& setValue(int value)
    {
        applyValue(value);
        return *this;
    }
    VSliderS1M3& setFont(const QFont& font);
    // From the next resize.
    VSliderS1M3& setSectionPercents(int edit, int spacing, int slider)
    {
        mSections = {edit, spacing, slider};
        return *this;
    }
    // The cap picture and its height in slider widths.
    VSliderS1M3& setHandleImage(const QString& path, double heightRatio);

    int percentToValue(int percent) const { return mScale.valueOf(percent); }
    int valueToPercent(int value) const { return mScale.percentOf(value); }

protected:
    QString textOf(int value) const override;
    QString patternOf(int minimum, int maximum) const override;
    int committedValue(const QString& text) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QString mHandleImage = QStringLiteral(":/Icon/SliderHandle.png");
    double mHandleHeightRatio = 0.7;
    PercentScale mScale;
};
