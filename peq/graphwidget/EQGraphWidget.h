#pragma once

#include "peq/engine/EQCurveCalculator.h"
#include "peq/graph/BandResponseCache.h"
#include "peq/graph/CurveSampling.h"
#include "peq/graph/EQGraphGlHost.h"
#include "peq/graphwidget/EQFloatingBandCardController.h"
#include "peq/graphwidget/EQGraphTypes.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QContextMenuEvent;
class QFontMetricsF;
class QMenu;
class QIcon;
class QSvgRenderer;
class QTimer;

// The interactive frequency-response editor of the HiFi page: it holds the
// device EQ sets and the software (host-side) EQ set, shows one of them over
// a logarithmic frequency axis with a measured source curve and a target
// curve, and lets the user edit the shown set's bands. It paints through an
// OpenGL child surface or, when that cannot run (or "QRCC_EQ_FORCE_CPU" is a
// non-zero integer), with QPainter.
//
// Every change repaints only what it touched: the regions of the visual
// layers it changes, before and after, labelled by layer and merged.
//
// Split by concern: construction and life here, the EQ data in
// EQGraphWidgetData.cpp, the view settings in EQGraphWidgetView.cpp, the plot
// geometry and repaint regions in EQGraphWidgetGeometry.cpp, the band
// visuals in EQGraphWidgetLayers.cpp, the band edits in EQGraphWidgetEdits.cpp,
// the settings file in EQGraphWidgetSettings.cpp, the files in
// EQGraphWidgetFiles.cpp, the curves and their paths in
// EQGraphWidgetCurves.cpp, the texts, icons and legend model in
// EQGraphWidgetText.cpp; the undo history and selection in
// EQGraphWidgetHistory.cpp, presses, drags and releases in
// EQGraphWidgetPointer.cpp, hit tests and hover in EQGraphWidgetHits.cpp,
// and wheel, keys, focus and leave in EQGraphWidgetInput.cpp.
class EQGraphWidget : public QWidget, public EQGraphGlHost
{
    Q_OBJECT

public:
    using Band = EQCurveCalculator::Band;
    using BandList = EQCurveCalculator::BandList;
    using EqSet = EQCurveCalculator::EqSet;
    using ChannelMode = EQCurveCalculator::ChannelMode;

    static constexpr double kPlotLeft = 54.0;
    static constexpr double kPlotTop = 28.0;
    static constexpr int kPlotMarginX = 119; // 54 left, 65 right
    static constexpr int kPlotMarginY = 70;  // 28 top, 42 bottom

    // The widget's background, also the HiFi page's.
    static const QColor kBackground;

    explicit EQGraphWidget(QWidget* parent);
    EQGraphWidget(QWidget* parent, bool forceCpu);
    ~EQGraphWidget() override;

    // EQ data.
    void setSoftwareEqData(const EqSet& set);
    void setChannelMode(ChannelMode mode, bool ask);
    void setPreamp(double db);
    void notifySoftwareEqChanged();
    void emitSoftwareEqDataChanged();
    void clampInteractionIndices();
    void setEqSetCount(int n);
    void setEqSet(int index, const EqSet& set);
    // Each count bounded to 0..10; bands within it keep their values.
    void setEqSetBandCounts(int index, int leftCount, int rightCount);
    int eqSetCount() const { return int(deviceEqSets.size()); }
    void showEqSet(int index);
    void showSoftwareEq();
    void activateEqSet(EqSet* set, int activeIndex);
    EqSet currentEqData() const;
    double currentPreamp() const;
    ChannelMode currentChannelMode() const { return channelMode; }
    int activeEqSetIndex() const { return activeEqSet; }
    const EqSet& softwareEqData() const { return softwareEq; }
    // The demonstration gains of pattern row 0..3 in every band of both
    // channels (cut types 0 dB); another row changes nothing.
    void applyGainPattern(int row);
    // One cell of the pattern for a band: 0 for the cut types and for a row
    // outside the table, else the value at (row, column mod 5) x 0.25.
    static double patternGainDb(int row, int column, const Band& band);
    // Resizes the shown set's lists of the current channel to 0..10 bands.
    void setBandCount(int count);
    double& preampRef(ChannelMode mode);
    // While the EQ is not in effect on the device the plot is dimmed.
    void setEqActive(bool active);
    bool isEqActive() const { return eqActive; }

