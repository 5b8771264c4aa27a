/*
 * A property animation drives progress from 0 to 1 over kSweepMs, and paintEvent() draws the
 * border path for the current progress over the styled push button. Presses are timed by a
 * replaceable millisecond clock: the animation's state at the moment of a press decides whether an
 * interval is reported, and every press restarts the sweep from zero.
 */
#include "FlowBorderButton.h"
#include "widgets/Restyle.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <limits>

FlowBorderButton::FlowBorderButton(QWidget* parent) : QPushButton(parent)
{
    mAnimation = new QPropertyAnimation(this, "progress", this);
    mAnimation->setDuration(kSweepMs);
    mAnimation->setStartValue(0.0);
    mAnimation->setEndValue(1.0);
    mAnimation->setEasingCurve(QEasingCurve::Linear);
    mElapsed.start();
    mClock = [this] { return mElapsed.elapsed(); };
    // Starting at 1 draws the whole border before any press.
    setProgress(1.0);
}

void FlowBorderButton::setProgress(double progress)
{
    mProgress = qBound(0.0, progress, 1.0);
    update();
}

void FlowBorderButton::setCornerRadius(double radius)
{
    mRadius = radius;
    update();
}

void FlowBorderButton::setBorderWidth(double width)
{
    mBorderWidth = width;
    update();
}

void FlowBorderButton::setBorderColor(const QColor& color)
{
    mBorderColor = color;
    update();
}

void FlowBorderButton::setBackgroundColor(const QColor& color)
{
    // This is only stored, with no repaint; the colour reaches the sheet through applyStyle() and
    // is also read by disabledBorderColor().
    mBackgroundColor = color;
}

QColor FlowBorderButton::disabledBorderColor() const
{
    // The border's own brightness without its colour, halfway sunk into the face.
    const int grey = qGray(mBorderColor.rgb());
    // With the defaults, the border's grey is (69*11 + 240*16 + 143*5) / 32 = 166, and halfway to
    // 45 this gives (105, 105, 105).
    return QColor((grey + mBackgroundColor.red()) / 2, (grey + mBackgroundColor.green()) / 2,
                  (grey + mBackgroundColor.blue()) / 2);
}

void FlowBorderButton::applyStyle()
{
    restyle(this, QStringLiteral("QPushButton {  background:%1;  border: none;  border-radius: %2;}"
                                 "QPushButton:disabled {  color: %3;}")
                      .arg(mBackgroundColor.name())
                      .arg(mRadius)
                      .arg(disabledBorderColor().name()));
}

void FlowBorderButton::setClock(std::function<qint64()> clock)
{
    mClock = std::move(clock);
}

void FlowBorderButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    // A press while the sweep is stopped (the first press, or one after a full sweep) only records
    // the time; a press while it runs reports the gap, clamped to int.
    if (mAnimation->state() == QAbstractAnimation::Stopped) {
        mLastPressTime = mClock();
    } else if (mAnimation->state() == QAbstractAnimation::Running) {
        const qint64 now = mClock();
        const qint64 interval = now - mLastPressTime;
        mLastPressTime = now;
        emit sigTimeChanged(int(qMin<qint64>(interval, std::numeric_limits<int>::max())));
    }
    // Stopping before starting makes the sweep restart from its start value.
    mAnimation->stop();
    setProgress(0.0);
    mAnimation->start();
}

QPainterPath FlowBorderButton::border(const QSizeF& size, double borderWidth, double radius, double progress)
{
    // The outline is inset by the whole pixels of the border width so that the stroke, centred on
    // the path, stays inside; for example, width 3 on 100 by 40 gives a 94 by 34 rounded
    // rectangle.
    const int inset = int(borderWidth);
    QPainterPath full;
    full.addRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), radius, radius);
    const qreal length = full.length();
    const qreal target = qBound(0.0, progress, 1.0) * length;
    QPainterPath part;
    if (target <= 0) {
        return part;
    }
    part.moveTo(full.pointAtPercent(0));
    // The outline is walked in kSamples equal lengths as straight segments, and the last segment
    // ends exactly at the target length.
    for (int i = 1; i <= kSamples; ++i) {
        const qreal along = length * i / kSamples;
        if (along >= target) {
            part.lineTo(full.pointAtPercent(full.percentAtLength(target)));
            break;
        }
        part.lineTo(full.pointAtPercent(full.percentAtLength(along)));
    }
    return part;
}

void FlowBorderButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // At zero progress only the button itself is drawn.
    if (mProgress <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? mBorderColor : disabledBorderColor(), mBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border(size(), mBorderWidth, mRadius, mProgress));
}
