// Gallery page of the header variants that no device page shows: the bar
// with a workspace selector and workspace menu, and the two bars with a
// workspace name field (audio selector, or "more" button), at the 1200 × 60
// of their layout examples. The selector bar shows again at 1500 pixels: at
// 1200 its layout puts the "Workspace" caption over the logo. A name field
// holds the focus while it is open, so each open field has a picture of its own.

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
constexpr int kWideWidth = 1500;
constexpr int kHeight = 60;

// The bars follow the language and draw in the program's font; the selector
// bar's lists are filled without running its controller's commands.
template <typename Head> Head* addBar(QWidget* host, QList<AppSettingsObserver*>& observers, const QRect& place)
{
    auto* head = new Head(host, QStringLiteral("FieldHead"));
    observers.append(head);
    AppSettingsSubject::instance().addObserver(head);
    const QSignalBlocker blocker(head);
    head->setFont(GlobalFont::font());
    head->setSampleRateList({44100, 48000, 96000}, 48000);
    if constexpr (std::is_same_v<Head, FieldHeadS1M1>) {
        head->setWorkspaceList({QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("直播")},
                               QStringLiteral("Studio"));
        head->setBatteryLevel(70);
    }
    head->setGeometry(place);
    return head;
}

// An open name field that loses the focus as its host goes would report its
// name: the bars are silenced first.
void release(const QList<AppSettingsObserver*>& observers, QWidget* host)
{
    for (AppSettingsObserver* observer : observers) {
        AppSettingsSubject::instance().removeObserver(observer);
        dynamic_cast<QObject*>(observer)->blockSignals(true);
    }
    delete host;
}

QRect row(int index, int width = kWidth)
{
    return {kGap, kGap + index * (kHeight + kGap), width, kHeight};
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        QList<AppSettingsObserver*> observers;
        QWidget* host = Gallery::Shooter::page(kWideWidth + 2 * kGap, 4 * kHeight + 5 * kGap);
        addBar<FieldHeadS1M1>(host, observers, row(0));
        addBar<FieldHeadS1M6>(host, observers, row(1));
        addBar<FieldHeadS1M5>(host, observers, row(2));
        addBar<FieldHeadS1M1>(host, observers, row(3, kWideWidth));
        shooter.setLanguage(language);
        shooter.shoot("HeadVariants-" + language, host);
        release(observers, host);

        for (const QString& variant : {QStringLiteral("6"), QStringLiteral("5")}) {
            observers.clear();
            host = Gallery::Shooter::page(kWidth + 2 * kGap, kHeight + 2 * kGap);
            FieldHeadNameBar* bar =
                variant == QLatin1String("6")
                    ? static_cast<FieldHeadNameBar*>(addBar<FieldHeadS1M6>(host, observers, row(0)))
                    : static_cast<FieldHeadNameBar*>(addBar<FieldHeadS1M5>(host, observers, row(0)));
            shooter.setLanguage(language);
            // A typed name in one, the placeholder in the other.
            bar->startNameEdit(FieldHeadNameBar::EditNewConfig,
                               variant == QLatin1String("6") ? QStringLiteral("Studio 2") : QString());
            shooter.shoot(QStringLiteral("HeadNameField%1-open-%2").arg(variant, language), host);
            release(observers, host);
        }
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("HeadVariants"),
                      Gallery::shotNames({"HeadVariants", "HeadNameField6-open", "HeadNameField5-open"}),
                      &render,
                      {1}});

} // namespace
