/*
 * Places three centred labels and a Yes and No button pair by absolute geometry from
 * MessageBoxRows, recomputed with the font on each resize. Both buttons feed one slot, which tells
 * them apart by sender and emits buttonClicked with "Yes" or "No". Colours are whole per-widget
 * style sheets, so each colour setter replaces that widget's sheet, hover rule included.
 */
#include "widgets/messageboxes/MessageBoxS1M1_WidgetS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"
#include "widgets/messageboxes/MessageBoxRows.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

MessageBoxS1M1_WidgetS1M1::MessageBoxS1M1_WidgetS1M1(QWidget* parent)
    : QWidget(parent), mLabel1(new QLabel(this)), mLabel2(new QLabel(this)), mLabel3(new QLabel(this)),
      mPushButtonYes(new QPushButton(this)), mPushButtonNo(new QPushButton(this))
{
    for (QLabel* label : {mLabel1, mLabel2, mLabel3}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setLabelColor(label, Qt::black);
    }
    // Defaults: black text on grey buttons, black labels on transparent.
    setYesColors(Qt::black, QColor(0xa6, 0xa6, 0xa6));
    setNoColors(Qt::black, QColor(0xa6, 0xa6, 0xa6));
    connect(mPushButtonYes, &QPushButton::clicked, this, &MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked);
    connect(mPushButtonNo, &QPushButton::clicked, this, &MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked);
}

void MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked()
{
    // sender() is set only for a call through a signal; a direct call matches neither button and
    // emits nothing.
    if (sender() == mPushButtonYes)
        emit buttonClicked("Yes");
    else if (sender() == mPushButtonNo)
        emit buttonClicked("No");
}

void MessageBoxS1M1_WidgetS1M1::setFont(const QFont& font)
{
    // Stores the base font and replays resizeEvent so it is fitted at once.
    mFont = font;
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void MessageBoxS1M1_WidgetS1M1::setLabelText1(const QString& text)
{
    mLabel1->setText(text);
}

void MessageBoxS1M1_WidgetS1M1::setLabelText2(const QString& text)
{
    mLabel2->setText(text);
}

void MessageBoxS1M1_WidgetS1M1::setLabelText3(const QString& text)
{
    mLabel3->setText(text);
}

void MessageBoxS1M1_WidgetS1M1::setYesText(const QString& text)
{
    mPushButtonYes->setText(text);
}

void MessageBoxS1M1_WidgetS1M1::setNoText(const QString& text)
{
    mPushButtonNo->setText(text);
}

void MessageBoxS1M1_WidgetS1M1::setLabelColor(QLabel* label, const QColor& color)
{
    // color.name() gives #rrggbb, so any alpha is dropped.
    label->setStyleSheet(QString("QLabel {   color: %1;   background-color: transparent;}").arg(color.name()));
}

void MessageBoxS1M1_WidgetS1M1::setButtonColors(QPushButton* button, const QColor& text, const QColor& background)
{
    button->setStyleSheet(QString("QPushButton {   color: %1;   background-color: %2;}"
                                  "QPushButton:hover {   border: 2px solid gray;   border-radius: 3px;}")
                              .arg(text.name(), background.name()));
}

void MessageBoxS1M1_WidgetS1M1::setLabelColor1(const QColor& color)
{
    setLabelColor(mLabel1, color);
}

void MessageBoxS1M1_WidgetS1M1::setLabelColor2(const QColor& color)
{
    setLabelColor(mLabel2, color);
}

void MessageBoxS1M1_WidgetS1M1::setLabelColor3(const QColor& color)
{
    setLabelColor(mLabel3, color);
}

void MessageBoxS1M1_WidgetS1M1::setYesColors(const QColor& text, const QColor& background)
{
    setButtonColors(mPushButtonYes, text, background);
}

void MessageBoxS1M1_WidgetS1M1::setNoColors(const QColor& text, const QColor& background)
{
    setButtonColors(mPushButtonNo, text, background);
}

void MessageBoxS1M1_WidgetS1M1::resizeEvent(QResizeEvent*)
{
    // Side margins 10 % and gap 20 % of the width: 300 wide gives margins 30, gap 60 and buttons
    // 90 wide.
    const MessageBoxRows rows = MessageBoxRows::compute(size(), 10, 20);
    const int w = width();
    mLabel1->setGeometry(0, rows.rowY(0), w, rows.rowHeight);
    mLabel2->setGeometry(0, rows.rowY(1), w, rows.rowHeight);
    mLabel3->setGeometry(0, rows.rowY(2), w, rows.rowHeight);
    mPushButtonYes->setGeometry(rows.margin, rows.rowY(3), rows.buttonWidth, rows.rowHeight);
    // No starts after Yes and the gap: 30 + 90 + 60 = 180, ending at 270 with a 30 margin on the
    // right.
    mPushButtonNo->setGeometry(rows.margin + rows.buttonWidth + rows.gap, rows.rowY(3), rows.buttonWidth,
                               rows.rowHeight);
    // mFont keeps only the fit to the row height; the width fit goes to the widgets and is not
    // stored.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), rows.rowHeight));
    const QFont shown = FitText::fitToWidths(mFont, {mLabel1, mLabel2, mLabel3, mPushButtonYes, mPushButtonNo});
    // One font for all five, so labels and buttons share a size.
    for (QWidget* widget : std::initializer_list<QWidget*>{mLabel1, mLabel2, mLabel3, mPushButtonYes, mPushButtonNo})
        widget->setFont(shown);
}
