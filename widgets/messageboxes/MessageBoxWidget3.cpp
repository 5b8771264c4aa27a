/*
 * Hands the shared MessageBoxChoice form its layout settings and sets English texts. setLanguage
 * passes applyTexts the option texts in display order, then the two button captions. An unknown
 * language string changes nothing.
 */
#include "widgets/messageboxes/MessageBoxWidget3.h"

MessageBoxWidget3::MessageBoxWidget3(QWidget* parent)
    : MessageBoxChoice({3, "gridLayout_4", {60, 200, 65, 55, 60}, "gridLayout_3"}, parent)
{
    setLanguage("English");
}

MessageBoxWidget3& MessageBoxWidget3::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget3& MessageBoxWidget3::setLanguage(const QString& language)
{
    if (language == "English")
        applyTexts({{"Save current workspace and download to device", "Save as new workspace and download to device",
                     "Download to device only"},
                    "Cancel",
                    "Ok"});
    else if (language == "Chinese")
        applyTexts({{"保存当前工作区并下载到设备", "另存为新工作区并下载到设备", "仅下载到设备"}, "取消", "确定"});
    return *this;
}
