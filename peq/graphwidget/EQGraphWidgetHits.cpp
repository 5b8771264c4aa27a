// What lies under the pointer on the EQ graph (range buttons, legend, card,
// band nodes, band response areas), the hover that follows the pointer with
// its cursor, readout and damage, the legend's tool tips and the band menu.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphHoverController.h"

#include <QLineF>
#include <QMenu>

#include <limits>

namespace {

using Card = EQFloatingBandCardController;

// A band whose response at the pointer's frequency is under 0.05 dB in magnitude cannot be picked
// by its area.
constexpr double kTinyResponseDb = 0.05;

} // namespace

// Range buttons win over the legend, and the legend wins over the card. The first record with a
// non-zero kind is returned, and kind 0 means nothing is hit.
HitRecord EQGraphWidget::overlayHitTest(const QPointF& point) const
{
    const HitRecord button = rangeButtonAt(point);
    if (button.kind != 0) {
        return button;
    }
    const HitRecord legend = legendItemAt(point);
    if (legend.kind != 0) {
        return legend;
    }
    return cardHitAt(point);
}

HitRecord EQGraphWidget::legendItemAt(const QPointF& point) const
{
    const LegendLayout layout = legendLayout(plotRect());
    // The legend box catches the pointer 2 px beyond its edges on every side.
    if (!layout.rect.adjusted(-2, -2, 2, 2).contains(point)) {
        return HitRecord();
    }
    // Inside the box but off every item the record still has kind 2 with index -1, so the box
    // claims the pointer and hoverMove shows the arrow there.
    HitRecord hit{2, 0, -1, 0, 0};
    for (int i = 0; i < layout.items.size(); ++i) {
        if (layout.items[i].itemRect.contains(point)) {
            hit.index = i;
            hit.type = layout.items[i].id;
            break;
        }
    }
    return hit;
}

// The pointer picks a band when its y lies between the 0 dB line and that band's response at the
// pointer's frequency, that is inside the band's filled area. Where areas overlap, the band whose
// curve is nearest in y wins.
int EQGraphWidget::curveBandAt(const QPointF& point) const
{
    const QRectF plot = plotRect();
    const int count = visibleBandCount();
    if (!plot.contains(point) || count == 0) {
        return -1;
    }
    const double hz = frequencyAtX(point.x());
    const double zeroY = kPlotTop + plot.height() - 0.5 * plot.height();
    int found = -1;
    double best = std::numeric_limits<double>::max();
    for (int band = 0; band < count; ++band) {
        const double db = bandResponseDb(*bandAt(band), hz);
        if (std::abs(db) < kTinyResponseDb) {
            continue;
        }
        // dB maps linearly over ±gainRangeDb, clamped to the plot. With a range of 12 dB and 6 dB
        // of response, (6+12)/24 = 0.75, so the curve lies a quarter of the height below kPlotTop.
        const double curveY =
            kPlotTop + plot.height() - clampValue((db + gainRangeDb) / (2 * gainRangeDb), 0.0, 1.0) * plot.height();
        if (point.y() < std::min(zeroY, curveY) || point.y() > std::max(zeroY, curveY)) {
            continue;
        }
        const double distance = std::abs(point.y() - curveY);
        if (distance < best) {
            best = distance;
            found = band;
        }
    }
    return found;
}

QString EQGraphWidget::legendToolTip(int type) const
{
    // Types 0 to 5 are the legend item ids; any other type gets an empty tip.
    switch (type) {
    case 0:
        return chinese ? QStringLiteral("设备校准前的原始测量结果")
                       : QStringLiteral("The original measurement before device calibration.");
    case 1:
        return chinese ? QStringLiteral("希望达到的频响目标")
                       : QStringLiteral("The desired frequency-response target.");
    case 2:
        return chinese ? QStringLiteral("每个频段独立滤波曲线的显示")
                       : QStringLiteral("Shows the individual filter curve for each frequency band.");
    case 3:
        return chinese ? QStringLiteral("全部滤波参数的总和")
                       : QStringLiteral("The combined response of all filter parameters.");
    case 4:
        return chinese ? QStringLiteral("源频响叠加全部滤波参数的结果")
                       : QStringLiteral("The source response after all filter parameters are applied.");
    case 5:
        return chinese ? QStringLiteral("切换补偿：将目标曲线归一到 0 dB，直接观察相对目标的偏差")
                       : QStringLiteral("Switches between Raw and Compensated views. Compensated normalizes the target "
                                        "curve to 0 dB to show deviation from the target directly.");
    default:
        return QString();
    }
}

// The union covers everything a hover change can redraw. Range buttons count only while one is
// hovered or pressed. Callers take it both before and after a change so the old and the new state
// are repainted.
QRegion EQGraphWidget::hoverDamage()
{
    return mergeLayerRegions({{QStringLiteral("card_control"), Card(this).controlRegion(hoveredControl)},
                              {QStringLiteral("view_range_controls"),
                               hoveredRangeButton != 0 || pressedRangeButton != 0 ? rangeButtonRegion() : QRegion()},
                              {QStringLiteral("hover_influence"), hoverInfluenceRegion()},
                              {QStringLiteral("hover_influence_fade"), fadingInfluenceRegion()},
                              {QStringLiteral("curve_hover"), curveMarkerRegion()},
                              {QStringLiteral("axis_readout"), axisReadoutRegion(true)}});
}

QRegion EQGraphWidget::legendBoxRegion() const
{
    return grownRect(legendLayout(plotRect()).rect, 2);
}

