/*
 * Keeps the battery's level, charging flag, thresholds and colours, and schedules a repaint from
 * each setter through changed(). Each paint derives the ring, nub and fill rectangles from the
 * body rectangle the last resize set. It draws the ring and nub in a colour picked from the level,
 * then lets the current strategy draw the fill, the bolt and the text. The battery keeps the
 * strategy's animation in step with the charging flag, both in setCharging and when the strategy
 * is swapped.
 */
#include "widgets/indicators/BatteryS1M1.h"

#include "widgets/indicators/ContinuousDrawStrategy.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BatteryS1M1::BatteryS1M1(QWidget* parent) : QWidget(parent)
{
    resize(90, 50);
    // The default strategy gets the same repaint callback as any later one, so its animation's
    // repaint requests reach this widget.
    mStrategy = std::make_unique<ContinuousDrawStrategy>(this);
    mStrategy->setUpdateCallback([this] { update(); });
}

BatteryS1M1::~BatteryS1M1() = default;

BatteryS1M1& BatteryS1M1::changed()
{
    update();
    return *this;
}

BatteryS1M1& BatteryS1M1::setLevel(int level)
{
    // For example 150 becomes 100, and at the default level of 100 that returns without a repaint.
    level = std::clamp(level, 0, 100);
    if (level == mLevel) {
        return *this;
    }
    mLevel = level;
    return changed();
}

BatteryS1M1& BatteryS1M1::setCharging(bool charging)
{
    if (charging == mCharging) {
        return *this;
    }
    mCharging = charging;
    if (charging) {
        mStrategy->start();
    } else {
        mStrategy->stop();
    }
    return changed();
}

BatteryS1M1& BatteryS1M1::setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy)
{
    if (!strategy) {
        return *this;
    }
    // The old strategy's animation is stopped before the move assignment deletes it.
    if (mCharging) {
        mStrategy->stop();
    }
    mStrategy = std::move(strategy);
    // Whoever made it, the strategy now lives and dies with the battery.
    mStrategy->setParent(this);
    // The callback is rebound so the new strategy's repaint requests reach this widget.
    mStrategy->setUpdateCallback([this] { update(); });
    if (mCharging) {
        mStrategy->start();
    }
    return changed();
}

BatteryS1M1& BatteryS1M1::setFont(const QFont& font)
{
    mFont = font;
    return changed();
}

BatteryS1M1& BatteryS1M1::setLowThreshold(int level)
{
    mLowThreshold = level;
    return changed();
}

BatteryS1M1& BatteryS1M1::setWarningThreshold(int level)
{
    mWarningThreshold = level;
    return changed();
}

BatteryS1M1& BatteryS1M1::setChargingIconVisible(bool visible)
{
    mChargingIconVisible = visible;
    return changed();
}

BatteryS1M1& BatteryS1M1::setTextVisible(bool visible)
{
    mTextVisible = visible;
    return changed();
}

BatteryS1M1& BatteryS1M1::setLowColor(const QColor& color)
{
    mLowColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setWarningColor(const QColor& color)
{
    mWarningColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setOutlineColor(const QColor& color)
{
    mOutlineColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setBackgroundColor(const QColor& color)
{
    mBackgroundColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setChargingBackgroundColor(const QColor& color)
{
    mChargingBackgroundColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setChargingIconColor(const QColor& color)
{
    mChargingIconColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setFillColor(const QColor& color)
{
    mFillColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setChargingFillColor(const QColor& color)
{
    mChargingFillColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setTextColor(const QColor& color)
{
    mTextColor = color;
    return changed();
}

BatteryS1M1& BatteryS1M1::setChargingTextColor(const QColor& color)
{
    mChargingTextColor = color;
    return changed();
}

QList<QColor> BatteryS1M1::strategyColors() const
{
    return {mFillColor, mChargingFillColor, mChargingIconColor, mTextColor, mChargingTextColor};
}

QColor BatteryS1M1::outlineBrush() const
{
    if (mCharging) {
        return mOutlineColor;
    }
    // Low is tested before warning, so a level at or under both thresholds gets the low colour;
    // with the defaults 5 and 10, a level of 7 gets the warning colour and 3 the low one.
    if (mLevel <= mLowThreshold) {
        return mLowColor;
    }
    return mLevel <= mWarningThreshold ? mWarningColor : mOutlineColor;
}

BatteryS1M1::Shape BatteryS1M1::shapeOf(const QRectF& body)
{
    const double h = body.height();
    Shape shape;
    shape.body = body;
    // Worked example for the default 90 by 50 widget: the body is 76.5 by 50, the inner rectangle
    // is inset 7.5 to 61.5 by 35, the nub runs from x 69 to 84 and y 16.7 to 33.3, and the fill is
    // inset a further 5.25 to 51 by 24.5.
    shape.inner = body.adjusted(0.15 * h, 0.15 * h, -0.15 * h, -0.15 * h);
    shape.nub = QRectF(shape.inner.right(), body.top() + h / 3, 0.3 * h, h / 3);
    const double inset = 0.15 * shape.inner.height();
    shape.fill = shape.inner.adjusted(inset, inset, -inset, -inset);
    return shape;
}

void BatteryS1M1::resizeEvent(QResizeEvent*)
{
    // The right 15 percent of the width is left for the nub, which reaches past the body's right
    // edge.
    mBody = QRectF(0, 0, 0.85 * width(), height());
}

void BatteryS1M1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), mCharging ? mChargingBackgroundColor : mBackgroundColor);

    const Shape shape = shapeOf(mBody);
    const double h = mBody.height();
    QPainterPath ring;
    // Odd-even fill leaves the inner rounded rectangle as a hole, so only the ring is painted.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(shape.body, 0.25 * h, 0.25 * h);
    ring.addRoundedRect(shape.inner, 0.15 * shape.inner.height(), 0.15 * shape.inner.height());
    painter.setBrush(outlineBrush());
    painter.drawPath(ring);
    painter.drawRoundedRect(shape.nub, 0.1 * h, 0.1 * h);

    const QColor fillColors[] = {mFillColor, mChargingFillColor};
    // The two colours are in the order the strategy's draw expects; fill, icon and text follow in
    // that order, each drawn over the last.
    mStrategy->draw(&painter, shape.fill, mLevel, mLowThreshold, mCharging, fillColors);
    if (mChargingIconVisible && mCharging) {
        mStrategy->drawChargingIcon(&painter, shape.fill, mChargingIconColor);
    }
    if (mTextVisible) {
        mStrategy->drawText(&painter, shape.body, mLevel, mFont, mCharging ? mChargingTextColor : mTextColor);
    }
}
