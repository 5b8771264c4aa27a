#include "widgets/FitText.h"

#include "app/GlobalFont.h"

#include <QAbstractButton>
#include <QCheckBox>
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
    while (font.pointSize() > GlobalFont::kMinSize && !fits())
        font.setPointSize(font.pointSize() - 1);
    return font;
}

QFont FitText::fitToWidths(const QFont& font, std::initializer_list<QWidget*> widgets)
{
    QList<QPair<QString, QSize>> texts;
    for (QWidget* widget : widgets) {
        const QString text = widget->property("text").toString();
        QSize room = widget->contentsRect().size();
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
            room.rwidth() -= widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text) + 2;
        else if (qobject_cast<QAbstractButton*>(widget))
            room -= QSize(8, 2);
        texts.append({text, room});
    }
    return shrinkToFit(font, texts);
}