    // View.
    void setLanguage(const QString& language);
    void closeTypeDropdown();
    void setGainRange(double db);
    double gainRange() const { return gainRangeDb; }
    void setEachFilterVisible(bool visible);
    void setCombinedFilterVisible(bool visible);
    void setFilteredFrVisible(bool visible);
    void setFilteredFrAffectedByPreamp(bool affected);
    bool isFilteredFrAffectedByPreamp() const { return filteredFrAffectedByPreamp; }
    void setClippingIndicatorEnabled(bool enabled);
    void setCompensationMode(int mode);
    void setSourceVisible(bool visible);
    void setTargetVisible(bool visible);
    void setSourceCurveKind(int kind);
    void setTargetCurveKind(int kind);
    void clearSourceCurve();
    void clearTargetCurve();
    void setSelectedBand(int index);
    void invalidateBandVisuals();
    void setGridPointCount(int n);
    GraphGuidePreview renderGuidePreview();
    // The demonstration part of the preview alone (demoPlot, demoBandAnchor
    // and demoSize): a graph of this one's size, font, language and gain
    // range showing one selected band.
    GraphGuidePreview renderGuideDemo();
    // Its place alone (demoBandAnchor and demoSize), without drawing it.
    GraphGuidePreview guideDemoLayout();
    QPixmap renderPlotPixmap(const QRect& rect);

    // The view options and the software set's preamps in the HiFi page's
    // settings file (groups View and Preamp). A missing or unreadable file
    // changes nothing; a load announces softwareEqDataChanged once, at its end.
    bool loadSettings(const QString& path);
    bool saveSettings(const QString& path) const;

    // Files. A failed read changes nothing.
    bool loadCurveFile(const QString& path, EQCurveCalculator::CurvePoints& points, QString& fileName,
                       quint64& generation, bool isSource);
    bool loadSourceCurve(const QString& path);
    bool loadTargetCurve(const QString& path);
    bool parseEqFile(const QString& path, EqSet& out) const;
    bool importEqToSoftware(const QString& path);
    bool saveEqFile(const QString& path) const;
    bool saveResponseCurve(const QString& path) const;

    // Plot geometry (EQGraphWidgetGeometry.cpp): everything from the
    // current size, nothing cached.
    QRectF plotRect() const;
    PlotMapping plotMapping() const { return {plotRect(), gainRangeDb}; }
    QPointF bandNodePosition(const Band& band) const;
    // The node's height: a cut type's own response at its frequency, else
    // its gain.
    static double nodeGainDb(const Band& band);
    // A band's own response at hz, its bypass ignored; and what it adds to
    // the channel (0 while bypassed).
    static double bandResponseDb(const Band& band, double hz);
    static double bandContributionDb(const Band& band, double hz);
    // The shown set's channel of the mode (with its preamp), or one band of
    // it, at hz, bounded to +-12 dB.
    double clampedResponseDb(ChannelMode mode, int band, double hz) const;
    QRectF backgroundRect() const;
    LegendLayout legendLayout(const QRectF& plot) const;
    QRegion clippingBandRect() const;
    // The top 28 % of a rectangle, at most 112 px; null for an empty one.
    static QRectF clippingBandRect(const QRectF& rect);
    double xForFrequency(double hz) const;
    double frequencyAtX(double x) const;
    double yForGain(double db) const;
    double gainAtY(double y) const;
    double minimumGainDb() const { return -gainRangeDb; }
    // Every 3 dB up to a range of 12 dB, else every 6 dB, from -R to R.
    std::vector<double> gainGridValues() const;
    QRectF frequencyAxisRect() const;
    QRectF frequencyLabelRect(double centerX, double width) const;
    QRectF frequencyReadoutRect(double centerX, double width, double height) const;
    QRectF gainAxisRect() const;
    QRectF gainLabelRect(double y) const;
    QRectF rightColumnRect() const;
    QRectF rightColumnHeaderRect() const;
    QRectF rightColumnLabelRect(double y) const;
    QRectF gainReadoutRect(double centerY, double width, double height) const;
    // View-range buttons 1 and 2; a null rectangle for any other.
    QRectF rangeButtonRect(int button) const;
    HitRecord rangeButtonAt(const QPointF& point) const;
    HitRecord cardHitAt(const QPointF& point) const;
    QRectF cardBounds() const;
    QRectF defaultCardRect() const;
    bool isCardControlEnabled(int control) const;

