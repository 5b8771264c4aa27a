#pragma once

#include "peq/engine/EQCurveCalculator.h"
#include "peq/graphwidget/EQGraphTypes.h"

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class EQGraphWidget;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;

// The floating band card of the EQ graph: the editor of the selected band
// that floats over the plot, with its title, three value knobs, three small
// buttons (close, bypass, remove) and the band-type bar. It is not a widget:
// its state lives in the graph, and this value class, made on the stack for
// each call, computes, paints and edits from it.
//
// Operations that take a dirty region add what has to be repainted to it,
// or, given none, repaint it at once. Every operation does nothing (or gives
// an empty result) while no band is shown.
class EQFloatingBandCardController
{
public:
    enum CardControl : qint32
    {
        NoControl = 0,
        TypeSelector = 1,
        FrequencyKnob = 2,
        GainKnob = 3, // only for band types with gain
        QKnob = 4,
        RemoveButton = 5,
        BypassButton = 6,
        CloseButton = 7
    };
    // The band-type list under the type bar (EQBandTypeDropdownPopup.h).
    class TypeDropdownPopup;

    explicit EQFloatingBandCardController(EQGraphWidget* graph) : mGraph(graph) {}

    bool isEnabled() const { return true; }
    // Whether the card shows a band: one is selected, it exists in the
    // current channel and the card is visible.
    bool hasBand() const;
    const EQCurveCalculator::Band* band() const;

    // Geometry. The card at its place: the default place until the user
    // moves it, else the moved place; always kept inside cardBounds().
    QRectF cardRect() const;
    // 19 % of the plot width (202..232 px) wide, centred, standing on the
    // plot's bottom edge.
    QRectF defaultCardRect() const;
    // Moved and shrunk into cardBounds(), snapped to device pixels.
    QRectF clampCardRect(const QRectF& rect) const;
    // The plot inset by 18 px.
    QRectF cardBounds() const;
    // The top-left of a moved card after the widget was oldSize: the same
    // relative place in the new plot.
    QPointF cardPositionAfterResize(const QSize& oldSize) const;
    // The card's width / 202: every inner size scales with it.
    double scale() const;

    // Hit tests.
    bool cardContains(const QPointF& point) const;
    bool isCardDragHandle(const QPointF& point) const;
    CardControl controlAt(const QPointF& point) const;
    QRectF controlRect(CardControl control) const;
    // The number under a knob.
    QRectF valueTextRect(CardControl control) const;
    bool isControlAvailable(CardControl control) const;
    bool isDragControl(CardControl control) const;

    // Repaint regions and hover.
    QRegion controlRegion(CardControl control) const;
    QRegion cardRegion() const;
    void setHoveredControl(CardControl control, QRegion* dirty = nullptr);

    // Painting (EQFloatingBandCardPaint.cpp).
    void paintCard(QPainter* painter);
    // The type's icon and label in a bar of the card or a row of the list.
    static void paintTypeIconAndLabel(QPainter* painter, const QRectF& rect, int type, const QString& label);

    // Editing (EQFloatingBandCardEdit.cpp).
    void beginCardPointerDrag(CardControl control, const QPointF& pressPoint);
    void updateCardPointerDrag(const QPointF& position, Qt::KeyboardModifiers modifiers);
    void applyCardWheel(CardControl control, int delta, Qt::KeyboardModifiers modifiers);
    void beginInlineEdit(CardControl control, QRegion* dirty = nullptr);
    bool applyInlineEditValue(CardControl control, const QString& text, QRegion* dirty = nullptr);
    void commitInlineEdit(QRegion* dirty = nullptr);
    void cancelInlineEdit(QRegion* dirty = nullptr);
    void activateControl(CardControl control, QRegion* dirty = nullptr);
    void toggleTypeDropdown(QRegion* dirty = nullptr);
    void closeTypeDropdown();
    void setBandType(EQCurveCalculator::BandType type, QRegion* dirty = nullptr);
    void cancelPointerInteraction();
    QString editTextForControl(CardControl control, const EQCurveCalculator::Band& band) const;
    QString displayTextForControl(CardControl control, const EQCurveCalculator::Band& band) const;
    // The named layers one control's change touches, merged.
    QRegion bandChangeRegion(int band, CardControl control);
    // The common wrapper of every card edit: the graph's layers before and
    // after the action, repainted (live edits repaint the active band curve
    // when the drag ends).
    void applyBandEdit(int band, bool live, bool final, const std::function<void()>& action, QRegion* dirty = nullptr);

    // What the graph's event handlers do on the card; each returns whether
    // the card took the event.
    bool handlePress(QMouseEvent* event);
    bool handleMove(QMouseEvent* event);
    bool handleRelease(QMouseEvent* event);
    bool handleWheel(QWheelEvent* event);
    bool handleKey(QKeyEvent* event);
    void handleFocusOut();

private:
    double devicePixelRatio() const;
    // The rectangle of a knob column; empty for a column the band lacks.
    QRectF knobColumn(CardControl control) const;
    void repaint(const QRegion& region, QRegion* dirty) const;
    // Both band lists of the shown set, to tell later whether an edit
    // changed anything.
    std::pair<EQCurveCalculator::BandList, EQCurveCalculator::BandList> bandLists() const;
    std::vector<NamedRegion> bandLayers(int band, bool withActiveCurve);
    void recordIfChanged(const std::pair<EQCurveCalculator::BandList, EQCurveCalculator::BandList>& before);
    void editKnob(CardControl control, const QString& text);
    void paintCardContents(QPainter* painter);
    void paintKnob(QPainter* painter, CardControl control, const QString& caption, double value);
    void paintButtons(QPainter* painter);
    QString cacheKey() const;

    EQGraphWidget* mGraph;
};
