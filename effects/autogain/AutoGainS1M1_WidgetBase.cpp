/*
 * Gives each auto-gain wizard page its shared parts: the countdown badge, helpers that create
 * white labels and word-sending buttons, and helpers that place widgets by shares of the page size
 * and fit their fonts. On each resize the base calls the page's relayoutPage, which places the
 * badge and widgets and then fits fonts; fonts come after placing, because fitFontToLines reads
 * the widget's new height. mGreen remembers each button's colour so its style can be rebuilt for
 * its height.
 */
#include "effects/autogain/AutoGainS1M1_WidgetBase.h"

#include "app/GlobalFont.h"
#include "widgets/indicators/CircleS1M1.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QString buttonStyle(bool green, int height)
{
    // The corner radius is a fifth of the height given: a 40-pixel button gets 8px.
    return QStringLiteral("color: rgba(255, 255, 255, 1); background: %1;border-radius:%2px")
        .arg(green ? QStringLiteral("rgba(1, 150, 65, 1)") : QStringLiteral("rgba(48, 48, 48, 1)"))
        .arg(height * 0.2);
}

} // namespace

AutoGainS1M1_WidgetBase::AutoGainS1M1_WidgetBase(int badgeState, QWidget* parent)
    : QWidget(parent), mCircle(new CircleS1M1(this))
{
    mCircle->setState(badgeState);
}

void AutoGainS1M1_WidgetBase::setSeconds(const QString& text)
{
    bool ok = false;
    const int seconds = text.toInt(&ok, 10);
    mCircle->setRemainingSeconds(float(ok ? seconds : 0));
}

void AutoGainS1M1_WidgetBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayoutPage();
}

QLabel* AutoGainS1M1_WidgetBase::addLabel()
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:transparent;color: rgba(255, 255, 255, 1)"));
    return label;
}

QPushButton* AutoGainS1M1_WidgetBase::addButton(const char* word, bool green, int minimumHeight)
{
    auto* button = new QPushButton(this);
    const QString text = QString::fromLatin1(word);
    button->setObjectName(text);
    if (minimumHeight > 0) {
        button->setMinimumHeight(minimumHeight);
    }
    mGreen.insert(button, green);
    // The button has not been laid out yet, so this radius is provisional; fitFontToLines restyles
    // it for the placed height.
    button->setStyleSheet(buttonStyle(green, button->height()));
    // The page's object name goes out, not the button's, with the fixed word twice, whatever text
    // setButtonText later shows.
    connect(button, &QPushButton::clicked, this, [this, text] { emit attributeChanged(objectName(), text, text); });
    return button;
}

void AutoGainS1M1_WidgetBase::placeCircle()
{
    // Example: a 300 x 400 page gives side min(300, 160) = 160 at x = 70.
    const int side = int(std::min(double(width()), 0.4 * height()));
    mCircle->setGeometry((width() - side) / 2, 0, side, side);
}

void AutoGainS1M1_WidgetBase::place(QWidget* widget, double top, double height, double width, double left)
{
    const int w = int(width * this->width());
    // Example on a 400-wide page: width 0.35 gives 140, so centred x = 130, or left 0.13 gives x =
    // 52.
    const int x = left < 0 ? (this->width() - w) / 2 : int(left * this->width());
    widget->setGeometry(x, int(top * this->height()), w, int(height * this->height()));
}

void AutoGainS1M1_WidgetBase::fitFontToLines(QWidget* widget, int lines, double factor)
{
    QFont font = widget->font();
    // A 60-pixel label fitted for 3 lines gets the size for 20 pixels, then times factor, never
    // below 1.
    const int fitted = GlobalFont::fitPixelSizeToHeight(std::as_const(font), widget->height() / lines);
    font.setPixelSize(std::max(1, int(fitted * factor)));
    widget->setFont(font);
    if (auto* button = qobject_cast<QPushButton*>(widget); button && mGreen.contains(button)) {
        button->setStyleSheet(buttonStyle(mGreen.value(button), button->height()));
    }
}
