#include "hifi/sidebar/SidebarMeterWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kLabel(0xb6, 0xbc, 0xbe);
const QColor kTrack(0x3a, 0x3a, 0x3a);
const QColor kFill(0x1f, 0x89, 0x42);
const QColor kClipOn(0xdc, 0x2a, 0x30);
const QColor kClipOff(0x4c, 0x4c, 0x4c);
constexpr double kLeftBarY = 3.0;
constexpr double kRightBarY = 20.0;

} // namespace

SidebarMeterWidget::SidebarMeterWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar.device.meter"));
    setFixedHeight(42);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mElapsed.start();
    mClock = [this] { return mElapsed.elapsed(); };
    mLeft.stamp = mRight.stamp = mClock();
    mTimer.setInterval(10);
    mTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mTimer, &QTimer::timeout, this, &SidebarMeterWidget::tick);
    mTimer.start();
}

void SidebarMeterWidget::setClock(std::function<qint64()> clock)
{
    mClock = std::move(clock);
    mLeft.stamp = mRight.stamp = mClock();
}

void SidebarMeterWidget::tick()
{
    const qint64 now = mClock();
    const bool leftMoved = mLeft.tick(now);
    const bool rightMoved = mRight.tick(now);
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
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(kLabel);
    painter.drawText(QRectF(0, -1, 22, 17), Qt::AlignCenter, QStringLiteral("L"));
    painter.drawText(QRectF(0, 16, 22, 17), Qt::AlignCenter, QStringLiteral("R"));

    painter.setPen(Qt::NoPen);
    const double w = width();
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
