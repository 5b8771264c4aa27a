// Editing on the floating band card: knob drags and wheel steps (relative,
// over every selected band), the inline number editor, the three buttons,
// the band type, and the pointer states the graph's handlers drive.
#include "peq/graphwidget/EQFloatingBandCardController.h"

#include "peq/graph/GraphMath.h"
#include "peq/graphwidget/EQBandTypeDropdownPopup.h"
#include "peq/graphwidget/EQGraphHoverController.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

using Card = EQFloatingBandCardController;

// Frequency and Q limits are shared by drags, wheel steps and typed values.
constexpr double kMinFrequency = 20.0;
constexpr double kMaxFrequency = 22000.0;
constexpr double kMinQ = 0.1;
constexpr double kMaxQ = 15.0;

bool isKnob(Card::CardControl control)
{
    return control == Card::FrequencyKnob || control == Card::GainKnob || control == Card::QKnob;
}

double fineFactor(Qt::KeyboardModifiers modifiers)
{
    // Holding Shift makes a drag or wheel step a quarter as large.
    return modifiers.testFlag(Qt::ShiftModifier) ? 0.25 : 1.0;
}

// An accepted character of the inline editor: ASCII digits, the sign and
// point characters, and any other decimal digit.
bool isNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

std::pair<EQCurveCalculator::BandList, EQCurveCalculator::BandList> Card::bandLists() const
{
    return {mGraph->shownEq->left, mGraph->shownEq->right};
}

void Card::recordIfChanged(const std::pair<EQCurveCalculator::BandList, EQCurveCalculator::BandList>& before)
{
    // The lists taken before an edit go to the graph's edit recorder.
    mGraph->recordEdit(0, before.first, before.second);
}

void Card::cancelPointerInteraction()
{
    // Values of cardInteraction as the handlers use them: 0 idle, 1 knob pressed, 2 knob dragging,
    // 3 title pressed, 4 card moving, 5 button or type bar pressed.
    mGraph->cardInteraction = 0;
    mGraph->pressedControl = NoControl;
    mGraph->dragTargets.clear();
    // Called after the state is reset, so the graph can decide on animation from the idle state.
    mGraph->startAnimationIfNeeded();
}

QString Card::editTextForControl(CardControl control, const EQCurveCalculator::Band& band) const
{
    switch (control) {
    case FrequencyKnob:
        // The editor text has no unit: frequency is rounded to a whole number (999.6 gives 1000),
        // gain shows one decimal and Q shows four.
        return QString::number(std::lround(band.freq));
    case GainKnob:
        return QString::number(band.gain, 'f', 1);
    case QKnob:
        return QString::number(band.q, 'f', 4);
    default:
        return QString();
    }
}

QString Card::displayTextForControl(CardControl control, const EQCurveCalculator::Band& band) const
{
    switch (control) {
    case FrequencyKnob:
        return QStringLiteral("%1 Hz").arg(std::lround(band.freq));
    case GainKnob:
        return QStringLiteral("%1 dB").arg(band.gain, 0, 'f', 1);
    case QKnob:
        return QString::number(band.q, 'f', 4);
    default:
        return QString();
    }
}

// The layers every card edit touches: the card, the band's influence, its
// curve and node, the hover overlays and the readout; the active band curve
// only when asked.
std::vector<NamedRegion> Card::bandLayers(int band, bool withActiveCurve)
{
    std::vector<NamedRegion> layers{{QStringLiteral("band_card"), cardRegion()},
                                    {QStringLiteral("selected_influence"), mGraph->selectedInfluenceRegion()},
                                    {QStringLiteral("hover_influence"), mGraph->hoverInfluenceRegion()},
                                    {QStringLiteral("hover_influence_fade"), mGraph->fadingInfluenceRegion()},
                                    {QStringLiteral("curve_hover"), mGraph->curveMarkerRegion()},
                                    {QStringLiteral("axis_readout"), mGraph->axisReadoutRegion(true)},
                                    {QStringLiteral("band_nodes"), mGraph->bandNodesRegion(band)}};
    // The active band curve is optional because the layers taken after a final edit are gathered
    // without it.
    if (withActiveCurve) {
        layers.push_back({QStringLiteral("active_band_curve"), mGraph->activeBandCurveRegion()});
    }
    return layers;
}

