/*
 * Gives a push button a drop shadow that starts disabled at offset (0, 0); each setter forwards
 * straight to that one effect, which the button owns as its graphics effect.
 */
#include "PushButtonS1M15.h"

#include <QGraphicsDropShadowEffect>

PushButtonS1M15::PushButtonS1M15(QWidget* parent)
    : QPushButton(parent), mShadowEffect(new QGraphicsDropShadowEffect(this))
{
    setGraphicsEffect(mShadowEffect);
    mShadowEffect->setOffset(0, 0);
    mShadowEffect->setEnabled(false);
}

void PushButtonS1M15::setShadowOffset(QPoint offset)
{
    mShadowEffect->setOffset(offset.x(), offset.y());
}

void PushButtonS1M15::setShadowEnabled(bool enabled)
{
    mShadowEffect->setEnabled(enabled);
}

void PushButtonS1M15::setShadowColor(QColor color)
{
    mShadowEffect->setColor(color);
}

void PushButtonS1M15::setShadowBlurRadius(int radius)
{
    mShadowEffect->setBlurRadius(radius);
}
