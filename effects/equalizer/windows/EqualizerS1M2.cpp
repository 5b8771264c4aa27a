/*
 * Builds an input equalizer window: an input column with only a meter, the panel, and an output
 * column with a meter and a whole-dB fader. The fader range lives in mGainMinimum and
 * mGainMaximum, so setup, loading and device updates all clamp to the same limits. The one gain is
 * stored as "GainOutput" and reported as "Gain". The window ignores the device's input gain.
 */
#include "effects/equalizer/windows/EqualizerS1M2.h"

#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const EqualizerWindow::Form kForm{"EqualizerS1M2", QSize(1359, 996), true};

// Both columns use meters set up the same way.
VolumeMeterS1M6* makeMeter(QWidget* parent, const char* objectName)
{
    auto* meter = new VolumeMeterS1M6(parent);
    meter->setObjectName(objectName);
    meter->setScaleTicksHidden(true);
    meter->setHorizontalProportions(35, 15, 18, 38);
    meter->setVerticalProportions(4, 2, 1, 1, 92, 2);
    return meter;
}

} // namespace

EqualizerS1M2::EqualizerS1M2(const QString& name, QWidget* parent) : EqualizerWindow(name, parent, kForm)
{
    mWidgetLeft = makeColumn("widgetLeft");
    auto* verticalLayout_2 = new QVBoxLayout(mWidgetLeft);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    mLabel = makeCaption(mWidgetLeft, "label", "INPUT", "输入");
    verticalLayout_2->addWidget(mLabel);
    mGridLayout6 = new QGridLayout();
    mGridLayout6->setSpacing(0);
    mWidgetMeter = makeMeter(mWidgetLeft, "widgetMeter");
    mGridLayout6->addWidget(mWidgetMeter, 0, 0);
    verticalLayout_2->addLayout(mGridLayout6);

    mWidgetRight = makeColumn("widgetRight");
    auto* gridLayout_4 = new QGridLayout(mWidgetRight);
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    mLabel2 = makeCaption(mWidgetRight, "label_2", "OUTPUT", "输出");
    gridLayout_4->addWidget(mLabel2, 0, 0);
    mGridLayout7 = new QGridLayout();
    mGridLayout7->setSpacing(0);
    mWidgetMeter2 = makeMeter(mWidgetRight, "widgetMeter2");
    mSlider = new VSliderS1M1(mWidgetRight);
    mSlider->setObjectName("slider");
    // The range comes from the members, so a later setGainOutputRange and the clamping below stay
    // in step with the fader.
    mSlider->setRange(mGainMinimum, mGainMaximum);
    mSlider->setDefaultValue(0);
    mSlider->setSectionPercents(5, 4, 89);
    mSlider->setInfinityAtMin(true);
    mGridLayout7->addWidget(mWidgetMeter2, 0, 0);
    mGridLayout7->addWidget(mSlider, 0, 1);
    gridLayout_4->addLayout(mGridLayout7, 1, 0);

    mBodyLayout->insertWidget(0, mWidgetLeft);
    mBodyLayout->addWidget(mWidgetRight);
    connect(mSlider, &VSliderS1M1::valueChanged, this, &EqualizerS1M2::in_slider_valueChanged);
}

QSvgRenderer& EqualizerS1M2::background() const
{
    static QSvgRenderer* const renderer = new QSvgRenderer(QStringLiteral(":/Icon/EqBackgroundIn.svg"), qApp);
    return *renderer;
}

EqualizerS1M2* EqualizerS1M2::setGainOutputRange(float minimum, float maximum)
{
    mGainMinimum = int(minimum);
    // Truncates both ends toward zero and keeps the maximum at or above the minimum. For example,
    // -90 and -100 give the range -90 to -90.
    mGainMaximum = std::max(mGainMinimum, int(maximum));
    mSlider->setRange(mGainMinimum, mGainMaximum);
    return this;
}

EqualizerS1M2* EqualizerS1M2::setGainOutputInfinityAtMin(bool on)
{
    mSlider->setInfinityAtMin(on);
    return this;
}

void EqualizerS1M2::setBandValue(const QString& band, const QString& attribute, const QString& value)
{
    mPanel->setItemValue(band, attribute, value);
}

