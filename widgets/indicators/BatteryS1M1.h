#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include <memory>

class BatteryDrawStrategy;

// The battery symbol of the header bars: a rounded ring with a nub on its
// right, a fill for the level 0..100 drawn by a swappable strategy, an
// outline that warns at low levels, and an optional percentage text and
// charging bolt. Setters return the battery so they chain.
class BatteryS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit BatteryS1M1(QWidget* parent = nullptr);
    ~BatteryS1M1() override;

    // Clamped to 0..100; an unchanged level repaints nothing.
    BatteryS1M1& setLevel(int level);
    // Starts or stops the strategy's animation on a change.
    BatteryS1M1& setCharging(bool charging);
    // Takes the strategy's place; a null strategy changes nothing. A running
    // animation moves from the old strategy to the new one.
    BatteryS1M1& setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy);
    BatteryS1M1& setFont(const QFont& font);
    BatteryS1M1& setLowThreshold(int level);
    BatteryS1M1& setWarningThreshold(int level);
    BatteryS1M1& setChargingIconVisible(bool visible);
    BatteryS1M1& setTextVisible(bool visible);
    BatteryS1M1& setLowColor(const QColor& color);
    BatteryS1M1& setWarningColor(const QColor& color);
    BatteryS1M1& setOutlineColor(const QColor& color);
    BatteryS1M1& setBackgroundColor(const QColor& color);
    BatteryS1M1& setChargingBackgroundColor(const QColor& color);
    BatteryS1M1& setChargingIconColor(const QColor& color);
    BatteryS1M1& setFillColor(const QColor& color);
    BatteryS1M1& setChargingFillColor(const QColor& color);
    BatteryS1M1& setTextColor(const QColor& color);
    BatteryS1M1& setChargingTextColor(const QColor& color);

    int level() const { return mLevel; }
    bool isCharging() const { return mCharging; }
    BatteryDrawStrategy* drawStrategy() const { return mStrategy.get(); }
    // Fill, charging fill, charging icon, text and charging text.
    QList<QColor> strategyColors() const;
    // The colour the ring and nub are drawn in at the current level.
    QColor outlineBrush() const;

    // The parts of a battery body: the ring between the body and the inner
    // rectangle, the nub on the right and the rectangle the fill is drawn in.
    struct Shape
    {
        QRectF body;
        QRectF inner;
        QRectF nub;
        QRectF fill;
    };
    static Shape shapeOf(const QRectF& body);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BatteryS1M1& changed();

    bool mChargingIconVisible = false;
    bool mTextVisible = false;
    bool mCharging = false;
    int mLowThreshold = 5;
    int mWarningThreshold = 10;
    int mLevel = 100;
    QRectF mBody;
    QFont mFont;
    std::unique_ptr<BatteryDrawStrategy> mStrategy;
    QColor mLowColor = Qt::red;
    QColor mWarningColor = Qt::yellow;
    QColor mOutlineColor = QColor(0xe5, 0xe5, 0xe5);
    QColor mBackgroundColor = QColor(0x1f, 0x1f, 0x1f);
    QColor mChargingBackgroundColor = QColor(0x1f, 0x1f, 0x1f);
    QColor mChargingIconColor = QColor(0x84, 0x84, 0x84);
    QColor mFillColor = QColor(0xe5, 0xe5, 0xe5);
    QColor mChargingFillColor = QColor(0x00, 0xff, 0x00);
    QColor mTextColor = QColor(0xff, 0xff, 0xff);
    QColor mChargingTextColor = QColor(0xff, 0xff, 0xff);
};
