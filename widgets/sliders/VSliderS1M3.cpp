/*
 * Builds a percentage fader on WholeStepFader. The slider keeps its own units, and a PercentScale
 * with the same range turns them into the entry's "45%" and turns a committed percentage back into
 * units. The handle image and its height ratio go into the slider's style. Changing them or the
 * font redoes the layout at once.
 */
#include "widgets/sliders/VSliderS1M3.h"

#include "widgets/Restyle.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QSlider>

#include <algorithm>

VSliderS1M3::VSliderS1M3(QWidget* parent) : WholeStepFader(Qt::Vertical, parent)
{
    setRange(0, 100);
    setDefaultValue(45);
    setValue(45);
    startReporting();
}

VSliderS1M3& VSliderS1M3::setRange(int minimum, int maximum)
{
    // The scale gets the same corrected maximum that applyRange uses. setRange(10, 5) therefore
    // gives 10..10, where every value shows "0%".
    mScale = {minimum, std::max(minimum, maximum)};
    applyRange(minimum, maximum);
    return *this;
}

VSliderS1M3& VSliderS1M3::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    return *this;
}

VSliderS1M3& VSliderS1M3::setHandleImage(const QString& path, double heightRatio)
{
    mHandleImage = path;
    mHandleHeightRatio = heightRatio;
    relayout();
    return *this;
}

QString VSliderS1M3::textOf(int value) const
{
    return mScale.text(value);
}

QString VSliderS1M3::patternOf(int, int) const
{
    // The pattern ignores the range, because the entry takes percentages: an optional 0..100
    // followed by an optional "%".
    return QStringLiteral("^((100)|([1-9]?\\d))?%?$");
}

int VSliderS1M3::committedValue(const QString& text) const
{
    const QString digits = QString(text).remove(QLatin1Char('%'));
    // A text of only "%", or no text, keeps the current value. On range 0..200, "45" commits 90,
    // and anything from 100 up commits the maximum.
    return digits.isEmpty() ? value() : mScale.valueOf(PercentScale::committedPercent(digits));
}

void VSliderS1M3::relayout()
{
    // A resize event with the current size reruns the layout and style without a real resize.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void VSliderS1M3::resizeEvent(QResizeEvent*)
{
    FaderLayout::layOut(this, mLineEdit, mSlider, mSections, mFont, QStringLiteral("100%"));
    restyle(mSlider, FaderLayout::imageHandleSliderStyle(mSlider->width(), mHandleImage, mHandleHeightRatio));
}
