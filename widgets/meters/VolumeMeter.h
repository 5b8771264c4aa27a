#pragma once

#include "widgets/OpaqueFillWidget.h"
#include "widgets/meters/MeterClock.h"
#include "widgets/meters/MeterKind.h"
#include "widgets/meters/MeterModel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>

// The common base of the integer level meters (VolumeMeterS1M1 ... S1M11,
// VolumeMeterS2M1): levels in tenths of a dB from the device, the ballistics
// of MeterModel (a release of 1 dB per 20 ms, reckoned on the shared meter
// clock while a bar falls) with single-shot hold and lamp timers, a layout in
// percentages of the widget, and a painter that draws rounded bars with a
// red, amber and green gradient beside a dB scale. A change of what is drawn
// repaints at the clock's next tick, with every other meter's.
//
// A kind is a table (MeterKind::Kind); the subclasses only name their
// operations. What does not change between feeds (the background, the bar
// tracks, the fitted font, the scale labels and ticks) is kept in two
// pictures per size, font and device pixel ratio, one under the levels and
// one over them; a paint draws only the readouts, lamps and fills afresh.
class VolumeMeter : public OpaqueFillWidget, private MeterClock::Client
{
    Q_OBJECT

public:
    struct Rects
    {
        QRect text;
        QRect lamp;
        QRect bar;
    };

    // The meter's own drawing font for the readouts and the scale (the
    // widget's font is not touched); its size is fitted to the scale.
    void setFont(const QFont& font);
    void setBackgroundColor(const QColor& color);
    void setScaleTicksHidden(bool hidden);

    const MeterModel& model() const { return mModel; }
    // The laid-out rectangles of each column, and of the scale.
    const QList<Rects>& columnRects() const { return mRects; }
    QRect scaleRect() const { return mScale; }
    // The drawing font as fitted at the last paint.
    QFont drawingFont() const { return mFont; }

    // The scale font's point size: fitted to the scale's width with the
    // kind's widest label, texts.first() (smaller where the fit would still
    // overrun it, or where the ink of any of the texts, centred on the scale,
    // would leave it), and no larger than lets two labels spacing pixels apart
    // stand clear of each other; but never so small that the digits' ink is
    // under kReadableInk pixels while the width has room for them (the crowded
    // labels are then left out, see scaleLabels).
    static int scalePointSize(const QFont& font, const QStringList& texts, int scaleWidth, int spacing);
    // Pixels between the two closest scale labels of a bar of that height.
    static int labelSpacing(const MeterKind::Look& look, int barHeight);
    // Digits whose ink is lower than this many pixels are hard to read.
    static constexpr int kReadableInk = 7;

    // A scale mark as the scale draws it: its text, its baseline (whose y
    // is also the tick's row), where the text's ink goes, and whether the text is drawn (a label
    // whose ink would run into the one above it is left out; the top and
    // bottom labels always stay). Laid out for the current size and font.
    struct ScaleLabel
    {
        QString text;
        QPointF at;
        QRect ink;
        bool shown;
    };
    QList<ScaleLabel> scaleLabels() const;

    // What the hold and lamp timers call when they run out.
    void expireHold(int readout);
    void expireLamp(int lamp);

    // Draws the area as a paint of the meter draws it, the meter's top-left
    // at the painter's origin; paintEvent draws with it.
    void paintArea(QPainter& painter, const QRegion& area);

public slots:
    // One step of the release: every falling bar 1 dB lower.
    void in_mTimerMeter_timeout();

protected:
    VolumeMeter(QWidget* parent, const MeterKind::Kind& kind);

    const MeterKind::Kind& kind() const { return mKind; }
    MeterModel& levels() { return mModel; }
    // Repaints at the clock's next tick when the model reports a change,
    // and keeps the clock while a bar falls.
    void refresh(bool changed);