    // Repaint regions of the named layers.
    QRegion selectedInfluenceRegion();
    QRegion activeBandCurveRegion();
    QRegion livePostPreviewRegion();
    QRegion hoverInfluenceRegion();
    QRegion fadingInfluenceRegion();
    QRegion curveMarkerRegion() const;
    QRegion cardRegion() const;
    QRegion bandNodesRegion(int fallback) const;
    QRegion axisReadoutRegion(bool withGain) const;
    QRegion eachFilterRegion();
    // The summed curve's strip cover (the post-response visual's region).
    QRegion postResponseRegion() const;
    QRegion filteredFrRegion() const;
    QRegion clippingOverlayRegion() const;
    // The strip cover of a curve with half-width 9 in 112 px strips over
    // the plot grown by 9 px.
    QRegion curveDamageRegion(const QPainterPath& path) const;
    // Everything a new band repaints, as one merged named list.
    QRegion bandCreationDamage(int band, const QRegion& postResponse, const QRegion& filteredFr);
    QRegion mergeNamedRegions(const NamedRegion* list, int count) const;
    // Nothing for an empty region; the whole widget while painting on the
    // CPU, else the region.
    virtual void requestRepaint(const QRegion& region);
    void updateClippingState();
    double clippingAlpha() const;

    // The shown set's current channel.
    const Band* bandAt(int index) const;
    int visibleBandCount() const;
    QRect bandNodeRect(int index) const;
    // The legend's entries in the current language.
    virtual QList<LegendEntry> legendEntries() const;
    static QColor bandColor(int index);
    // Whether the summed response of the current channel rises above 0 dB
    // at any of clippingSampleCount + 1 frequencies.
    bool isClipping() const;
    // trunc(plot width / 8), bounded to 96..180.
    static int clippingSampleCount(int plotWidth);
    // Milliseconds on the clock of the animations and the clipping fade.
    virtual qint64 elapsedMs() const;

    const QVector<double>& gridFrequencyList() const { return gridFrequencies; }

    // Band edits on the shown set's current channel. Each writes the band
    // (in Linked mode into both channels), emits the band signals of what
    // changed and announces a software-set change (owed while dragging).
    void emitAllBandSignals();
    void emitBandChanges(int index, const Band& before, const Band& after);
    // All five band signals of one band.
    void emitBandValues(int index, const Band& band);
    // Writes the band (gain bounded to +-12 dB); repaints nothing.
    void setBand(int index, const Band& band);
    void setBandBypass(int index, bool bypass);
    // The band's curve flares up and fades (not for an index out of range).
    void highlightBand(int index);
    // setBand with the repaint of what it changed; nothing for a band equal
    // to the stored one.
    void applyBandEdit(int index, const Band& band);
    // Every selected band when band is one of two or more selected, else
    // band alone; each with a copy of its values.
    QVector<EditTarget> collectEditTargets(int band) const;
    // Applies a relative change to each target from its copied values;
    // whether any band changed.
    bool applyAdjustment(const QVector<EditTarget>& targets, const BandAdjustment& adjustment);
    // Removes the band (both channels in Linked mode) as one undo step; the
    // band that moves into its place joins the selection as the primary.
    void removeBand(int index, QRegion* dirty = nullptr);
    // A band from the pointer at the end of the current channel (Linked: at
    // the shorter list's end in both), its type by frequency, selected; the
    // new index, or -1 with ten bands already.
    int addBandAt(double frequency, double gain);
    // An undo step of an EditKind from the band lists before an edit,
    // unless nothing changed: at most 100 are kept and redo is emptied.
    void recordEdit(int kind, const BandList& leftBefore, const BandList& rightBefore);
    // The newest step undone or redone: any interaction is dropped unapplied,
    // the selection held to the bands, and every band announced. Nothing
    // with an empty history.
    void undo();
    void redo();
    int undoCount() const { return int(undoHistory.size()); }
    int redoCount() const { return int(redoHistory.size()); }
    // A drag edit over the targets: their nodes repaint as one layer, and
    // softwareEqDataChanged waits for endDragEdit.
    void beginDragEdit(int band, const QVector<EditTarget>& targets);
    void endDragEdit();
    bool isBandSelected(int index) const;
    // The valid bands (and primary) sorted without repeats; the primary is
    // kept when it is among them, else the first. Repaints the selection's
    // visuals when the primary changes; emits nothing.
    void setSelection(const QList<int>& bands, int primary);
    void focusBandInSelection(int index);
    // Selection by the keys and modifiers: every band; the next or previous
    // band alone, wrapping; a band in or out of the selection; every band
    // whose frequency lies between the primary's and the band's.
    void selectAllBands();
    void selectNextBand();
    void selectPreviousBand();
    void toggleBandSelection(int band);
    void selectBandRangeTo(int band);
    // The relative change a node drag to pos makes: the dragged node moves
    // by the pointer's travel from the drag start (0.22 of it with Shift).
    BandAdjustment dragDelta(const QPointF& pos, Qt::KeyboardModifiers modifiers) const;
    // The band whose node is nearest to the point within 14 px, -1 none.
    int bandNodeAt(const QPointF& point) const;
    QRegion invalidateNamedLayers(std::vector<NamedRegion> list) const;

