/*
 * Implements the shade that draws a meter or dial under the guided-tour host. Both public
 * constructors wrap the widget's setRepaintTarget and paintArea in functions and delegate to one
 * private constructor. That constructor places the shade and routes the widget's repaints into it.
 * Painting draws the covered part of the widget first, shifted by the widget's offset. The host
 * then paints its step over the same region in host coordinates. The destructor hands repaints
 * back only while the widget still exists.
 */
#include "GuideShade.h"

#include "ZQ40_PrivateWidget9.h"
#include "widgets/dials/LayeredDial.h"
#include "widgets/meters/VolumeMeter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kDim(0, 0, 0, 165);
// Rows of one dim fill.
constexpr int kDimBandRows = 64;

} // namespace

GuideShade::GuideShade(VolumeMeter& meter, const QRect& area, QPoint meterAt, ZQ40_PrivateWidget9* host)
    : GuideShade(
          meter, [&meter](const Target& target) { meter.setRepaintTarget(target); },
          [&meter](QPainter& painter, const QRegion& part) { meter.paintArea(painter, part); }, area, meterAt, host)
{
}

GuideShade::GuideShade(LayeredDial& dial, const QRect& area, QPoint dialAt, ZQ40_PrivateWidget9* host)
    : GuideShade(
          dial, [&dial](const Target& target) { dial.setRepaintTarget(target); },
          [&dial](QPainter& painter, const QRegion& part) { dial.paintArea(painter, part); }, area, dialAt, host)
{
}

GuideShade::GuideShade(QWidget& shown, std::function<void(const Target&)> retarget,
                       std::function<void(QPainter&, const QRegion&)> paint, const QRect& area, QPoint shownAt,
                       ZQ40_PrivateWidget9* host)
    : QWidget(host), mHost(host), mShown(&shown), mRetarget(std::move(retarget)), mPaint(std::move(paint)),
      mMeterAt(shownAt - area.topLeft())
{
    // Every paint covers the whole update area, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(area);
    // From here on, a repaint of a widget rect lands in the shade shifted by mMeterAt. With
    // mMeterAt (5,0), part (0,0,10,10) repaints (5,0,10,10) of the shade.
    mRetarget([this, &shown](const QRect& part) {
        const QRect inShade = part.translated(mMeterAt);
        update(inShade);
        // What the shade leaves of the widget shows under the host.
        if (!rect().contains(inShade)) {
            shown.update(part);
        }
    });
}

GuideShade::~GuideShade()
{
    // QPointer is null once the widget is destroyed; only a live widget is handed an empty target.
    if (mShown) {
        mRetarget({});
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
        // The last band takes only the rows left: rows 0 to 99 fill as 0 to 63 and then 64 to 99,
        // which is 36 rows.
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(kDimBandRows, area.bottom() + 1 - top)), kDim);
    }
}

void GuideShade::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (mShown) {
        painter.save();
        painter.translate(mMeterAt);
        // The region moves into widget coordinates for paintArea, and the painter translation maps
        // the drawing back into the shade.
        mPaint(painter, event->region().translated(-mMeterAt));
        painter.restore();
    }
    // The host paints in its own coordinates, so the painter and the region both shift by the
    // shade's position.
    painter.translate(-pos());
    mHost->paintOver(painter, event->region().translated(pos()));
}
