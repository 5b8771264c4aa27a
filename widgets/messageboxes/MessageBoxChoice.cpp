/*
 * Builds an exclusive choice: a centred column of check boxes above a Cancel and Ok row, where
 * checking one box unchecks and re-enables the others and records "ItemN". Both buttons answer
 * with that choice. Resizing refits one font for boxes and buttons and sizes the indicators from
 * the box height.
 */
#include "widgets/messageboxes/MessageBoxChoice.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"

#include <QCheckBox>
#include <QPushButton>

MessageBoxChoice::MessageBoxChoice(const Shape& shape, QWidget* parent) : MessageBoxContent(parent)
{
    auto* column = new QGridLayout();
    column->setObjectName("gridLayout");
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < shape.boxes; ++i) {
        auto* box = child<QCheckBox>(QString("CheckBox%1").arg(i + 1), checkBoxLook(15, 20));
        mCheckBoxes << box;
        if (i > 0) {
            // Boxes take the even rows and spacers the odd rows between, stretched 60 against 100;
            // three boxes fill rows 0 to 4.
            addSpacer(column, 2 * i - 1, 0);
            column->setRowStretch(2 * i - 1, 60);
        }
        column->addWidget(box, 2 * i, 0);
        column->setRowStretch(2 * i, 100);
        connect(box, &QCheckBox::stateChanged, this, [this, i](int state) { select(i, state); });
    }
    mPushButton1 = child<QPushButton>("PushButton1", kDarkButton);
    mPushButton2 = child<QPushButton>("PushButton2", kGreenButton);
    auto* boxes = new QGridLayout();
    boxes->setObjectName("gridLayout_2");
    boxes->setContentsMargins(0, 0, 0, 0);
    addSpacer(boxes, 0, 0);
    boxes->addLayout(column, 0, 1);
    addSpacer(boxes, 0, 2);
    boxes->setColumnStretch(0, 8);
    boxes->setColumnStretch(1, 100);
    boxes->setColumnStretch(2, 8);

    // Missing stretches read as 0.
    const QList<int>& s = shape.outerStretches;
    outerGrid(shape.outerName, {{nullptr, s.value(0)},
                                {boxes, s.value(1)},
                                {nullptr, s.value(2)},
                                {buttonRow(mPushButton1, mPushButton2, shape.buttonRowName), s.value(3)},
                                {nullptr, s.value(4)}});
    finishForm();
    // Checked after the connections, so select sets mChoice to "Item1"; shape.boxes must be at
    // least 1 for first() here and in resizeEvent.
    mCheckBoxes.first()->setChecked(true);
}

void MessageBoxChoice::select(int index, int state)
{
    // Ignores the unchecked signals that the setChecked(false) calls below send back.
    if (state == Qt::Unchecked)
        return;
    for (int i = 0; i < mCheckBoxes.size(); ++i) {
        QCheckBox* box = mCheckBoxes.at(i);
        box->setEnabled(i != index);
        if (i != index)
            box->setChecked(false);
    }
    mChoice = QString("Item%1").arg(index + 1);
}

void MessageBoxChoice::applyTexts(const Texts& texts)
{
    for (int i = 0; i < mCheckBoxes.size(); ++i)
        mCheckBoxes.at(i)->setText(texts.boxes.value(i));
    mPushButton1->setText(texts.cancel);
    mPushButton2->setText(texts.ok);
}

void MessageBoxChoice::resizeEvent(QResizeEvent*)
{
    QCheckBox* first = mCheckBoxes.first();
    const int w = first->width();
    const int h = first->height();
    // Leaves 1.3 times the height for indicator and spacing: a 200 x 40 box fits its text into 148
    // x 40.
    const QRect textBox(0, 0, static_cast<int>(w - 1.3 * h), h);
    mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), first->text(), textBox));
    const QString look = checkBoxLook(h * 0.3, h * 0.6);
    QFont font = mFont;
    for (QCheckBox* box : mCheckBoxes) {
        box->setStyleSheet(look);
        // Each fit starts from the previous result, and the last one, over both buttons, sets the
        // font for every box and button.
        font = FitText::fitToWidths(font, {box});
    }
    font = FitText::fitToWidths(font, {mPushButton1, mPushButton2});
    for (QCheckBox* box : mCheckBoxes)
        box->setFont(font);
    setFonts(font, {mPushButton1, mPushButton2});
}

void MessageBoxChoice::on_PushButton1_clicked()
{
    answer("Cancel", mChoice);
}

void MessageBoxChoice::on_PushButton2_clicked()
{
    answer("Ok", mChoice);
}
