#pragma once

#include "widgets/meters/VolumeMeter.h"

// A horizontal meter: one bar growing to the right, a clip lamp at its right
// end and a scale strip below it; no peak readout. Floor -60 dB.
class VolumeMeterS2M1 : public VolumeMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS2M1(QWidget* parent = nullptr);

    // The level in tenths of a dB as the device reports it (1 is the clip code).
    void setLevel(int level);
    void reset();
    void releaseLevel();
    // Percentages of the height: margin, bar thickness, margin, scale strip.
    void setHorizontalProportions(int marginBelow, int bar, int marginAbove, int scale);
    // The first of the height, the next four of the width: bar start, lamp
    // length, gap unit, bar length; the last is kept unused.
    void setVerticalProportions(int margin, int start, int lamp, int gap, int length, int spare);

protected:
    void layOut() override;
    void drawFace(QPainter& painter) override;
    void drawLevels(QPainter& painter) override;
    Area changedArea(const Drawn& before) const override;
    void drawScale(QPainter& painter) override;
};
