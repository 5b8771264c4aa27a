#pragma once

#include "GuideStepBaseWidget.h"

#include <QPixmap>

// The Game page's look of a tour step: a square panel with a faint hatch at
// its top and bottom, accent corner brackets and a framed Next button, all
// in the step's accent colour. It draws no arrow; the arrow side still
// narrows the panel.
class GuideStepWidget2 : public GuideStepBaseWidget
{
    Q_OBJECT

public:
    explicit GuideStepWidget2(QWidget* parent = nullptr);

protected:
    void paintBubble(QPainter& painter) override;
    QRect opaqueArea() const override;

private:
    // The square panel, outline included.
    QRect panel() const;
    void drawHatch(QPainter& painter, const QRect& panel) const;
    void drawCorners(QPainter& painter) const;
    // The Next button's frame picture tinted with the accent colour, at the button's size.
    const QPixmap& buttonFrame(const QSize& size);

    QPixmap mButtonFrame;
    QColor mButtonFrameColor;
};
