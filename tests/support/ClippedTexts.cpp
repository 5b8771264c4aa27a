#include "support/ClippedTexts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

namespace {

bool labelClipped(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    if (!label.wordWrap()) {
        return metrics.horizontalAdvance(label.text()) > room.width() || metrics.height() > room.height();
    }
    // Wrapped, the lines must fit the height; a word longer than a line sticks out.
    const QRect needed = metrics.boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.width() > room.width() || needed.height() > room.height();
}

bool buttonClipped(const QAbstractButton& button)
{
    // The size hint holds the style's padding; a few pixels of it may go.
    return button.sizeHint().width() > button.width() + 8 || button.fontMetrics().height() > button.height();
}

} // namespace

QStringList clippedTexts(const QWidget& window)
{
    QStringList clipped;
    const auto shows = [&window](const QWidget* widget) { return widget->isVisibleTo(&window); };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shows(label) && !label->text().isEmpty() && labelClipped(*label)) {
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (shows(button) && !button->text().isEmpty() && buttonClipped(*button)) {
            clipped << button->objectName() + QStringLiteral(": ") + button->text();
        }
    }
    return clipped;
}
