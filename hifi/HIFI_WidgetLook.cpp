// The look and the language of the HiFi page: its one style sheet, the
// tool-tip colour of the colour scheme, and every text and tool tip in
// English and Chinese.

#include "hifi/HIFI_Widget.h"

#include "app/UiFontFamilies.h"
#include "hifi/HifiColorScheme.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// A pair of UTF-8 literals; pick chooses one of them by language.
struct Text
{
    const char* english;
    const char* chinese;
};

// Matched by position with the import menu's actions. kImportTips uses the same indices.
const Text kImportActions[] = {
    {"Import Source", "导入源频响曲线"},
    {"Import Target", "导入目标曲线"},
    {"Import EQ Locally", "导入滤波参数到本地"},
    {"Import EQ to Device", "导入滤波参数到设备"},
};
// Matched by position with the export menu's actions, parallel to kExportTips.
const Text kExportActions[] = {
    {"Export Frequency Response", "导出频响曲线"},
    {"Export EQ", "导出滤波参数"},
    {"Export EQ to Device", "导出滤波参数到设备"},
};
const Text kImportTips[] = {
    {"Imports the TXT/CSV source frequency-response curve as the starting point for PEQ.",
     "导入 TXT/CSV 源频响曲线，作为PEQ的前提条件"},
    {"Imports the TXT/CSV target curve that defines the desired frequency response.",
     "导入 TXT/CSV 目标曲线，定义希望达到的频响目标"},
    {"Loads an EQ filter-parameter file into the software for review, adjustment, and listening.",
     "将 EQ 滤波参数文件加载到软件里，便于查看、调整和试听"},
    {"Writes an EQ filter-parameter file to the device and stores the settings in hardware.",
     "将 EQ 滤波参数文件写入设备 EQ，把已有参数储存在硬件上"},
};
const Text kExportTips[] = {
    {"Exports the current frequency-response data for backup and sharing.",
     "导出当前频响曲线数据文件，以便后续备份与分享"},
    {"Exports the current EQ filter-parameter file for backup and sharing.",
     "导出当前 EQ 滤波参数文件，以便后续备份与分享"},
    {"Sends the current EQ parameters to the device and stores them in hardware.",
     "把当前 EQ 参数发送到设备，储存在硬件上"},
};
// Object name of a sidebar card's title label and its two texts. applyLanguage finds each label
// with findChild and skips any that is not found.
struct CardTitle
{
    const char* name;
    Text text;
};
const CardTitle kCardTitles[] = {
    {"sidebar.card.device.title", {"Device Volume", "设备音量"}},
    {"sidebar.card.mode.title", {"Function and Mode", "功能模式"}},
    {"sidebar.card.output.title", {"Output Switch", "输出切换"}},
};
const Text kPreTip = {"Adjusts the preamp gain before the EQ stage. Lower PRE to leave headroom and prevent output "
                      "clipping.",
                      "控制进入EQ 前的前级增益；衰减PRE可预留电平余量，避免输出削波"};
const Text kPresetTip = {"Switches between local software EQ presets and device EQ slots to compare different options "
                         "quickly.",
                         "切换本地软件 EQ 预设和设备 EQ 槽位，快速比较不同方案"};
const Text kSourceTip = {"The original measurement before device calibration.", "设备校准前的原始测量结果"};
const Text kTargetTip = {"The desired frequency-response target.", "希望达到的频响目标"};
const Text kChannelTips[] = {
    {"Edits the left and right channels together; changes apply to both L and R.",
     "联动编辑左右声道；改动同时作用于 L、R"},
    {"Edits only the left-channel EQ; the right channel is unaffected.", "仅编辑左声道 EQ；右声道不受影响"},
    {"Edits only the right-channel EQ; the left channel is unaffected.", "仅编辑右声道 EQ；左声道不受影响"},
};
const Text kSettingsTip = {"Opens the HIFI settings panel for system, device, and HIFI options.",
                           "打开 HIFI 设置面板，管理系统、设备和 HIFI 相关选项"};

