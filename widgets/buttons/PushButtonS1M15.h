#pragma once

#include <QPushButton>

class QGraphicsDropShadowEffect;

// A push button with a drop shadow its owner can switch on and shape. The
// shadow is off until enabled; offset (0, 0) and the effect's own blur and
// colour until set.
class PushButtonS1M15 : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonS1M15(QWidget* parent = nullptr);

    void setShadowOffset(QPoint offset);
    void setShadowEnabled(bool enabled);
    void setShadowColor(QColor color);
    void setShadowBlurRadius(int radius);

private:
    QGraphicsDropShadowEffect* mShadowEffect;
};
