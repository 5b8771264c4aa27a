/*
 * Builds the start page with the idle badge and a green Start button that sends "Start".
 * relayoutPage stacks the hint (font for two lines), the note (one line) and the button under the
 * badge, placing each before fitting its font.
 */
#include "effects/autogain/AutoGainS1M1_WidgetS1M1.h"

#include "widgets/indicators/CircleS1M1.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M1::AutoGainS1M1_WidgetS1M1(QWidget* parent)
    : AutoGainS1M1_WidgetBase(CircleS1M1::Idle, parent), mButton(addButton("Start", true, 0)), mHint(addLabel()),
      mNote(addLabel())
{
}

void AutoGainS1M1_WidgetS1M1::setHintText(const QString& text)
{
    mHint->setText(text);
}

void AutoGainS1M1_WidgetS1M1::setNoteText(const QString& text)
{
    mNote->setText(text);
}

void AutoGainS1M1_WidgetS1M1::setButtonText(const QString& text)
{
    mButton->setText(text);
}

void AutoGainS1M1_WidgetS1M1::relayoutPage()
{
    placeCircle();
    place(mHint, 0.44, 0.2, 0.8);
    place(mNote, 0.66, 0.08, 0.8);
    place(mButton, 0.8, 0.12, 0.35);
    fitFontToLines(mHint, 2, 0.85);
    fitFontToLines(mNote, 1, 0.9);
    fitFontToLines(mButton, 1, 0.8);
}
