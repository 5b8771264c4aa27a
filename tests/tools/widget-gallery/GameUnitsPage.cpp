// Gallery page of the Game page's units: IN 1, IN 2, OTG IN (covered), a
// playback pair, MAIN OUT, OTG OUT and RECORDING at the console's size and at
// their minimum sizes, with values, levels and mutes set, in two theme colours
// and in English and Chinese.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/GameUnitsFixture.h"
#include "widgets/selectors/ComboBoxS2M1.h"

namespace {

const QStringList kThemes{QStringLiteral("#fff3b0"), QStringLiteral("#5ad1ff")};

QStringList shots()
{
    QStringList names;
    for (const QString& base : {QStringLiteral("GameUnits-Yellow"), QStringLiteral("GameUnits-Blue")}) {
        names << Gallery::shotNames({base});
    }
    return names;
}

// The units with the values a console might show.
void stage(GameUnits::Console& console)
{
    console.in1.setGain(32, false);
    console.in1.setMeterLevel(-120);
    console.in1.setHP(true, false);
    console.in1.setLive(true, false);
    console.in1.setDeNoise(20, false).setVoiceBoost(-37, false).setDucking(45, false);
    console.in2.setHpMic(true, false).set48V(true, false).setPhone(true, false);
    console.in2.setMute(true, false);
    console.in2.setDeNoise(5, false).setVoiceBoost(-12, false).setDucking(0, false);
    console.otgIn.setGain(-99, false);
    console.otgIn.setHP(true, false);
    console.otgIn.setOverlayVisible(true);
    console.pb12.setGain(-6, false);
    console.pb12.setHP(true, false).setLive(true, false);
    console.pb12.setMute(true, false).setMeterLevelLeft(-90).setMeterLevelRight(-150);
    console.hp.setDeviceGain(true, false).setOutputDeviceConfig(5, false);
    console.hp.setAudioBoost(3, false).setCrossFeed(1, false);
    console.hp.setGain(-30.5f, false).setMeterLevelLeft(-60);
    console.otgOut.setGain(-20, false).setMute(true, false).setOverlayVisible(true);
    console.recording.setGain(0, false).setMeterLevelLeft(-200).setMeterLevelRight(-80);
}

void render(Gallery::Shooter& shooter)
{
    const QStringList themeNames{QStringLiteral("Yellow"), QStringLiteral("Blue")};
    for (int theme = 0; theme < kThemes.size(); ++theme) {
        for (const QString& language : Gallery::languages()) {
            QWidget* host = Gallery::Shooter::page(1470, 640);
            // One console at the console's sizes, one at the minimum sizes.
            auto* full = new GameUnits::Console;
            auto* small = new GameUnits::Console;
            for (GameUnits::Console* console : {full, small}) {
                const bool minimum = console == small;
                int x = 10;
                for (GameUnitFrame* unit :
                     QList<GameUnitFrame*>{&console->in1, &console->in2, &console->otgIn, &console->pb12, &console->hp,
                                           &console->otgOut, &console->recording}) {
                    unit->setParent(host);
                    const QSize size = minimum ? unit->minimumSize() : QSize(unit == &console->hp ? 235 : 197, 407);
                    unit->setGeometry(x, minimum ? 437 : 10, size.width(), size.height());
                    x += size.width() + (minimum ? 12 : 6);
                }
                console->enableAndRegister();
            }
            // A new Game workspace gives every unit its caption and defaults.
            PanelTest::openWorkspace(QStringLiteral("gallery-game-units"));
            for (GameUnits::Console* console : {full, small}) {
                stage(*console);
                for (GameUnitFrame* unit : console->units()) {
                    unit->appSettingsChanged(QString(), QStringLiteral("Theme"), kThemes[theme]);
                }
            }
            shooter.setLanguage(language);
            shooter.shoot(QStringLiteral("GameUnits-%1-%2").arg(themeNames[theme], language), host);
            WorkspaceSubject::instance().closeFile();
            delete full;
            delete small;
            delete host;
        }
    }
}

const bool kRegistered = Gallery::addPage({QStringLiteral("GameUnits"), shots(), &render, {1, 2}});

} // namespace