    // Hit tests and hover (EQGraphWidgetHits.cpp). The overlays above the
    // plot in their order: view-range buttons, legend, card.
    HitRecord overlayHitTest(const QPointF& point) const;
    HitRecord legendItemAt(const QPointF& point) const;
    // The band whose own response area (between 0 dB and its curve) holds
    // the point, the nearest curve winning; -1 none.
    int curveBandAt(const QPointF& point) const;
    QString legendToolTip(int type) const;
    // The hover layers as they are now: card control, range buttons, hover
    // glows, curve marker and readout.
    QRegion hoverDamage();
    // The band's menu (types and "Delete Band"), built but not run; its
    // actions add what they repaint to dirty.
    QMenu* buildBandMenu(int band, QRegion* dirty);
    void showBandContextMenu(const QPoint& pos, const QPoint& globalPos);
    void startAnimationIfNeeded();
    // One step each of the sequences that change the shown bands: the
    // remembered active-curve regions emptied; the card's pointer
    // interaction ended; a pending click on a band forgotten; the hover
    // glows reset with an animation tick.
    void clearActiveCurveRegions();
    void endCardInteraction();
    void cancelPendingClick();
    void refreshHoverState();

    // Texts, icons and the legend model (EQGraphWidgetText.cpp).
    QString bandTypeName(EQCurveCalculator::BandType type) const;
    // "PK", "LSC", "HSC", "LP", "HP"; "PK" for an unknown type.
    static QString bandTypeCode(EQCurveCalculator::BandType type);
    // 24 x 24 from the type's SVG; empty for an unknown type.
    static QIcon bandTypeIcon(EQCurveCalculator::BandType type);
    // The type's SVG renderer, made on first use and kept; null for an
    // unknown type or an unreadable picture.
    static QSvgRenderer* bandTypeRenderer(EQCurveCalculator::BandType type);
    // The five band types as exclusive, checkable actions of a band's
    // context menu, the band's own type checked; choosing one retypes the
    // band (with the selection it belongs to).
    void addBandTypeActions(QWidget* menu, int band, QRegion* dirty);
    static QPixmap renderSvgPixmap(const QSize& deviceSize, double devicePixelRatio, const QString& path);
    static void drawReadoutText(QPainter* painter, double opacity, const QRectF& rect, const QString& text,
                                bool frequencyBox);
    // 1 down to 0.12 as the cover hides more of the label (smooth step).
    static double coveredLabelOpacity(const QRectF& label, const QRectF& cover, double strength);
    // The interface font families at a pixel size and weight.
    static QFont uiFont(int pixelSize, QFont::Weight weight);
    void openCardTypePopup(QRegion* dirty);
    bool applyCardInlineEdit(int control, const QString& text, QRegion* dirty);
    QString cardEditText(int control, const Band& band) const;
    QString cardValueText(int control, const Band& band) const;
    void applyCardBandType(EQCurveCalculator::BandType type, QRegion* dirty);

    // Curves (EQGraphWidgetCurves.cpp). Values in dB at hz.
    QColor channelColor() const;
    QColor channelFillColor() const;
    static QColor sourceCurveColor();
    static QColor combinedCurveColor();
    double sourceCurveDb(double hz) const;
    double targetCurveDb(double hz) const;
    double combinedResponseDb(ChannelMode mode, double hz) const;
    double filteredResponseDb(ChannelMode mode, double hz) const;
    // The target is shown and compensation is on: curves relative to it.
    bool isCompensationActive() const;
    double displayedSourceDb(double hz) const;
    double displayedTargetDb(double hz) const;
    double displayedFilteredResponseDb(ChannelMode mode, double hz) const;
    // A point list's level at hz (log-frequency interpolation, +-12 dB); its
    // levels smoothed in place.
    static double interpolateCurvePoints(const EQCurveCalculator::CurvePoints& points, double hz);
    static void smoothCurvePoints(EQCurveCalculator::CurvePoints& points);
    // The strip cover of a stroked path within bounds and the widget.
    QRegion pathDamage(const QPainterPath& path, const QRectF& bounds, double margin, double columnWidth) const;
    // Cached until the curve, the plot, the pixel ratio or the range change.
    QPainterPath makeSourceResponsePath();
    QPainterPath makeTargetResponsePath();
    // The mode's summed response (band -1) or one band's own; built anew.
    QPainterPath makeResponsePath(ChannelMode mode, int band) const;
    FilteredResponseVisual buildFilteredFrCurveVisual() const;
    ResponseVisual buildPostResponseVisual(ChannelMode mode) const;
    std::vector<CurveVisual> buildPostResponseVisuals() const;
    // detail 1 adds the fill between the curve and the 0 dB line.
    BandFrameVisual buildBandFrameVisual(ChannelMode mode, int band, int detail) const;
    BandRibbon buildBandRibbon(const std::vector<QPointF>& points) const;
    QPainterPath buildBandFill(const std::vector<QPointF>& points) const;

