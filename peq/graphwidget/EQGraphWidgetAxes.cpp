// The frame of reference of the EQ graph: the static layer (frequency and
// gain grid, gain labels), the frequency labels that fade under the readout,
// the readout with its boxes and crosshair, the clipping band, the guides
// through a dragged node and the two range buttons.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Draws and measures the graph's fixed frame. The frequency and gain grid with its gain labels is
// painted into a cached pixmap, and the frequency labels, readout, clipping band, drag guides and
// range buttons are drawn by their own paint methods. Each drawn element has a matching region
// method that returns the pixels it touches, clipped to the widget, so callers can repaint just
// those. The readout starts from currentReadoutState, which prefers the click state to the hover
// state. readoutLayout then turns that state into boxes, connectors and one region, and painting
// and damage both use that region. Frequency labels fade where the readout's frequency box covers
// them.
constexpr double kMajorFrequencies[] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 22000};
constexpr double kMinorFrequencies[] = {30, 70, 150, 300, 700, 1500, 3000, 7000};
const QColor kGridColour(109, 118, 129, 68);
const QColor kMinorColour(91, 101, 112, 20);
const QColor kZeroColour(182, 193, 204, 94);
const QColor kLabelColour(170, 180, 192, 150);
// Width passed to frequencyLabelRect for every frequency label, whatever its text.
constexpr double kLabelWidth = 56.0;
// Longest piece tiledStrip cuts a guide strip into. For example, a 350 px strip becomes pieces of
// 100, 100, 100 and 50 px.
constexpr double kGuideTile = 100.0;

QPen flatPen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// toAlignedRect rounds outward to whole pixels so antialiased edges stay covered, then each side
// grows by `by`. For example, (10.3, 5, 4, 4) aligns to (10, 5, 5, 4) and with by 1 becomes (9, 4,
// 7, 6).
QRect grown(const QRectF& rect, int by)
{
    return rect.toAlignedRect().adjusted(-by, -by, by, by);
}

// Tiles of at most kGuideTile px along a strip, each aligned.
QRegion tiledStrip(const QRectF& strip, bool vertical)
{
    QRegion region;
    const double length = vertical ? strip.height() : strip.width();
    // The last piece is cut to what remains. A zero or negative length adds nothing, so the region
    // stays empty.
    for (double at = 0; at < length; at += kGuideTile) {
        const double piece = std::min(kGuideTile, length - at);
        region += (vertical ? QRectF(strip.x(), strip.y() + at, strip.width(), piece)
                            : QRectF(strip.x() + at, strip.y(), piece, strip.height()))
                      .toAlignedRect();
    }
    return region;
}

} // namespace

// Records the rect, pixel size and ratio the static layer is built for and marks it clean. The
// size is rounded up and kept at least 1×1 so a degenerate rect still gives a usable pixmap. For
// example, 640.4×0 becomes 641×1.
void EQGraphWidget::noteStaticLayer()
{
    const QRectF area = backgroundRect();
    backgroundCacheRect = area;
    backgroundPixelSize = QSize(std::max(int(std::ceil(area.width())), 1), std::max(int(std::ceil(area.height())), 1));
    backgroundDpr = devicePixelRatioF();
    backgroundDirty = false;
}

void EQGraphWidget::renderStaticLayer()
{
    // Must come first: the pixmap size, ratio and the clip in paintStaticLayer all read the values
    // stored here.
    noteStaticLayer();
    ++staticLayerRenders;
    // The freshly drawn pixmap starts out as not yet uploaded.
    backgroundUploaded = false;
    const QRectF area = backgroundCacheRect;
    const double ratio = backgroundDpr;
    // The size is in device pixels: the logical size times the ratio, rounded. For example,
    // 641×300 at ratio 1.5 gives 962×450. With the ratio set on the pixmap, the painter still
    // works in logical units.
    backgroundPixmap =
        QPixmap(qRound(backgroundPixelSize.width() * ratio), qRound(backgroundPixelSize.height() * ratio));
    backgroundPixmap.setDevicePixelRatio(ratio);
    backgroundPixmap.fill(Qt::transparent);

    QPainter painter(&backgroundPixmap);
    // Lets paintStaticLayer draw in widget coordinates while the pixmap's origin sits at the
    // cached rect's top-left.
    painter.translate(-area.topLeft());
    paintStaticLayer(painter);
}

