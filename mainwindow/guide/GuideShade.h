#pragma once

#include "widgets/meters/VolumeMeter.h"

#include <QPointer>
#include <QWidget>

class QPainter;

// A meter under the tour host as the host shows it, dimmed: an opaque child
// of the host over the meter's visible part that draws the meter (with its
// paintArea) and the dim over it, and takes the meter's repaints while it
// lives. Each of the meter's many small repaints then touches this one
// widget, where under the see-through host it would repaint the window
// through every widget above the meter. Input goes on to the host, as it
// does over the rest of the dim.
class GuideShade : public QWidget
{
    Q_OBJECT

public:
    // area: the meter's visible part in the host; meterAt: the meter's
    // top-left there.
    GuideShade(VolumeMeter& meter, const QRect& area, QPoint meterAt, QWidget* host);
    ~GuideShade() override;

    // Null once the meter is gone.
    VolumeMeter* meter() const { return mMeter; }
    // The meter's top-left in the host.
    QPoint meterAt() const { return mMeterAt + pos(); }

    // The tour's dim outside the highlights, and that colour filled over an area.
    static QColor dimColor();
    static void fillDim(QPainter& painter, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<VolumeMeter> mMeter;
    // The meter's top-left in the shade.
    QPoint mMeterAt;
};
