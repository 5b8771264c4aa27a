/*
 * Sets up what the console's settings windows share: per-language tab titles, the hidden frame
 * with its four tabs, and a system page filled from the application settings. setUpWindow passes
 * tabTitles to the tabs before adding the pages. fillSystemPage reads each switch from the
 * settings again on every call, so calling it again refreshes the page.
 */
#include "mainwindow/ConsoleSettings.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/WidgetSytem2.h"
#include "widgets/windows/FramelessWindowBase.h"
#include "widgets/windows/TabWindowCommon.h"

#include <QColor>

TabWindowBody::TabTitles ConsoleSettings::tabTitles()
{
    // Keys 0 to 3 are tab positions, in the order setUpWindow adds the pages.
    return {{QStringLiteral("English"),
             {{0, QStringLiteral("System")},
              {1, QStringLiteral("Device")},
              {2, QStringLiteral("Sample")},
              {3, QStringLiteral("About")}}},
            {QStringLiteral("Chinese"),
             {{0, QStringLiteral("系统设置")},
              {1, QStringLiteral("设备设置")},
              {2, QStringLiteral("采样率设置")},
              {3, QStringLiteral("关于")}}}};
}

void ConsoleSettings::setUpWindow(FramelessWindowBase& frame, TabWindowCommon& tabs, QWidget* owner, QWidget* system,
                                  QWidget* device, QWidget* audio, QWidget* about)
{
    frame.setParent(owner);
    frame.setResizable(false);
    // The window stays hidden until it is opened.
    frame.hide();
    tabs.setName(QStringLiteral("Settings"));
    tabs.setFont(GlobalFont::font());
    tabs.setTabTitles(tabTitles());
    tabs.addTab(system, QStringLiteral("System"));
    tabs.addTab(device, QStringLiteral("Device"));
    tabs.addTab(audio, QStringLiteral("ASIO"));
    tabs.addTab(about, QStringLiteral("About"));
}

void ConsoleSettings::fillSystemPage(WidgetSytem2& page, const QColor& accent, bool withThemeRow, double scale)
{
    page.setLanguage(AppSettingsSubject::readSetting("Language").toString());
    page.setThemeColor(accent);
    // The theme row is shown only when asked for; otherwise the page is left as it is.
    if (withThemeRow) {
        page.showThemeRow();
    }
    // The page takes a float, so the double scale is narrowed here.
    page.setScaleFactor(float(scale));
    page.setFollowSystemScale(AppSettingsSubject::readSetting("FollowSystemScale").toBool());
    page.setAutoStartOnBoot(AppSettingsSubject::readSetting("AutoStartOnBoot").toBool());
    page.setAutoCheckForUpdates(AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool());
    page.setAutoSaveWorkspace(AppSettingsSubject::readSetting("AutoSaveWorkspace").toBool());
    // The tips row is shown on every call.
    page.showTeachingTipsRow();
}
