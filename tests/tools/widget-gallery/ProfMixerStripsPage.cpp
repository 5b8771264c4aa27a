// Gallery page of the Prof page's mixer strips: the stereo strip linked and
// unlinked with some keys lit, and the one-fader strip with the owner's pans,
// plain and with the grey mute look, at their minimum sizes and at 100 x 400
// and 100 x 273 and above, with levels on every meter, in English and Chinese.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/mixer/MixerS1M6.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QLineEdit>

namespace {

// Shared mix name: every strip is bound to this variable's address and loads "MixA" from it.
QString gMix = QStringLiteral("MixA");

// Every strip gets the font and the mix, and its name goes into the child QLineEdit named
// "lineEdit", which must exist because the findChild result is used unchecked.
void showMix(MixerStrip* strip, const QString& name)
{
    strip->setFont(GlobalFont::font());
    strip->bindCurrentMix(&gMix);
    strip->loadMix(gMix);
    strip->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
}

// Sets button state "1" in a named PushButtonGroupMask child; the group must exist, because the
// lookup is not checked.
void press(QWidget* strip, const char* group, const char* button)
{
    strip->findChild<PushButtonGroupMask*>(group)->setState(button, QStringLiteral("1"), false);
}

MixerS1M5* stereo(QWidget* host, bool linked, const QString& name)
{
    auto* strip = new MixerS1M5(host);
    showMix(strip, name);
    if (linked) {
        // The linked strip calls the link slot directly and then lights ANTI in group 1; the
        // unlinked strip lights SOLO in group 2 and MUTE in group 3 instead.
        strip->on_pushButtonLink_clicked();
        press(strip, "widgetPushButtonGroup1", "ANTI");
    } else {
        press(strip, "widgetPushButtonGroup2", "SOLO");
        press(strip, "widgetPushButtonGroup3", "MUTE");
    }
    // All three sliders get values in both link states.
    strip->findChild<VSliderS1M1*>(QStringLiteral("widgetLinkedVSlider"))->setValue(-6);
    strip->findChild<VSliderS1M1*>(QStringLiteral("widgetUnlinkVSliderLeft"))->setValue(3);
    strip->findChild<VSliderS1M1*>(QStringLiteral("widgetUnlinkVSliderRight"))->setValue(-90);
    strip->setMeterLevelLeft(-120);
    strip->setMeterLevelRight(-260);
    return strip;
}

MixerS1M6* panned(QWidget* host, bool greyedMute, const QString& name)
{
    auto* strip = new MixerS1M6(host);
    showMix(strip, name);
    strip->setBalanceLeft(20, false).setBalanceRight(80, false);
    strip->findChild<VSliderS1M1*>(QStringLiteral("widgetLinkedVSlider"))->setValue(4);
    if (greyedMute) {
        // With greyedMute, the greyed mute look is set first, and then MUTE is lit in group 1.
        strip->setMuteGreyed(true);
        strip->findChild<PushButtonGroupMask*>(QStringLiteral("widgetPushButtonGroup1"))
            ->setState(QStringLiteral("MUTE"), QStringLiteral("1"), true);
    }
    strip->setMeterLevelLeft(-100);
    strip->setMeterLevelRight(-180);
    return strip;
}

// The strips come in a fixed order (linked stereo, unlinked stereo, plain panned, greyed panned),
// and names is read at indexes 0 to 3, so it needs four entries.
int row(QWidget* host, int top, bool reference, const QStringList& names)
{
    const QList<QWidget*> strips{stereo(host, true, names[0]), stereo(host, false, names[1]),
                                 panned(host, false, names[2]), panned(host, true, names[3])};
    // Reference sizes in strip order; they are used as given, not grown to each strip's minimum.
    const QList<QSize> sizes{{100, 400}, {100, 400}, {100, 273}, {140, 382}};
    int x = 10;
    int bottom = top;
    for (int i = 0; i < strips.size(); ++i) {
        const QSize shown = reference ? sizes[i] : strips[i]->minimumSize();
        strips[i]->setGeometry(x, top, shown.width(), shown.height());
        // There is a 12 px gap between strips; in the reference row x goes 10, 122, 234, 346, and
        // the last strip ends at 486, inside the 520-wide page.
        x += shown.width() + 12;
        bottom = std::max(bottom, top + shown.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        const bool chinese = language == QLatin1String("Chinese");
        QWidget* host = Gallery::Shooter::page(520, 720);
        // The first row is at minimum sizes from y 10; the second sits 20 px below the taller
        // strip of the first, at reference sizes with longer names.
        const int bottom = row(host, 10, false,
                               chinese ? QStringList{"输入", "手机输入", "回放 1/2", "效果"}
                                       : QStringList{"IN", "OTG IN", "Playback 1/2", "FX"});
        row(host, bottom + 20, true,
            chinese ? QStringList{"回放 3/4", "人声麦克风", "键盘", "鼓组"}
                    : QStringList{"Playback 3/4", "Vocal microphone pair", "Keys", "Drums"});
        shooter.setLanguage(language);
        shooter.shoot("ProfMixerStrips-" + language, host);
        delete host;
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("ProfMixerStrips"), Gallery::shotNames({"ProfMixerStrips"}), &render, {1, 2}});

} // namespace