    // Painting (EQGraphWidgetPaint.cpp, EQGraphWidgetAxes.cpp,
    // EQGraphWidgetMarks.cpp, EQGraphWidgetGl.cpp). Painting emits nothing
    // and writes only the caches.
    // The overlay font (12 px) and the readout font (13 px, semi-bold).
    static QFont axisLabelFont();
    static QFont readoutFont();
    // The plot grown by a pixel, aligned, within the widget.
    QRegion plotRegion() const;
    // Renders the static layer and rebuilds the curve layers when due.
    void ensurePaintCaches();
    // Takes the static layer's place, size and ratio as current.
    void noteStaticLayer();
    // The static layer as a picture of its own, for the GPU path to upload.
    void renderStaticLayer();
    // Draws the static layer (grid and gain labels) in widget coordinates,
    // clipped to where noteStaticLayer() placed it.
    void paintStaticLayer(QPainter& painter) const;
    void rebuildCurveLayers();
    // The software frame's picture: the static layer with the band visuals
    // and plain curves over it.
    void renderCurveLayers();
    // Whether the software frame keeps that picture (see curvePointerInside).
    bool keepsCurvePicture() const;
    void releaseCurvePictures();
    // The band visuals of the curve layers as they are drawn at rest.
    std::vector<BandPaint> restingBandPaints() const;
    // Starts a painter on a picture of the curve layers: the widget's ratio,
    // antialiased, moved by shift (logical), clipped to the plot.
    void beginCurvePainter(QImage& image, QPainter& painter, const QTransform& shift) const;
    // The software frame's curve layers and overlays in bands of columns,
    // each drawn into a small picture and let go, over the dirty columns.
    void paintCurveBands(QPainter& painter, const QRegion& dirty);
    // The filtered response among the stroke layers, null when hidden.
    const StrokeLayer* filteredStrokeLayer() const;
    // Whether a band visual shows the band as it is now (values, channel,
    // pixel ratio, range and plot).
    bool bandVisualHolds(const BandVisualCache& layer, int band) const;
    // How far the combined curves move from where the curve layers hold
    // them: y of the current preamp minus y of the preamp they were built at.
    double preampCurveOffset() const;
    // A band highlight at strength 0..1, highlighted or not, with its
    // bypass factor (0.42 bypassed, else 1).
    static BandVisualStyle bandVisualStyle(bool highlighted, double strength, double bypassFactor);
    static ClippingStyle clippingStyle(double strength);
    std::vector<FrequencyLabel> frequencyAxisLabels() const;
    QRegion axisLabelRegion() const;
    // The click readout while its marker shows, else the hover readout.
    ReadoutState currentReadoutState() const;
    ReadoutLayout readoutLayout(const ReadoutState& state, const QFontMetricsF& metrics) const;
    QRegion readoutLabelRegion(const ReadoutLayout& layout) const;
    QRegion dragGuideRegion(int band) const;
    QRegion rangeButtonRegion() const;
    DragHudLayout dragHudLayout() const;

    // Fades (EQGraphWidgetAnimation.cpp), on the widget clock.
    double hoverReadoutOpacity() const;
    bool hoverReadoutFading() const;
    // Fades the hover readout in or out over 120 ms from where it is.
    void setHoverReadoutShown(bool shown);
    // Leaves the marker of a click on the plot at pos: it fades in over
    // 140 ms, stays until 2.5 s and fades out by 3 s; with emptyClick it
    // shows the crosshair.
    void showClickMarker(const QPointF& pos, bool emptyClick);
    double clickMarkerOpacity() const;
    bool clickMarkerVisible() const;
    bool readoutAnimating() const;
    ReadoutState hoverReadoutState(bool force) const;
    ReadoutState clickReadoutState(bool force) const;
    // The edited band's highlight falls from 1 to 0 in 1.25 s once it is
    // let go.
    void stepActiveBandFade();

    // Drops every cached picture and visual after a size, screen or layout
    // change; callers repaint.
    void invalidateLayoutCaches();
    void refreshLayout();

signals:
    void sigDataGain(int index, double gain);
    void sigDataQ(int index, double q);
    void sigDataFreq(int index, double freq);
    void sigDataType(int index, EQCurveCalculator::BandType type);
    void sigDataBypass(int index, bool bypassed);
    void preampChanged();
    void sourceVisibilityChanged();
    void targetVisibilityChanged();
    void channelModeChanged();
    void channelModeChangeRejected();
    void softwareEqDataChanged();
    void activeEqSetChanged();
    void bandRemoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The GPU path (EQGraphGlHost).
    void paintGlFrame() override;
    void resetGlUploads() override;
    void invalidateRenderCaches() override;

private:
    friend class EQFloatingBandCardController;
    friend class EQFloatingBandCardController::TypeDropdownPopup;
    friend class EQGraphHoverController;
    friend struct EQGraphWidgetProbe; // the tests' view of the state

