#pragma once

#include "effects/autogain/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// A wizard page of one message of up to three lines and one grey button
// under it: the detecting and the failed page.
class AutoGainS1M1_WidgetMessage : public AutoGainS1M1_WidgetBase
{
public:
    AutoGainS1M1_WidgetMessage(int badgeState, const char* buttonWord, QWidget* parent);

    void setText(const QString& text);
    void setButtonText(const QString& text);

    QLabel* text() const { return mText; }
    QPushButton* button() const { return mButton; }

protected:
    void relayoutPage() override;

private:
    QLabel* mText;
    QPushButton* mButton;
};
