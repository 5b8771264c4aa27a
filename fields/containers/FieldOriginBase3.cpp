/*
 * Sets the Game column's proportions, title colour and scroll-bar colour. The margin setters and
 * the scroll-bar colour replay the layout, which moves the strips and restyles the bar from the
 * stored values.
 */
#include "FieldOriginBase3.h"

#include <QResizeEvent>

// Writes the percent through the reference into one member of mMargins and relays out. layoutRow
// takes it per hundredth of the strip area's height, so 1.5 on a 400 high area gives 6 pixels.
FieldOriginBase3& FieldOriginBase3::setMargin(float& margin, float percent)
{
    margin = percent;
    relayout();
    return *this;
}

FieldOriginBase3& FieldOriginBase3::setTopMargin(float percent)
{
    return setMargin(mMargins.top, percent);
}

FieldOriginBase3& FieldOriginBase3::setBottomMargin(float percent)
{
    return setMargin(mMargins.bottom, percent);
}

FieldOriginBase3& FieldOriginBase3::setLeftMargin(float percent)
{
    return setMargin(mMargins.left, percent);
}

FieldOriginBase3& FieldOriginBase3::setRightMargin(float percent)
{
    return setMargin(mMargins.right, percent);
}

FieldOriginBase3& FieldOriginBase3::setStripSpacing(float percent)
{
    return setMargin(mMargins.spacing, percent);
}

FieldOriginBase3& FieldOriginBase3::setTitleColor(const QColor& color)
{
    // Only the style sheet changes, so the point size fitted to the title row stays as it is.
    label().setStyleSheet(QStringLiteral("QLabel {   text-align: left;   color: %1;   background-color: transparent;}")
                              .arg(color.name()));
    return *this;
}

FieldOriginBase3& FieldOriginBase3::setScrollBarColor(const QColor& color)
{
    mColorScrollBar = color;
    // The replayed resize reruns layoutRow, which schedules the scroll-bar restyle with the new
    // colour one turn later.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    return *this;
}

QRect FieldOriginBase3::titleGlobalRect() const
{
    const QLabel& title = titleLabel();
    return QRect(title.mapToGlobal(QPoint(0, 0)), title.mapToGlobal(QPoint(title.width() - 1, title.height() - 1)));
}
