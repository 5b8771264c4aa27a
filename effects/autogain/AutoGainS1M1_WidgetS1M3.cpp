/*
 * Builds the completed page with the done badge, a two-line text and two buttons of at least 20
 * pixels. The grey one sends "Abandon" and sits at 13% from the left; the green one sends "Apply"
 * and sits at 52%. Both are 35% wide, which leaves 4% between them.
 */
#include "effects/autogain/AutoGainS1M1_WidgetS1M3.h"

#include "widgets/indicators/CircleS1M1.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M3::AutoGainS1M1_WidgetS1M3(QWidget* parent)
    : AutoGainS1M1_WidgetBase(CircleS1M1::Done, parent), mText(addLabel()), mApply(addButton("Apply", true, 20)),
      mBack(addButton("Abandon", false, 20))
{
}

void AutoGainS1M1_WidgetS1M3::setText(const QString& text)
{
    mText->setText(text);
}

void AutoGainS1M1_WidgetS1M3::setApplyText(const QString& text)
{
    mApply->setText(text);
}

void AutoGainS1M1_WidgetS1M3::setBackText(const QString& text)
{
    mBack->setText(text);
}

void AutoGainS1M1_WidgetS1M3::relayoutPage()
{
    placeCircle();
    place(mText, 0.5, 0.2, 0.8);
    place(mBack, 0.8, 0.12, 0.35, 0.13);
    place(mApply, 0.8, 0.12, 0.35, 0.52);
    fitFontToLines(mText, 2, 0.85);
    fitFontToLines(mApply, 1, 0.8);
    fitFontToLines(mBack, 1, 0.8);
}
