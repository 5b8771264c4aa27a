/*
 * Lays out and styles the three-way choice body by hand. The constructor puts three radio buttons
 * into an exclusive group under ids 1 to 3 and wires confirm and cancel to one handler, which
 * tells them apart by sender(). Each resize places the choices in rows 0 to 2 and the buttons side
 * by side in row 3. It also scales the round indicators with the row height, restyles every choice
 * and then picks one font shared by all five widgets. setFont only stores the font and replays
 * that resize pass.
 */
#include "widgets/messageboxes/MessageBoxS2M1_WidgetS2M1.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"
#include "widgets/messageboxes/MessageBoxRows.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

MessageBoxS2M1_WidgetS2M1::MessageBoxS2M1_WidgetS2M1(QWidget* parent)
    : QWidget(parent), mGroup(new QButtonGroup(this)), mPushButtonConfirm(new QPushButton(this)),
      mPushButtonCancel(new QPushButton(this))
{
    mGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        mChoices[i] = new QRadioButton(this);
        mGroup->addButton(mChoices[i], i + 1);
        // This also writes the first style sheet, sized by the default indicator of 20 until the
        // first resize.
        setChoiceColor(i, Qt::black);
    }
    mChoices[2]->setChecked(true);
    setConfirmColors(Qt::black, QColor(0xa6, 0xa6, 0xa6));
    setCancelColors(Qt::black, QColor(0xa6, 0xa6, 0xa6));
    connect(mPushButtonConfirm, &QPushButton::clicked, this, &MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked);
    connect(mPushButtonCancel, &QPushButton::clicked, this, &MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked);
}

void MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked()
{
    // Confirm sends the group's checked id. With choice 3 checked at start and an exclusive group,
    // that id is 1, 2 or 3; cancel sends 0.
    if (sender() == mPushButtonConfirm)
        emit buttonClicked(mGroup->checkedId());
    else if (sender() == mPushButtonCancel)
        emit buttonClicked(0);
}

void MessageBoxS2M1_WidgetS2M1::setFont(const QFont& font)
{
    mFont = font;
    // A resize event with equal old and new sizes lets a font change reuse the layout pass.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void MessageBoxS2M1_WidgetS2M1::setChoiceText1(const QString& text)
{
    mChoices[0]->setText(text);
}

void MessageBoxS2M1_WidgetS2M1::setChoiceText2(const QString& text)
{
    mChoices[1]->setText(text);
}

void MessageBoxS2M1_WidgetS2M1::setChoiceText3(const QString& text)
{
    mChoices[2]->setText(text);
}

void MessageBoxS2M1_WidgetS2M1::setConfirmText(const QString& text)
{
    mPushButtonConfirm->setText(text);
}

void MessageBoxS2M1_WidgetS2M1::setCancelText(const QString& text)
{
    mPushButtonCancel->setText(text);
}

void MessageBoxS2M1_WidgetS2M1::setCheckedId(int id)
{
    // Ids without a button, such as 0 or 4, are ignored and the previous check stays.
    if (QAbstractButton* button = mGroup->button(id))
        button->setChecked(true);
}

int MessageBoxS2M1_WidgetS2M1::checkedId() const
{
    return mGroup->checkedId();
}

void MessageBoxS2M1_WidgetS2M1::setChoiceColor(int index, const QColor& color)
{
    mChoiceColors[index] = color;
    restyleChoice(index);
}

// One sheet holds the text colour and the round indicator, so a colour set by
// the caller survives the next resize.
void MessageBoxS2M1_WidgetS2M1::restyleChoice(int index)
{
    // The circle radius is half the indicator, so an 18 px indicator gets a 9 px radius.
    mChoices[index]->setStyleSheet(
        QString("QRadioButton { color: %1; }"
                "QRadioButton::indicator {   width: %2px;   height: %2px;}"
                "QRadioButton::indicator::unchecked {   border-radius: %3px;   background-color: #fff;}"
                "QRadioButton::indicator::checked {   border-radius: %3px;   background-color: #666;}")
            .arg(mChoiceColors[index].name())
            .arg(mIndicator)
            .arg(mIndicator / 2));
}

void MessageBoxS2M1_WidgetS2M1::setChoiceColor1(const QColor& color)
{
    setChoiceColor(0, color);
}

void MessageBoxS2M1_WidgetS2M1::setChoiceColor2(const QColor& color)
{
    setChoiceColor(1, color);
}

void MessageBoxS2M1_WidgetS2M1::setChoiceColor3(const QColor& color)
{
    setChoiceColor(2, color);
}

void MessageBoxS2M1_WidgetS2M1::setButtonColors(QPushButton* button, const QColor& text, const QColor& background)
{
    button->setStyleSheet(QString("QPushButton {    color: %1;    background-color: %2;}"
                                  "QPushButton:hover {    border: 2px solid gray;    border-radius: 3px;}")
                              .arg(text.name(), background.name()));
}

void MessageBoxS2M1_WidgetS2M1::setConfirmColors(const QColor& text, const QColor& background)
{
    setButtonColors(mPushButtonConfirm, text, background);
}

void MessageBoxS2M1_WidgetS2M1::setCancelColors(const QColor& text, const QColor& background)
{
    setButtonColors(mPushButtonCancel, text, background);
}

void MessageBoxS2M1_WidgetS2M1::resizeEvent(QResizeEvent*)
{
    const MessageBoxRows rows = MessageBoxRows::compute(size(), 5, 30);
    const int choiceWidth = width() - 2 * rows.margin;
    for (int i = 0; i < 3; ++i)
        mChoices[i]->setGeometry(rows.margin, rows.rowY(i), choiceWidth, rows.rowHeight);
    mPushButtonConfirm->setGeometry(rows.margin, rows.rowY(3), rows.buttonWidth, rows.rowHeight);
    mPushButtonCancel->setGeometry(rows.margin + rows.buttonWidth + rows.gap, rows.rowY(3), rows.buttonWidth,
                                   rows.rowHeight);
    // For example, rows 33 px high give 0.6 * 33 = 19.8, truncated to a 19 px indicator. All three
    // sheets are rebuilt because each one holds that size.
    mIndicator = static_cast<int>(0.6 * rows.rowHeight);
    for (int i = 0; i < 3; ++i)
        restyleChoice(i);
    // The text width leaves room for the indicator plus 10 px. The point size is fitted to the
    // first choice's text only.
    const QRect textBox(0, 0, choiceWidth - mIndicator - 10, rows.rowHeight);
    mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), mChoices[0]->text(), textBox));
    // All five widgets then get the one font FitText returns, so the choices and buttons match.
    const QFont shown =
        FitText::fitToWidths(mFont, {mChoices[0], mChoices[1], mChoices[2], mPushButtonConfirm, mPushButtonCancel});
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mChoices[0], mChoices[1], mChoices[2], mPushButtonConfirm, mPushButtonCancel})
        widget->setFont(shown);
}
