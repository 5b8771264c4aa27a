/*
 * Builds the vertical whole-dB gain fader, whose zero reads "0", and lays out and restyles its
 * entry and slider on every resize.
 */
#include "widgets/sliders/VSliderS1M1.h"

#include "widgets/Restyle.h"

#include <QSlider>

VSliderS1M1::VSliderS1M1(QWidget* parent) : WholeDbFader(Qt::Vertical, QStringLiteral("0"), parent) {}

void VSliderS1M1::resizeEvent(QResizeEvent*)
{
    FaderLayout::layOut(this, mLineEdit, mSlider, mSections, mFont, QStringLiteral("+9.0"));
    restyle(mSlider, FaderLayout::sliderStyle(mSlider->width()));
}
