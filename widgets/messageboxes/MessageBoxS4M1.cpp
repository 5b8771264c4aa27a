/*
 * Builds the update-check dialog in code as a stacked widget with two pages. Each page is a grid
 * of spacer rows around two centred labels and a row of buttons. The three buttons are created up
 * front and then reparented into their page by buildPage. Buttons close the dialog through accept
 * or reject, and setLanguage and the text setters fill both pages at once. Each resize or font
 * change refits the texts page by page.
 */
#include "widgets/messageboxes/MessageBoxS4M1.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

// Green look for the confirming buttons; kDarkButton below is used for cancel.
const char* const kGreenButton = "QPushButton {   background-color: rgb(1, 150, 65);   border: none;   "
                                 "border-radius: 5px;   color:  white;}";
const char* const kDarkButton = "QPushButton {   background-color: rgb(48, 48, 48);   border: none;   "
                                "border-radius: 5px;   color:  white;}";

// A grid with no margins or spacing, so only the stretch factors shape the page.
QGridLayout* plainGrid(const QString& name)
{
    auto* grid = new QGridLayout();
    grid->setObjectName(name);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

void addSpacer(QGridLayout* grid, int row, int column)
{
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column);
}

} // namespace

MessageBoxS4M1::MessageBoxS4M1(int page, QWidget* parent) : FramelessWindow(parent), mContent(new QWidget(this))
{
    mContent->setObjectName("MessageBoxS4M1");
    mContent->resize(300, 200);
    mContent->setWindowTitle("Form");
    auto* root = plainGrid("gridLayout_2");
    mContent->setLayout(root);
    mStackedWidget = new QStackedWidget(mContent);
    mStackedWidget->setObjectName("stackedWidget");
    root->addWidget(mStackedWidget, 0, 0);

    mPushButton1 = new QPushButton(mContent);
    mPushButton1->setObjectName("PushButton1");
    mPushButton2 = new QPushButton(mContent);
    mPushButton2->setObjectName("PushButton2");
    mPushButton1_2 = new QPushButton(mContent);
    mPushButton1_2->setObjectName("PushButton1_2");
    mStackedWidget->addWidget(buildPage("page", mLabel1, mLabel2, {mPushButton1, mPushButton2}));
    mStackedWidget->addWidget(buildPage("page_2", mLabel1_2, mLabel2_2, {mPushButton1_2}));
    mStackedWidget->setCurrentIndex(page);

    setContentWidget(mContent);
    setStretch(1, 5);
    setResizable(false);

    mContent->setStyleSheet("QLabel{color:white}");
    mPushButton2->setStyleSheet(kDarkButton);
    mPushButton1->setStyleSheet(kGreenButton);
    mPushButton1_2->setStyleSheet(kGreenButton);
    // Gives every label and button an English text before the caller's setters run.
    setLanguage("English");

    connect(mPushButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(mPushButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(mPushButton1_2, &QPushButton::clicked, this, &QDialog::reject);
}

// first and second are out-parameters that receive the new labels. With two buttons the row gets
// the stretches 100, 80, 10, 80, 100, so each button takes 80/370 of the width. With one button it
// gets 100, 80, 100, so the button takes 80/280.
QWidget* MessageBoxS4M1::buildPage(const QString& name, QLabel*& first, QLabel*& second, QList<QPushButton*> buttons)
{
    const bool twoButtons = buttons.size() == 2;
    auto* page = new QWidget();
    page->setObjectName(name);
    auto* outer = plainGrid(twoButtons ? "gridLayout_4" : "gridLayout_7");
    page->setLayout(outer);
    auto* grid = plainGrid(twoButtons ? "gridLayout" : "gridLayout_5");
    outer->addLayout(grid, 0, 0);

    first = new QLabel(page);
    first->setObjectName(twoButtons ? "Label1" : "Label1_2");
    second = new QLabel(page);
    second->setObjectName(twoButtons ? "Label2" : "Label2_2");
    second->setTextFormat(Qt::PlainText);
    for (QLabel* label : {first, second}) {
        label->setMinimumSize(1, 1);
        label->setLineWidth(0);
        label->setAlignment(Qt::AlignCenter);
    }
    auto* buttonRow = plainGrid(twoButtons ? "gridLayout_3" : "gridLayout_6");
    const QList<int> stretches = twoButtons ? QList<int>{100, 80, 10, 80, 100} : QList<int>{100, 80, 100};
    for (int column = 0; column < stretches.size(); ++column) {
        // Odd columns hold buttons, with column / 2 picking index 0 or 1; even columns hold
        // spacers.
        if (column % 2 == 1) {
            QPushButton* button = buttons.at(column / 2);
            button->setParent(page);
            button->setMinimumSize(1, 1);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            buttonRow->addWidget(button, 0, column);
        } else {
            addSpacer(buttonRow, 0, column);
        }
        buttonRow->setColumnStretch(column, stretches.at(column));
    }

    // Rows 1, 3 and 5 hold the two labels and the button row, and the rest are spacers. The seven
    // stretches add up to 292, so each label row gets 30/292 of the page height.
    const int rowStretches[] = {60, 30, 10, 30, 55, 30, 77};
    for (int row = 0; row < 7; ++row) {
        if (row == 1)
            grid->addWidget(first, row, 0);
        else if (row == 3)
            grid->addWidget(second, row, 0);
        else if (row == 5)
            grid->addLayout(buttonRow, row, 0);
        else
            addSpacer(grid, row, 0);
        grid->setRowStretch(row, rowStretches[row]);
    }
    return page;
}

MessageBoxS4M1& MessageBoxS4M1::setLanguage(const QString& language)
{
    // Any other language string leaves every text as it was.
    if (language == "English") {
        mLabel1->setText("Update available. Do you want to update?");
        mPushButton1->setText("Confirm");
        mPushButton2->setText("Cancel");
        mLabel1_2->setText("No available update.");
        mPushButton1_2->setText("Confirm");
    } else if (language == "Chinese") {
        mLabel1->setText("检查到有更新可用,是否确认更新?");
        mPushButton1->setText("确认");
        mPushButton2->setText("取消");
        mLabel1_2->setText("没有可用的更新.");
        mPushButton1_2->setText("确认");
    }
    return *this;
}

MessageBoxS4M1& MessageBoxS4M1::setText(const QString& text)
{
    // Writes to both pages so the text is right whichever page is shown.
    mLabel1->setText(text);
    mLabel1_2->setText(text);
    return *this;
}

MessageBoxS4M1& MessageBoxS4M1::setDetailText(const QString& text)
{
    mLabel2->setText(text);
    mLabel2_2->setText(text);
    return *this;
}

MessageBoxS4M1& MessageBoxS4M1::setPage(int page)
{
    mStackedWidget->setCurrentIndex(page);
    return *this;
}

MessageBoxS4M1& MessageBoxS4M1::setFont(const QFont& font)
{
    // Replays the resize pass with the current size so the new font is fitted at once.
    mFont = font;
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return *this;
}

void MessageBoxS4M1::resizeEvent(QResizeEvent*)
{
    // The target is a twelfth of the window height. For example, a 240 px high window asks for the
    // point size whose text fits 20 px.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), height() / 12));
    fitTexts();
}

void MessageBoxS4M1::showEvent(QShowEvent* event)
{
    FramelessWindow::showEvent(event);
    fitTexts();
}

void MessageBoxS4M1::fitTexts()
{
    // Each page keeps its texts inside the labels and buttons.
    const QFont page0 = FitText::fitToWidths(mFont, {mLabel1, mLabel2, mPushButton1, mPushButton2});
    // Fitted apart from page 0, so a long page-0 text does not shrink page 1's font.
    const QFont page1 = FitText::fitToWidths(mFont, {mLabel1_2, mLabel2_2, mPushButton1_2});
    for (QWidget* widget : std::initializer_list<QWidget*>{mLabel1, mLabel2, mPushButton1, mPushButton2})
        widget->setFont(page0);
    for (QWidget* widget : std::initializer_list<QWidget*>{mLabel1_2, mLabel2_2, mPushButton1_2})
        widget->setFont(page1);
}
