#pragma once

#include "effects/autogain/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The start page: the idle badge, the hint, the note that the gain resets, and Start.
class AutoGainS1M1_WidgetS1M1 : public AutoGainS1M1_WidgetBase
{
public:
    explicit AutoGainS1M1_WidgetS1M1(QWidget* parent = nullptr);

    void setHintText(const QString& text);
    void setNoteText(const QString& text);
    void setButtonText(const QString& text);

    QPushButton* button() const { return mButton; }
    QLabel* hint() const { return mHint; }
    QLabel* note() const { return mNote; }

protected:
    void relayoutPage() override;

private:
    QPushButton* mButton;
    QLabel* mHint;
    QLabel* mNote;
};
