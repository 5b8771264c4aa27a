/*
 * Builds the firmware update prompt: a title, the available and current version lines, "Cancel"
 * and "Update" buttons and a check box, all placed in one outer grid. setLanguage writes every
 * text, including placeholder versions, and stores the language that setVersions later writes its
 * lines in. On each resize, one fitted font is shared by the title, the first version line and the
 * buttons, while the grey line and the check box get a smaller one. Clicks and check box changes
 * go out through answer as fixed English words, whatever language is shown.
 */
#include "widgets/messageboxes/MessageBoxWidget5.h"

#include "widgets/FitText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Grey text for the current-version line, set apart from the white labels.
const QString kGreyText = "QLabel { color: rgb(102, 102, 102); }";

// Replaces only the exact text "border-radius: 5px"; a look without it comes back unchanged.
QString roundedMore(QString look)
{
    return look.replace("border-radius: 5px", "border-radius: 8px");
}

} // namespace

MessageBoxWidget5::MessageBoxWidget5(QWidget* parent) : MessageBoxContent(parent)
{
    setMinimumSize(30, 20);
    mLabelTitle = child<QLabel>("LabelTitle", kWhiteLabel, false);
    mLabel1 = child<QLabel>("Label1", kWhiteLabel, false);
    mLabel2 = child<QLabel>("Label2", kGreyText, false);
    mLabel1->setTextFormat(Qt::PlainText);
    mLabel2->setTextFormat(Qt::PlainText);
    mPushButton1 = child<QPushButton>("PushButton1", roundedMore(kDarkButton), false);
    mPushButton2 = child<QPushButton>("PushButton2", roundedMore(kGreenButton), false);
    // The check box text turns grey to match the current-version line. This look stays only until
    // the first resize, which sets a height-scaled look.
    mCheckBox = child<QCheckBox>("CheckBox", checkBoxLook(6, 20).replace("255, 255, 255", "102, 102, 102"), false);
    // The two buttons take the second and fourth of five slots in their row, with spacer slots
    // around them; the check box takes the middle of three slots.
    outerGrid("gridLayout",
              {{mLabelTitle, 13},
               {mLabel1, 5},
               {nullptr, 1},
               {mLabel2, 5},
               {nullptr, 5},
               {row("gridLayout_23", {13, 8, 1, 8, 13}, {nullptr, mPushButton1, nullptr, mPushButton2, nullptr}), 7},
               {nullptr, 12},
               {row("gridLayout_24", {2, 5, 10}, {nullptr, mCheckBox, nullptr}), 5},
               {nullptr, 10}});
    finishForm();
    // Fills every text at once, so the box never shows empty labels before the caller sets a
    // language.
    setLanguage("English");
}

MessageBoxWidget5& MessageBoxWidget5::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

// A language other than these two is still stored, but the texts stay as they were, and
// setVersions then writes nothing either.
MessageBoxWidget5& MessageBoxWidget5::setLanguage(const QString& language)
{
    mLanguage = language;
    if (language == "English") {
        mLabelTitle->setText("Firmware Update");
        mLabel1->setText("Available version : V0.1.0");
        mLabel2->setText("Current version : V0.0.0");
        mPushButton1->setText("Cancel");
        mPushButton2->setText("Update");
        mCheckBox->setText("Don't check for updates");
    } else if (language == "Chinese") {
        mLabelTitle->setText("固件更新");
        mLabel1->setText("最新版本 : V0.1.0");
        mLabel2->setText("当前版本 : V0.0.0");
        mPushButton1->setText("取消");
        mPushButton2->setText("更新");
        mCheckBox->setText("不再检查更新");
    }
    return *this;
}

// Prefixes each version with "V": an available version of "1.2.3" shows as "Available version :
// V1.2.3". Call this after setLanguage, which writes the placeholders over it.
MessageBoxWidget5& MessageBoxWidget5::setVersions(const QString& current, const QString& available)
{
    if (mLanguage == "English") {
        mLabel1->setText("Available version : V" + available);
        mLabel2->setText("Current version : V" + current);
    } else if (mLanguage == "Chinese") {
        mLabel1->setText("最新版本 : V" + available);
        mLabel2->setText("当前版本 : V" + current);
    }
    return *this;
}

void MessageBoxWidget5::resizeEvent(QResizeEvent*)
{
    // One font is fitted to the widths of all four widgets, so the title, the first version line
    // and both buttons end the same size.
    const QFont base = FitText::fitToWidths(fitBaseFont(), {mLabelTitle, mLabel1, mPushButton1, mPushButton2});
    setFonts(base, {mLabelTitle, mLabel1, mPushButton1, mPushButton2});
    const int h = height();
    // The check box look scales with the content height: a height of 400 passes 8 and 20.
    mCheckBox->setStyleSheet(checkBoxLook(h * 0.02, h * 0.05));
    // The check box keeps at least the width of its text; the grey line may shrink.
    const QFont small = smallerFont(base, 2);
    mCheckBox->setFont(small);
    // The grey line is fitted on its own, so it can end smaller than the check box beside it.
    mLabel2->setFont(FitText::fitToWidths(small, {mLabel2}));
}

void MessageBoxWidget5::on_PushButton1_clicked()
{
    // The answer words are English in every language, so the caller compares fixed strings.
    answer("Cancel");
}

void MessageBoxWidget5::on_PushButton2_clicked()
{
    answer("Update");
}

void MessageBoxWidget5::on_CheckBox_stateChanged(int state)
{
    // Only Qt::Checked gives "AutoCheckOFF"; an unchecked or partly checked state gives
    // "AutoCheckON".
    answer(state == Qt::Checked ? "AutoCheckOFF" : "AutoCheckON");
}
