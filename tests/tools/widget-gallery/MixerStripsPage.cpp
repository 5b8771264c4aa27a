// Gallery page of the mixer strips: the two stereo strips linked and
// unlinked, the single-fader strip and the spread strip, at their minimum
// sizes and at their reference sizes, with levels on the meters, some keys
// lit and plain, long and Chinese names, in English and Chinese.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "strips/mixer/MixerS1M1.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "strips/mixer/MixerS1M4.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/buttons/rows/PushButtonS1M6.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QLineEdit>

namespace {

// Every strip keeps the address of this one string through bindCurrentMix. It is at namespace
// scope, so it outlives every strip.
QString gMix = QStringLiteral("MixA");

// Every strip must have a QLineEdit child named "lineEdit". findChild's result is used without a
// check.
void showMix(MixerStrip* strip, const QString& name)
{
    strip->bindCurrentMix(&gMix);
    strip->loadMix(gMix);
    strip->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
}

void fader(QWidget* strip, const char* name, int value)
{
    // The slider is found by object name, and the name must exist on the strip because the result
    // is used without a check.
    strip->findChild<VSliderS1M1*>(name)->setValue(value);
}

// A stereo strip in one layout, its dials as a new group has them.
template <typename Strip> Strip* stereo(QWidget* host, bool linked, const QString& name)
{
    auto* strip = new Strip(host);
    strip->setFont(GlobalFont::font());
    showMix(strip, name);
    if (linked) {
        // The link is switched on through the button's click slot before the faders are set. Both
        // the linked slider and the two unlinked sliders get values whichever layout is on show.
        strip->on_pushButtonLink_clicked();
    }
    fader(strip, "widgetLinkedVSlider", -6);
    fader(strip, "widgetUnlinkVSliderLeft", 3);
    fader(strip, "widgetUnlinkVSliderRight", -20);
    strip->setMeterLevelLeft(-120);
    strip->setMeterLevelRight(-260);
    return strip;
}

// Builds the six strips. reference chooses the fixed sizes below, and otherwise each strip's
// minimum size. Returns the lowest bottom edge so the next row can go under it.
int row(QWidget* host, int top, bool reference, const QStringList& names)
{
    auto* plainLinked = stereo<MixerS1M1>(host, true, names[0]);
    auto* plainUnlinked = stereo<MixerS1M1>(host, false, names[1]);
    plainUnlinked->findChild<PushButtonS1M6*>(QStringLiteral("widgetPushButtonGroup2"))->setStateMUTERight(true);
    auto* phaseLinked = stereo<MixerS1M4>(host, true, names[2]);
    phaseLinked->findChild<PushButtonGroupMask*>(QStringLiteral("widgetPushButtonGroup1"))
        ->setState(QStringLiteral("ANTI"), QStringLiteral("1"), false);
    auto* phaseUnlinked = stereo<MixerS1M4>(host, false, names[3]);
    phaseUnlinked->findChild<PushButtonGroupMask*>(QStringLiteral("widgetPushButtonGroup3"))
        ->setState(QStringLiteral("SOLO"), QStringLiteral("1"), false);
    auto* single = new MixerS1M2(host);
    single->setFont(GlobalFont::font());
    showMix(single, names[4]);
    fader(single, "widgetLinkedVSlider", 4);
    single->setMeterLevelLeft(-80);
    single->setMeterLevelRight(-95);
    auto* spread = new MixerS1M3(host);
    spread->setFont(GlobalFont::font());
    showMix(spread, names[5]);
    spread->setBalanceRight(200, false);
    spread->findChild<PushButtonGroupMask*>(QStringLiteral("widgetPushButtonGroup1"))
        ->setState(QStringLiteral("MUTE"), QStringLiteral("1"), false);
    spread->setMeterLevelLeft(-150);
    spread->setMeterLevelRight(-150);
    const QList<QWidget*> strips{plainLinked, plainUnlinked, phaseLinked, phaseUnlinked, single, spread};
    // Index by index these sizes match the strips list. The single-fader strip is the tall, narrow
    // 100 x 400.
    const QList<QSize> sizes{{210, 280}, {210, 280}, {210, 280}, {210, 280}, {100, 400}, {140, 280}};
    int x = 10;
    int bottom = top;
    for (int i = 0; i < strips.size(); ++i) {
        const QSize shown = reference ? sizes[i] : strips[i]->minimumSize();
        strips[i]->setGeometry(x, top, shown.width(), shown.height());
        x += shown.width() + 12;
        bottom = std::max(bottom, top + shown.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        QWidget* host = Gallery::Shooter::page(1180, 680);
        // The first row is at minimum sizes. The second, at reference sizes, starts 20 pixels
        // below the first row's lowest strip.
        const int bottom = row(host, 10, false, {"IN 1/2", "OTG IN", "FX", "Playback 1/2", "PB 3/4", "PB 5/6"});
        row(host, bottom + 20, true,
            {"Vocal microphone pair", "手机输入", "Effects return", "回放 1/2", "Keys", "鼓组"});
        shooter.setLanguage(language);
        shooter.shoot("MixerStrips-" + language, host);
        delete host;
    }
}

// The page is registered while this static is initialized, before main runs.
const bool kRegistered =
    Gallery::addPage({QStringLiteral("MixerStrips"), Gallery::shotNames({"MixerStrips"}), &render, {1, 2}});

} // namespace
