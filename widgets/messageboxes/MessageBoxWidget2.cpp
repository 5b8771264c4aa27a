/*
 * Builds the name-clash content: a fixed message, the clashing name as plain text, and two
 * buttons. At each resize all four widgets share one font fitted across them. setLanguage swaps
 * the message and captions, while the buttons report fixed answers.
 */
#include "widgets/messageboxes/MessageBoxWidget2.h"

#include "widgets/FitText.h"

#include <QLabel>
#include <QPushButton>

MessageBoxWidget2::MessageBoxWidget2(QWidget* parent) : MessageBoxContent(parent)
{
    mLabel1 = child<QLabel>("Label1", kWhiteLabel);
    mLabel2 = child<QLabel>("Label2", kWhiteLabel);
    // Plain text shows the name literally even if it contains markup. Unlike in the delete box, it
    // is not elided.
    mLabel2->setTextFormat(Qt::PlainText);
    mPushButton1 = child<QPushButton>("PushButton1", kDarkButton);
    mPushButton2 = child<QPushButton>("PushButton2", kGreenButton);
    outerGrid("gridLayout", {{nullptr, 60},
                             {mLabel1, 20},
                             {nullptr, 4},
                             {mLabel2, 20},
                             {nullptr, 20},
                             {buttonRow(mPushButton1, mPushButton2, "gridLayout_3"), 30},
                             {nullptr, 97}});
    finishForm();
    setLanguage("English");
}

MessageBoxWidget2& MessageBoxWidget2::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget2& MessageBoxWidget2::setLanguage(const QString& language)
{
    // Only "English" and "Chinese" change the texts; any other string keeps them.
    if (language == "English") {
        mLabel1->setText("A workspace with this name already exists");
        mPushButton1->setText("Overwrite");
        mPushButton2->setText("Cancel");
    } else if (language == "Chinese") {
        mLabel1->setText("该工作区文件名已经存在");
        mPushButton1->setText("覆盖");
        mPushButton2->setText("取消");
    }
    return *this;
}

MessageBoxWidget2& MessageBoxWidget2::setItemName(const QString& text)
{
    mLabel2->setText(text);
    return *this;
}

void MessageBoxWidget2::resizeEvent(QResizeEvent*)
{
    const QFont base = FitText::fitToWidths(fitBaseFont(), {mLabel1, mLabel2, mPushButton1, mPushButton2});
    setFonts(base, {mLabel1, mLabel2, mPushButton1, mPushButton2});
}

void MessageBoxWidget2::on_PushButton1_clicked()
{
    // The reply differs from the caption "Overwrite" and stays the same in Chinese.
    answer("Override");
}

void MessageBoxWidget2::on_PushButton2_clicked()
{
    answer("Continue");
}
