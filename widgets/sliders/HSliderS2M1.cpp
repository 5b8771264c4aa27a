/*
 * A horizontal fader built on WholeDbFader, whose slider, entry and font it lays out by width
 * percentages and restyles on every resize.
 */
#include "widgets/sliders/HSliderS2M1.h"

#include "app/GlobalFont.h"
#include "widgets/Restyle.h"

#include <QLineEdit>
#include <QSlider>

HSliderS2M1::HSliderS2M1(QWidget* parent) : WholeDbFader(Qt::Horizontal, QStringLiteral("-0"), parent) {}

QString HSliderS2M1::sliderStyle(int sliderHeight)
{
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    // Example, height 20: radius 2, groove margins of 7.4 above and below, and a cap 12 wide.
    return QStringLiteral("QSlider {   background-color: transparent;}QSlider::groove:horizontal {   background: "
                          "#333333;   border-radius: %1px;   margin-top: %2px;   margin-bottom: "
                          "%2px;}QSlider::sub-page:horizontal {   background: #CCCCCC;   border-radius: %1px;   "
                          "margin-top: %2px;   margin-bottom: %2px;}QSlider::handle:horizontal {   border-image: "
                          "url(:/Icon/SliderHandle.png);   width: %3px;   margin: -%2px -0px -%2px -1px;}")
        .arg(QString::number(sliderHeight / 8), number(sliderHeight / 10.0 * 3.7), number(sliderHeight / 10.0 * 6));
}

void HSliderS2M1::resizeEvent(QResizeEvent*)
{
    const int width = this->width();
    const int height = this->height();
    const double unit = width / 100.0;
    const QRect slider(int(2 * unit), 0, int(90 * unit), height);
    // Example, 200 wide: unit 2, slider at x 4 and 180 wide; the entry sits at x 183 + 4 = 187, 12
    // wide, vertically centred at 80 % of the height.
    const QRect entry(int(slider.right() + 2 * unit), int((height - 0.8 * height) * 0.5),
                      int(width - int(90 * unit) - 4 * unit), int(0.8 * height));
    mSlider->setGeometry(slider);
    mLineEdit->setGeometry(entry);
    const int fitted = GlobalFont::fitPointSize(QFont(mFont), mLineEdit->text(), QRect(QPoint(0, 0), entry.size()));
    // Fitted to the entry's current text, then cut to 80 % of that size.
    mFont.setPointSize(int(fitted * 0.8));
    mLineEdit->setFont(mFont);
    restyle(mLineEdit, FaderLayout::entryStyle(width));
    // The slider style is rebuilt from the slider's height, which equals the widget's.
    restyle(mSlider, sliderStyle(slider.height()));
}
