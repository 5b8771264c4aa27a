/*
 * Holds the looks of the system-settings rows and the actions behind them. Combos are filled with
 * display names plus keyed data, and a stored choice is selected again without signals. Each
 * choice is written to the app settings and passed to the subject that acts on it. The switch
 * setters return the "1" or "0" text of the new state, while auto start returns the state the
 * login entry actually reached.
 */
#include "settings/SystemSettings.h"

#include "app/AppSettingsSubject.h"
#include "app/AutoStartManager.h"
#include "app/WorkspaceSubject.h"
#include "widgets/windows/ScreenFit.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Entries must follow the order of the Row enum, since look() indexes by the row; only the count
// is checked below.
const SystemSettings::RowLook kRows[] = {
    {":/Icon/teach.svg", "Instructional Hints", "教学提示"},
    {":/Icon/language.svg", "Language", "语言选择"},
    {":/Icon/Theme.png", "Theme Colors", "主题颜色"},
    {":/Icon/interfaceRatio.svg", "UI Scale", "界面比例"},
    {":/Icon/followSystem.svg", "Preamp affects filtered response", "滤波后曲线受前级影响"},
    {":/Icon/followSystem.svg", "Follow system UI scaling", "界面比例跟随系统"},
    {":/Icon/work.svg", "Auto save workspace", "自动保存工作区"},
    {":/Icon/autoStart.svg", "Launch at startup", "开机自启动"},
    {":/Icon/autoUpdate.svg", "Auto check for updates", "自动检查更新"},
};
static_assert(std::size(kRows) == SystemSettings::RowCount);

QString onOff(bool on)
{
    // The text form in which a switch state is returned.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

const SystemSettings::RowLook& SystemSettings::look(Row row)
{
    return kRows[row];
}

QStringList SystemSettings::languageNames()
{
    return {QStringLiteral("English"), QStringLiteral("简体中文")};
}

QStringList SystemSettings::scaleNames()
{
    QStringList names;
    for (double factor : ScreenFit::scaleSteps()) {
        // Factor 1 reads 75 %: the percentage is a quarter below the factor.
        names << QString::number(qRound(100 * factor) - 25) + QLatin1Char('%');
    }
    return names;
}

void SystemSettings::fillLanguages(QComboBox& combo)
{
    combo.clear();
    const QStringList names = languageNames();
    // The display names and the stored codes pair up by index.
    combo.addItem(names.at(0), QStringLiteral("English"));
    combo.addItem(names.at(1), QStringLiteral("Chinese"));
}

QString SystemSettings::scaleText(double factor)
{
    // Six significant digits: 1 gives "1" and 1.25 gives "1.25". selectByData compares these texts
    // exactly, so a stored factor must be written the same way.
    return QString::number(factor, 'g', 6);
}

void SystemSettings::fillScales(QComboBox& combo)
{
    combo.clear();
    const QStringList names = scaleNames();
    for (int i = 0; i < names.size(); ++i) {
        // Names and data come from the same step list, so entry i matches step i.
        combo.addItem(names.at(i), scaleText(ScreenFit::scaleSteps().at(i)));
    }
}

void SystemSettings::selectByData(QComboBox& combo, const QString& data)
{
    // The match is exact and case-sensitive; an unknown code leaves the current selection as it
    // is.
    const int index = combo.findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        // Blocking the combo itself keeps its change handlers from running.
        const QSignalBlocker blocker(&combo);
        combo.setCurrentIndex(index);
    }
}

void SystemSettings::chooseLanguage(const QString& code)
{
    // The setting is written before the subject is told.
    AppSettingsSubject::writeSetting("Language", code);
    AppSettingsSubject::instance().modifyLanguage(code);
}

QString SystemSettings::chooseScale(const QString& factor)
{
    AppSettingsSubject::instance().modifyScaleFactor(factor);
    return factor;
}

QString SystemSettings::storeSwitch(const char* key, bool on)
{
    AppSettingsSubject::writeSetting(QAnyStringView(key), on);
    return onOff(on);
}

QString SystemSettings::chooseAutoSave(bool on)
{
    AppSettingsSubject::writeSetting("AutoSaveWorkspace", on);
    // On passes 0 and off passes 1.
    WorkspaceSubject::instance().modifyWorkspacePreprocessing(on ? 0 : 1);
    return onOff(on);
}

bool SystemSettings::chooseAutoStart(bool on)
{
    AppSettingsSubject::writeSetting("AutoStartOnBoot", on);
    const bool enabled = applyAutoStart(on);
    // Example: asking for on while the manager still reports off logs a warning, stores false and
    // returns false.
    if (enabled != on) {
        qWarning("SystemSettings::chooseAutoStart // the login entry could not be %s", on ? "written" : "removed");
        AppSettingsSubject::writeSetting("AutoStartOnBoot", enabled);
    }
    return enabled;
}

bool SystemSettings::applyAutoStart(bool on)
{
    AutoStartManager& manager = AutoStartManager::instance();
    manager.setAutoStartEnabled(on);
    // The state is read back from the manager rather than assumed.
    return manager.isAutoStartEnabled();
}