QRegion Card::bandChangeRegion(int band, CardControl control)
{
    std::vector<NamedRegion> layers = bandLayers(band, true);
    // The control that changed is repainted as well as the band's layers.
    layers.push_back({QStringLiteral("card_control"), controlRegion(control)});
    return mGraph->invalidateNamedLayers(std::move(layers));
}

void Card::applyBandEdit(int band, bool live, bool final, const std::function<void()>& action, QRegion* dirty)
{
    // The layers are gathered once before the action and once after it, so both the old and new
    // positions of curves, node and card are repainted; clipping is only taken afterwards.
    const auto listA = [this, band](bool withClipping) {
        std::vector<NamedRegion> layers = bandLayers(band, true);
        layers.insert(layers.end(),
                      {{QStringLiteral("live_post_preview"), mGraph->livePostPreviewRegion()},
                       {QStringLiteral("filtered_fr"), mGraph->filteredFrRegion()},
                       {QStringLiteral("clipping_visual"), withClipping ? mGraph->clippingBandRect() : QRegion()}});
        return layers;
    };
    std::vector<NamedRegion> layers = listA(false);
    action();
    for (NamedRegion& after : listA(true)) {
        layers.push_back(std::move(after));
    }
    // A live drag adds the active curve to the graph's drag regions rather than repainting it now.
    if (live) {
        // The curve the drag leaves behind is repainted when the drag ends.
        mGraph->lastDragRegions[0] += mGraph->activeBandCurveRegion();
    }
    if (final) {
        // Dragging is read before endDragEdit, so the release layer is added only when a drag was
        // in progress at that point.
        const bool ended = mGraph->dragging;
        mGraph->endDragEdit();
        for (NamedRegion& after : bandLayers(band, false)) {
            layers.push_back(std::move(after));
        }
        if (ended) {
            layers.push_back({QStringLiteral("active_curve_release"), mGraph->activeBandCurveRegion()});
        }
    }
    repaint(mGraph->invalidateNamedLayers(std::move(layers)), dirty);
}

void Card::beginCardPointerDrag(CardControl control, const QPointF& pressPoint)
{
    if (!isKnob(control) || !isControlAvailable(control)) {
        return;
    }
    // State 2 means dragging; cardDragBand keeps the band's values at the press, so each move is
    // computed from the press point and not added onto the previous move.
    mGraph->cardInteraction = 2;
    mGraph->pressedControl = control;
    mGraph->pressPoint = pressPoint;
    mGraph->cardDragBand = *band();
    // The targets are collected once per drag and reused by every move until release.
    mGraph->dragTargets = mGraph->collectEditTargets(mGraph->selectedBand);
    mGraph->dragBand = -1;
    mGraph->beginDragEdit(mGraph->selectedBand, mGraph->dragTargets);
}

void Card::updateCardPointerDrag(const QPointF& position, Qt::KeyboardModifiers modifiers)
{
    const CardControl control = mGraph->pressedControl;
    if (mGraph->cardInteraction != 2 || !isKnob(control) || !isControlAvailable(control)) {
        return;
    }
    // The distance is positive when the pointer moves upwards from the press, and Shift quarters
    // it.
    const double d = (mGraph->pressPoint.y() - position.y()) * fineFactor(modifiers);
    const EQCurveCalculator::Band& start = mGraph->cardDragBand;
    BandAdjustment adjustment;
    if (control == FrequencyKnob) {
        adjustment.freqChanged = true;
        // 110 px upwards doubles the frequency: 1000 Hz with d = 110 gives 2000 Hz, a ratio of 2.
        // With Shift the same move gives d = 27.5, a ratio of about 1.19. The ratio is applied to
        // every target.
        adjustment.freqRatio =
            clampValue(start.freq * std::pow(2.0, d / 110.0), kMinFrequency, kMaxFrequency) / start.freq;
    } else if (control == GainKnob) {
        adjustment.gainChanged = true;
        // Gain moves 0.035 dB per pixel, so 100 px gives +3.5 dB, and the delta is measured from
        // the clamped result.
        adjustment.gainDelta = clampGainDb(start.gain + 0.035 * d) - start.gain;
    } else {
        adjustment.qChanged = true;
        // Q moves 0.018 per pixel within 0.1..15.
        adjustment.qDelta = clampValue(start.q + 0.018 * d, kMinQ, kMaxQ) - start.q;
    }
    const QVector<EditTarget> targets = mGraph->dragTargets;
    applyBandEdit(mGraph->selectedBand, true, false,
                  [this, targets, adjustment] { mGraph->applyAdjustment(targets, adjustment); });
}

