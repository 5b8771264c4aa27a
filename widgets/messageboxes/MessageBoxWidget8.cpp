/*
 * Shows the device picture over a settings button and a mode list. setLanguage clears and refills
 * the list and picks the picture for the language. The button reports "Option", and choosing the
 * second or third entry reports "Mode" with "Game" or "Prof". Each resize fits the button font
 * first. The list then gets a font shrunk until every entry fits the room left beside the padding
 * and the arrow, and a look whose sizes follow the list's height.
 */
#include "widgets/messageboxes/MessageBoxWidget8.h"

#include "widgets/FitText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Holds four placeholders: %1 is the arrow size, %2 its right padding, %3 the item height and %4
// the scroll bar width. QString::arg fills every occurrence of the lowest-numbered placeholder, so
// a %1 or %4 used twice is filled by a single argument.
const char* const kComboBoxLook =
    "QComboBox {   border-radius: 5px;   color: rgb(255, 255, 255);   background-color: rgb(51, 123, 255);   "
    "padding-left: 10px;}"
    "QComboBox::drop-down {   border: none;}"
    "QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.svg);   width: %1px;   height: %1px;   "
    "padding-right: %2px;}"
    "QComboBox QAbstractItemView {   outline: 0px;   border: none;   border-radius: 0px;   color: rgb(216,216,216);   "
    "background-color: #2e2e2e;}"
    "QComboBox QAbstractItemView::item {   height: %3px;   padding-left: 10px;}"
    "QComboBox QAbstractItemView::item:hover {   color: rgb(216,216,216);   background-color: rgb(66,66,66);}"
    "QComboBox QAbstractItemView::item:selected {   color: rgb(216,216,216);   background-color: rgb(66,66,66);}"
    "QComboBox QScrollBar:vertical {   background-color: #2e2e2e;   border-radius: 0px;   padding-top: 3px;   "
    "padding-bottom: 3px;   width: %4px;}"
    "QComboBox QScrollBar::handle:vertical {   width: %4px;   border-radius: 3px;   "
    "background-color: rgb(112,112,112);}"
    "QComboBox QScrollBar::handle:vertical:hover {   background-color: rgb(112,112,112);}"
    "QComboBox QScrollBar::add-line:vertical {   border: none;}"
    "QComboBox QScrollBar::sub-line:vertical {   border: none;}"
    "QComboBox QScrollBar::add-page:vertical {   background: none;}"
    "QComboBox QScrollBar::sub-page:vertical {   background: none;}";

} // namespace

MessageBoxWidget8::MessageBoxWidget8(QWidget* parent) : MessageBoxContent(parent)
{
    setMinimumSize(30, 20);
    setFocusPolicy(Qt::StrongFocus);
    mLabelIcon = child<QLabel>("LabelIcon");
    mPushButtonSettings = child<QPushButton>("PushButtonSettings", kBlueButton);
    mComboBoxMode = child<QComboBox>("ComboBoxMode");
    outerGrid("gridLayout_4", {{nullptr, 10},
                               {iconRow(mLabelIcon, "gridLayout_2"), 50},
                               {nullptr, 10},
                               {row("gridLayout_11", {60, 100, 15, 100, 60},
                                    {nullptr, mPushButtonSettings, nullptr, mComboBoxMode, nullptr}),
                                13},
                               {nullptr, 27}});
    finishForm();
    setLanguage("English");
}

MessageBoxWidget8& MessageBoxWidget8::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget8& MessageBoxWidget8::setLanguage(const QString& language)
{
    mLanguage = language;
    // Clearing and refilling moves the current index through -1 and 0, and neither reports
    // anything. For a language other than the two, the list stays empty and the picture unchanged.
    mComboBoxMode->clear();
    if (language == "English") {
        mLabelIcon->setStyleSheet(pictureLook("QLabel", ":/Icon/ZQ40HIFI_EN.svg"));
        mPushButtonSettings->setText("Option");
        mComboBoxMode->addItems({"HIFI Mode", "Game Mode", "Pro Mode"});
    } else if (language == "Chinese") {
        mLabelIcon->setStyleSheet(pictureLook("QLabel", ":/Icon/ZQ40HIFI_CN.svg"));
        mPushButtonSettings->setText("打开设置");
        mComboBoxMode->addItems({"HIFI模式", "电竞模式", "专业模式"});
    }
    return *this;
}

void MessageBoxWidget8::on_PushButtonSettings_clicked()
{
    answer("Option");
}

void MessageBoxWidget8::on_ComboBoxMode_currentIndexChanged(int index)
{
    if (index == 1)
        answer("Mode", "Game");
    else if (index == 2)
        answer("Mode", "Prof");
}

void MessageBoxWidget8::resizeEvent(QResizeEvent*)
{
    // The list's font starts from the settings button's fitted font and can only shrink from
    // there.
    const QFont base = FitText::fitToWidths(fitBaseFont(), {mPushButtonSettings});
    mPushButtonSettings->setFont(base);
    const int h = mComboBoxMode->height();
    // The entries keep clear of the padding and the arrow.
    const int room = mComboBoxMode->width() - 10 - h / 2 - h / 3 - 6;
    QList<QPair<QString, QSize>> entries;
    for (int i = 0; i < mComboBoxMode->count(); ++i)
        entries.append({mComboBoxMode->itemText(i), QSize(room, h)});
    mComboBoxMode->setFont(FitText::shrinkToFit(base, entries));
    // With h of 30, the arrow is 15 px with 10 px padding, each item is 30 px high and the scroll
    // bar is 10 px wide.
    mComboBoxMode->setStyleSheet(QString(kComboBoxLook).arg(h / 2).arg(h / 3).arg(h).arg(h / 3));
}
