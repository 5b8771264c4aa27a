#include "LinkCaption.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"

#include <QFont>
#include <QPushButton>

#include <algorithm>

void LinkCaption::fit(QPushButton& link, QFont& stripFont)
{
    stripFont.setPointSize(std::max(1, GlobalFont::fitPointSizeToHeight(std::as_const(stripFont), link.height())));
    link.setFont(FitText::shrinkPixelsToFit(stripFont, link.text(), link.size()));
}