void EQGraphWidget::paintStaticLayer(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // ReplaceClip keeps every grid line and label inside the cached rect, whatever clip the
    // painter had before.
    painter.setClipRect(backgroundCacheRect, Qt::ReplaceClip);
    const QRectF plot = plotRect();
    for (const double hz : kMajorFrequencies) {
        const double x = xForFrequency(hz);
        // Only the 1 kHz line is drawn slightly wider than the other major lines.
        painter.setPen(flatPen(kGridColour, hz == 1000 ? 1.2 : 1.0));
        painter.drawLine(QPointF(x, kPlotTop), QPointF(x, plot.bottom()));
    }
    painter.setPen(flatPen(kMinorColour, 1.0));
    for (const double hz : kMinorFrequencies) {
        const double x = xForFrequency(hz);
        painter.drawLine(QPointF(x, kPlotTop), QPointF(x, plot.bottom()));
    }
    for (const double db : gainGridValues()) {
        const double y = yForGain(db);
        // The 0 dB line gets the brighter, thicker pen. Every gain line, 0 dB included, gets a
        // label with no decimals.
        painter.setPen(db == 0.0 ? flatPen(kZeroColour, 1.4) : flatPen(kGridColour, 1.0));
        painter.drawLine(QPointF(kPlotLeft, y), QPointF(plot.right(), y));
        painter.setPen(kLabelColour);
        painter.drawText(gainLabelRect(y), Qt::AlignRight | Qt::AlignVCenter, QString::number(db, 'f', 0));
    }
    painter.restore();
}

std::vector<FrequencyLabel> EQGraphWidget::frequencyAxisLabels() const
{
    std::vector<FrequencyLabel> labels;
    for (const double hz : kMajorFrequencies) {
        // From 1000 Hz up the text is in kHz with at most two significant digits, so 1000 gives
        // "1k" and 22000 gives "22k". Lower values print as integers, such as "500".
        const QString text = hz >= 1000 ? QStringLiteral("%1k").arg(hz / 1000, 0, 'g', 2) : QString::number(int(hz));
        labels.push_back({text, frequencyLabelRect(xForFrequency(hz), kLabelWidth)});
    }
    return labels;
}

// Union of every frequency label grown by a pixel. When the readout is showing, its boxes and the
// labels it overlaps are added, all clipped to the widget.
QRegion EQGraphWidget::axisLabelRegion() const
{
    QRegion region;
    for (const FrequencyLabel& label : frequencyAxisLabels()) {
        region += grown(label.rect, 1);
    }
    const ReadoutLayout layout = readoutLayout(currentReadoutState(), QFontMetricsF(readoutFont()));
    if (layout.visible) {
        region += readoutLabelRegion(layout);
    }
    return region & rect();
}

