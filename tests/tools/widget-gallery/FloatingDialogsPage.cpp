// Gallery page of the J57's and the YW3's floating dialogs: the J57 and YW3
// ducking dialogs, the YW3 reverb and echo dialogs, at scale 1 and 1.5 in
// both languages, with values set as the device would report them.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "panels/J57_PrivateWidget1.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "panels/YW3_PrivateWidget_Ducking.h"
#include "panels/YW3_PrivateWidget_Echo.h"
#include "panels/YW3_PrivateWidget_Rever.h"

namespace {

const double kScales[] = {1.0, 1.5};

// The suffixes must equal QString::number(scale) in shoot, which gives "1" and "1.5".
QStringList scaleNames(const QString& base)
{
    return {base + QStringLiteral("-1"), base + QStringLiteral("-1.5")};
}

// Shows the dialog in the language at the scale and shoots it.
void shoot(Gallery::Shooter& shooter, FloatingDialog& dialog, const QString& base, const QString& language,
           double scale)
{
    dialog.setFont(GlobalFont::font());
    AppSettingsSubject::instance().addObserver(&dialog);
    shooter.setLanguage(language);
    // The scale is set after the language change and before the dialog is moved and shot.
    dialog.setScaleFactor(scale);
    dialog.move(40, 40);
    shooter.shoot(QStringLiteral("%1-%2-%3").arg(base, QString::number(scale), language), &dialog);
    AppSettingsSubject::instance().removeObserver(&dialog);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (double scale : kScales) {
            {
                J57_PrivateWidget1 dialog;
                dialog.setName("Ducking");
                dialog.header()->setChannelName(QStringLiteral("IN 1+2"), false);
                dialog.setDuckingSwitch(true, false, false);
                dialog.setThreshold(-24, false);
                dialog.setAttack(350, false);
                dialog.setReduction(16, false);
                dialog.setRelease(1000, false);
                // Switches on four routing cells of the J57 ducking dialog.
                for (auto cell : {J57_PrivateWidget1::IN1AUX, J57_PrivateWidget1::IN1OTG,
                                  J57_PrivateWidget1::Playback1_2IN2, J57_PrivateWidget1::Playback9_10IN1}) {
                    dialog.setCell(cell, true, false);
                }
                shoot(shooter, dialog, QStringLiteral("J57Ducking"), language, scale);
            }
            {
                YW3_PrivateWidget_Ducking dialog;
                dialog.setName("Ducking");
                dialog.setMapIN1(0b0101, false);
                dialog.setThreshold(-30, false);
                dialog.setAttack(200, false);
                dialog.setReduction(12, false);
                dialog.setRelease(600, false);
                dialog.setInputLevel(-180);
                shoot(shooter, dialog, QStringLiteral("YW3Ducking"), language, scale);
            }
            {
                YW3_PrivateWidget_Rever dialog;
                dialog.setName("Rever_FX");
                dialog.setReverbType(YW3_PrivateWidget_Rever::Live, false);
                dialog.setMix(40, false);
                dialog.setSpace(5, false);
                dialog.setDecayRate(9, false);
                dialog.setWidth(0.6f, false);
                shoot(shooter, dialog, QStringLiteral("YW3Reverb"), language, scale);
            }
            {
                YW3_PrivateWidget_Echo dialog;
                dialog.setName("Echo_FX");
                dialog.setDelay(230, false);
                dialog.setFeedback(5, false);
                dialog.setOutput(120, false);
                dialog.setMix(25, false);
                dialog.setPingPong(true, false);
                dialog.setDirectionLeft(true, false);
                shoot(shooter, dialog, QStringLiteral("YW3Echo"), language, scale);
            }
        }
    }
}

// The declared bases list the dialogs in the same order that render shoots them.
const bool kRegistered = Gallery::addPage({QStringLiteral("FloatingDialogs"),
                                           Gallery::shotNames(scaleNames("J57Ducking") + scaleNames("YW3Ducking") +
                                                              scaleNames("YW3Reverb") + scaleNames("YW3Echo")),
                                           &render,
                                           {1}});

} // namespace
