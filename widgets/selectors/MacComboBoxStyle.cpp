/*
 * Changes two steps of the wrapped style: check-mark indicators are skipped, and menu items are
 * drawn as centred light text, on a dark fill when selected; all other drawing goes to the base
 * style.
 */
#include "widgets/selectors/MacComboBoxStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

void MacComboBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element == PE_IndicatorMenuCheckMark) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MacComboBoxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element != CE_MenuItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Saved and restored, so the pen and font set here do not carry over into later drawing with
    // the same painter.
    painter->save();
    if (option->state & State_Selected) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(option->rect, QColor(66, 66, 66));
    }
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        painter->setPen(QColor(216, 216, 216));
        painter->setFont(item->font);
        painter->drawText(item->rect, Qt::AlignCenter, item->text);
    }
    painter->restore();
}
