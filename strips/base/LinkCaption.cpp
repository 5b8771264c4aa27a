/*
 * Sets the strip font's point size from the button height, then gives the button that font shrunk
 * in pixels until its caption fits.
 */
#include "LinkCaption.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"

#include <QFont>
#include <QPushButton>

#include <algorithm>

void LinkCaption::fit(QPushButton& link, QFont& stripFont)
{
    fit(link, stripFont, link.height());
}

void LinkCaption::fit(QPushButton& link, QFont& stripFont, int roomHeight)
{
    stripFont.setPointSize(std::max(1, GlobalFont::fitPointSizeToHeight(std::as_const(stripFont), link.height())));
    // The room height is clamped to 1..button height, so a zero or oversized roomHeight still
    // gives a valid size.
    const QSize room(link.width(), std::clamp(roomHeight, 1, std::max(1, link.height())));
    link.setFont(FitText::shrinkPixelsToFit(stripFont, link.text(), room));
}
