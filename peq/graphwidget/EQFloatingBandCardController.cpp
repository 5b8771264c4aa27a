#include "peq/graphwidget/EQFloatingBandCardController.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBaseWidth = 202.0;
constexpr double kBaseHeight = 159.0;
constexpr double kMaxWidth = 232.0;
constexpr double kWidthShare = 0.19; // of the plot width
constexpr double kInset = 18.0;

double cardWidthFor(double plotWidth)
{
    return std::clamp(kWidthShare * plotWidth, kBaseWidth, kMaxWidth);
}

// One axis of the clamp: the coordinate snapped to device pixels within
// [first, last], or, when the bounds leave less than a device pixel of
// play, only held within them.
double clampAxis(double coordinate, double first, double last, double ratio)
{
    const double lo = std::ceil(first * ratio) / ratio;
    const double hi = std::floor(last * ratio) / ratio;
    if (lo <= hi) {
        return std::clamp(std::round(coordinate * ratio) / ratio, lo, hi);
    }
    return clampValue(coordinate, first, last);
}

} // namespace

bool EQFloatingBandCardController::hasBand() const
{
    return mGraph->cardVisible && mGraph->selectedBand >= 0 && mGraph->bandAt(mGraph->selectedBand) != nullptr;
}

double EQFloatingBandCardController::devicePixelRatio() const
{
    return std::max(mGraph->devicePixelRatioF(), 1.0);
}

double EQFloatingBandCardController::scale() const
{
    return cardRect().width() / kBaseWidth;
}

QRectF EQFloatingBandCardController::cardBounds() const
{
    return mGraph->plotRect().adjusted(kInset, kInset, -kInset, -kInset);
}

QRectF EQFloatingBandCardController::clampCardRect(const QRectF& rect) const
{
    const QRectF bounds = cardBounds();
    const double width = std::max(std::min(bounds.width(), rect.width()), 0.0);
    const double height = std::max(std::min(bounds.height(), rect.height()), 0.0);
    const double ratio = devicePixelRatio();
    const double x = clampAxis(rect.x(), bounds.x(), bounds.x() + bounds.width() - width, ratio);
    const double y = clampAxis(rect.y(), bounds.y(), bounds.y() + bounds.height() - height, ratio);
    return QRectF(x, y, width, height);
}

QRectF EQFloatingBandCardController::defaultCardRect() const
{
    const QRectF plot = mGraph->plotRect();
    const double width = cardWidthFor(plot.width());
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
    return clampCardRect(QRectF(mGraph->cardPosition, card.size()));
}

QPointF EQFloatingBandCardController::cardPositionAfterResize(const QSize& oldSize) const
{
    if (oldSize.width() < 0 || oldSize.height() < 0) {
        return clampCardRect(QRectF(mGraph->cardPosition, defaultCardRect().size())).topLeft();
    }
    // The old inner plot and card, and the card's place in it as fractions.
    const double innerWidth = oldSize.width() - EQGraphWidget::kPlotMarginX - 2 * kInset;
    const double innerHeight = oldSize.height() - EQGraphWidget::kPlotMarginY - 2 * kInset;
    const double oldWidth = cardWidthFor(oldSize.width() - EQGraphWidget::kPlotMarginX);
    const double oldHeight = kBaseHeight * oldWidth / kBaseWidth;
    const QPointF innerOrigin(EQGraphWidget::kPlotLeft + kInset, EQGraphWidget::kPlotTop + kInset);
    const double fx = innerWidth - oldWidth > 0.0
                          ? clampValue((mGraph->cardPosition.x() - innerOrigin.x()) / (innerWidth - oldWidth), 0, 1)
                          : 0.5;
    const double fy = innerHeight - oldHeight > 0.0
                          ? clampValue((mGraph->cardPosition.y() - innerOrigin.y()) / (innerHeight - oldHeight), 0, 1)
                          : 0.5;
    const QRectF plot = mGraph->plotRect();
    const QSizeF card = defaultCardRect().size();
    const QPointF place(plot.x() + kInset + std::max(plot.width() - 2 * kInset - card.width(), 0.0) * fx,
                        plot.y() + kInset + std::max(plot.height() - 2 * kInset - card.height(), 0.0) * fy);
    return clampCardRect(QRectF(place, card)).topLeft();
}

QRegion EQFloatingBandCardController::cardRegion() const
{
    if (!hasBand()) {
        return QRegion();
    }
    return QRegion(cardRect().toAlignedRect().adjusted(-2, -2, 2, 2) & mGraph->rect());
}
