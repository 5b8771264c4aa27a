#include "GuideShade.h"

#include "widgets/meters/VolumeMeter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kDim(0, 0, 0, 165);
// Rows of one dim fill.
constexpr int kDimBandRows = 64;

} // namespace

GuideShade::GuideShade(VolumeMeter& meter, const QRect& area, QPoint meterAt, QWidget* host)
    : QWidget(host), mMeter(&meter), mMeterAt(meterAt - area.topLeft())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(area);
    meter.setRepaintTarget([this, &meter](const QRect& part) {
        const QRect shown = part.translated(mMeterAt);
        update(shown);
        // What the shade leaves of the meter shows under the host.
        if (!rect().contains(shown)) {
            meter.update(part);
        }
    });
}

GuideShade::~GuideShade()
{
    if (mMeter) {
        mMeter->setRepaintTarget({});
    }
}

QColor GuideShade::dimColor()
{
    return kDim;
}

void GuideShade::fillDim(QPainter& painter, const QRect& area)
{
    // In bands of a few rows: the raster engine hands taller fills to its
    // thread pool, whose start and wait cost far more than the fill.
    for (int top = area.top(); top <= area.bottom(); top += kDimBandRows) {
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(kDimBandRows, area.bottom() + 1 - top)), kDim);
    }
}

void GuideShade::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (mMeter) {
        painter.save();
        painter.translate(mMeterAt);
        mMeter->paintArea(painter, event->region().translated(-mMeterAt));
        painter.restore();
    }
    for (const QRect& part : event->region()) {
        fillDim(painter, part);
    }
}
