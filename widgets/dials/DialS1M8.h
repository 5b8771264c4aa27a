#pragma once

#include "widgets/dials/LayeredDial.h"
#include "widgets/dials/LevelTicks.h"
#include "widgets/dials/SectorCutter.h"
#include "widgets/meters/MeterClock.h"

#include <QCache>
#include <QHash>
#include <QPolygonF>

#include <vector>

// The large volume knob of the Game page: around the knob a fine tick scale
// lit by the channel's level (instant attack, timed decay), ten scale
// segments, an inner track with the value arc, a pointer triangle and a tinted
// glow ring cut at the value; in the centre the value in large tabular digits
// with a small "dB" beneath. The range is plain with a fixed step or zoned.
// Level updates redraw no layer: the lit ticks are pixels of the composed
// picture, rewritten tick by tick. The ring follows the shared meter clock:
// a fall is reckoned from the time passed, and only the ticks whose state
// changed since the last tick are repainted, with every other meter's.
class DialS1M8 : public LayeredDial, private MeterClock::Client
{
    Q_OBJECT

public:
    explicit DialS1M8(QWidget* parent = nullptr);

    DialS1M8& setMargins(int left, int right, int top, int bottom);
    DialS1M8& setTickColors(const QColor& normal, const QColor& active);
    DialS1M8& setScaleColors(const QColor& normal, const QColor& active);
    DialS1M8& setArcColors(const QColor& track, const QColor& value);
    DialS1M8& setKnobBorderColor(const QColor& color);
    DialS1M8& setKnobColor(const QColor& color);
    DialS1M8& setTextColor(const QColor& color);
    DialS1M8& setImagePath(const QString& path);
    DialS1M8& setInfinityAtMin(bool on);
    DialS1M8& setStep(double step);
    // Ignored unless maximum >= threshold1 >= threshold2 >= minimum.
    DialS1M8& setZonedRange(int maximum, int threshold1, int threshold2, int minimum);
    // Ignored when minimum > maximum.
    DialS1M8& setRange(double minimum, double maximum);
    DialS1M8& setDefaultValue(double value);
    DialS1M8& setValue(double value, bool emitSignal = false);
    DialS1M8& setLevelRange(double minimum, double maximum);
    DialS1M8& setLevelDecayStep(double step);
    DialS1M8& setLevel(double level);
    DialS1M8& setDragEnabled(bool enabled);
    DialS1M8& setPixelsPerStep(int pixels);

    // The value text and the text it is centred as.
    QString text() const;
    static QString referenceText(const QString& text);
    double shownLevel() const { return mLevelShown; }
    // The level the ring heads for: the last one fed, after its limits.
    double levelTarget() const { return mLevelTarget; }
    int tickCount() const { return mTickCount; }
    // How many fine ticks the level lights now.
    int litTicks() const;
    QRect knobRect() const { return mKnobRect; }
    // Whether the ring still falls towards its target.
    bool isFalling() const { return mLevelShown > mLevelTarget; }

signals:
    void valueGainChanged(double value);

public slots:
    // One step of the fall: the shown level one decay step lower, not below
    // the target.
    void in_TimeUpdateLevel_Timeout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void announce(double value) override;
    QRectF knobArea() const override;
    QRect frameArea() const override;
    void layOut() override;
    void drawStatic(QPainter& painter) const override;
    void drawDynamic(QPainter& painter) const override;

private:
    void composed(QImage& picture) override;
    void drawTicks(QPainter& painter, int count, const QColor& colour) const;
    void drawRing(QPainter& painter) const;
    void drawValueText(QPainter& painter) const;
    bool advance(qint64 now) override;
    // Asks the clock for a tick, where the shown level is drawn and the fall
    // goes on.
    void followLevel();
    // Rewrites the ticks that changed in the composed picture and repaints
    // them; a stale picture is redrawn whole at its next paint anyway.
    void showLevel();

    QRect mKnobRect;
    // The clock's time the fall has been reckoned to.
    qint64 mFallStamp = 0;
    bool mInfinityAtMin = true;
    double mLevelMinimum = -60;
    double mLevelMaximum = 1;
    double mLevelTarget = 0;
    double mLevelShown = 0;
    double mLevelDecayStep = 10;
    QColor mTickNormal{"#666350"};
    QColor mTickActive{"#fff3b0"};
    QColor mScaleNormal{"#31312c"};
    QColor mScaleActive{"#fff3b0"};
    QColor mArcTrack{"#666350"};
    QColor mArcValue{"#fff3b0"};
    QColor mKnobColor{95, 91, 72, 200};
    QColor mTextColor{"#fff3b0"};
    QString mImagePath;
    int mTickCount = 0;
    // The outlines of the fine ticks in the knob square, from the minimum on.
    std::vector<QPolygonF> mTicks;
    LevelTicks mLitTicks;

    // The tinted ring picture at its drawn size, cut at the value, and the
    // value texts as pictures, kept until what they were made from changes.
    mutable SectorCutter mRing;
    mutable QString mRingKey;
    mutable QCache<QString, QImage> mTextPictures;
    mutable QString mTextKey;
    // Per reference text, size and font: its centroid and the digits' pixel size.
    mutable QHash<QString, QPair<QPointF, qreal>> mCentroids;
};
