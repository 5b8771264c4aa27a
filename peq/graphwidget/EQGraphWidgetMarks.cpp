// The labelled marks over the EQ graph's curves: the band nodes with their
// numbers, the label beside a dragged band, and the legend.
#include "peq/graphwidget/EQGraphWidget.h"

#include "app/UiFontFamilies.h"
#include "peq/graph/GraphMath.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// How a node looks: ring colour (lighter factor, alpha) and width, radius,
// and its halo (radius 0: none).
struct NodeStyle
{
    // Percent handed to QColor::lighter: 136 brightens the ring colour by 36%, and 100 leaves it
    // as the band colour.
    int ringLighter;
    int ringAlpha;
    double ringWidth;
    double radius;
    double haloRadius;
    // Index 0 is the gradient stop at the centre and index 1 the stop at half the radius; the
    // outer stop is always the band colour at alpha 0.
    int haloLighter[2];
    int haloAlpha[2];
};

// Selected nodes are the largest with the strongest halo, then hovered ones; plain nodes have
// haloRadius 0, so paintBandNodes draws no halo for them.
constexpr NodeStyle kSelectedNode{136, 236, 1.8, 5.2, 7.1, {128, 120}, {18, 5}};
constexpr NodeStyle kHoveredNode{124, 224, 1.38, 4.9, 5.6, {120, 112}, {9, 2}};
constexpr NodeStyle kPlainNode{110, 206, 1.26, 4.75, 0.0, {100, 100}, {0, 0}};

// Square caps and bevel joins; used for node rings, the number text and the HUD and legend
// outlines.
QPen flatPen(const QColor& color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Cut bands have no gain of their own, so dragHudLayout leaves the dB field off for them.
bool isCut(EQCurveCalculator::BandType type)
{
    return type == EQCurveCalculator::HighCut || type == EQCurveCalculator::LowCut;
}

} // namespace