void Card::applyCardWheel(CardControl control, int delta, Qt::KeyboardModifiers modifiers)
{
    const EQCurveCalculator::Band* shown = band();
    if (shown == nullptr || !isKnob(control) || !isControlAvailable(control)) {
        return;
    }
    // Each wheel event is a single ±1 step, quartered with Shift.
    const double step = delta * fineFactor(modifiers);
    BandAdjustment adjustment;
    if (control == FrequencyKnob) {
        adjustment.freqChanged = true;
        // One step multiplies the frequency by 2^0.045, about 1.032, so 1000 Hz becomes about
        // 1031.6 Hz.
        adjustment.freqRatio =
            clampValue(shown->freq * std::pow(2.0, 0.045 * step), kMinFrequency, kMaxFrequency) / shown->freq;
    } else if (control == GainKnob) {
        adjustment.gainChanged = true;
        // One step is 0.25 dB of gain or 0.08 of Q.
        adjustment.gainDelta = clampValue(shown->gain + 0.25 * step, -12.0, 12.0) - shown->gain;
    } else {
        adjustment.qChanged = true;
        adjustment.qDelta = clampValue(shown->q + 0.08 * step, kMinQ, kMaxQ) - shown->q;
    }
    const QVector<EditTarget> targets = mGraph->collectEditTargets(mGraph->selectedBand);
    // Each wheel step opens its own edit and closes it at once, since final is true.
    mGraph->beginDragEdit(mGraph->selectedBand, targets);
    applyBandEdit(mGraph->selectedBand, false, true,
                  [this, targets, adjustment] { mGraph->applyAdjustment(targets, adjustment); });
}

void Card::beginInlineEdit(CardControl control, QRegion* dirty)
{
    const EQCurveCalculator::Band* shown = band();
    if (shown == nullptr || !isKnob(control) || !isControlAvailable(control)) {
        return;
    }
    // The region of the control edited before, if any, is taken first so its old text is repainted
    // too.
    const QRegion old = controlRegion(mGraph->editControl);
    mGraph->editControl = control;
    mGraph->editText = editTextForControl(control, *shown);
    mGraph->editCursor = int(mGraph->editText.size());
    // With select-all set, the first accepted key replaces the whole text (see handleKey).
    mGraph->editSelectAll = true;
    cancelPointerInteraction();
    // The graph needs focus so that keys reach handleKey and focus loss reaches handleFocusOut.
    mGraph->setFocus(Qt::MouseFocusReason);
    repaint(old + controlRegion(control), dirty);
}

bool Card::applyInlineEditValue(CardControl control, const QString& text, QRegion* dirty)
{
    const EQCurveCalculator::Band* shown = band();
    if (shown == nullptr || !isKnob(control) || !isControlAvailable(control)) {
        return false;
    }
    bool ok = false;
    // Text that fails to parse, such as an empty string or a lone "-", returns false and leaves
    // the band as it was.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        return false;
    }
    EQCurveCalculator::Band edited = *shown;
    if (control == FrequencyKnob) {
        // Typed values are clamped to the same limits, so "30000" gives 22000 Hz.
        edited.freq = clampValue(value, kMinFrequency, kMaxFrequency);
    } else if (control == GainKnob) {
        edited.gain = clampValue(value, -12.0, 12.0);
    } else {
        edited.q = clampValue(value, kMinQ, kMaxQ);
    }
    const int index = mGraph->selectedBand;
    mGraph->beginDragEdit(index, mGraph->collectEditTargets(index));
    // The typed value replaces the selected band's value with setBand, while drags and wheel steps
    // go through applyAdjustment over the edit targets.
    applyBandEdit(
        index, false, true, [this, index, edited] { mGraph->setBand(index, edited); }, dirty);
    mGraph->cardVisible = true;
    return true;
}

void Card::commitInlineEdit(QRegion* dirty)
{
    if (mGraph->editControl == NoControl) {
        return;
    }
    const auto before = bandLists();
    // The editor closes even when the text does not parse; the text is then dropped.
    applyInlineEditValue(mGraph->editControl, mGraph->editText, dirty);
    recordIfChanged(before);
    cancelInlineEdit(dirty);
}

