/*
 * Computes the floating band card's geometry from the graph's state. Its width comes from the plot
 * width, and its place is either the default, a moved place, or a moved place carried across a
 * resize. Every control's rectangle is scaled from a 202-wide layout, and the card also supplies
 * hit tests and repaint regions for itself and its controls. Nothing is cached: each call reads
 * selectedBand, cardVisible, cardMoved and cardPosition from the graph, and every placement passes
 * through clampCardRect. Hover changes write the graph's hoveredControl and go through repaint(),
 * which either adds to a caller's dirty region or asks the graph to repaint.
 */
#include "peq/graphwidget/EQFloatingBandCardController.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <algorithm>
#include <cmath>

namespace {

// A 202 x 159 layout is the unit every inner size is scaled from; the width grows with the plot up
// to 232 and the height keeps the same aspect.
constexpr double kBaseWidth = 202.0;
constexpr double kBaseHeight = 159.0;
constexpr double kMaxWidth = 232.0;
constexpr double kWidthShare = 0.19; // of the plot width
constexpr double kInset = 18.0;

// Knob columns: 62 x 92 at 38 below the card's top; three with pitch 64, or
// two with pitch 72 for the cut types, which have no gain.
constexpr double kColumnWidth = 62.0;
// The knob columns start below the title row (8..26) and end well above the type bar at 131.
constexpr double kColumnHeight = 92.0;
constexpr double kColumnTop = 38.0;

bool hasGain(const EQCurveCalculator::Band& band)
{
    // Cut types have no gain, which drops the gain knob and switches the knob row to two columns.
    return band.type != EQCurveCalculator::HighCut && band.type != EQCurveCalculator::LowCut;
}

double cardWidthFor(double plotWidth)
{
    // Example: a 1000 px plot gives 190, raised to 202; 1200 gives 228; 1500 gives 285, cut to
    // 232.
    return std::clamp(kWidthShare * plotWidth, kBaseWidth, kMaxWidth);
}

// One axis of the clamp: the coordinate snapped to device pixels within
// [first, last], or, when the bounds leave less than a device pixel of
// play, only held within them.
double clampAxis(double coordinate, double first, double last, double ratio)
{
    // The bounds are rounded inwards to device pixels, so a snapped result never leaves them; with
    // ratio 2, bounds 10.3..50.7 become 10.5..50.5.
    const double lo = std::ceil(first * ratio) / ratio;
    const double hi = std::floor(last * ratio) / ratio;
    if (lo <= hi) {
        // Continuing the example, coordinate 30.26 gives round(60.52)/2 = 30.5.
        return std::clamp(std::round(coordinate * ratio) / ratio, lo, hi);
    }
    // Example: ratio 1 with bounds 10.3..10.4 gives lo 11 above hi 10, so the coordinate is only
    // clamped and not snapped.
    return clampValue(coordinate, first, last);
}

} // namespace

bool EQFloatingBandCardController::hasBand() const
{
    return band() != nullptr;
}

const EQCurveCalculator::Band* EQFloatingBandCardController::band() const
{
    // A band is shown only while the card is visible and a band index is selected; bandAt decides
    // whether that index exists.
    return mGraph->cardVisible && mGraph->selectedBand >= 0 ? mGraph->bandAt(mGraph->selectedBand) : nullptr;
}

void EQFloatingBandCardController::repaint(const QRegion& region, QRegion* dirty) const
{
    // With a dirty region the caller gathers several changes and repaints them once.
    if (dirty != nullptr) {
        *dirty += region;
    } else {
        mGraph->requestRepaint(region);
    }
}

double EQFloatingBandCardController::devicePixelRatio() const
{
    // A ratio below 1 is raised to 1, so snapping is never coarser than a logical pixel.
    return std::max(mGraph->devicePixelRatioF(), 1.0);
}

double EQFloatingBandCardController::scale() const
{
    // This is 1 at the base width and about 1.149 at the 232 maximum.
    return cardRect().width() / kBaseWidth;
}

QRectF EQFloatingBandCardController::cardBounds() const
{
    return mGraph->plotRect().adjusted(kInset, kInset, -kInset, -kInset);
}

QRectF EQFloatingBandCardController::clampCardRect(const QRectF& rect) const
{
    const QRectF bounds = cardBounds();
    // A card larger than the bounds is shrunk to them, and a negative bound size gives 0.
    const double width = std::max(std::min(bounds.width(), rect.width()), 0.0);
    const double height = std::max(std::min(bounds.height(), rect.height()), 0.0);
    const double ratio = devicePixelRatio();
    // The last allowed left edge is the bounds' right edge minus the card width, so the whole card
    // stays inside.
    const double x = clampAxis(rect.x(), bounds.x(), bounds.x() + bounds.width() - width, ratio);
    const double y = clampAxis(rect.y(), bounds.y(), bounds.y() + bounds.height() - height, ratio);
    return QRectF(x, y, width, height);
}

