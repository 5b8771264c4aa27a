/*
 * Draws a two-bar level meter through a two-layer cache: drawBackground paints the labels and
 * tracks, drawBars the lit columns, and paintEvent places the composed frame at the area's
 * top-left corner. Levels enter through feed, which clamps them and then either raises the shown
 * bar at once or starts the clock-driven decay. Both advance and the timeout slot lower the bars
 * through decay. Every position comes from a grid of 200 steps over the area's height, so the
 * drawing scales with the widget.
 */
#include "widgets/meters/VolumeMeterS2M2.h"

#include "app/GlobalFont.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {

// One decay step per this many milliseconds of clock time, as advance counts it.
constexpr int kDecayMs = 30;
// The area's height is a grid of this many steps.
constexpr double kSteps = 200;
// Of the grid: the top segment's height, where the main part starts, how far
// a bar rises in the main part and above which it lights the top segment.
constexpr double kTopSegment = 3;
constexpr double kMainStart = 6;
constexpr double kMainRise = 193;
constexpr double kLitFrom = 197;

struct Label
{
    const char* text;
    // Grid steps below the label above it.
    double step;
};
// The steps add up: on a 200-pixel area the labels' tops fall at rows 0, 23, 47, 96 and 145.
const Label kLabels[] = {{"0", 0}, {"-6", 23}, {"-12", 24}, {"-24", 49}, {"-36", 49}};
// Drawn at the area's bottom; it is also the text the labels' font is sized to fit.
const char kBottomLabel[] = "-60";

} // namespace

VolumeMeterS2M2::VolumeMeterS2M2(QWidget* parent, const QString& name)
    : QWidget(parent), WorkspaceObserver(name), AppSettingsObserver(name), mCache(this)
{
}

VolumeMeterS2M2& VolumeMeterS2M2::setFont(const QFont& font)
{
    QWidget::setFont(font);
    // The font reaches only the labels, which are drawn in the static layer, so the bars' layer is
    // kept.
    mCache.markStaticDirty();
    mCache.scheduleRepaint();
    return *this;
}

VolumeMeterS2M2& VolumeMeterS2M2::setRange(double minimum, double maximum)
{
    // With a non-finite bound every ratio in drawBars would be undefined, so the range and the
    // levels stay as they were.
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        qWarning() << "VolumeMeterS2M2::setRange // refused a range that is not finite:" << minimum << maximum;
        return *this;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    // Both bars start empty at the new minimum; drawBars draws no bar while the maximum does not
    // exceed the minimum.
    mTargetLeft = mTargetRight = mShownLeft = mShownRight = minimum;
    mCache.markDynamicDirty();
    mCache.scheduleRepaint();
    return *this;
}

VolumeMeterS2M2& VolumeMeterS2M2::setLevelLeft(double level)
{
    feed(level, mTargetLeft, mShownLeft);
    return *this;
}

VolumeMeterS2M2& VolumeMeterS2M2::setLevelRight(double level)
{
    feed(level, mTargetRight, mShownRight);
    return *this;
}

void VolumeMeterS2M2::feed(double level, double& target, double& shown)
{
    // NaN and anything above 1 leave both the target and the bar unchanged.
    if (std::isnan(level) || level > 1) {
        return;
    }
    // 1 skips the lift to the minimum, so with the default range it becomes 0, full scale.
    if (level != 1) {
        level = std::max(level, mMinimum);
    }
    level = std::min(level, mMaximum);
    if (level == target) {
        return;
    }
    target = level;
    // A rise shows at once, while a fall only moves the target and leaves the bar to decay. The
    // stamp is set only when the clock is not already running, so a fall during a fall keeps the
    // time reckoned so far.
    if (level > shown) {
        shown = level;
        mCache.markDynamicDirty();
        mCache.scheduleRepaint();
    } else if (!onClock()) {
        mDecayStamp = MeterClock::instance().now();
        wantTicks();
    }
}

VolumeMeterS2M2& VolumeMeterS2M2::setMargins(int left, int right, int top, int bottom)
{
    mMarginLeft = left;
    mMarginRight = right;
    mMarginTop = top;
    mMarginBottom = bottom;
    mCache.markAllDirty();
    // A resize event of the unchanged size makes resizeEvent recompute the area from the new
    // margins and schedule the repaint.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    return *this;
}

VolumeMeterS2M2& VolumeMeterS2M2::setMeterColors(const QColor& track, const QColor& level)
{
    mTrackColor = track;
    mLevelColor = level;
    mCache.markAllDirty();
    mCache.scheduleRepaint();
    return *this;
}

VolumeMeterS2M2& VolumeMeterS2M2::setTextColor(const QColor& color)
{
    mTextColor = color;
    mCache.markAllDirty();
    mCache.scheduleRepaint();
    return *this;
}

void VolumeMeterS2M2::in_TimeUpdateLevel_Timeout()
{
    decay(1);
}

bool VolumeMeterS2M2::advance(qint64 now)
{
    // Elapsed time is counted in 30 ms periods from the stamp; the result tells whether a bar
    // still falls.
    decay(MeterClock::periods(mDecayStamp, now, kDecayMs));
    return falling();
}

