#pragma once

#include "StripField.h"
#include "strips/base/OriginBase.h"

// The column of the Game page (INPUT, PLAYBACK, OUTPUT): the titled strip
// field with settable proportions (top gap, bottom band, side margins and
// spacing, in percent of the strip area's height), a settable title colour
// and a scroll-bar groove colour with alpha. The scroll bar is styled one
// turn of the event loop after each layout pass, once the scroll area has
// taken the new content width.
class FieldOriginBase3 : public StripField
{
    Q_OBJECT

public:
    explicit FieldOriginBase3(QWidget* parent = nullptr) : StripField(Shape::Game, parent) {}

    FieldOriginBase3& setWidgetList(const QList<OriginBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }

    FieldOriginBase3& setTopMargin(float percent);
    FieldOriginBase3& setBottomMargin(float percent);
    FieldOriginBase3& setLeftMargin(float percent);
    FieldOriginBase3& setRightMargin(float percent);
    FieldOriginBase3& setStripSpacing(float percent);
    // Restyles the title only: nothing moves.
    FieldOriginBase3& setTitleColor(const QColor& color);
    // Lays out again (which restyles the scroll bar), without a repaint.
    FieldOriginBase3& setScrollBarColor(const QColor& color);
    // The title label's rectangle in global coordinates.
    QRect titleGlobalRect() const;

private:
    FieldOriginBase3& setMargin(float& margin, float percent);
};