    // Store the percentages unchecked and lay the meter out again.
    void setProportions(Qt::Orientation orientation, const QList<int>& percents);
    const QList<int>& proportions(Qt::Orientation orientation) const;
    void setLabelsHidden(bool hidden);
    void setColumnHidden(int column, bool hidden);
    // An invalid colour fills the bars with the gradient.
    void setSolidFill(const QColor& color);

    // Pixels of a percentage of a length, as every meter rounds them.
    static int share(int percent, int length);

    // What the model showed at the last repaint asked for.
    struct Drawn
    {
        QList<int> shown;
        QList<bool> lit;
        QList<int> peaks;
    };
    // The part of the meter whose drawing differs between what was drawn
    // and what the model shows now: per column the ink of its readout where
    // the number changed, its lamp when it went on or out and the rows of
    // its bar between the old and new level (with the rounded top). The
    // parts join into a few rectangles, each repainted whole: the readouts,
    // and the lamps and bars, of each side of the scale (the scale between
    // two sides is not repainted for them).
    struct Area
    {
        // The readouts and the bars left of the scale, and those right of it.
        QRect parts[2][2];
        void add(const QRect& part, bool readout, bool right) { parts[right][readout] |= part; }
    };
    virtual Area changedArea(const Drawn& before) const;

    // Lays the columns and the scale out; resizeEvent calls it.
    virtual void layOut();
    // Background, bar tracks; readouts, lamps and fills; scale labels and ticks.
    virtual void drawFace(QPainter& painter);
    virtual void drawLevels(QPainter& painter);
    virtual void drawScale(QPainter& painter);

    QList<Rects> mRects;
    QRect mScale;
    QFont mFont;
    QColor mBackground;
    bool mTicksHidden = false;
    bool mLabelsHidden = false;
    QList<bool> mColumnHidden;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Pictures of the lamps and fills over the face, made when first drawn.
    struct FillPictures
    {
        QPixmap full;
        QHash<int, QPixmap> caps;
    };
    struct Picture
    {
        QPoint at;
        QPixmap picture;
    };
    struct ColumnPictures
    {
        QPixmap lamps[2];
        QList<FillPictures> fills;
        QHash<int, Picture> readouts;
    };

    bool advance(qint64 now) override;
    void invalidateFace();
    void fitFont();
    // Takes what the model shows now as drawn, in place.
    void remember(Drawn& state) const;
    // Where the readout of the column draws the number.
    QPoint readoutBaseline(int column, const QString& text) const;
    QRect readoutInk(int column, int peak) const;
    void drawReadout(QPainter& painter, int column);
    void drawLamp(QPainter& painter, int column);
    void drawFills(QPainter& painter, int column);
    void paintLamp(QPainter& painter, const QRect& lamp, bool lit) const;
    void paintFill(QPainter& painter, const QRect& bar, int alpha, int level) const;
    int fillTop(const QRect& bar, int level) const;
    // Rows of a fill's rounded top: the cap drawn apart from its body.
    int capRows(const QRect& bar) const;
    // The face under the area with what draw paints over it.
    QPixmap picture(const QRect& area, const std::function<void(QPainter&)>& draw) const;
    static void blit(QPainter& painter, const QPoint& at, const QPixmap& picture, int firstRow, int rows);
    static QList<QRect> inkedParts(const QPixmap& layer);

    const MeterKind::Kind& mKind;
    MeterModel mModel;
    QList<int> mHorizontal;
    QList<int> mVertical;
    QColor mSolid;

    // The clock's time the fall has been reckoned to, and a change not yet repainted.
    qint64 mFallStamp = 0;
    bool mDirty = false;
    Drawn mDrawn;
    QList<QTimer*> mLampTimers;
    QList<QTimer*> mHoldTimers;

    QPixmap mUnder;
    QPixmap mOver;
    bool mFaceDirty = true;
    QList<QRect> mOverParts;
    QList<ColumnPictures> mPictures;
    // The area the paint under way draws.
    QRegion mPainting;
    // readoutInk per column and peak, for the drawing font and layout of
    // the face.
    mutable QHash<qint64, QRect> mReadoutInks;
};
