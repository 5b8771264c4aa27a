#pragma once

#include "widgets/meters/VolumeMeterPair.h"

// One bar column that shows a channel's gained level, with a peak readout of
// it above the column and one clip lamp, the scale to the right. The origin
// level is kept but not drawn. Floor -60 dB.
class VolumeMeterS1M10 : public VolumeMeterPair
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M10(QWidget* parent = nullptr);

    void setHorizontalProportions(int margin, int bar, int gap, int scale);
    void setVerticalProportions(int text, int gapAbove, int lamp, int gapBelow, int bar, int bottom);
    // Fills the bar with the plain colour instead of the gradient while on.
    void setSolidBarColor(bool on, const QColor& color);

    // The table of this kind, which its mirror image derives its own from.
    static const MeterKind::Kind& table();

protected:
    VolumeMeterS1M10(QWidget* parent, const MeterKind::Kind& kind);
};
