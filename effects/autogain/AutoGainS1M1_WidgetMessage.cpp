/*
 * Lays out a one-message page: the badge, then the text under it fitted as three lines, then a
 * grey button whose font fits one line. Each widget is placed before its font is fitted to its new
 * height.
 */
#include "effects/autogain/AutoGainS1M1_WidgetMessage.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetMessage::AutoGainS1M1_WidgetMessage(int badgeState, const char* buttonWord, QWidget* parent)
    : AutoGainS1M1_WidgetBase(badgeState, parent), mText(addLabel()), mButton(addButton(buttonWord, false, 20))
{
}

void AutoGainS1M1_WidgetMessage::setText(const QString& text)
{
    mText->setText(text);
}

void AutoGainS1M1_WidgetMessage::setButtonText(const QString& text)
{
    mButton->setText(text);
}

void AutoGainS1M1_WidgetMessage::relayoutPage()
{
    placeCircle();
    place(mText, 0.45, 0.3, 0.8);
    place(mButton, 0.8, 0.12, 0.35);
    fitFontToLines(mText, 3, 0.85);
    fitFontToLines(mButton, 1, 0.8);
}
