#pragma once

#include "hifi/sidebar/MeterBallistics.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// The two level bars (L and R) of the HiFi sidebar with their clip
// indicators. The page writes levels; a 10 ms timer runs the ballistics and
// repaints only when a drawn length moves. A click on an indicator clears
// its latch.
class SidebarMeterWidget : public QWidget
{
public:
    explicit SidebarMeterWidget(QWidget* parent = nullptr);

    void setLevelLeft(int level) { mLeft.input = level; }
    void setLevelRight(int level) { mRight.input = level; }

    // One timer step (called by the timer; tests call it directly).
    void tick();
    // The clock of the ballistics in ms; tests give their own.
    void setClock(std::function<qint64()> clock);

    const MeterBallistics& left() const { return mLeft; }
    const MeterBallistics& right() const { return mRight; }
    QTimer& timer() { return mTimer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MeterBallistics mLeft;
    MeterBallistics mRight;
    QTimer mTimer;
    QElapsedTimer mElapsed;
    std::function<qint64()> mClock;
};
