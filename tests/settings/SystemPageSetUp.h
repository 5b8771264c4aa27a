#pragma once

// The System pages as the main window sets them up in its three settings
// windows, and an observer that records what the settings subject tells it.

#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/WidgetSytem2.h"

#include <QStringList>

namespace SystemPageSetUp {

enum class Dialog
{
    Prof,
    Game,
    HiFi
};

inline QColor accentOf(Dialog dialog)
{
    switch (dialog) {
    case Dialog::Prof:
        return QColor(0, 211, 127);
    case Dialog::Game:
        return QColor::fromString(AppSettingsSubject::readSetting("ZQ40/Theme").toString());
    case Dialog::HiFi:
        break;
    }
    return QColor(51, 123, 255);
}

// From the stored settings, in the main window's order; registered last.
inline void setUp(WidgetSytem2& page, Dialog dialog)
{
    const auto setting = [](const char* key) { return AppSettingsSubject::readSetting(key); };
    page.setName(QStringLiteral("SettingsSystem"));
    page.setFont(GlobalFont::font());
    page.setLanguage(setting("Language").toString());
    page.setThemeColor(accentOf(dialog));
    if (dialog == Dialog::Game) {
        page.showThemeRow();
    }
    page.setScaleFactor(setting("ScaleFactor").toFloat());
    page.setFollowSystemScale(setting("FollowSystemScale").toBool());
    page.setAutoStartOnBoot(setting("AutoStartOnBoot").toBool());
    page.setAutoCheckForUpdates(setting("AutoCheckForUpdates").toBool());
    page.setAutoSaveWorkspace(setting("AutoSaveWorkspace").toBool());
    page.showTeachingTipsRow();
    if (dialog == Dialog::Game) {
        page.refreshLayout();
    }
    if (dialog == Dialog::HiFi) {
        page.setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
        page.setFilteredFrAffectedByPreamp(true);
        page.setFilteredFrRowVisible(true);
        page.hideAutoSaveRow();
    }
    AppSettingsSubject::instance().addObserver(&page);
}

// Writes "<name> <attribute> <value>" for every notification into a shared journal.
class RecordingObserver : public AppSettingsObserver
{
public:
    RecordingObserver(const QString& name, QStringList& journal) : AppSettingsObserver(name), mJournal(journal) {}

    void appSettingsChanged(QString objectName, QString attribute, QString value) override
    {
        Q_UNUSED(objectName)
        mJournal << observerName() + QLatin1Char(' ') + attribute + QLatin1Char(' ') + value;
    }

private:
    QStringList& mJournal;
};

} // namespace SystemPageSetUp