void Card::cancelInlineEdit(QRegion* dirty)
{
    if (mGraph->editControl == NoControl) {
        return;
    }
    // The region is taken while editControl still names the control, because the region is
    // computed from it.
    const QRegion old = controlRegion(mGraph->editControl);
    mGraph->editControl = NoControl;
    mGraph->editText.clear();
    mGraph->editCursor = 0;
    mGraph->editSelectAll = false;
    repaint(old, dirty);
}

void Card::activateControl(CardControl control, QRegion* dirty)
{
    // Knobs are driven by drags, the wheel and the inline editor, so they are ignored here; a
    // pending inline edit is committed before any button acts.
    if (!hasBand() || control == NoControl || isKnob(control)) {
        return;
    }
    commitInlineEdit(dirty);
    const int index = mGraph->selectedBand;
    switch (control) {
    case TypeSelector:
        toggleTypeDropdown(dirty);
        break;
    case RemoveButton:
        mGraph->removeBand(index, dirty);
        break;
    case BypassButton: {
        const auto before = bandLists();
        // Band and response regions are taken both before and after the toggle, so the old and new
        // drawings are repainted.
        QRegion region = bandChangeRegion(index, BypassButton);
        const QRegion responsesBefore = mGraph->postResponseRegion() + mGraph->filteredFrRegion();
        mGraph->setBandBypass(index, !band()->bypass);
        recordIfChanged(before);
        mGraph->cardVisible = true;
        region += bandChangeRegion(index, BypassButton);
        const NamedRegion layers[] = {{QStringLiteral("post_response"), responsesBefore + mGraph->postResponseRegion()},
                                      {QStringLiteral("filtered_fr"), mGraph->filteredFrRegion()},
                                      {QStringLiteral("clipping_visual"), mGraph->clippingBandRect()}};
        repaint(region + mGraph->mergeNamedRegions(layers, 3), dirty);
        break;
    }
    case CloseButton: {
        // The region is taken before hiding, because cardRegion is empty once the card shows no
        // band.
        const QRegion card = cardRegion();
        mGraph->cardVisible = false;
        cancelPointerInteraction();
        repaint(card, dirty);
        break;
    }
    default:
        break;
    }
}

void Card::toggleTypeDropdown(QRegion* dirty)
{
    if (!hasBand()) {
        return;
    }
    // The bar is taken while the card is shown, because the list opens under it.
    const QRectF bar = controlRect(TypeSelector);
    if (mGraph->typeDropdown) {
        closeTypeDropdown();
    } else {
        auto* popup = new TypeDropdownPopup(mGraph, mGraph->selectedBand, bar);
        mGraph->typeDropdown = popup;
        EQGraphWidget* graph = mGraph;
        // Connected while it is the graph's list: the list closed by the card
        // is let go first, so this is the current list closing by itself.
        // (Compared with the list then, the pointer would read an object that
        // is being destroyed.)
        QObject::connect(popup, &QObject::destroyed, graph, [graph] {
            graph->typeDropdown.clear();
            graph->requestRepaint(EQFloatingBandCardController(graph).controlRegion(TypeSelector));
        });
        popup->show();
        popup->raise();
        // The list is positioned in screen coordinates at the bar's bottom-left corner.
        popup->move(mGraph->mapToGlobal(QPoint(int(std::lround(bar.x())), int(std::lround(bar.bottom())))));
    }
    // The type bar is repainted whether the list was opened or closed.
    repaint(controlRegion(TypeSelector), dirty);
}

void Card::closeTypeDropdown()
{
    if (QFrame* popup = mGraph->typeDropdown) {
        // The graph's pointer is cleared and the signal disconnected before the list closes, so
        // the destroyed handler does not run for a list the card closed itself.
        mGraph->typeDropdown.clear();
        popup->disconnect(mGraph);
        popup->close();
    }
}

