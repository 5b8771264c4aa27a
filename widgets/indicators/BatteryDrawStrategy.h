#pragma once

#include <QObject>

#include <functional>

class QColor;
class QFont;
class QPainter;
class QRectF;

// How a battery draws its fill, and how it animates while charging. The
// battery owns one strategy at a time and hands it the fill rectangle, the
// level and the colours at every paint; a running animation asks for a
// repaint through the update callback.
class BatteryDrawStrategy : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // fillColors[0] is the fill, fillColors[1] the fill while charging.
    virtual void draw(QPainter* painter, const QRectF& rect, int level, int lowThreshold, bool charging,
                      const QColor* fillColors) = 0;
    // A horizontal lightning bolt twice as wide as the rectangle is high,
    // centred on it.
    virtual void drawChargingIcon(QPainter* painter, const QRectF& rect, const QColor& color);
    // "42%", centred in the rectangle.
    virtual void drawText(QPainter* painter, const QRectF& rect, int level, const QFont& font, const QColor& color);
    // Begin and end the charging animation (nothing in the base).
    virtual void start() {}
    virtual void stop() {}
    virtual void setUpdateCallback(std::function<void()> callback);

protected:
    // Asks the owner for a repaint, when it gave a callback.
    void requestUpdate() const;

private:
    std::function<void()> mUpdateCallback;
};
