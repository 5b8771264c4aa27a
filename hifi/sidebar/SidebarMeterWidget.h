#pragma once

#include "hifi/sidebar/MeterBallistics.h"
#include "widgets/meters/MeterClock.h"

#include <QFont>
#include <QWidget>

// The two level bars (L and R) of the HiFi sidebar with their clip
// indicators. The page writes levels; the ballistics run in steps of 10 ms
// of the shared meter clock, caught up at each of its ticks while a level
// is shown or falls, and the meter repaints only when a drawn length or a
// latch changes. A click on an indicator clears its latch.
class SidebarMeterWidget : public QWidget, private MeterClock::Client
{
public:
    static constexpr int kStepMs = 10;

    explicit SidebarMeterWidget(QWidget* parent = nullptr);

    void setLevelLeft(int level);
    void setLevelRight(int level);

    // One step of the ballistics at the clock's time.
    void tick();

    const MeterBallistics& left() const { return mLeft; }
    const MeterBallistics& right() const { return mRight; }
    // Whether both sides rest at the floor, with nothing left to draw.
    bool isAtRest() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool advance(qint64 now) override;
    // Runs one step at the time; repaints when a drawn length or latch moved.
    void step(qint64 now);
    void followLevel();

    MeterBallistics mLeft;
    MeterBallistics mRight;
    // The clock's time the steps have been run to.
    qint64 mStepStamp = 0;
    // The "L" and "R" labels' font, made from the widget's.
    QFont mLabelFont;
};
