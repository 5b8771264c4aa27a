// Gallery page of the further origin units: the Game source-select unit,
// dial box and boost selector in two theme colours, the effect strip and the
// ducking and configuration menu, each at its minimum size and at twice it,
// in English and Chinese (their texts are fixed).

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "strips/origin/OriginS1M3.h"
#include "strips/origin/OriginS1M4.h"
#include "strips/origin/OriginS2M3.h"
#include "strips/origin/OriginS2M6.h"
#include "strips/origin/OriginS2M7.h"
#include "widgets/dials/DialS1M1.h"

namespace {

const QStringList kThemes{QStringLiteral("#fff3b0"), QStringLiteral("#5ad1ff")};
const QStringList kThemeNames{QStringLiteral("Yellow"), QStringLiteral("Blue")};

QStringList shots()
{
    QStringList names;
    for (const QString& theme : kThemeNames) {
        names << Gallery::shotNames({QStringLiteral("OriginUnits-") + theme});
    }
    return names;
}

// The units with the values they might show, at the given scale of their
// minimum size, placed from the top y; returns the Game units, for the theme.
QList<QWidget*> placeRow(QWidget* host, int scale, int y)
{
    auto* source = new OriginS2M3(host, QStringLiteral("Source"));
    source->setFont(GlobalFont::font());
    source->addAudioSourceGroup(QStringLiteral("Inputs"), {QStringLiteral("Mic 1"), QStringLiteral("Mic 2")});
    source->addAudioSourceGroup(QStringLiteral("Playback"), {QStringLiteral("PB 1/2")});
    source->setGainRange(-90, 12);
    source->setAudioSource(QStringLiteral("Mic 2"));
    source->setGain(-12, false);
    source->setMute(true, false);
    source->setMeterLevelLeftA(-90).setMeterLevelRightA(-150);

    auto* effects = new OriginS1M4(host, QStringLiteral("Effects"));
    effects->setFont(GlobalFont::font());
    effects->setNCType(QStringLiteral("NC1")).setReverbType(QStringLiteral("HALL"));
    effects->dryWetKnob()->setValue(20);
    auto* menu = new OriginS1M3(host, QStringLiteral("Menu"));
    menu->setFont(GlobalFont::font());
    menu->setDuckingSwitch(true);

    int x = 10;
    for (QWidget* unit : QList<QWidget*>{source, effects, menu}) {
        unit->setGeometry(x, y, unit->minimumWidth() * scale, unit->minimumHeight() * scale);
        x += unit->width() + 12;
    }

    auto* dialBox = new OriginS2M6(host, QStringLiteral("Drive"));
    dialBox->setFont(GlobalFont::font());
    dialBox->setCaption(QStringLiteral("DRIVE")).setValue(30, false);
    dialBox->setBypass(false, false);
    auto* boost = new OriginS2M7(host, QStringLiteral("Boost"));
    boost->setFont(GlobalFont::font());
    boost->setType(OriginS2M7::Custom, false);
    int boxY = y;
    for (QWidget* box : QList<QWidget*>{dialBox, boost}) {
        box->setGeometry(x, boxY, box->minimumWidth() * scale, box->minimumHeight() * scale);
        boxY += box->height() + 12;
    }
    return {source, dialBox, boost};
}

void render(Gallery::Shooter& shooter)
{
    for (int theme = 0; theme < kThemes.size(); ++theme) {
        for (const QString& language : Gallery::languages()) {
            QWidget* host = Gallery::Shooter::page(1350, 710);
            QList<QWidget*> game = placeRow(host, 1, 10);
            game << placeRow(host, 2, 250);
            for (QWidget* unit : std::as_const(game)) {
                if (auto* frame = qobject_cast<GameUnitFrame*>(unit)) {
                    frame->appSettingsChanged(QString(), QStringLiteral("Theme"), kThemes[theme]);
                } else if (auto* box = qobject_cast<GameBorderUnit*>(unit)) {
                    box->appSettingsChanged(QString(), QStringLiteral("Theme"), kThemes[theme]);
                }
            }
            shooter.setLanguage(language);
            shooter.shoot(QStringLiteral("OriginUnits-%1-%2").arg(kThemeNames[theme], language), host);
            delete host;
        }
    }
}

const bool kRegistered = Gallery::addPage({QStringLiteral("OriginUnits"), shots(), &render, {1, 2}});

} // namespace
