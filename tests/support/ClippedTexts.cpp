#include "support/ClippedTexts.h"

#include "widgets/buttons/PushButtonS2M1.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

// A line's line box may be taller than its label (a font fitted to a low
// label): what counts is whether the drawn letters leave the label, with
// the line placed as the label's vertical alignment places it.
bool lineInkLeaves(const QFontMetrics& metrics, const QRect& room, Qt::Alignment alignment, const QString& text)
{
    if (metrics.height() <= room.height()) {
        return false;
    }
    int top = room.top() + (room.height() - metrics.height()) / 2;
    if (alignment & Qt::AlignTop) {
        top = room.top();
    } else if (alignment & Qt::AlignBottom) {
        top = room.bottom() + 1 - metrics.height();
    }
    const QRect ink = metrics.tightBoundingRect(text).translated(0, top + metrics.ascent());
    return ink.top() < room.top() - 1 || ink.bottom() > room.bottom() + 1;
}

bool labelClipped(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    if (!label.wordWrap() && lines.size() == 1) {
        return metrics.horizontalAdvance(label.text()) > room.width() ||
               lineInkLeaves(metrics, room, label.alignment(), label.text());
    }
    if (!label.wordWrap()) {
        // Lines broken by hand: each must be as narrow as the label, and all of them as low.
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) > room.width()) {
                return true;
            }
        }
        return metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing() > room.height() + 1;
    }
    // Wrapped, the lines must fit the height; a word longer than a line sticks out.
    const QRect needed = metrics.boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.width() > room.width() || needed.height() > room.height();
}

bool buttonClipped(const QAbstractButton& button)
{
    // The size hint holds the style's padding; a few pixels of it may go.
    return button.sizeHint().width() > button.width() + 8 ||
           lineInkLeaves(button.fontMetrics(), button.rect(), Qt::AlignVCenter, button.text());
}

// The widget's name, or its class where it has none.
QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QLatin1String(widget.metaObject()->className()) : widget.objectName();
}

// The Game page's image buttons paint only their pictures: their texts name them and are never drawn.
bool drawsText(const QAbstractButton& button)
{
    return !qobject_cast<const PushButtonS2M1*>(&button);
}

} // namespace

QStringList clippedTexts(const QWidget& window)
{
    QStringList clipped;
    const auto shows = [&window](const QWidget* widget) { return widget->isVisibleTo(&window); };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shows(label) && !label->text().isEmpty() && labelClipped(*label)) {
            clipped << nameOf(*label) + QStringLiteral(": ") + label->text();
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (shows(button) && !button->text().isEmpty() && drawsText(*button) && buttonClipped(*button)) {
            clipped << nameOf(*button) + QStringLiteral(": ") + button->text();
        }
    }
    return clipped;
}

QRect lineOnRow(const QWidget& label, const QRect& row)
{
    const int grown = std::max(0, label.fontMetrics().height() - row.height());
    return row.adjusted(0, -(grown / 2), 0, grown - grown / 2);
}
