// Gallery page of the ZQ40 console window as constructed (no device behind
// it, so the strips wear their covers): the factory, Game and Prof pages,
// the Prof and Game settings windows, the theme palette and the busy window,
// at the scale factors 1 and 1.5, in both languages.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// What the mode switch does on entering a page: its observers take a new
// workspace, which shows the columns' strips.
void loadWorkspace(const QList<WorkspaceObserver*>& observers, const QString& page)
{
    WorkspaceSubject& workspace = WorkspaceSubject::instance();
    workspace.closeFile();
    workspace.clearObservers();
    workspace.addObservers(observers);
    workspace.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/") + page,
                               QStringLiteral("ZQ40_%1_").arg(page));
    const QString path = QDir::tempPath() + QStringLiteral("/console-gallery-%1.ini").arg(page);
    QFile::remove(path);
    workspace.createFile(path, QStringLiteral("ZQ40"));
    workspace.modifyFile(path, 0);
}

const char* const kScales[] = {"1", "1.5"};

const struct
{
    const char* name;
    int page;
} kPages[] = {{"Factory", 0}, {"Game", 1}, {"Prof", 2}};

const char* const kWindows[] = {"ProfSettings", "GameSettings", "Palette", "Loading"};

QString base(const char* what, const char* scale)
{
    return QStringLiteral("Console-%1-s%2").arg(QString::fromLatin1(what), QString::fromLatin1(scale));
}

QStringList declaredShots()
{
    QStringList bases;
    for (const char* scale : kScales) {
        for (const auto& page : kPages) {
            bases << base(page.name, scale);
        }
        for (const char* window : kWindows) {
            bases << base(window, scale);
        }
    }
    return Gallery::shotNames(bases);
}

void render(Gallery::Shooter& shooter)
{
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    // The first-run theme and its history, as the program's store holds them.
    AppSettingsSubject::writeSetting("ZQ40/Theme", QColor(255, 241, 162).name());
    for (const QString& language : Gallery::languages()) {
        for (const char* scale : kScales) {
            AppSettingsSubject::writeSetting("ScaleFactor", QString::fromLatin1(scale));
            MainWindow_ZQ40 window;
            window.move(0, 0);
            // The first change keeps a stored layout; the shots start from the defaults.
            settings.modifyScaleFactor(QString::fromLatin1(scale));
            settings.modifyScaleFactor(QString::fromLatin1(scale));
            shooter.setLanguage(language);
            for (const auto& page : kPages) {
                if (page.page == 1) {
                    loadWorkspace(window.mObserversGame, QStringLiteral("Game"));
                } else if (page.page == 2) {
                    loadWorkspace(window.mObserversProf, QStringLiteral("Prof"));
                }
                window.showPage(page.page);
                shooter.shoot(base(page.name, scale) + QLatin1Char('-') + language, &window);
            }
            window.ensureProfSettings();
            window.ensureGameSettings();
            window.mProfSettingsWindow->show();
            shooter.shoot(base("ProfSettings", scale) + QLatin1Char('-') + language, window.mProfSettingsWindow.get());
            window.mProfSettingsWindow->hide();
            window.mGameSettingsWindow->show();
            shooter.shoot(base("GameSettings", scale) + QLatin1Char('-') + language, window.mGameSettingsWindow.get());
            window.mGameSettingsWindow->hide();
            window.mPaletteWindow->show();
            shooter.shoot(base("Palette", scale) + QLatin1Char('-') + language, window.mPaletteWindow.get());
            window.mPaletteWindow->hide();
            window.showLoading();
            shooter.shoot(base("Loading", scale) + QLatin1Char('-') + language, window.mLoadingWindow.get());
            window.mLoadingWindow->hide();
            window.hide();
            WorkspaceSubject::instance().closeFile();
            WorkspaceSubject::instance().clearObservers();
        }
    }
    for (const char* key :
         {"ScaleFactor", "ZQ40/Theme", "ZQ40/PageProfFactor1", "ZQ40/PageProfFactor2", "ZQ40/PageProfWidth"}) {
        QSettings().remove(QLatin1String(key));
    }
}

const bool kRegistered = Gallery::addPage({QStringLiteral("Console"), declaredShots(), &render});

} // namespace
