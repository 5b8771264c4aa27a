/*
 * Follows the same pattern as the three-option download choice, but with two reset options. The
 * constructor sets English, and setLanguage gives applyTexts the options, then the two captions,
 * ignoring unknown language strings.
 */
#include "widgets/messageboxes/MessageBoxWidget4.h"

MessageBoxWidget4::MessageBoxWidget4(QWidget* parent)
    : MessageBoxChoice({2, "gridLayout_3", {60, 105, 160, 55, 60}, "gridLayout_11"}, parent)
{
    setLanguage("English");
}

MessageBoxWidget4& MessageBoxWidget4::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget4& MessageBoxWidget4::setLanguage(const QString& language)
{
    if (language == "English")
        applyTexts({{"Reset device, keep configs 1/2", "Reset device, clear configs 1/2"}, "Cancel", "Ok"});
    else if (language == "Chinese")
        applyTexts({{"恢复出厂设置，但保留用户配置 1/2", "恢复出厂设置，且清除用户配置 1/2"}, "取消", "确定"});
    return *this;
}
