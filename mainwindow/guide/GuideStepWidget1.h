#pragma once

#include "GuideStepBaseWidget.h"

#include <QPainterPath>

// The console look of a tour step: a rounded bubble with an arrow on the
// side of its target and a rounded Next button.
class GuideStepWidget1 : public GuideStepBaseWidget
{
    Q_OBJECT

public:
    explicit GuideStepWidget1(QWidget* parent = nullptr);

    // The outline with its arrow; empty without an arrow side.
    QPainterPath bubblePath() const;
    // The arrow tip's y: the step's arrowY (or the middle) kept on the straight edge.
    int arrowTipY() const;

protected:
    void paintBubble(QPainter& painter) override;
};