void EQGraphWidget::paintAxisLabels(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(axisLabelFont());
    const ReadoutLayout layout = readoutLayout(currentReadoutState(), QFontMetricsF(readoutFont()));
    for (const FrequencyLabel& label : frequencyAxisLabels()) {
        // Under a visible readout, each label's alpha of 150 is scaled by coveredLabelOpacity, so
        // labels under the frequency box fade along with the readout's opacity.
        const double factor =
            layout.visible ? coveredLabelOpacity(label.rect, layout.frequencyBox, layout.opacity) : 1.0;
        painter.setPen(colorWithAlpha(kLabelColour, int(150 * factor)));
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
    painter.restore();
}

ReadoutState EQGraphWidget::currentReadoutState() const
{
    // A valid click readout always wins over the hover readout.
    const ReadoutState click = clickReadoutState(false);
    return click.valid ? click : hoverReadoutState(false);
}

ReadoutLayout EQGraphWidget::readoutLayout(const ReadoutState& state, const QFontMetricsF& metrics) const
{
    ReadoutLayout layout;
    const QRectF plot = plotRect();
    // An invalid state or an anchor outside the plot returns the default layout untouched.
    if (!state.valid || !plot.contains(state.pos)) {
        return layout;
    }
    layout.anchor = state.pos;
    layout.opacity = state.opacity;
    layout.crosshair = state.crosshair;
    // Frequency rounds to whole hertz, such as "1234 Hz". Gain keeps one decimal, such as "-3.5
    // dB".
    layout.frequencyText = QStringLiteral("%1 Hz").arg(qRound64(state.frequency));
    layout.gainText = QStringLiteral("%1 dB").arg(state.gain, 0, 'f', 1);
    const QPointF a = layout.anchor;
    layout.dotRect = QRectF(a.x() - 10, a.y() - 10, 20, 20);
    // Boxes are at least 18 px tall, and each is 10 px wider than its text.
    const double h = std::max(metrics.height() + 4, 18.0);
    layout.frequencyBox = frequencyReadoutRect(a.x(), metrics.horizontalAdvance(layout.frequencyText) + 10, h);
    layout.gainBox = gainReadoutRect(a.y(), metrics.horizontalAdvance(layout.gainText) + 10, h);
    // A gain box under 24 px wide or with no height returns before the region is built, so the
    // layout keeps its default region and visible flag.
    if (layout.gainBox.width() < 24 || !(layout.gainBox.height() > 0)) {
        return layout;
    }
    // The vertical connector runs from 2 px below the plot to 3 px above the frequency box. Its
    // height is clamped at 0, so a box closer than 5 px gives an empty connector that later steps
    // skip. The horizontal connector follows the same rule toward the gain box.
    layout.verticalConnector =
        QRectF(a.x() - 2, plot.bottom() + 2, 4, std::max(layout.frequencyBox.y() - plot.bottom() - 5, 0.0));
    layout.horizontalConnector =
        QRectF(plot.right() + 2, a.y() - 2, std::max(layout.gainBox.x() - plot.right() - 5, 0.0), 4);
    QRegion region = QRegion(grown(layout.frequencyBox, 3)) + grown(layout.gainBox, 3);
    if (layout.crosshair) {
        region += grown(layout.dotRect, 2);
        for (const QRectF& connector : {layout.verticalConnector, layout.horizontalConnector}) {
            if (connector.width() > 0 && connector.height() > 0) {
                region += grown(connector, 1);
            }
        }
    }
    // visible holds only when some part of the boxes or crosshair lands inside the widget. A
    // readout entirely off-widget therefore paints nothing.
    layout.region = region & rect();
    layout.visible = !layout.region.isEmpty();
    return layout;
}

QRegion EQGraphWidget::readoutLabelRegion(const ReadoutLayout& layout) const
{
    if (!layout.visible) {
        return QRegion();
    }
    // Adds every frequency label the frequency box intersects, because the opacity of those labels
    // changes with the readout.
    QRegion region = QRegion(grown(layout.frequencyBox, 2)) + grown(layout.gainBox, 2);
    for (const FrequencyLabel& label : frequencyAxisLabels()) {
        if (label.rect.intersects(layout.frequencyBox)) {
            region += grown(label.rect, 1);
        }
    }
    return region & rect();
}

QRegion EQGraphWidget::axisReadoutRegion(bool withGain) const
{
    const QFontMetricsF metrics(readoutFont());
    // Each state's damage is its layout region plus the boxes and the labels they cover.
    const auto damage = [&](const ReadoutState& state) {
        const ReadoutLayout layout = readoutLayout(state, metrics);
        return layout.region + readoutLabelRegion(layout);
    };
    QRegion region = damage(currentReadoutState());
    // withGain also adds the click and hover states requested with true, so a change between them
    // repaints both.
    if (withGain) {
        region += damage(clickReadoutState(true)) + damage(hoverReadoutState(true));
    }
    return region;
}

void EQGraphWidget::paintReadout(QPainter& painter)
{
    painter.save();
    painter.setFont(readoutFont());
    const ReadoutLayout layout = readoutLayout(currentReadoutState(), QFontMetricsF(readoutFont()));
    if (layout.visible) {
        // Clipping to the layout region keeps painting inside the same region that was reported as
        // damage.
        painter.setClipRegion(layout.region, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double o = layout.opacity;
        if (layout.crosshair) {
            const double x = layout.anchor.x();
            const double y = layout.anchor.y();
            // Four 5 px arms leave a 4 px gap around the anchor. Alphas scale with opacity; for
            // example, 184 at opacity 0.5 becomes 92.
            painter.setPen(QPen(QColor(245, 249, 255, int(184 * o)), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter.drawLine(QPointF(x - 7, y), QPointF(x - 2, y));
            painter.drawLine(QPointF(x + 2, y), QPointF(x + 7, y));
            painter.drawLine(QPointF(x, y - 7), QPointF(x, y - 2));
            painter.drawLine(QPointF(x, y + 2), QPointF(x, y + 7));
            painter.setPen(flatPen(QColor(255, 255, 255, int(42 * o)), 1));
            const QRectF& v = layout.verticalConnector;
            if (v.width() > 0 && v.height() > 0) {
                painter.drawLine(QPointF(x, v.top()), QPointF(x, v.bottom()));
            }
            const QRectF& g = layout.horizontalConnector;
            if (g.width() > 0 && g.height() > 0) {
                painter.drawLine(QPointF(g.left(), y), QPointF(g.right(), y));
            }
        }
        drawReadoutText(&painter, o, layout.frequencyBox, layout.frequencyText, true);
        drawReadoutText(&painter, o, layout.gainBox, layout.gainText, false);
    }
    painter.restore();
}

ClippingStyle EQGraphWidget::clippingStyle(double strength)
{
    // All three alphas scale linearly and are truncated. For example, strength 0.5 gives {65, 27,
    // 92}.
    return {int(130 * strength), int(54 * strength), int(185 * strength)};
}

void EQGraphWidget::paintClippingVisual(QPainter& painter, const QRectF& plot)
{
    const double s = clippingAlpha();
    const QRectF band = clippingBandRect(plot);
    // The negated test also rejects NaN, so only a positive alpha with a non-empty band draws
    // anything.
    if (!(s > 0.0) || band.isEmpty()) {
        return;
    }
    const ClippingStyle style = clippingStyle(s);
    // The gradient runs from the plot's top down the band's height and fades to fully transparent
    // at its bottom.
    QLinearGradient fill(plot.x(), plot.y(), plot.x(), plot.y() + band.height());
    fill.setColorAt(0, QColor(255, 42, 42, style.topAlpha));
    fill.setColorAt(0.42, QColor(255, 72, 46, style.middleAlpha));
    fill.setColorAt(1, QColor(255, 42, 42, 0));
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.fillRect(band, fill);
    painter.setPen(flatPen(QColor(255, 90, 76, style.lineAlpha), 1.35));
    // The 0.5 px offset keeps the 1.35 px top line on the plot side of the clip.
    painter.drawLine(QPointF(plot.x(), plot.y() + 0.5), QPointF(plot.x() + plot.width(), plot.y() + 0.5));
    painter.restore();
}

QRegion EQGraphWidget::dragGuideRegion(int band) const
{
    // An index with no band gives an empty region.
    const Band* shown = bandAt(band);
    if (shown == nullptr) {
        return QRegion();
    }
    const QRectF plot = plotRect();
    const QPointF node = bandNodePosition(*shown);
    // A 4 px vertical strip through the node spans the plot's height, and a 4 px horizontal strip
    // spans its width. Both are cut into aligned tiles of at most kGuideTile px.
    return tiledStrip(QRectF(node.x() - 2, kPlotTop, 4, plot.bottom() - kPlotTop), true) +
           tiledStrip(QRectF(kPlotLeft, node.y() - 2, plot.right() - kPlotLeft, 4), false);
}

void EQGraphWidget::paintDragGuides(QPainter& painter, const QRectF& plot, const QRegion& dirty,
                                    const QRegion& plotArea)
{
    // Skips all work when the dirty area does not reach the plot.
    if (!dirty.intersects(plotArea)) {
        return;
    }
    const QRegion guides = dragGuideRegion(dragBand) & plotArea;
    const Band* shown = bandAt(dragBand);
    // Draws only when part of the guide region inside the plot is dirty and the dragged band
    // exists.
    if (guides.isEmpty() || !guides.intersects(dirty) || shown == nullptr) {
        return;
    }
    const QPointF node = bandNodePosition(*shown);
    painter.setPen(flatPen(QColor(0xFF, 0xC8, 0x48, 62), 1, Qt::DashLine));
    painter.drawLine(QPointF(node.x(), plot.top()), QPointF(node.x(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), node.y()), QPointF(plot.right(), node.y()));
}

QRegion EQGraphWidget::rangeButtonRegion() const
{
    // Both range buttons grown by 2 px, so the larger hovered circle is covered.
    return (QRegion(grown(rangeButtonRect(1), 2)) + grown(rangeButtonRect(2), 2)) & rect();
}

void EQGraphWidget::paintRangeButtons(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Buttons sit at fixed x positions 80 and 120, with their centres 26 px above the plot bottom.
    const double top = plotRect().bottom() - 42;
    const double cy = top + 16;
    for (int button = 1; button <= 2; ++button) {
        const double cx = button == 1 ? 80 : 120;
        const bool pressed = pressedRangeButton == button;
        // Pressed takes precedence, so a button is never shown as pressed and hovered at once.
        const bool hovered = !pressed && hoveredRangeButton == button;
        QColor outline(91, 113, 132, 168);
        QColor fill(18, 26, 34, 226);
        if (pressed) {
            outline = QColor(134, 154, 170, 218);
            fill = QColor(47, 59, 70, 232);
        } else if (hovered) {
            outline = QColor(119, 144, 164, 218);
            fill = QColor(34, 45, 56, 236);
        }
        painter.setPen(flatPen(outline, 1));
        painter.setBrush(fill);
        // The enlarged 30 px circle starts at top + 1, so its centre is still cy and it grows
        // around the same point as the 24 px one.
        painter.drawEllipse(pressed || hovered ? QRectF(cx - 15, top + 1, 30, 30) : QRectF(cx - 12, cy - 12, 24, 24));
        painter.setPen(flatPen(QColor(220, 230, 238, 238), 1.45));
        painter.drawLine(QPointF(cx - 5.2, cy), QPointF(cx + 5.2, cy));
        // Button 1 gets the extra vertical stroke and reads as plus. Button 2 stays a minus.
        if (button == 1) {
            painter.drawLine(QPointF(cx, cy - 5.2), QPointF(cx, cy + 5.2));
        }
    }
    painter.restore();
}