void EqualizerS1M2::loadSettings()
{
    // A new group stores only the output gain, at 0 dB.
    if (isNewGroup())
        writeNewGroup({{QStringLiteral("GainOutput"), 0}});
    loadItemDatas();
    applyCurveStates();

    // The stored gain in whole dB within the fader's range; a text that is
    // no number gives the fader's default (0 dB).
    bool ok = false;
    const double stored = value("GainOutput").toString().toDouble(&ok);
    // For example, "-12.7" gives -12 and "abc" gives 0; a number outside the range gives its
    // nearest end.
    const int gain = ok && std::isfinite(stored)
                         ? int(std::trunc(std::clamp(stored, double(mGainMinimum), double(mGainMaximum))))
                         : 0;
    const bool on = value("Switch").toBool();
    mSlider->setValue(gain);
    switchButton()->setChecked(on);
    mPanel->setExpanded(value("Expanded").toBool());

    // Sends happen only after the fader, the switch and the panel are set.
    mPanel->sendAllItemDatas();
    emitSwitch(on);
    emit attributeChanged(objectName(), QStringLiteral("Gain"), QString::number(gain));
}

// This window has no input fader, so the device's input gain is dropped.
void EqualizerS1M2::setGainInputLeft(float) {}

void EqualizerS1M2::setGainInputRight(float) {}

void EqualizerS1M2::setGainOutputLeft(float dB)
{
    // Non-finite values are ignored; others are truncated, then clamped to the fader's range.
    if (std::isfinite(dB))
        mSlider->setValue(int(std::clamp(std::trunc(dB), float(mGainMinimum), float(mGainMaximum))));
}

void EqualizerS1M2::setGainOutputRight(float dB)
{
    setGainOutputLeft(dB);
}

void EqualizerS1M2::setInputLevelLeft(int tenths)
{
    mWidgetMeter->setLevelLeft(tenths);
}

void EqualizerS1M2::setInputLevelRight(int tenths)
{
    mWidgetMeter->setLevelLeft(tenths);
}

void EqualizerS1M2::setOutputLevelLeft(int tenths)
{
    mWidgetMeter2->setLevelLeft(tenths);
}

void EqualizerS1M2::setOutputLevelRight(int tenths)
{
    mWidgetMeter2->setLevelLeft(tenths);
}

// Reports the new gain first, then stores it under the same key loadSettings reads.
void EqualizerS1M2::in_slider_valueChanged(int value)
{
    emit attributeChanged(objectName(), QStringLiteral("Gain"), QString::number(value));
    setValue("GainOutput", value);
}

void EqualizerS1M2::sizeColumns(int width)
{
    mWidgetLeft->setFixedWidth(int(width * 0.161));
    mWidgetRight->setFixedWidth(int(width * 0.161));
}

void EqualizerS1M2::layoutColumns()
{
    const int wl = mWidgetLeft->width();
    const int hl = mWidgetLeft->height();
    const int wr = mWidgetRight->width();
    const int hr = mWidgetRight->height();
    // The input grid has equal side margins; the output grid has only a left margin and spacing
    // between the meter and the fader.
    mGridLayout6->setContentsMargins(int(wl * 0.1), int(hl * 0.026), int(wl * 0.1), int(hl * 0.05));
    mGridLayout7->setContentsMargins(int(wr * 0.13), int(hr * 0.026), 0, int(hr * 0.05));
    mGridLayout7->setSpacing(int(wr * 0.05));
    mLabel->setFixedHeight(int(hl * 0.0863));
    mWidgetMeter->setFixedWidth(int(wl * 0.4));
    mWidgetMeter->setFont(mFont);
    mLabel2->setFixedHeight(int(hr * 0.0863));
    mWidgetMeter2->setFixedWidth(int(wr * 0.4));
    mWidgetMeter2->setFont(mFont);
    mSlider->setFixedWidth(int(wr * 0.25));
}

void EqualizerS1M2::fitColumnFonts()
{
    for (QLabel* label : {mLabel, mLabel2}) {
        // Each label is fitted to half its height. mFont ends at the output label's size, which
        // the slider and the meters then use.
        mFont.setPointSize(fitPointSize(int(label->height() * 0.5)));
        label->setFont(mFont);
    }
    mSlider->setFont(mFont);
}
