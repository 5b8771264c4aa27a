#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/LayeredPaintCache.h"
#include "widgets/meters/MeterClock.h"

#include <QColor>
#include <QWidget>

#include <algorithm>

// A vertical two-channel meter that takes its levels as real numbers within
// a settable range (by default -600..0, tenths of a dB): a bar at the left
// and one at the right edge of its area over dark tracks, and the fixed scale
// "0" to "-60" between them. A higher level shows at once; a lower one is
// reached by a decay of one range unit every 30 ms, reckoned on the shared
// meter clock while a bar falls and repainted at its tick. Setter repaints
// are gathered for 5 ms; the tracks and scale and the bars over them are two
// cached pictures. It carries the observer bases but persists nothing and
// follows no settings (its owner never registers it).
class VolumeMeterS2M2 : public QWidget, public WorkspaceObserver, public AppSettingsObserver, private MeterClock::Client
{
    Q_OBJECT

public:
    explicit VolumeMeterS2M2(QWidget* parent = nullptr, const QString& name = QString());

    VolumeMeterS2M2& setFont(const QFont& font);
    VolumeMeterS2M2& setRange(double minimum, double maximum);
    // Values above 1 are ignored; 1 and anything above the range mean full
    // scale, anything below it an empty bar.
    VolumeMeterS2M2& setLevelLeft(double level);
    VolumeMeterS2M2& setLevelRight(double level);
    VolumeMeterS2M2& setMargins(int left, int right, int top, int bottom);
    VolumeMeterS2M2& setMeterColors(const QColor& track, const QColor& level);
    VolumeMeterS2M2& setTextColor(const QColor& color);

    void loadSettings() override {}
    void appSettingsChanged(QString, QString, QString) override {}

    double shownLeft() const { return mShownLeft; }
    double shownRight() const { return mShownRight; }
    QRect meterArea() const { return mArea; }
    QTimer* repaintTimer() const { return mCache.repaintTimer(); }
    const LayeredPaintCache& cache() const { return mCache; }

public slots:
    // One step of the decay: each falling bar one range unit lower.
    void in_TimeUpdateLevel_Timeout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool advance(qint64 now) override;
    // Lowers each falling bar by up to steps units and asks for a repaint
    // when one moved.
    void decay(qint64 steps);
    // A bar falls until it reaches its target or the range's minimum.
    bool falls(double shown, double target) const { return shown > std::max(target, mMinimum); }
    bool falling() const { return falls(mShownLeft, mTargetLeft) || falls(mShownRight, mTargetRight); }
    void feed(double level, double& target, double& shown);
    void drawBackground(QPainter& painter) const;
    void drawBars(QPainter& painter) const;
    // The columns of the left or right track.
    QRect trackColumns(bool right) const;

    LayeredPaintCache mCache;
    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    QRect mArea;
    double mBarWidth = 0;
    double mLabelWidth = 0;
    double mMinimum = -600;
    double mMaximum = 0;
    double mTargetLeft = 0;
    double mTargetRight = 0;
    double mShownLeft = 0;
    double mShownRight = 0;
    QColor mTrackColor{0x68, 0x65, 0x51};
    QColor mLevelColor{0xff, 0xf3, 0xb0};
    QColor mTextColor{0xe4, 0xda, 0x9f};
    // The clock's time the decay has been reckoned to.
    qint64 mDecayStamp = 0;
};