void VolumeMeterS2M2::decay(qint64 steps)
{
    bool moved = false;
    // shown points at the member so the decay writes back, while the target is a copy.
    for (auto [shown, target] : {std::pair{&mShownLeft, mTargetLeft}, {&mShownRight, mTargetRight}}) {
        // Example: shown -100, target -102.5 and 5 steps give a fall of ceil(2.5) = 3, to -103,
        // after which falls is false.
        if (falls(*shown, target) && steps > 0) {
            // The last step may go below the target; the fall stops there.
            const double fall = std::min(double(steps), std::ceil(*shown - target));
            *shown = std::max(*shown - fall, mMinimum);
            moved = true;
        }
    }
    if (moved) {
        mCache.markDynamicDirty();
        // Only the meter area repaints, because nothing in the margins changes.
        update(mArea);
    }
}

void VolumeMeterS2M2::resizeEvent(QResizeEvent*)
{
    mCache.markAllDirty();
    // Example: 120 wide with margins of 10 and 10 gives a 100-wide area, 13-pixel bars and a
    // 24-pixel label column.
    mArea = QRect(mMarginLeft, mMarginTop, width() - mMarginLeft - mMarginRight, height() - mMarginTop - mMarginBottom);
    mBarWidth = 0.13 * mArea.width();
    mLabelWidth = 0.24 * mArea.width();
    mCache.scheduleRepaint();
}

QRect VolumeMeterS2M2::trackColumns(bool right) const
{
    const int columns = int(mBarWidth);
    // Only the horizontal extent is used, and callers supply the vertical span. The right track
    // ends one column short of the area's edge: at 100 wide with 13-pixel bars it covers columns
    // 86 to 98.
    return QRect(right ? int(mArea.width() - 1 - mBarWidth) : 0, 0, columns, 0);
}

void VolumeMeterS2M2::drawBackground(QPainter& painter) const
{
    const int height = mArea.height();
    const double unit = height / kSteps;
    QFont labelFont = font();
    const int labelWidth = int(mLabelWidth);
    labelFont.setPointSize(GlobalFont::pointSizeToWidth(kBottomLabel, labelWidth));
    const int lineHeight = QFontMetrics(labelFont).height();
    // The label column is centred between the two tracks.
    const int left = int(mArea.width() / 2.0 - mLabelWidth / 2);
    painter.setFont(labelFont);
    painter.setPen(mTextColor);
    int top = 0;
    for (const Label& label : kLabels) {
        top = int(top + label.step * unit);
        painter.drawText(QRect(left, top, labelWidth, lineHeight), Qt::AlignCenter, label.text);
    }
    painter.drawText(QRect(left, int(height - lineHeight), labelWidth, lineHeight), Qt::AlignCenter, kBottomLabel);

    painter.setPen(Qt::NoPen);
    painter.setBrush(mTrackColor);
    for (bool right : {false, true}) {
        const QRect columns = trackColumns(right);
        // The top segment spans grid steps 0 to 3 and the main track starts at step 6, which
        // leaves an unlit gap between them.
        painter.drawRect(QRect(columns.left(), 0, columns.width(), int(kTopSegment * unit)));
        const int mainTop = int(kMainStart * unit);
        painter.drawRect(QRect(columns.left(), mainTop, columns.width(), height - mainTop));
    }
}

void VolumeMeterS2M2::drawBars(QPainter& painter) const
{
    const int height = mArea.height();
    const double unit = height / kSteps;
    const double span = mMaximum - mMinimum;
    painter.setPen(Qt::NoPen);
    painter.setBrush(mLevelColor);
    for (auto [right, shown] : {std::pair{false, mShownLeft}, {true, mShownRight}}) {
        // A range without width draws no bar.
        const double ratio = span > 0 ? (shown - mMinimum) / span : 0;
        // Skips bars at or below the minimum.
        if (!(ratio > 0) || !std::isfinite(ratio)) {
            continue;
        }
        const QRect columns = trackColumns(right);
        // The main bar stops at 193 steps, which puts its top at the main track's start. On a
        // 200-pixel area a ratio of 0.5 tops at row 99 and a full bar at row 6.
        const int top = int(height - 1 - std::min(kSteps * ratio, kMainRise) * unit);
        painter.drawRect(QRect(QPoint(columns.left(), top), QPoint(columns.right(), height - 1)));
        // Above 197 steps the top segment lights from the bar's height down to its bottom: a full
        // bar reaches row -1 and a ratio of 0.99 row 1, so the segment fills in as the level nears
        // full scale.
        if (kSteps * ratio > kLitFrom) {
            const int litTop = int(height - 1 - kSteps * ratio * unit);
            painter.drawRect(QRect(QPoint(columns.left(), litTop), QPoint(columns.right(), int(kTopSegment * unit))));
        }
    }
}

void VolumeMeterS2M2::paintEvent(QPaintEvent* event)
{
    // An area shrunk to nothing by the margins has no frame to draw.
    if (mArea.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(mArea.topLeft(),
                       mCache.frame(
                           mArea.size(), devicePixelRatioF(), [this](QPainter& p) { drawBackground(p); },
                           [this](QPainter& p) { drawBars(p); }));
    painter.end();
    QWidget::paintEvent(event);
}