// Texts in either language that count as a placeholder rather than a curve name. On a language
// change, a button showing any of these is reset to "None" or "未选择", while a real curve name is
// kept.
const QStringList kSourcePlaceholders = {QStringLiteral("源频响"), QStringLiteral("未选择"), QStringLiteral("None"),
                                         QStringLiteral("Source"), QStringLiteral("Source FR")};
const QStringList kTargetPlaceholders = {QStringLiteral("未选择"), QStringLiteral("目标曲线"), QStringLiteral("None"),
                                         QStringLiteral("Target"), QStringLiteral("Target Curve")};

// Colour roles of the checked sidebar buttons: text and border, background.
struct ColourRole
{
    const char* role;
    const char* colour;
    const char* background;
};
// Each entry expands into one checked-colorRole rule, inserted at %3 in the page sheet.
const ColourRole kColourRoles[] = {
    {"cyan", "#46FFFF", "rgba(70,255,255,0.16)"}, {"yellow", "#FFD900", "rgba(255,217,0,0.14)"},
    {"green", "#00FF09", "rgba(0,255,9,0.14)"},   {"blue", "#4B96EC", "rgba(75,150,236,0.14)"},
    {"red", "#DF2020", "rgba(223,32,32,0.12)"},   {"gray", "#888", "#333"},
    {"peq", "#00D7C8", "rgba(0,215,200,0.14)"},   {"filter", "#6265FF", "rgba(98,101,255,0.14)"},
};