QRectF EQFloatingBandCardController::defaultCardRect() const
{
    const QRectF plot = mGraph->plotRect();
    const double width = cardWidthFor(plot.width());
    // Example: width 228 gives height 159 * 228 / 202, about 179.5.
    const double height = kBaseHeight * width / kBaseWidth;
    return clampCardRect(
        QRectF(plot.x() + (plot.width() - width) / 2.0, plot.y() + plot.height() - height, width, height));
}

QRectF EQFloatingBandCardController::cardRect() const
{
    const QRectF card = defaultCardRect();
    if (!mGraph->cardMoved) {
        return card;
    }
    // A moved card keeps its position but always takes the default size, so it follows the plot
    // width.
    return clampCardRect(QRectF(mGraph->cardPosition, card.size()));
}

QPointF EQFloatingBandCardController::cardPositionAfterResize(const QSize& oldSize) const
{
    // A negative old size, as in an invalid QSize, means there is no previous layout, so the
    // current position is only clamped.
    if (oldSize.width() < 0 || oldSize.height() < 0) {
        return clampCardRect(QRectF(mGraph->cardPosition, defaultCardRect().size())).topLeft();
    }
    // The old inner plot and card, and the card's place in it as fractions.
    const double innerWidth = oldSize.width() - EQGraphWidget::kPlotMarginX - 2 * kInset;
    const double innerHeight = oldSize.height() - EQGraphWidget::kPlotMarginY - 2 * kInset;
    const double oldWidth = cardWidthFor(oldSize.width() - EQGraphWidget::kPlotMarginX);
    const double oldHeight = kBaseHeight * oldWidth / kBaseWidth;
    const QPointF innerOrigin(EQGraphWidget::kPlotLeft + kInset, EQGraphWidget::kPlotTop + kInset);
    // With no room to travel, the card is centred on that axis.
    const double fx = innerWidth - oldWidth > 0.0
                          ? clampValue((mGraph->cardPosition.x() - innerOrigin.x()) / (innerWidth - oldWidth), 0, 1)
                          : 0.5;
    const double fy = innerHeight - oldHeight > 0.0
                          ? clampValue((mGraph->cardPosition.y() - innerOrigin.y()) / (innerHeight - oldHeight), 0, 1)
                          : 0.5;
    const QRectF plot = mGraph->plotRect();
    const QSizeF card = defaultCardRect().size();
    // The same fractions are applied to the new free travel, so a card at the right edge stays at
    // the right edge.
    const QPointF place(plot.x() + kInset + std::max(plot.width() - 2 * kInset - card.width(), 0.0) * fx,
                        plot.y() + kInset + std::max(plot.height() - 2 * kInset - card.height(), 0.0) * fy);
    return clampCardRect(QRectF(place, card)).topLeft();
}

QRegion EQFloatingBandCardController::cardRegion() const
{
    if (!hasBand()) {
        return QRegion();
    }
    // The region is grown 2 px on each side and cut to the widget.
    return QRegion(cardRect().toAlignedRect().adjusted(-2, -2, 2, 2) & mGraph->rect());
}

bool EQFloatingBandCardController::cardContains(const QPointF& point) const
{
    return hasBand() && cardRect().contains(point);
}

QRectF EQFloatingBandCardController::knobColumn(CardControl control) const
{
    const EQCurveCalculator::Band* shown = band();
    if (shown == nullptr) {
        return QRectF();
    }
    const bool gain = hasGain(*shown);
    int column = -1;
    switch (control) {
    case FrequencyKnob:
        column = 0;
        break;
    case GainKnob:
        // Column -1 means the knob is absent, and the method then returns an empty rectangle.
        column = gain ? 1 : -1;
        break;
    case QKnob:
        column = gain ? 2 : 1;
        break;
    default:
        break;
    }
    if (column < 0) {
        return QRectF();
    }
    const QRectF card = cardRect();
    const double s = card.width() / kBaseWidth;
    // The row width is the span of all columns: 2 * 64 + 62 = 190 for three columns, 72 + 62 = 134
    // for two.
    const double pitch = (gain ? 64.0 : 72.0) * s;
    const double row = (gain ? 190.0 : 134.0) * s;
    // The row is centred on the card. At scale 1 on a card at x 0, three columns start at 6, 70
    // and 134, and two start at 34 and 106.
    return QRectF(card.x() + card.width() / 2.0 - row / 2.0 + column * pitch, card.y() + kColumnTop * s,
                  kColumnWidth * s, kColumnHeight * s);
}

