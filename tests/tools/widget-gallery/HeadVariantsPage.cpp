// Gallery page of the header variants that no device page shows: the bar
// with a workspace selector and workspace menu, and the two bars with a
// workspace name field (audio selector, or "more" button), at the 1200 × 60
// of their layout examples, with the name field closed and open.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/headers/FieldHeadS1M1.h"
#include "fields/headers/FieldHeadS1M5.h"
#include "fields/headers/FieldHeadS1M6.h"

#include <QSignalBlocker>

namespace {

constexpr int kGap = 12;
constexpr int kWidth = 1200;
constexpr int kHeight = 60;

void render(Gallery::Shooter& shooter)
{
    for (const QString& state : {QStringLiteral("closed"), QStringLiteral("open")}) {
        for (const QString& language : Gallery::languages()) {
            QWidget* host = Gallery::Shooter::page(kWidth + 2 * kGap, 3 * kHeight + 4 * kGap);
            auto* selector = new FieldHeadS1M1(host, QStringLiteral("FieldHead"));
            auto* six = new FieldHeadS1M6(host, QStringLiteral("FieldHead"));
            auto* five = new FieldHeadS1M5(host, QStringLiteral("FieldHead"));
            const QList<AppSettingsObserver*> observers{selector, six, five};
            AppSettingsSubject::instance().addObservers(observers);
            {
                // The lists only, without their controllers' commands.
                const QSignalBlocker blockSelector(selector);
                selector->setWorkspaceList({QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("直播")},
                                           QStringLiteral("Studio"));
                selector->setSampleRateList({44100, 48000, 96000}, 48000);
                selector->setBatteryLevel(70);
            }
            selector->setFont(GlobalFont::font());
            six->setFont(GlobalFont::font());
            five->setFont(GlobalFont::font());
            six->setSampleRateList({44100, 48000, 96000}, 48000);
            five->setSampleRateList({44100, 48000, 96000}, 48000);
            int y = kGap;
            for (QWidget* bar :
                 {static_cast<QWidget*>(selector), static_cast<QWidget*>(six), static_cast<QWidget*>(five)}) {
                bar->setGeometry(kGap, y, kWidth, kHeight);
                y += kHeight + kGap;
            }
            shooter.setLanguage(language);
            if (state == QLatin1String("open")) {
                six->startNameEdit(FieldHeadNameBar::EditNewConfig, QStringLiteral("Studio 2"));
                five->startNameEdit(FieldHeadNameBar::EditTemplate, QString());
            }
            shooter.shoot(QStringLiteral("HeadVariants-%1-%2").arg(state, language), host);
            for (AppSettingsObserver* observer : observers) {
                AppSettingsSubject::instance().removeObserver(observer);
            }
            delete host;
        }
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("HeadVariants"), Gallery::shotNames({"HeadVariants-closed", "HeadVariants-open"}), &render, {1}});

} // namespace
