// Gallery page of the loopback and output strips: every form at its minimum
// size (the linked forms linked, the veil over the outputs' names) and at its
// design size (the linked forms per side, muted, other names), with levels
// on the meters and sources chosen, in English and Chinese.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "strips/routing/LoopbackS1M1.h"
#include "strips/routing/LoopbackS1M2.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/LoopbackS1M4.h"
#include "strips/routing/OutputS1M1.h"
#include "strips/routing/OutputS1M2.h"
#include "strips/routing/OutputS1M3.h"
#include "strips/routing/OutputS1M4.h"
#include "strips/routing/OutputS1M5.h"
#include "strips/routing/OutputS1M6.h"

#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"

#include <QLineEdit>

namespace {

// The three entries of the Mixer group in each strip's source list; the strips below pick "Mix A",
// "Mix B" or "Mix C" from it as their current source.
const QList<QString> kMixes{"Mix A", "Mix B", "Mix C"};

// Gives a strip the same four source groups and makes `shown` the current entry, then returns the
// strip so a call can wrap `new` directly. The `template` keyword before findChild is needed
// because Strip is a dependent type. The lookup relies on each strip holding a ToolButtonS1M1
// named "widgetToolButton".
template <typename Strip> Strip* sources(Strip* strip, const QString& shown)
{
    strip->setFont(GlobalFont::font())
        .addAudioSourceGroup("Mixer", kMixes)
        .addAudioSourceGroup("Input", {"IN 1", "IN 2", "IN 1+2", "OTG IN"})
        .addAudioSourceGroup("Playback", {"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"})
        .addAudioSourceGroup("Effect", {"FX"});
    // `shown` is always one of the entries added just above, such as "Playback 3/4" from the
    // Playback group.
    strip->template findChild<ToolButtonS1M1*>("widgetToolButton")->setCurrentAction(shown);
    return strip;
}

// Sets both meter channels in one call so each strip's pair of levels sits on one line below.
template <typename Strip> void levels(Strip* strip, int left, int right)
{
    strip->setMeterLevelLeft(left);
    strip->setMeterLevelRight(right);
}

// The ten forms; per side: the linked forms unlinked and muted, the outputs
// without their veil.
QList<QWidget*> strips(QWidget* host, const QStringList& names, bool perSide)
{
    auto* lb3 = sources(new LoopbackS1M3(host), "Mix B");
    auto* lb2 = sources(new LoopbackS1M2(host), "Playback 3/4");
    auto* os2 = sources(new OutputS1M2(host), "FX");
    // The click count sets the link state of the three linked forms: one click for the
    // minimum-size row and two for the design row. The header comment says the first leaves them
    // linked and the second shows them per side.
    for (int clicks = perSide ? 2 : 1; clicks > 0; --clicks) {
        lb3->on_pushButtonLink_clicked();
        lb2->on_pushButtonLink_clicked();
        os2->on_pushButtonLink_clicked();
    }
    // Muting and the overlay follow the row: the design row is muted with its overlay hidden, and
    // the minimum row is unmuted with the overlay shown.
    os2->setMute(perSide);
    os2->setOverlayVisible(!perSide);
    auto* lb1 = sources(new LoopbackS1M1(host), "IN 1");
    auto* lb4 = sources(new LoopbackS1M4(host), "IN 1+2");
    auto* os5 = sources(new OutputS1M5(host), "Mix B");
    // os5 is the only strip given a gain, and it gets the same value in both rows.
    os5->setGain(-12);
    os5->setOverlayVisible(!perSide);
    auto* os3 = sources(new OutputS1M3(host), "Mix C");
    os3->setMute(perSide);
    os3->setOverlayVisible(!perSide);
    auto* os1 = sources(new OutputS1M1(host), "Playback 1/2");
    os1->setOverlayVisible(!perSide);
    auto* os4 = sources(new OutputS1M4(host), "Mix A");
    os4->setEqState(perSide);
    os4->setOverlayVisible(!perSide);
    auto* os6 = sources(new OutputS1M6(host), "Playback 7/8");
    // The equalizer is made visible first, and then its state and the mute follow the row like the
    // other outputs.
    os6->setEqVisible(true).setEqState(perSide).setMute(perSide);
    os6->setOverlayVisible(!perSide);
    // Only the design row clears the "MUTE" state in these button groups. lb3 and lb2 use
    // different group names, "widgetPushButtonGroup2" and "widgetPushButtonGroup3".
    if (perSide) {
        lb3->findChild<PushButtonGroupMask*>("widgetPushButtonGroup2")->setState("MUTE", "1", false);
        lb2->findChild<PushButtonGroupMask*>("widgetPushButtonGroup3")->setState("MUTE", "1", false);
    }
    levels(lb3, -120, -180);
    levels(lb2, -60, -300);
    levels(os2, -200, -90);
    levels(lb1, -150, -160);
    levels(lb4, -240, -100);
    levels(os5, -80, -95);
    levels(os3, -300, -310);
    levels(os1, -50, -60);
    levels(os4, -180, -170);
    levels(os6, -140, -220);
    // This order fixes both the left-to-right placement in row() and which entry of `names` each
    // strip shows, so `names` needs at least ten entries in the same order.
    const QList<QWidget*> all{lb3, lb2, os2, lb1, lb4, os5, os3, os1, os4, os6};
    for (int i = 0; i < all.size(); ++i) {
        // Each strip must hold a QLineEdit named "lineEdit", and it receives the name at the same
        // index.
        all[i]->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(names[i]);
    }
    return all;
}

// Lays the strips out left to right from x = 10 with 12 px between them and returns the lowest
// bottom edge, which places the next row. At design size, a strip whose minimum width is 80
// becomes 210 × 280 and any other becomes 140 × 280. For example, a first strip of width 80 fills
// x 10 to 220, and the next one starts at 232.
int row(const QList<QWidget*>& all, int top, bool design)
{
    int x = 10;
    int bottom = top;
    for (QWidget* strip : all) {
        QSize size = strip->minimumSize();
        if (design) {
            size = size.width() == 80 ? QSize(210, 280) : QSize(140, 280);
        }
        strip->setGeometry(x, top, size.width(), size.height());
        x += size.width() + 12;
        // The row's bottom is that of its tallest strip, so strips of different minimum heights
        // still leave the next row clear of all of them.
        bottom = std::max(bottom, top + size.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        // Each language gets a fresh 1760 × 620 page holding both rows.
        QWidget* host = Gallery::Shooter::page(1760, 620);
        // The minimum-size row with English names goes at top 10. The design row then starts 20 px
        // below its bottom and mixes Chinese and long names to test how the name fields fit.
        const int bottom = row(strips(host,
                                      {"Loopback 1/2", "Loopback 3/4", "Line Out", "Loopback 5/6", "Loopback 7/8",
                                       "OTG OUT", "Out 3/4", "Out 5/6", "Out 7/8", "Out 9/10"},
                                      false),
                               10, false);
        row(strips(host,
                   {"直播混音", "Stream mix to OBS", "耳机", "录音", "Podcast", "手机", "Monitors", "线路", "Main",
                    "主输出"},
                   true),
            bottom + 20, true);
        // The language is set after both rows exist and just before the shot.
        shooter.setLanguage(language);
        shooter.shoot("RoutingStrips-" + language, host);
        // Deleting the page also deletes the twenty strips built as its children.
        delete host;
    }
}

// The page registers itself while static objects are initialised, through the initialiser of this
// otherwise unused constant.
const bool kRegistered =
    Gallery::addPage({QStringLiteral("RoutingStrips"), Gallery::shotNames({"RoutingStrips"}), &render, {1, 2}});

} // namespace