    // The tour's demonstration graph, set up and not yet drawn.
    std::unique_ptr<EQGraphWidget> makeGuideDemo();

    // Band visual caches (EQGraphWidgetLayers.cpp): a cache is rebuilt only
    // when its band, the channel mode, the revision, the pixel ratio, the
    // range or the plot changed.
    void refreshBandVisual(BandVisualCache& layer, int band);
    bool bandVisualCurrent(const BandVisualCache& layer, int band) const;
    // Keys the cache with the band and the current state and takes the
    // visual's parts, the curve flattened as well.
    void storeBandVisual(BandVisualCache& layer, int band, BandFrameVisual&& visual) const;
    // The ribbon, glow, line, total, node and complete regions over area.
    void bandVisualRegions(BandVisualCache& layer, int band, const QRectF& area) const;
    QPainterPath cachedCurvePath(CurvePathCache& cache, quint64 revision,
                                 const std::function<double(double)>& gainAt) const;
    bool dragVisualsCurrent() const;
    void rebuildDragVisuals();
    void invalidateBandVisualCaches();
    QRegion mergeLayerRegions(std::vector<NamedRegion> list) const;
    // After the shown bands changed outside an edit: curve layers, visuals,
    // hover levels, clipping, a full repaint.
    void refreshBands();
    // Stores a view flag: the layers it shows, before and after (with the
    // legend, which lists the flag, when withLegend), repainted merged, then
    // the software-set announcement. Nothing when the flag has the value.
    void setViewFlag(bool& flag, bool value, const std::function<std::vector<NamedRegion>()>& layers, bool withLegend);
    void revalidateSelection();
    bool needsAnimation() const;
    void animationStep();
    void paintSoftwareFrame(QPainter& painter, const QRegion& dirty);
    void setupPainter(QPainter& painter, const QRegion& clip) const;
    void paintPlotOverlay(QPainter& painter, const QRegion& dirty, const QRectF& plot, const QRegion& plotArea,
                          bool withNodeGlows);
    void paintChromeOverlay(QPainter& painter, const QRegion& dirty, const QRectF& plot, const QRegion& plotArea);
    void prepareOverlayImage();
    // The overlay of the GPU path, painted whole into glOverlayImage.
    void paintOverlayImage();
    void paintBandInfluence(QPainter& painter, int band, const QPainterPath& curve, const CurveFadeProfile& fade,
                            const std::vector<QPolygonF>& ribbonPolygons, double strength, bool highlighted);
    // Draws a band visual with its colour and style, reading nothing else of the graph.
    static void drawBandVisual(QPainter& painter, const QRectF& plot, const BandPaint& band);
    static void drawBandVisual(QPainter& painter, const QRectF& plot, const BandPaint& band, const QPainterPath& curve,
                               const CurveFadeProfile& fade, const std::vector<QPolygonF>& ribbonPolygons);
    // Brings the selected band's layer up to date: whether it has a highlight.
    bool prepareSelectedInfluence();
    // Draws the highlight prepareSelectedInfluence readied.
    void paintSelectedInfluence(QPainter& painter) const;
    // The curve layers with what the software frame draws over them below the
    // hover influences.
    const QImage& composeCurveFrame();
    // The overlays' state, brought up to date here; drawn by any thread.
    CurveOverlays prepareCurveOverlays();
    void drawCurveOverlays(QPainter& painter, const CurveOverlays& overlays) const;
    static void paintHalo(QPainter& painter, const QPointF& centre, double radius, double middle, const QColor& inner,
                          const QColor& middleColour);
    void paintNodeGlows(QPainter& painter);
    void refreshActiveBandVisual();
    static QPainterPath flattenedCurve(const QPainterPath& curve);
    void paintAxisLabels(QPainter& painter);
    void paintReadout(QPainter& painter);
    void paintClippingVisual(QPainter& painter, const QRectF& plot);
    void paintDragGuides(QPainter& painter, const QRectF& plot, const QRegion& dirty, const QRegion& plotArea);
    void paintRangeButtons(QPainter& painter);
    void paintBandNodes(QPainter& painter, const QRegion& dirty);
    void paintDragHud(QPainter& painter, const QRegion& dirty, const QRegion& plotArea);
    void ensureLegendIcons();
    static int legendSwatchAlpha(const LegendEntry& entry, bool hovered);
    void paintLegend(QPainter& painter, const QRectF& plot);
    void drawGlLayers(EQGraphGlRenderer& renderer);
    void drawGlCurveLayers(EQGraphGlRenderer& renderer);
    void drawGlBandVisual(EQGraphGlRenderer& renderer, const BandVisualCache& visual, bool highlighted,
                          double strength);
    void drawGlSelectedInfluence(EQGraphGlRenderer& renderer);
    void drawGlHoverInfluences(EQGraphGlRenderer& renderer);