void Card::setBandType(EQCurveCalculator::BandType type, QRegion* dirty)
{
    const EQCurveCalculator::Band* shown = band();
    // Choosing the type the band already has does nothing and records nothing.
    if (shown == nullptr || shown->type == type) {
        return;
    }
    const auto before = bandLists();
    const int index = mGraph->selectedBand;
    QRegion region = bandChangeRegion(index, TypeSelector);
    const QRegion responsesBefore = mGraph->postResponseRegion() + mGraph->filteredFrRegion();
    // A cut type has no gain knob, so an edit, hover or press on the gain knob is dropped before
    // the type changes.
    if (type == EQCurveCalculator::HighCut || type == EQCurveCalculator::LowCut) {
        if (mGraph->editControl == GainKnob) {
            cancelInlineEdit(&region);
        }
        if (mGraph->hoveredControl == GainKnob) {
            setHoveredControl(NoControl, &region);
        }
        if (mGraph->pressedControl == GainKnob) {
            cancelPointerInteraction();
        }
    }
    EQCurveCalculator::Band edited = *shown;
    edited.type = type;
    mGraph->setBand(index, edited);
    recordIfChanged(before);
    mGraph->cardVisible = true;
    // Clipping is recomputed before the new clipping rectangle is read into the repaint layers.
    mGraph->updateClippingState();
    region += bandChangeRegion(index, TypeSelector);
    const NamedRegion layers[] = {{QStringLiteral("post_response"), responsesBefore + mGraph->postResponseRegion()},
                                  {QStringLiteral("filtered_fr"), mGraph->filteredFrRegion()},
                                  {QStringLiteral("clipping_visual"), mGraph->clippingBandRect()}};
    repaint(region + mGraph->mergeNamedRegions(layers, 3), dirty);
}

bool Card::handlePress(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!cardContains(point)) {
        return false;
    }
    // Other buttons, and presses while eachFilterVisible is false, are taken by the card but do
    // nothing.
    if (event->button() != Qt::LeftButton || !mGraph->eachFilterVisible) {
        return true;
    }
    commitInlineEdit();
    const CardControl control = controlAt(point);
    // A knob press only arms state 1; the drag starts in handleMove once the pointer has moved far
    // enough.
    if (isDragControl(control)) {
        EQGraphHoverController(mGraph).clearCurveHover();
        mGraph->cardInteraction = 1;
        mGraph->pressedControl = control;
        mGraph->pressPoint = point;
        mGraph->cardDragBand = *band();
    } else if (control != NoControl) {
        EQGraphHoverController(mGraph).clearCurveHover();
        // State 5 holds a button or the type bar pressed until release, and the control is
        // repainted to show the press.
        mGraph->cardInteraction = 5;
        mGraph->pressedControl = control;
        mGraph->pressPoint = point;
        repaint(controlRegion(control), nullptr);
    } else if (isCardDragHandle(point)) {
        // State 3 arms a card move from the title area.
        mGraph->cardInteraction = 3;
        mGraph->pressPoint = point;
        // Where the card is now, taken before it counts as moved.
        mGraph->cardMoveStart = mGraph->cardPosition = cardRect().topLeft();
        mGraph->cardMoved = true;
    }
    return true;
}

bool Card::handleMove(QMouseEvent* event)
{
    const QPointF position = event->position();
    const QPointF moved = position - mGraph->pressPoint;
    switch (mGraph->cardInteraction) {
    case 1:
        // If the left button is no longer held, for example because it was released outside the
        // widget, the press is dropped.
        if (!event->buttons().testFlag(Qt::LeftButton)) {
            cancelPointerInteraction();
        } else if (std::abs(moved.x()) >= 8.0 || std::abs(moved.y()) >= 4.0) {
            cancelInlineEdit();
            beginCardPointerDrag(mGraph->pressedControl, mGraph->pressPoint);
            updateCardPointerDrag(position, event->modifiers());
        }
        return true;
    case 2:
        updateCardPointerDrag(position, event->modifiers());
        return true;
    case 3:
        // The card starts moving only after the pointer has travelled more than 4 px in x and y
        // combined.
        if (std::abs(moved.x()) + std::abs(moved.y()) <= 4.0) {
            return true;
        }
        mGraph->cardInteraction = 4;
        cancelInlineEdit();
        [[fallthrough]];
    case 4: {
        const QRectF card = cardRect();
        // The new place is the start position plus the whole offset from the press, clamped to the
        // bounds, so moves do not accumulate rounding.
        const QPointF place = clampCardRect(QRectF(mGraph->cardMoveStart + moved, card.size())).topLeft();
        // Adding 1 before qFuzzyCompare lets a coordinate of 0 compare; the card is repainted only
        // when its place changes.
        if (!qFuzzyCompare(place.x() + 1.0, mGraph->cardPosition.x() + 1.0) ||
            !qFuzzyCompare(place.y() + 1.0, mGraph->cardPosition.y() + 1.0)) {
            const QRegion old = cardRegion();
            mGraph->cardPosition = place;
            repaint(old + cardRegion(), nullptr);
        }
        return true;
    }
    case 5:
        return true;
    default:
        return false;
    }
}

