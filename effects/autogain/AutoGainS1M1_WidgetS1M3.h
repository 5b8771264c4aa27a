/*
 * Declares the completed page. Its accessors hand out the page's own label and its two buttons,
 * whose clicks send "Apply" and "Abandon".
 */
#pragma once

#include "effects/autogain/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The completed page: the tick badge, the completion text, Back and Apply.
class AutoGainS1M1_WidgetS1M3 : public AutoGainS1M1_WidgetBase
{
public:
    explicit AutoGainS1M1_WidgetS1M3(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setApplyText(const QString& text);
    void setBackText(const QString& text);

    QLabel* text() const { return mText; }
    QPushButton* apply() const { return mApply; }
    QPushButton* back() const { return mBack; }

protected:
    void relayoutPage() override;

private:
    QLabel* mText;
    QPushButton* mApply;
    QPushButton* mBack;
};