    // Writes one band of the current channel (gain bounded; in Linked mode
    // both channels) and gives the band it replaced; false for an index out
    // of range.
    bool storeBand(int index, const Band& band, Band& before);
    // After bands changed: revision and visuals (during a live edit only
    // what it needs), the highlight outside a live edit, the clipping state.
    void bandsChanged(int highlighted);

    // The region of a layer grown by `grow` px, aligned and cut to the widget.
    QRegion grownRect(const QRectF& rect, int grow) const;
    bool clippingVisualVisible() const;
    bool askChannelUnification();

    // History (EQGraphWidgetHistory.cpp): what undo and redo do after the
    // lists are replaced.
    void resetAfterHistoryStep();
    // Pointer (EQGraphWidgetPointer.cpp).
    void pressLeft(QMouseEvent* event);
    void pressNode(int node, QMouseEvent* event);
    void moveOnPlot(QMouseEvent* event);
    bool endCardMoveWithoutButton(QMouseEvent* event);
    void releaseRangeButton(QMouseEvent* event);
    void releaseLegendEntry(QMouseEvent* event);
    void releaseCard(QMouseEvent* event);
    void releasePlot(QMouseEvent* event);
    void resolvePlotClick(QRegion& damage);
    void beginNodeDrag(int band, const QPointF& pos);
    // Applies the drag to pos: whether a band changed. An unchanged drag
    // stays armed while its band exists.
    bool applyDragMove(const QPointF& pos, Qt::KeyboardModifiers modifiers);
    void clearNodeDrag();
    QRegion nodeDragDamage(int band);
    std::vector<NamedRegion> dragFrameDamage(int band);
    // Closes an open live edit and gives what it leaves to repaint.
    std::vector<NamedRegion> liveEditDamage();
    // Drag, click, press and range-button state back to none.
    void dropPointerState();
    // Hover (EQGraphWidgetHits.cpp).
    void hoverMove(const QPointF& pos);
    void setHoveredRangeButton(int button, QRegion* dirty);
    void hideHoverReadout(QRegion* dirty);
    void trackHoverReadout(const QPointF& pos, QRegion* dirty);
    QRegion legendBoxRegion() const;
    // Keys (EQGraphWidgetInput.cpp).
    bool wheelOnBand(QWheelEvent* event);

    // Edit history.
    std::deque<EditHistoryEntry> undoHistory;
    std::deque<EditHistoryEntry> redoHistory;
    quint64 historyLimit = 100;

    // EQ data.
    std::vector<std::unique_ptr<EqSet>> deviceEqSets;
    EqSet softwareEq;
    EqSet* shownEq = &softwareEq;
    int activeEqSet = -1;
    bool signalsSuppressed = false;
    bool eqActive = true;
    bool softwareChangePending = false;
    ChannelMode channelMode = EQCurveCalculator::Linked;

    // View settings.
    double gainRangeDb = 12.0;
    int gridPointCount = 2048;
    bool sourceVisible = true;
    bool targetVisible = true;
    bool eachFilterVisible = true;
    bool combinedFilterVisible = false;
    bool filteredFrVisible = true;
    bool filteredFrAffectedByPreamp = true;
    bool clippingIndicatorEnabled = false;
    int compensationMode = 0;

    // Source and target curves.
    int sourceCurveKind = -1;
    int targetCurveKind = -1;
    EQCurveCalculator::CurvePoints sourcePoints;
    EQCurveCalculator::CurvePoints targetPoints;
    QString sourceFileName;
    QString targetFileName;

    // Frequency grid.
    QVector<double> gridPositions;
    QVector<double> gridFrequencies;
    mutable CurvePathCache sourcePathCache;
    mutable CurvePathCache targetPathCache;
    mutable FilteredResponseCache filteredCache;
    mutable BandResponseCache responseCache; // the summed curves' band responses