void EQGraphWidget::setHoveredRangeButton(int button, QRegion* dirty)
{
    if (button == hoveredRangeButton) {
        return;
    }
    // With a dirty region the button region is added to the caller's damage for one repaint later;
    // without one it is repainted at once.
    hoveredRangeButton = button;
    if (dirty != nullptr) {
        *dirty += rangeButtonRegion();
    } else {
        requestRepaint(rangeButtonRegion());
    }
}

void EQGraphWidget::hideHoverReadout(QRegion* dirty)
{
    // The early return happens only when the readout is both hidden and fully faded, so a readout
    // that is still fading out still gets its region damaged.
    if (!hoverReadoutShown && hoverReadoutOpacity() <= 0.0) {
        return;
    }
    // The readout region is taken before and after the change, since its area can move with the
    // change.
    if (dirty != nullptr) {
        *dirty += axisReadoutRegion(true);
    }
    setHoverReadoutShown(false);
    if (dirty != nullptr) {
        *dirty += axisReadoutRegion(true);
    }
}

void EQGraphWidget::trackHoverReadout(const QPointF& pos, QRegion* dirty)
{
    if (!plotRect().contains(pos)) {
        hideHoverReadout(dirty);
        return;
    }
    // Sub-pixel jitter repaints nothing.
    if (hoverReadoutShown && QLineF(pos, hoverReadoutPos).length() <= 0.25) {
        return;
    }
    if (dirty != nullptr) {
        *dirty += axisReadoutRegion(true);
    }
    hoverReadoutPos = pos;
    setHoverReadoutShown(true);
    if (dirty != nullptr) {
        *dirty += axisReadoutRegion(true);
    }
}

void EQGraphWidget::hoverMove(const QPointF& pos)
{
    const HitRecord hit = overlayHitTest(pos);
    Card card(this);
    EQGraphHoverController hover(this);
    // All changes add to this one region, which is repainted once at the end.
    QRegion damage = hoverDamage();
    const auto setCursorShape = [this](Qt::CursorShape shape) {
        if (cursor().shape() != shape) {
            setCursor(shape);
        }
    };
    if (hit.kind != 0) {
        if (hit.kind == 3) {
            // The card control's region is added before the hover changes as well as inside
            // setHoveredControl.
            damage += card.controlRegion(Card::CardControl(hit.extra));
            card.setHoveredControl(Card::CardControl(hit.extra), &damage);
            setHoveredRangeButton(0, &damage);
        } else if (hit.kind == 1) {
            card.setHoveredControl(Card::NoControl, &damage);
            setHoveredRangeButton(hit.sub, &damage);
        } else {
            card.setHoveredControl(Card::NoControl, &damage);
            setHoveredRangeButton(0, &damage);
            if (hit.index != hoveredLegendItem) {
                hoveredLegendItem = hit.index;
                damage += legendBoxRegion();
            }
            setCursorShape(hoveredLegendItem >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        // Any hit other than the legend drops the legend hover; the pointing hand appears only
        // over range buttons.
        if (hit.kind != 2) {
            if (hoveredLegendItem >= 0) {
                damage += legendBoxRegion();
                hoveredLegendItem = -1;
            }
            setCursorShape(hit.kind == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        // An overlay hit ends the curve and band hover and the readout beneath it.
        hover.clearCurveHover(&damage);
        hover.setHoveredBand(-1, &damage);
        startAnimationIfNeeded();
        hideHoverReadout(&damage);
        // hoverDamage is taken again so the regions of the new hover state are repainted too.
        requestRepaint(damage + hoverDamage());
        return;
    }
    // Over the graph itself every overlay hover is cleared before the hover controller tracks the
    // node under the pointer.
    card.setHoveredControl(Card::NoControl, &damage);
    if (hoveredRangeButton != 0) {
        damage += rangeButtonRegion();
        hoveredRangeButton = 0;
    }
    if (hoveredLegendItem >= 0) {
        damage += legendBoxRegion();
        hoveredLegendItem = -1;
    }
    setCursorShape(Qt::ArrowCursor);
    hover.updateHover(pos, bandNodeAt(pos), &damage);
    startAnimationIfNeeded();
    trackHoverReadout(pos, &damage);
    requestRepaint(damage);
}

QMenu* EQGraphWidget::buildBandMenu(int band, QRegion* dirty)
{
    // The menu is parented to the widget. The delete action keeps the dirty pointer, so that
    // region must outlive every time the action can fire.
    auto* menu = new QMenu(this);
    addBandTypeActions(menu, band, dirty);
    menu->addSeparator();
    QAction* remove = menu->addAction(chinese ? QStringLiteral("删除频段") : QStringLiteral("Delete Band"));
    connect(remove, &QAction::triggered, this, [this, band, dirty] { removeBand(band, dirty); });
    return menu;
}

void EQGraphWidget::showBandContextMenu(const QPoint& pos, const QPoint& globalPos)
{
    // Only a right click on a band node opens the menu.
    const int node = bandNodeAt(pos);
    if (node < 0) {
        return;
    }
    Card card(this);
    QRegion damage = hoverDamage() + card.bandChangeRegion(node, Card::NoControl);
    focusBandInSelection(node);
    EQGraphHoverController(this).setHoveredBand(node, &damage);
    startAnimationIfNeeded();
    cardVisible = true;
    damage += hoverDamage() + card.bandChangeRegion(node, Card::NoControl);
    requestRepaint(damage);
    // The actions add their damage here while the menu runs.
    QRegion menuDamage;
    QMenu* menu = buildBandMenu(node, &menuDamage);
    // exec blocks until the menu closes. menuDamage is repainted only afterwards, and deleteLater
    // frees the menu once control is back in the event loop.
    menu->exec(globalPos);
    menu->deleteLater();
    requestRepaint(menuDamage);
}
