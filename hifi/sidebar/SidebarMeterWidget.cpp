/*
 * Keeps two MeterBallistics sides and runs them on the shared MeterClock. A level write stores the
 * input and, when the widget is off the clock and not at rest, stamps both sides with the clock's
 * time and asks for ticks. Each advance runs 10 ms steps from mStepStamp toward the clock's time,
 * at most 100 of them, and then reports whether anything is still left to draw. Painting reads
 * only each side's shown length and clip latch, and a click near an indicator clears that latch.
 */
#include "hifi/sidebar/SidebarMeterWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kLabel(0xb6, 0xbc, 0xbe);
const QColor kTrack(0x3a, 0x3a, 0x3a);
const QColor kFill(0x1f, 0x89, 0x42);
const QColor kClipOn(0xdc, 0x2a, 0x30);
const QColor kClipOff(0x4c, 0x4c, 0x4c);
constexpr double kLeftBarY = 3.0;
constexpr double kRightBarY = 20.0;
// Steps caught up at most at one tick: the smoothing has long settled by then.
constexpr qint64 kMostSteps = 100;

// Copy of the widget's font at 13 px, medium weight, rebuilt in changeEvent on each font change.
QFont labelFont(QFont font)
{
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

SidebarMeterWidget::SidebarMeterWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar.device.meter"));
    setFixedHeight(42);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mLabelFont = labelFont(font());
}

void SidebarMeterWidget::setLevelLeft(int level)
{
    mLeft.input = level;
    followLevel();
}

void SidebarMeterWidget::setLevelRight(int level)
{
    mRight.input = level;
    followLevel();
}

bool SidebarMeterWidget::isAtRest() const
{
    const auto rests = [](const MeterBallistics& side) {
        return side.input >= MeterBallistics::kFloor && side.held >= MeterBallistics::kFloor && side.smooth == 0.0 &&
               side.shown == 0.0;
    };
    return rests(mLeft) && rests(mRight);
}

void SidebarMeterWidget::followLevel()
{
    if (!onClock() && !isAtRest()) {
        // Stamping both sides with the clock's current time makes the release and the first
        // advance count from now, not from the time spent idle.
        mStepStamp = MeterClock::instance().now();
        mLeft.stamp = mRight.stamp = mStepStamp;
        wantTicks();
    }
}

void SidebarMeterWidget::tick()
{
    // The step runs at the clock's time without moving mStepStamp.
    step(MeterClock::instance().now());
}

bool SidebarMeterWidget::advance(qint64 now)
{
    const qint64 before = mStepStamp;
    const qint64 steps = std::min<qint64>(MeterClock::periods(mStepStamp, now, kStepMs), kMostSteps);
    for (qint64 i = 1; i <= steps; ++i) {
        // Steps fall at before + 10, before + 20 and so on, so each tick of the ballistics sees
        // whole 10 ms moves.
        step(before + i * kStepMs);
    }
    if (steps == kMostSteps) {
        // What was not caught up is dropped rather than run later.
        mStepStamp = now;
        mLeft.stamp = mRight.stamp = now;
    }
    // True while either side still has input above the floor or something left to draw.
    return !isAtRest();
}

void SidebarMeterWidget::step(qint64 now)
{
    const bool leftClip = mLeft.clip;
    const bool rightClip = mRight.clip;
    // A latch change counts as well, because tick reports only the drawn length.
    const bool leftMoved = mLeft.tick(now) || leftClip != mLeft.clip;
    const bool rightMoved = mRight.tick(now) || rightClip != mRight.clip;
    if (leftMoved || rightMoved) {
        update();
    }
}

void SidebarMeterWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const double w = width();
    const QPointF p = event->position();
    // The hit areas are 12 x 19, larger than the drawn 6 x 11 indicators. They overlap at y 15 to
    // 17, where the left one wins because it is tested first. Only the indicator's area is
    // repainted.
    if (QRectF(w - 9, -2, 12, 19).contains(p)) {
        mLeft.clip = false;
        update(QRectF(w - 8, 0, 10, 15).toAlignedRect());
    } else if (QRectF(w - 9, 15, 12, 19).contains(p)) {
        mRight.clip = false;
        update(QRectF(w - 8, 17, 10, 15).toAlignedRect());
    } else {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
}

void SidebarMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(mLabelFont);
    painter.setPen(kLabel);
    painter.drawText(QRectF(0, -1, 22, 17), Qt::AlignCenter, QStringLiteral("L"));
    painter.drawText(QRectF(0, 16, 22, 17), Qt::AlignCenter, QStringLiteral("R"));

    painter.setPen(Qt::NoPen);
    const double w = width();
    // The track runs from x 28 to w - 12, leaving room for the indicator at w - 6. For example,
    // width 240 gives a 200 px track, and shown 50 fills 100 px of it.
    const double track = w - 40.0;
    auto bar = [&](const MeterBallistics& side, double y) {
        painter.setBrush(kTrack);
        painter.drawRoundedRect(QRectF(28, y, track, 9), 2, 2);
        if (side.shown > 0.0) {
            painter.setBrush(kFill);
            painter.drawRoundedRect(QRectF(28, y, track * side.shown / 100.0, 9), 2, 2);
        }
        painter.setBrush(side.clip ? kClipOn : kClipOff);
        painter.drawRoundedRect(QRectF(w - 6, y - 1, 6, 11), 1.8, 1.8);
    };
    bar(mLeft, kLeftBarY);
    bar(mRight, kRightBarY);
}

void SidebarMeterWidget::changeEvent(QEvent* event)
{
    // Rebuilding here keeps the labels in the inherited family at 13 px.
    if (event->type() == QEvent::FontChange) {
        mLabelFont = labelFont(font());
    }
    QWidget::changeEvent(event);
}