bool Card::handleRelease(QMouseEvent* event)
{
    const int state = mGraph->cardInteraction;
    if (state == 0) {
        return false;
    }
    const CardControl pressed = mGraph->pressedControl;
    const bool left = event->button() == Qt::LeftButton;
    if (state == 2) {
        // A drag is recorded against the lists the graph kept when the drag began, then the drag
        // edit is closed.
        mGraph->recordEdit(0, mGraph->dragLeftBefore, mGraph->dragRightBefore);
        mGraph->endDragEdit();
    }
    // The state is reset before acting on the release, so the editor or button starts from an idle
    // card.
    cancelPointerInteraction();
    // A knob press released on its value text without dragging opens the inline editor, unless
    // that knob is already being edited.
    if (left && state == 1 && valueTextRect(pressed).contains(event->position()) && mGraph->editControl != pressed) {
        beginInlineEdit(pressed);
    } else if (left && state == 5 && !isKnob(pressed) && controlAt(event->position()) == pressed) {
        activateControl(pressed);
    }
    // The pressed look of a button or the type bar is cleared.
    if (state == 5) {
        repaint(controlRegion(pressed), nullptr);
    }
    return true;
}

bool Card::handleWheel(QWheelEvent* event)
{
    const QPointF point = event->position();
    if (!cardContains(point) || !mGraph->eachFilterVisible) {
        return false;
    }
    commitInlineEdit();
    const CardControl control = controlAt(point);
    if (control != NoControl) {
        const auto before = bandLists();
        // Only the sign of the wheel delta is used, so each event is one step however far the
        // wheel turned.
        applyCardWheel(control, event->angleDelta().y() > 0 ? +1 : -1, event->modifiers());
        recordIfChanged(before);
    } else {
        // Wheeling over an empty part of the card clears the curve hover and is still taken by the
        // card.
        EQGraphHoverController(mGraph).clearCurveHover();
    }
    event->accept();
    return true;
}

void Card::editKnob(CardControl control, const QString& text)
{
    mGraph->editText = text;
    repaint(controlRegion(control), nullptr);
}

bool Card::handleKey(QKeyEvent* event)
{
    const CardControl control = mGraph->editControl;
    if (control == NoControl) {
        return false;
    }
    QString text = mGraph->editText;
    int& cursor = mGraph->editCursor;
    // The cursor is kept within the text in case the text is now shorter than the stored cursor.
    cursor = std::clamp(cursor, 0, int(text.size()));
    switch (event->key()) {
    case Qt::Key_Escape:
        cancelInlineEdit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitInlineEdit();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const bool back = event->key() == Qt::Key_Backspace;
        // With select-all on, either delete key empties the field.
        if (mGraph->editSelectAll) {
            text.clear();
            cursor = 0;
        } else if (back && cursor > 0) {
            text.remove(--cursor, 1);
        } else if (!back && cursor < text.size()) {
            text.remove(cursor, 1);
        }
        mGraph->editSelectAll = false;
        editKnob(control, text);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Home and End jump to the ends of the text; Left and Right move one character within it.
        // Any of these ends select-all.
        cursor = event->key() == Qt::Key_Home ? 0
                 : event->key() == Qt::Key_End
                     ? int(text.size())
                     : std::clamp(cursor + (event->key() == Qt::Key_Left ? -1 : 1), 0, int(text.size()));
        mGraph->editSelectAll = false;
        editKnob(control, text);
        return true;
    default:
        break;
    }
    // Keys without text return false, so the graph can handle them.
    if (event->text().isEmpty()) {
        return false;
    }
    // Characters outside the accepted set are skipped: typing "a1" inserts only "1", and the key
    // counts as taken even when nothing was inserted.
    for (const QChar c : event->text()) {
        if (!isNumberCharacter(c)) {
            continue;
        }
        if (mGraph->editSelectAll) {
            text.clear();
            cursor = 0;
            mGraph->editSelectAll = false;
        }
        text.insert(cursor++, c);
    }
    editKnob(control, text);
    return true;
}

void Card::handleFocusOut()
{
    // A drag in progress is ended before the pending edit is committed and the pointer state is
    // reset.
    if (mGraph->cardInteraction == 2) {
        mGraph->endDragEdit();
    }
    commitInlineEdit();
    cancelPointerInteraction();
    // Hover is cleared because no more pointer moves will reach the card.
    setHoveredControl(NoControl);
}