// Per band, from the bottom up: optional halo, ring disc filled at alpha 210, a 1.8 px centre dot,
// then the number for a selected or hovered band.
void EQGraphWidget::paintBandNodes(QPainter& painter, const QRegion& dirty)
{
    if (!eachFilterVisible) {
        return;
    }
    for (int band = 0, count = visibleBandCount(); band < count; ++band) {
        const Band* shown = bandAt(band);
        // bandNodeRect includes the space of the number label, so a dirty region that touches only
        // the label still repaints the node.
        if (shown == nullptr || !dirty.intersects(bandNodeRect(band))) {
            continue;
        }
        const bool selected = isBandSelected(band);
        // Hover only counts for unselected bands, so a selected band keeps the selected style
        // under the pointer.
        const bool hovered = !selected && band == hoveredBand;
        const NodeStyle& style = selected ? kSelectedNode : hovered ? kHoveredNode : kPlainNode;
        const QColor colour = bandColor(band);
        const QPointF node = bandNodePosition(*shown);
        if (style.haloRadius > 0) {
            QRadialGradient halo(node, style.haloRadius);
            halo.setColorAt(0, colorWithAlpha(colour.lighter(style.haloLighter[0]), style.haloAlpha[0]));
            halo.setColorAt(0.5, colorWithAlpha(colour.lighter(style.haloLighter[1]), style.haloAlpha[1]));
            halo.setColorAt(1, colorWithAlpha(colour, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(halo);
            painter.drawEllipse(node, style.haloRadius, style.haloRadius);
        }
        painter.setBrush(colorWithAlpha(colour, 210));
        painter.setPen(flatPen(colorWithAlpha(colour.lighter(style.ringLighter), style.ringAlpha), style.ringWidth));
        painter.drawEllipse(node, style.radius, style.radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(node, 1.8, 1.8);
        if (selected || hovered) {
            const QString number = QString::number(band + 1);
            // The same (7, -7.2) offset that bandNodeRect uses for the label, which keeps the text
            // inside the node's repaint rectangle.
            const QPointF baseline = node + QPointF(7, -7.2);
            // The number is drawn twice at one baseline: first in a dark colour, then in the
            // lighter band colour, brighter when selected.
            painter.setPen(flatPen(QColor(12, 18, 25, 196), 2.5));
            painter.drawText(baseline, number);
            painter.setPen(flatPen(colorWithAlpha(colour.lighter(144), selected ? 224 : 170), 1));
            painter.drawText(baseline, number);
        }
    }
}

// The HUD describes the selected band, but it shows only while dragBand is non-negative; it
// returns an invisible default layout otherwise.
DragHudLayout EQGraphWidget::dragHudLayout() const
{
    DragHudLayout layout;
    const Band* shown = bandAt(selectedBand);
    if (dragBand < 0 || shown == nullptr) {
        return layout;
    }
    layout.text = QStringLiteral("%1 %2 · %3    %4 Hz    Q %5")
                      .arg(chinese ? QStringLiteral("频段") : QStringLiteral("Band"))
                      .arg(selectedBand + 1)
                      .arg(bandTypeName(shown->type))
                      .arg(qRound64(shown->freq))
                      .arg(shown->q, 0, 'f', 4);
    if (!isCut(shown->type)) {
        layout.text += QStringLiteral("    %1 dB").arg(shown->gain, 0, 'f', 1);
    }
    const QPointF node = bandNodePosition(*shown);
    // The 20 px are 10 px of padding on each side, matching the inset used for the text in
    // paintDragHud.
    const double w = QFontMetricsF(axisLabelFont()).horizontalAdvance(layout.text) + 20;
    double x = node.x() + 16;
    // Keeps the box 4 px inside the plot's right edge: with the right edge at 800, node.x 700 and
    // w 200, 716 + 200 > 800 gives x = 596.
    if (x + w > plotRect().right()) {
        x = plotRect().right() - 4 - w;
    }
    // Placed 42 px above the node unless that would rise above kPlotTop; then it goes 18 px below
    // it.
    const double y = node.y() - 42 < kPlotTop ? node.y() + 18 : node.y() - 42;
    layout.rect = QRectF(x, y, w, 28);
    layout.visible = true;
    return layout;
}

void EQGraphWidget::paintDragHud(QPainter& painter, const QRegion& dirty, const QRegion& plotArea)
{
    const DragHudLayout layout = dragHudLayout();
    if (!layout.visible) {
        return;
    }
    // Padded by 3 px for the outline and clipped to the plot, so nothing is painted when the dirty
    // region misses the box.
    const QRegion region = QRegion(layout.rect.toAlignedRect().adjusted(-3, -3, 3, 3)) & plotArea;
    if (region.isEmpty() || !region.intersects(dirty)) {
        return;
    }
    painter.setPen(flatPen(QColor(92, 104, 122, 180), 1));
    painter.setBrush(QColor(12, 17, 24, 224));
    painter.drawRoundedRect(layout.rect, 7, 7);
    painter.setPen(QColor(0xE6, 0xEC, 0xF3));
    const QRectF& r = layout.rect;
    painter.drawText(QRectF(r.x() + 10, r.y(), r.width() - 20, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     layout.text);
}

void EQGraphWidget::ensureLegendIcons()
{
    const double ratio = devicePixelRatioF();
    // The same relative tolerance as sameRatio; only the raw icon is checked because both icons
    // are always rendered together.
    if (!legendRawIcon.isNull() && std::abs(legendRawIcon.devicePixelRatio() - ratio) * 1e12 <=
                                       std::min(std::abs(legendRawIcon.devicePixelRatio()), std::abs(ratio))) {
        return;
    }
    // 22×16 logical pixels rounded up to device pixels: at ratio 1.5 that is 33×24.
    const QSize pixels(int(std::ceil(22 * ratio)), int(std::ceil(16 * ratio)));
    legendRawIcon = renderSvgPixmap(pixels, ratio, QStringLiteral(":/icons/legend_raw.svg"));
    legendCompensatedIcon = renderSvgPixmap(pixels, ratio, QStringLiteral(":/icons/legend_compensated.svg"));
}

int EQGraphWidget::legendSwatchAlpha(const LegendEntry& entry, bool hovered)
{
    int alpha = 0;
    if (entry.checked) {
        // Checked: id 3 is opaque, id 2 half opaque, others 210; unchecked: id 2 gets 40, others
        // 66.
        alpha = entry.id == 3 ? 255 : entry.id == 2 ? 128 : 210;
    } else {
        alpha = entry.id == 2 ? 40 : 66;
    }
    if (hovered) {
        // Hover adds 40, reaching at most 254; values of 215 or more go straight to 255, e.g. 210
        // becomes 250 and 215 becomes 255.
        alpha = alpha < 215 ? alpha + 40 : 255;
    }
    return alpha;
}

void EQGraphWidget::paintLegend(QPainter& painter, const QRectF& plot)
{
    const QList<LegendEntry> entries = legendEntries();
    const LegendLayout layout = legendLayout(plot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(layout.font);
    painter.setPen(flatPen(QColor(86, 111, 132, 86), 1));
    painter.setBrush(QColor(7, 12, 18, 126));
    painter.drawRoundedRect(layout.rect, 9, 9);
    ensureLegendIcons();
    const double centreY = layout.rect.top() + layout.rect.height() / 2;
    // Entries and layout items are paired by index; the loop stops at the shorter list.
    for (int i = 0; i < entries.size() && i < layout.items.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const LegendItem& item = layout.items[i];
        const bool hovered = i == hoveredLegendItem;
        if (entry.iconOnly) {
            painter.setOpacity((hovered ? 224 : 184) / 255.0);
            // Icon-only entries show the compensated icon when compensationMode is 1 and the raw
            // one otherwise, at 184 or 224 out of 255 opacity.
            painter.drawPixmap(item.markRect, compensationMode == 1 ? legendCompensatedIcon : legendRawIcon, QRectF());
            painter.setOpacity(1.0);
            continue;
        }
        const int alpha = legendSwatchAlpha(entry, hovered);
        QPen swatch(QBrush(colorWithAlpha(entry.color, alpha)), entry.checked ? 1.9 : 1.2, entry.lineStyle,
                    Qt::RoundCap, Qt::RoundJoin);
        if (entry.lineStyle == Qt::DashLine) {
            // The 4/4 dash pattern is in units of the pen width, so it scales with the 1.9 or 1.2
            // px stroke.
            swatch.setDashPattern({4, 4});
        }
        painter.setPen(swatch);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(item.markRect.left(), centreY), QPointF(item.markRect.right(), centreY));
        if (entry.id == 2) {
            painter.setBrush(colorWithAlpha(entry.color, alpha));
            // Ring alpha is capped so it never exceeds 255: min(alpha, 183) + 72 reaches 255 at
            // most.
            painter.setPen(flatPen(colorWithAlpha(entry.color.lighter(145), std::min(alpha, 183) + 72), 1));
            painter.drawEllipse(item.markRect.center(), 3.2, 3.2);
        }
        const int textAlpha = entry.checked ? (hovered ? 224 : 184) : (hovered ? 120 : 80);
        // Entry 3 labels take the entry's own colour, fully opaque when checked; every other label
        // uses one shared grey-blue at textAlpha.
        const QColor text = entry.id == 3 ? colorWithAlpha(entry.color, entry.checked ? 255 : textAlpha)
                                          : QColor(204, 218, 231, textAlpha);
        painter.setPen(text);
        painter.drawText(item.textRect, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
    painter.restore();
}
