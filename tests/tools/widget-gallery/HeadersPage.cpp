// Gallery page of the page header bars: the Prof page's bar, the Game page's
// bar before and after a theme colour, and the factory page's bar, each at
// 1500 pixels wide (the console is wider than the bars' 1200-pixel examples, where
// the logo runs under the "Config" caption) with a few workspaces and sample rates.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/headers/FieldHeadS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"

#include <QSignalBlocker>

namespace {

constexpr int kGap = 12;
constexpr int kWidth = 1500;

// Fills the bar's lists without running its controller's commands.
void fill(FieldHeadWorkspaceBar& bar)
{
    const QSignalBlocker blocker(&bar);
    bar.setWorkspaceList({QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("直播")},
                         QStringLiteral("Studio"));
    bar.setSampleRateList({44100, 48000, 96000}, 48000);
    bar.setTemplateList({QStringLiteral("/tmp/Gig.ZQ40_Prof")}).setHistoryList({QStringLiteral("/tmp/Show.ini")});
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        QWidget* host = Gallery::Shooter::page(kWidth + 2 * kGap, 4 * 60 + 5 * kGap);
        auto* prof = new FieldHeadS1M3(host, QStringLiteral("FieldHead"));
        auto* game = new FieldHeadS1M4(host, QStringLiteral("FieldHead"));
        auto* themed = new FieldHeadS1M4(host, QStringLiteral("FieldHead"));
        auto* factory = new FieldHeadS1M2(host, QStringLiteral("FieldHead"));
        const QList<AppSettingsObserver*> observers{prof, game, themed, factory};
        AppSettingsSubject::instance().addObservers(observers);
        int y = kGap;
        for (FieldHeadWorkspaceBar* bar :
             {static_cast<FieldHeadWorkspaceBar*>(prof), static_cast<FieldHeadWorkspaceBar*>(game),
              static_cast<FieldHeadWorkspaceBar*>(themed)}) {
            bar->setFont(GlobalFont::font());
            fill(*bar);
            bar->setGeometry(kGap, y, kWidth, 60);
            y += 60 + kGap;
        }
        factory->setFont(GlobalFont::font());
        factory->setGeometry(kGap, y, kWidth, 50);
        game->appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("#9a9a9a"));
        themed->appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("#43cf7c"));
        shooter.setLanguage(language);
        shooter.shoot("FieldHeads-" + language, host);
        for (AppSettingsObserver* observer : observers) {
            AppSettingsSubject::instance().removeObserver(observer);
        }
        delete host;
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("Headers"), Gallery::shotNames({"FieldHeads"}), &render, {1, 2}});

} // namespace