bool EQFloatingBandCardController::isControlAvailable(CardControl control) const
{
    const EQCurveCalculator::Band* shown = band();
    if (shown == nullptr) {
        return false;
    }
    switch (control) {
    case TypeSelector:
    case FrequencyKnob:
    case QKnob:
    case RemoveButton:
    case BypassButton:
    case CloseButton:
        return true;
    case GainKnob:
        return hasGain(*shown);
    default:
        return false;
    }
}

QRectF EQFloatingBandCardController::controlRect(CardControl control) const
{
    if (!isControlAvailable(control)) {
        // An unavailable control gets an empty rectangle, so nothing hits it.
        return QRectF(0, 0, 0, 0);
    }
    const QRectF card = cardRect();
    const double s = card.width() / kBaseWidth;
    const double x = card.x();
    const double y = card.y();
    const double w = card.width();
    switch (control) {
    case TypeSelector:
        // The type bar runs across the bottom of the card, 6 px in from each side.
        return QRectF(x + 6 * s, y + 131 * s, w - 12 * s, 22 * s);
    case RemoveButton:
        // The three buttons sit right to left at a 22 px pitch: remove, then bypass, then close.
        return QRectF(x + w - 24 * s, y + 8 * s, 18 * s, 18 * s);
    case BypassButton:
        return QRectF(x + w - 46 * s, y + 8 * s, 18 * s, 18 * s);
    case CloseButton:
        return QRectF(x + w - 68 * s, y + 8 * s, 18 * s, 18 * s);
    default:
        return knobColumn(control);
    }
}

QRectF EQFloatingBandCardController::valueTextRect(CardControl control) const
{
    if (control != FrequencyKnob && control != GainKnob && control != QKnob) {
        return QRectF();
    }
    const QRectF column = knobColumn(control);
    if (column.isEmpty()) {
        return QRectF();
    }
    const double s = scale();
    // The value text is a 17 px strip 68 px into the column, 2 px wider on each side.
    return QRectF(column.x() - 2 * s, column.y() + 68 * s, column.width() + 4 * s, 17 * s);
}

EQFloatingBandCardController::CardControl EQFloatingBandCardController::controlAt(const QPointF& point) const
{
    if (!cardContains(point)) {
        return NoControl;
    }
    // The first available control that contains the point wins, with buttons tried first and knobs
    // last.
    for (CardControl control :
         {CloseButton, BypassButton, RemoveButton, TypeSelector, FrequencyKnob, GainKnob, QKnob}) {
        if (isControlAvailable(control) && controlRect(control).contains(point)) {
            return control;
        }
    }
    return NoControl;
}

bool EQFloatingBandCardController::isCardDragHandle(const QPointF& point) const
{
    // Controls are excluded first, so the part of the strip under the title that overlaps the knob
    // columns' tops never starts a card move.
    if (!cardContains(point) || controlAt(point) != NoControl) {
        return false;
    }
    const QRectF card = cardRect();
    const double s = scale();
    // The title strip stops 80 px short of the right edge (12 + w - 80 = w - 68), exactly where
    // the close button starts.
    const QRectF title(card.x() + 12 * s, card.y() + 8 * s, card.width() - 80 * s, 34 * s);
    const QRectF under(card.x() + 6 * s, card.y() + 34 * s, card.width() - 12 * s, 8 * s);
    return title.contains(point) || under.contains(point);
}

bool EQFloatingBandCardController::isDragControl(CardControl control) const
{
    switch (control) {
    case FrequencyKnob:
    case GainKnob:
        return true;
    case QKnob:
        return hasBand();
    default:
        return false;
    }
}

QRegion EQFloatingBandCardController::controlRegion(CardControl control) const
{
    if (control == NoControl || !isControlAvailable(control)) {
        return QRegion();
    }
    // The region is grown 3 px on each side and cut to the widget.
    return QRegion(controlRect(control).toAlignedRect().adjusted(-3, -3, 3, 3) & mGraph->rect());
}

void EQFloatingBandCardController::setHoveredControl(CardControl control, QRegion* dirty)
{
    const EQCurveCalculator::Band* shown = band();
    // Values outside the enum and a gain knob on a band without gain both fall back to NoControl.
    if (shown == nullptr || control < NoControl || control > CloseButton || (control == GainKnob && !hasGain(*shown))) {
        control = NoControl;
    }
    // Returning early keeps repeated hover events over the same control from causing repaints.
    if (control == mGraph->hoveredControl) {
        return;
    }
    const QRegion old = controlRegion(mGraph->hoveredControl);
    mGraph->hoveredControl = control;
    // Both the control losing hover and the control gaining it are repainted.
    repaint(old + controlRegion(control), dirty);
}