    // Paint caches. The static layer has a picture of its own on the GPU
    // path only (until uploaded); the software frame draws it into the
    // curve layers' picture.
    QPixmap backgroundPixmap;
    QRectF backgroundCacheRect;
    double backgroundDpr = 0.0;
    QSize backgroundPixelSize{-1, -1};
    bool backgroundDirty = true;
    bool backgroundUploaded = false;
    bool chinese = false;
    // The curve layers are due: rebuilt from what changed, or (full) from
    // nothing kept.
    bool curveCacheDirty = true;
    double curveCacheDpr = 0.0;
    bool curveCacheFullDirty = true;
    QImage curveCacheImage;
    bool curveCacheStale = true; // curveCacheImage is kept for its memory
    QImage curveFrameImage;      // curveCacheImage with what goes over it
    QImage curveBaseImage;       // the curve layers below the filtered response, while a band is dragged
    // The window-sized pictures above are kept only while the pointer is in
    // the graph, a band is dragged or a fade runs, when frames follow each
    // other; any other frame draws the curve layers in bands.
    bool curvePointerInside = false;
    bool curveBaseDirty = true;
    quint64 curveBaseRenders = 0;
    quint64 visualGeneration = 1;
    quint64 sourceGeneration = 1;
    quint64 targetGeneration = 1;
    // The selected band's, the active band's (highlighted while and after it
    // is edited) and a scratch one any caller refreshes for the band it needs.
    BandVisualCache selectedBandVisual;
    BandVisualCache activeBandVisual;
    BandVisualCache probeBandVisual;
    LivePostPreview livePreview;
    quint64 bandVisualBuilds = 0; // band visuals built so far
    // The curve layers: target, source and filtered response; one visual
    // per band; the combined response, built at curveLayerPreampDb.
    std::vector<StrokeLayer> strokeLayers;
    std::vector<BandVisualCache> bandVisuals;
    std::vector<CurveVisual> preampCurves;
    double curveLayerPreampDb = 0.0;
    quint64 staticLayerRenders = 0;
    quint64 curveLayerRebuilds = 0;

    // Readouts.
    QPointF hoverReadoutPos;
    bool hoverReadoutShown = false;
    qint64 hoverReadoutFadeStartMs = -1;
    double hoverReadoutFadeFrom = 0.0;
    double hoverReadoutFadeTo = 0.0;
    ClickMarker clickMarker;
    bool readoutWasAnimating = false;
    int hoveredRangeButton = 0; // 1 or 2, 0 none
    int pressedRangeButton = 0;
    int hoveredLegendItem = -1;

    // Interaction state.
    int hoveredBand = -1;
    int selectedBand = -1;
    QList<int> selectedBands;
    bool cardVisible = false;
    int activeCurveBand = -1;
    std::array<double, 10> hoverInfluence{};
    bool dragging = false;
    int dragBand = -1;
    bool clickPending = false; // a press on a band waits to become a click
    int clickBand = -1;
    QList<int> editedBands;
    double activeCurveEmphasis = 0.0;
    qint64 activeCurveSinceMs = 0;
    qint64 influenceClock = 0;
    bool curveHoverActive = false;
    QPointF curveHoverPoint;
    bool cardMoved = false;
    QPointF cardPosition;
    QPointF cardMoveStart;
    int cardInteraction = 0;
    Band cardDragBand;
    Band nodeDragBand;               // the dragged band's value at the drag start
    QPointF dragAnchor;              // where the node drag began
    QVector<EditTarget> dragOrigins; // the bands a node drag moves
    bool dragCreatedBand = false;
    PendingMove pendingMove;
    bool pendingMoveQueued = false;
    int queuedMoves = 0;
    int appliedMoves = 0;
    QPointF clickPos;
    PointerTarget pressTarget = PointerTarget::None;
    HitRecord pressHit;
    bool pressMenuShown = false; // a right press ran the band menu
    QRegion lastDragRegions[2];  // remembered between drag frames
    BandList dragLeftBefore;     // both channels when the drag edit began
    BandList dragRightBefore;

    // The floating band card.
    using CardControl = EQFloatingBandCardController::CardControl;
    CardControl hoveredControl = EQFloatingBandCardController::NoControl;
    CardControl pressedControl = EQFloatingBandCardController::NoControl;
    CardControl editControl = EQFloatingBandCardController::NoControl;
    QString editText;
    int editCursor = 0;
    bool editSelectAll = false;
    QPointF pressPoint;
    QVector<EditTarget> dragTargets;
    QPointer<QFrame> typeDropdown;
    QPixmap cardPixmapCache;
    QString cardPixmapKey;

    // Animation, clipping and rendering.
    QElapsedTimer clock;
    QTimer* animationTimer = nullptr;
    QImage glOverlayImage;
    QPixmap legendRawIcon;
    QPixmap legendCompensatedIcon;
    bool clippingNow = false;
    qint64 lastClippingMs = -1;
    bool clippingVisualShown = false;
};
