/*
 * Chooses fonts that fit text into given room. shrinkToFit lowers the point size until every text
 * fits its own size, and shrinkPixelsToFit lowers the pixel size for one text. fitToWidths
 * measures each widget's free room before calling shrinkToFit, and placeLine centres a label
 * vertically on a row.
 */
#include "widgets/FitText.h"

#include "app/GlobalFont.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>
#include <QWidget>

QFont FitText::shrinkToFit(QFont font, const QList<QPair<QString, QSize>>& texts)
{
    auto fits = [&] {
        for (const auto& [text, room] : texts)
            if (!GlobalFont::textFitsRect(font, text, QRect(QPoint(0, 0), room)))
                return false;
        return true;
    };
    // The loop stops at GlobalFont::kMinSize even if some text still overflows; a font already at
    // or below that size comes back unchanged.
    while (font.pointSize() > GlobalFont::kMinSize && !fits())
        font.setPointSize(font.pointSize() - 1);
    return font;
}

QFont FitText::shrinkPixelsToFit(const QFont& font, const QString& text, const QSize& room)
{
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    };
    QFont shown = font;
    if (fits(shown)) {
        return shown;
    }
    // Tries one pixel smaller each time down to 3, and returns a 2-pixel font if nothing fits.
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels > 2; --pixels) {
        shown.setPixelSize(pixels);
        if (fits(shown)) {
            return shown;
        }
    }
    shown.setPixelSize(2);
    return shown;
}

QFont FitText::fitToWidths(const QFont& font, std::initializer_list<QWidget*> widgets)
{
    QList<QPair<QString, QSize>> texts;
    for (QWidget* widget : widgets) {
        const QString text = widget->property("text").toString();
        QSize room = widget->contentsRect().size();
        // A check box or radio button loses its indicator width, worked out as its size hint minus
        // its text width, plus 2 pixels; other buttons lose 8 x 2 pixels for padding.
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
            room.rwidth() -= widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text) + 2;
        else if (qobject_cast<QAbstractButton*>(widget))
            room -= QSize(8, 2);
        texts.append({text, room});
    }
    return shrinkToFit(font, texts);
}

void FitText::placeLine(QWidget& label, const QRect& row)
{
    // The label is never shorter than one text line: with a row height of 20 and a line height of
    // 26, it starts 3 pixels above the row.
    const int height = std::max(row.height(), label.fontMetrics().height());
    label.setGeometry(row.x(), row.y() + (row.height() - height) / 2, row.width(), height);
}
