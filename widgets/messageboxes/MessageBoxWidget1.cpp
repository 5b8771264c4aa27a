/*
 * Builds the delete-confirmation content from the shared MessageBoxContent helpers: child widgets
 * with a style, a grid of stretch-weighted rows, and a button row. The item name is kept whole in
 * mItemName. An event filter re-elides it into its label whenever that label is resized or changes
 * font. Each resize fits one base font to the title and buttons and gives the warning its own
 * smaller fit.
 */
#include "widgets/messageboxes/MessageBoxWidget1.h"

#include "widgets/FitText.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

MessageBoxWidget1::MessageBoxWidget1(QWidget* parent) : MessageBoxContent(parent)
{
    mLabel1 = child<QLabel>("Label1", pictureLook("QLabel", ":/Icon/Trash.svg"));
    mLabel2 = child<QLabel>("Label2", kWhiteLabel);
    mLabel3 = child<QLabel>("Label3", kWhiteLabel);
    mLabel3->setTextFormat(Qt::PlainText);
    // Ignored width keeps a long name from widening the layout; the text is elided instead.
    mLabel3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    mLabel4 = child<QLabel>("Label4", kRedLabel);
    mPushButton1 = child<QPushButton>("PushButton1", kDarkButton);
    mPushButton2 = child<QPushButton>("PushButton2", kRedButton);
    outerGrid("gridLayout", {{nullptr, 2},
                             {iconRow(mLabel1, "gridLayout_2"), 60},
                             {nullptr, 3},
                             {mLabel2, 12},
                             {nullptr, 3},
                             {mLabel3, 14},
                             {nullptr, 6},
                             {mLabel4, 13},
                             {nullptr, 12},
                             {buttonRow(mPushButton1, mPushButton2, "gridLayout_3"), 19},
                             {nullptr, 19}});
    mLabel3->installEventFilter(this);
    finishForm();
    setLanguage("English");
}

MessageBoxWidget1& MessageBoxWidget1::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget1& MessageBoxWidget1::setLanguage(const QString& language)
{
    if (language == "English") {
        mLabel2->setText(mTitleEnglish);
        mLabel4->setText("Once deleted, it cannot be recovered.");
        mPushButton1->setText("Cancel");
        mPushButton2->setText("Ok");
    } else if (language == "Chinese") {
        mLabel2->setText(mTitleChinese);
        mLabel4->setText("删除后将无法恢复");
        mPushButton1->setText("取消");
        mPushButton2->setText("确定");
    }
    return *this;
}

MessageBoxWidget1& MessageBoxWidget1::setTitles(const QString& chineseTitle, const QString& englishTitle)
{
    mTitleChinese = chineseTitle;
    mTitleEnglish = englishTitle;
    return *this;
}

MessageBoxWidget1& MessageBoxWidget1::setItemName(const QString& name)
{
    mItemName = name;
    elideItemName();
    return *this;
}

void MessageBoxWidget1::elideItemName()
{
    // 16 px is held back on top of both margins, and the result is never below 0. For example, a
    // 200 px contents rect with margin 0 leaves 184 px.
    const int available = std::max(0, mLabel3->contentsRect().width() - 2 * mLabel3->margin() - 16);
    const QString shown = mLabel3->fontMetrics().elidedText(mItemName, Qt::ElideRight, available);
    mLabel3->setText(shown);
    // The tool tip carries the full name only when it was cut, and is cleared otherwise.
    mLabel3->setToolTip(shown == mItemName ? QString() : mItemName);
}

bool MessageBoxWidget1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLabel3 && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        elideItemName();
    // The base class still sees every event, so this filter never consumes one.
    return MessageBoxContent::eventFilter(watched, event);
}

void MessageBoxWidget1::resizeEvent(QResizeEvent*)
{
    const QFont base = FitText::fitToWidths(fitBaseFont(), {mLabel2, mPushButton1, mPushButton2});
    // The name label takes the base font without being part of the fit, since eliding handles its
    // width.
    setFonts(base, {mLabel2, mLabel3, mPushButton1, mPushButton2});
    mLabel4->setFont(FitText::fitToWidths(smallerFont(base, 1), {mLabel4}));
}

void MessageBoxWidget1::on_PushButton1_clicked()
{
    // The answer strings stay the same in either language.
    answer("Cancel");
}

void MessageBoxWidget1::on_PushButton2_clicked()
{
    answer("Ok");
}
