#pragma once

#include "peq/engine/EQCurveCalculator.h"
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
// the settings file in EQGraphWidgetSettings.cpp and the files in
// EQGraphWidgetFiles.cpp.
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
    void showEqSet(int index);
    void showSoftwareEq();
    void activateEqSet(EqSet* set, int activeIndex);
    EqSet currentEqData() const;
    double currentPreamp() const;
    ChannelMode currentChannelMode() const { return channelMode; }
    int activeEqSetIndex() const { return activeEqSet; }
    const EqSet& softwareEqData() const { return softwareEq; }

    // View.
    void setLanguage(const QString& language);
    void closeTypeDropdown();
    void setGainRange(double db);
    double gainRange() const { return gainRangeDb; }
    void setEachFilterVisible(bool visible);
    void setCombinedFilterVisible(bool visible);
    void setFilteredFrVisible(bool visible);
    void setFilteredFrAffectedByPreamp(bool affected);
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

    // Plot geometry.
    QRectF plotRect() const;
    QPointF bandNodePosition(const Band& band) const;
    QRectF backgroundRect() const;
    LegendLayout legendLayout(const QRectF& plot) const;
    QRegion clippingBandRect() const;
    double frequencyAtX(double x) const;
    double yForDb(double db) const;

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
    QRegion postResponseRegion() const;
    QRegion filteredFrRegion() const;
    QRegion clippingOverlayRegion() const;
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
    bool isClipping() const;
    // Milliseconds on the clock of the animations and the clipping fade.
    virtual qint64 elapsedMs() const;

    const QVector<double>& gridFrequencyList() const { return gridFrequencies; }

    // Band edits on the shown set's current channel. Each writes the band
    // (in Linked mode into both channels), emits the band signals of what
    // changed and announces a software-set change (owed while dragging).
    QString bandTypeLabel(EQCurveCalculator::BandType type) const;
    void emitAllBandSignals();
    void emitBandChanges(int index, const Band& before, const Band& after);
    void setBand(int index, const Band& band);
    void setBandBypass(int index, bool bypass);
    // Every selected band when band is one of two or more selected, else
    // band alone; each with a copy of its values.
    QVector<EditTarget> collectEditTargets(int band) const;
    // Applies a relative change to each target from its copied values;
    // whether any band changed.
    bool applyAdjustment(const QVector<EditTarget>& targets, const BandAdjustment& adjustment);
    void removeBand(int index, QRegion* dirty = nullptr);
    // An undo step from the band lists before an edit, unless nothing changed.
    void recordEdit(int kind, const BandList& leftBefore, const BandList& rightBefore);
    void pushUndoSnapshot(const EqSet& snapshot);
    // A drag edit over the targets: their nodes repaint as one layer, and
    // softwareEqDataChanged waits for endDragEdit.
    void beginDragEdit(int band, const QVector<EditTarget>& targets);
    void endDragEdit();
    bool isBandSelected(int index) const;
    void setSelection(const QList<int>& bands, int primary);
    void focusBandInSelection(int index);
    // The band whose node is nearest to the point within 14 px, -1 none.
    int bandNodeAt(const QPointF& point) const;
    QRegion invalidateNamedLayers(std::vector<NamedRegion> list) const;
    void startAnimationIfNeeded();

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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The GPU path (EQGraphGlHost).
    void paintGlFrame() override;
    void resetGlUploads() override;
    void invalidateRenderCaches() override;

private:
    friend class EQFloatingBandCardController;
    friend class EQFloatingBandCardController::TypeDropdownPopup;
    friend class EQGraphHoverController;
    friend struct EQGraphWidgetProbe; // the tests' view of the state

    // Sampled curves and band visuals (EQGraphWidgetLayers.cpp). A band's
    // response on the grid is computed once until the band or the grid
    // changes.
    struct GridResponse
    {
        Band band;
        QVector<double> db;
    };
    const QVector<double>& bandGridResponse(const Band& band) const;
    // Preamp baseDb plus every active band of the mode's channel.
    QVector<double> channelGridResponse(ChannelMode mode, double baseDb) const;
    QPainterPath gridPath(const QVector<double>& db) const;
    void ensureBandLayer(BandLayer& layer, int band);
    BandLayer buildBandFrameVisual(ChannelMode mode, int band) const;
    void bandLayerRegion(BandLayer& layer) const;
    QPainterPath makeResponsePath(ChannelMode mode, int band) const;
    QPainterPath buildFilteredFrCurvePath() const;
    bool dragVisualsCurrent() const;
    void rebuildDragVisuals();
    void invalidateBandLayers();
    QRegion mergeLayerRegions(std::vector<NamedRegion> list) const;
    void revalidateSelection();
    bool needsAnimation() const;
    void animationStep();
    void paintGraph(QPainter* painter, const QRegion& region);

    // Writes one band of the current channel and emits what changed; false
    // for an index out of range.
    bool writeBand(int index, const Band& band);
    // After bands changed: visuals, the edited band's emphasis (not while
    // dragging), clipping and the software-set announcement.
    void bandsChanged(int highlighted);

    // The region of a layer grown by `grow` px, aligned and cut to the widget.
    QRegion grownRect(const QRectF& rect, int grow) const;
    bool clippingVisualVisible() const;
    bool askChannelUnification();

    // Edit history.
    std::deque<EqSet> undoHistory;
    std::deque<EqSet> redoHistory;
    quint64 historyLimit = 100;

    // EQ data.
    std::vector<std::unique_ptr<EqSet>> deviceEqSets;
    EqSet softwareEq;
    EqSet* shownEq = &softwareEq;
    int activeEqSet = -1;
    bool signalsSuppressed = false;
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
    bool eqActive = true;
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
    mutable std::vector<GridResponse> responseCache;

    // Paint caches.
    QPixmap backgroundPixmap;
    QRectF backgroundCacheRect;
    double backgroundDpr = 0.0;
    QSize backgroundPixelSize{-1, -1};
    bool backgroundDirty = true;
    bool backgroundUploaded = false;
    bool chinese = false;
    bool curveCacheDirty = true;
    double curveCacheDpr = 0.0;
    bool curveCacheFullDirty = true;
    QPixmap curveCachePixmap;
    quint64 visualGeneration = 1;
    quint64 sourceGeneration = 1;
    quint64 targetGeneration = 1;
    BandLayer selectedBandLayer;
    BandLayer hoverBandLayer;
    BandLayer influenceBandLayer;
    LivePostPreview livePreview;

    // Interaction state.
    int hoveredBand = -1;
    int selectedBand = -1;
    QList<int> selectedBands;
    bool cardVisible = false;
    int activeCurveBand = -1;
    std::array<double, 10> hoverInfluence{};
    bool dragging = false;
    int dragBand = -1;
    QList<int> editedBands;
    double activeCurveEmphasis = 0.0;
    qint64 influenceClock = 0;
    bool curveHoverActive = false;
    QPointF curveHoverPoint;
    bool cardMoved = false;
    QPointF cardPosition;
    QPointF cardMoveStart;
    int cardInteraction = 0;
    Band cardDragBand;
    Band nodeDragBand;
    QRegion lastDragRegions[2]; // remembered between drag frames
    BandList dragLeftBefore;    // both channels when the drag edit began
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
    bool clippingNow = false;
    qint64 lastClippingMs = -1;
    bool clippingVisualShown = false;
};
