/*
 * Builds a notice with a title, a wrapped plain-text message and one "Ok" button. setLanguage
 * changes only the button; the caller supplies both texts. On each resize, the title and the
 * button share one fitted font, while the message starts two steps smaller and shrinks point by
 * point until its wrapped lines fit the label's height.
 */
#include "widgets/messageboxes/MessageBoxWidget9.h"

#include "widgets/FitText.h"

#include <QLabel>
#include <QPushButton>

MessageBoxWidget9::MessageBoxWidget9(QWidget* parent) : MessageBoxContent(parent)
{
    mLabel1 = child<QLabel>("Label1", kWhiteLabel);
    mLabel1->setTextFormat(Qt::PlainText);
    mLabel2 = child<QLabel>("Label2", kWhiteLabel);
    mLabel2->setTextFormat(Qt::PlainText);
    mLabel2->setWordWrap(true);
    mPushButton1 = child<QPushButton>("PushButton1", kGreenButton);
    outerGrid("gridLayout", {{nullptr, 30},
                             {row("gridLayout_2", {6, 88, 6}, {nullptr, mLabel1, nullptr}), 20},
                             {nullptr, 8},
                             {row("gridLayout_3", {6, 88, 6}, {nullptr, mLabel2, nullptr}), 80},
                             {nullptr, 12},
                             {row("gridLayout_4", {100, 80, 100}, {nullptr, mPushButton1, nullptr}), 30},
                             {nullptr, 40}});
    finishForm();
    setLanguage("English");
}

MessageBoxWidget9& MessageBoxWidget9::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget9& MessageBoxWidget9::setLanguage(const QString& language)
{
    // No language is stored here, so no later call depends on it.
    if (language == "English") {
        mPushButton1->setText("Ok");
    } else if (language == "Chinese") {
        mPushButton1->setText("确定");
    }
    return *this;
}

MessageBoxWidget9& MessageBoxWidget9::setTitle(const QString& text)
{
    mLabel1->setText(text);
    return *this;
}

MessageBoxWidget9& MessageBoxWidget9::setText(const QString& text)
{
    mLabel2->setText(text);
    applyContentFont(mFont);
    return *this;
}

void MessageBoxWidget9::resizeEvent(QResizeEvent*)
{
    const QFont base = FitText::fitToWidths(fitBaseFont(), {mLabel1, mPushButton1});
    setFonts(base, {mLabel1, mPushButton1});
    // The wrapped text takes a smaller size that lets its lines fill the room.
    QFont text = smallerFont(base, 2);
    // The font loses one point per pass until the wrapped text fits: with 100 px of room, a text
    // that needs 120 px at 12 pt, 105 at 11 and 95 at 10 settles at 10 pt. The loop stops at 1 pt
    // even if the text still overflows.
    while (text.pointSize() > 1 &&
           QFontMetrics(text).boundingRect(mLabel2->contentsRect(), Qt::TextWordWrap, mLabel2->text()).height() >
               mLabel2->contentsRect().height()) {
        text.setPointSize(text.pointSize() - 1);
    }
    mLabel2->setFont(text);
}

void MessageBoxWidget9::on_PushButton1_clicked()
{
    // The answer is "Ok" in every language.
    answer("Ok");
}