// %1 receives the quoted font families, %2 the tool-tip colour and %3 the generated colour-role
// rules. Dots in object names are escaped with a backslash, because an unescaped '.' would begin a
// class selector.
const char* const kPageSheet = R"(
QWidget { font-family: %1; font-size: 12px; color: #dde4eb; background: transparent; }
QToolTip { color: %2; background: transparent; border: none; font-size: 14px; }
QFrame#topBar { background: #161616; border: none; border-radius: 0px; }
QWidget#topbar\.channel\.selector, QLabel#topbar\.pre\.label, QLabel[topbarFieldLabel="true"], QFrame#topBar QToolButton { font-family: "Arial", "Noto Sans SC"; font-weight: 400; }
QLabel[topbarFieldLabel="true"] { color: #9b9b9b; font-size: 14px; }
QFrame#sidebar { background: #141414; border: none; }
QFrame#sidebar QWidget { font-size: 12px; font-weight: 400; color: #dde4eb; }
QFrame[sidebarCard="true"] { background: #171818; border: 1px solid #3e3e3e; border-radius: 6px; }
QFrame#sidebar QLabel[sidebarTitle="true"] { font-size: 17px; font-weight: 500; color: #ededed; }
QLabel#sidebar\.device\.pcm { font-size: 16px; font-weight: 500; color: #f0f0f0; }
QLabel#topbar\.pre\.label { font-size: 18px; color: #9b9b9b; }
QPushButton { background: #303030; border: 1px solid #3d3d3d; border-radius: 5px; padding: 6px 12px; color: rgb(216,216,216); font-size: 16px; font-weight: 600; }
QPushButton:hover { border: 1px solid rgb(172,172,172); }
QPushButton:pressed { background: rgb(52,52,52); }
QPushButton:checked { background: rgb(66,66,66); border: 1px solid #2f6eff; color: rgb(216,216,216); }
QPushButton[sidebarButton="true"] { background: #2f2f2f; border: 2px solid #444; color: #9b9b9b; padding: 2px 4px; font-size: 14px; font-weight: 500; }
QFrame#sidebar QPushButton[sidebarButton="true"]:hover { border: 2px solid rgb(172,172,172); }
QFrame#sidebar QPushButton[sidebarButton="true"]:checked { border: 2px solid #2f6eff; }
%3QFrame#sidebar QPushButton[sidebarButton="true"]:checked[colorRole="peq"][warningBorderOn="true"] { border-color: #FFD900; background: rgba(255,217,0,0.14); }
QFrame#sidebar QPushButton#sidebar\.output\.mute:checked { color: #DF2020; border-color: #DF2020; background: rgba(80, 18, 18, 0.28); }
QPushButton#topbar\.settings { background: transparent; border: none; padding: 0px; min-width: 32px; min-height: 32px; }
QToolButton { background: transparent; border: none; color: rgb(216,216,216); border-radius: 5px; }
QFrame#topBar QToolButton { font-size: 14px; }
QToolButton:hover { border: 1px solid rgb(172,172,172); }
QToolButton:checked { background: rgb(66,66,66); }
QMenu { background-color: #080d11; color: #e9f5ff; border: 1px solid #24323a; border-radius: 7px; padding: 6px; }
QMenu::item { color: #e9f5ff; background: transparent; padding: 6px 10px 10px 6px; border-radius: 5px; spacing: 8px; }
QMenu::item:selected { background-color: #1a303c; color: #ffffff; }
QMenu::item:disabled { color: #6e818e; }
QMenu::indicator { width: 12px; height: 12px; left: 8px; }
QMenu::indicator:checked { background-color: #94cee6; border: 1px solid #c7e9f7; border-radius: 6px; }
QMenu::indicator:unchecked { border: 1px solid #49606a; border-radius: 6px; background-color: #0f1720; }
QMenu::separator { height: 1px; background: #202e36; margin: 5px 7px; }
QListWidget[workspaceList="true"] { background: #080d11; border: none; outline: none; padding: 0px; color: #e9f5ff; }
QListWidget[workspaceList="true"]::item { color: #e9f5ff; background: transparent; padding: 6px 10px 6px 10px; border-radius: 5px; }
QListWidget[workspaceList="true"]::item:hover, QListWidget[workspaceList="true"]::item:selected { background: #1a303c; color: #ffffff; }
QListWidget[workspaceList="true"]::item:disabled { background: #202e36; padding: 0px; border-radius: 0px; }
QListWidget[workspaceList="true"] QScrollBar:vertical { background: #080d11; width: 8px; margin: 0px; border: none; }
QListWidget[workspaceList="true"] QScrollBar::handle:vertical { background: #3d3d3d; min-height: 20px; border-radius: 4px; }
QListWidget[workspaceList="true"] QScrollBar::handle:vertical:hover, QListWidget[workspaceList="true"] QScrollBar::handle:vertical:pressed { background: #1a303c; }
QListWidget[workspaceList="true"] QScrollBar::add-line:vertical, QListWidget[workspaceList="true"] QScrollBar::sub-line:vertical { height: 0px; background: transparent; border: none; }
QListWidget[workspaceList="true"] QScrollBar::add-page:vertical, QListWidget[workspaceList="true"] QScrollBar::sub-page:vertical { background: #080d11; }
)";

// Converts the chosen UTF-8 literal, so the Chinese text survives into QString.
QString pick(const Text& text, bool chinese)
{
    return QString::fromUtf8(chinese ? text.chinese : text.english);
}

// Sets either the text or the tool tip of the first N actions, matched purely by position. It
// stops at the shorter of N and the menu's action count.
template <size_t N>
void setActionTexts(QMenu* menu, const Text (&texts)[N], const Text (&tips)[N], bool chinese, bool withText)
{
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < int(N) && i < actions.size(); ++i) {
        if (withText) {
            actions.at(i)->setText(pick(texts[i], chinese));
        } else {
            actions.at(i)->setToolTip(pick(tips[i], chinese));
        }
    }
}

} // namespace

QString HIFI_Widget::escapedToolTip(const QString& text)
{
    // Marked as rich text and escaped, so a name that looks like markup is
    // shown as it is written.
    return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

// Fed into %2 of the page sheet. Tool tips have a transparent background there, so the text colour
// alone must contrast with the scheme.
QString HIFI_Widget::toolTipColour()
{
    return HifiColorScheme::isDark() ? QStringLiteral("white") : QStringLiteral("black");
}

// Each family is quoted, so families A and B become "A", "B". The three-argument arg substitutes
// %1 to %3 in one pass, so a % inside a family name or rule is not substituted again.
void HIFI_Widget::applyPageStyleSheet()
{
    QStringList families;
    for (const QString& family : uiFontFamilies()) {
        families << QStringLiteral("\"%1\"").arg(family);
    }
    QString roles;
    for (const ColourRole& role : kColourRoles) {
        roles += QStringLiteral("QFrame#sidebar QPushButton[sidebarButton=\"true\"]:checked[colorRole=\"%1\"] { color: "
                                "%2; border-color: %2; background: %3; }\n")
                     .arg(QLatin1String(role.role), QLatin1String(role.colour), QLatin1String(role.background));
    }
    setStyleSheet(QString::fromLatin1(kPageSheet).arg(families.join(QStringLiteral(", ")), toolTipColour(), roles));
}

// Only the exact string "Chinese" selects Chinese; any other value gives English. The result is
// stored in mChinese for applyToolTips and the curve texts.
void HIFI_Widget::applyLanguage(const QString& language)
{
    mChinese = language == QLatin1String("Chinese");
    const bool zh = mChinese;
    if (mItemLocalHeader != nullptr) {
        mItemLocalHeader->setText(zh ? QStringLiteral("本地配置") : QStringLiteral("Local Presets"));
    }
    if (mItemDeviceHeader != nullptr) {
        mItemDeviceHeader->setText(zh ? QStringLiteral("设备配置") : QStringLiteral("Device Presets"));
    }
    for (const CardTitle& title : kCardTitles) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(title.name))) {
            label->setText(pick(title.text, zh));
        }
    }
    mToolButtonImport->setText(zh ? QStringLiteral("导入") : QStringLiteral("Import"));
    mToolButtonExport->setText(zh ? QStringLiteral("导出") : QStringLiteral("Export"));
    // The Import and Export labels change width with the language, so their size hints are
    // refreshed.
    for (QWidget* button : {static_cast<QWidget*>(mToolButtonImport), static_cast<QWidget*>(mToolButtonExport)}) {
        button->updateGeometry();
        button->update();
    }
    mLabelPresetTitle->setText(zh ? QStringLiteral("预设") : QStringLiteral("Preset"));
    mLabelSourceTitle->setText(zh ? QStringLiteral("源频响") : QStringLiteral("Source FR"));
    mLabelTargetTitle->setText(zh ? QStringLiteral("目标曲线") : QStringLiteral("Target Curve"));
    // Only texts are set here. The tips for the same actions are set by applyToolTips.
    setActionTexts(mMenuImport, kImportActions, kImportTips, zh, true);
    setActionTexts(mMenuExport, kExportActions, kExportTips, zh, true);

    // A negative active set index means no EQ set is active, and the split button then shows a
    // fixed label.
    if (mEqGraph->activeEqSetIndex() < 0) {
        mSplitButtonPeq->setText(QStringLiteral("MST"));
    }
    const QString placeholder = zh ? QStringLiteral("未选择") : QStringLiteral("None");
    // Only placeholder texts are swapped. A button naming a loaded curve keeps its name.
    if (kSourcePlaceholders.contains(mToolButtonSource->property("curveCurrentText").toString())) {
        setCurveButtonText(mToolButtonSource, placeholder);
    }
    if (kTargetPlaceholders.contains(mToolButtonTarget->property("curveCurrentText").toString())) {
        setCurveButtonText(mToolButtonTarget, placeholder);
    }
    // The graph receives the same language string that was passed in, not the derived flag.
    applyToolTips();
    mEqGraph->setLanguage(language);
    updateGeometry();
    update();
}

// Uses the stored mChinese, so it can run apart from applyLanguage. The channel tips are passed in
// the order linked, left, right.
void HIFI_Widget::applyToolTips()
{
    const bool zh = mChinese;
    mSliderPre->setToolTip(pick(kPreTip, zh));
    setActionTexts(mMenuImport, kImportActions, kImportTips, zh, false);
    setActionTexts(mMenuExport, kExportActions, kExportTips, zh, false);
    mToolButtonPreset->setToolTip(pick(kPresetTip, zh));
    mToolButtonSource->setToolTip(pick(kSourceTip, zh));
    mToolButtonTarget->setToolTip(pick(kTargetTip, zh));
    mChannelSelector->setToolTips(pick(kChannelTips[0], zh), pick(kChannelTips[1], zh), pick(kChannelTips[2], zh));
    mPushButtonSettings->setToolTip(pick(kSettingsTip, zh));
}
