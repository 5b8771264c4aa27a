// Gallery page of the dynamics dialogs, shown as the console shows them at
// the interface scales 1 and 1.5: the compressor with its working point on
// the ceiling (red dot), the compressor with Auto on (the gain knob dimmed),
// and the expander with Auto on and its working point on the ceiling, each
// with levels on the meters and the gain-reduction bar.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"

#include <functional>
#include <memory>

namespace {

struct Shot
{
    const char* base;
    bool expander;
    double scale;
    std::function<void(DynamicsDialog&)> set;
};

void levels(DynamicsDialog& dialog, int input)
{
    dialog.setInputLevelLeft(input);
    dialog.setInputLevelRight(input - 40);
    dialog.setOutputLevelRight(input - 20);
    dialog.setGainReduction(90);
}

void onTheCeiling(DynamicsDialog& dialog)
{
    dialog.setThreshold(false, -12);
    dialog.setRatio(false, 2);
    dialog.setGain(false, 18);
    dialog.setSwitch(true, false);
    levels(dialog, -60);
}

void withAuto(DynamicsDialog& dialog)
{
    dialog.setThreshold(false, -24);
    dialog.setRatio(false, 3);
    dialog.setGainAuto(true, false);
    dialog.setSwitch(true, false);
    levels(dialog, -150);
}

void expanderWithAuto(DynamicsDialog& dialog)
{
    dialog.setThreshold(false, -36);
    dialog.setRatio(false, 4);
    dialog.setGainAuto(true, false);
    dialog.setSwitch(true, false);
    levels(dialog, -100);
}

const Shot kShots[] = {
    {"Compressor-x1", false, 1, &onTheCeiling},      {"Compressor-x1.5", false, 1.5, &onTheCeiling},
    {"Compressor-auto-x1", false, 1, &withAuto},     {"Expander-x1", true, 1, &expanderWithAuto},
    {"Expander-x1.5", true, 1.5, &expanderWithAuto},
};

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (const Shot& shot : kShots) {
            std::unique_ptr<DynamicsDialog> dialog;
            if (shot.expander) {
                dialog = std::make_unique<ExpanderS1M1>();
                dialog->setName(QStringLiteral("Expander_IN1"));
            } else {
                dialog = std::make_unique<CompressorS1M1>();
                dialog->setName(QStringLiteral("Compressor_IN1"));
            }
            dialog->setFont(GlobalFont::font());
            AppSettingsSubject::instance().addObserver(dialog.get());
            shooter.setLanguage(language);
            dialog->setScaleFactor(shot.scale);
            shot.set(*dialog);
            dialog->move(40, 40);
            shooter.shoot(QString::fromLatin1(shot.base) + QLatin1Char('-') + language, dialog.get());
            AppSettingsSubject::instance().removeObserver(dialog.get());
        }
    }
}

QStringList bases()
{
    QStringList list;
    for (const Shot& shot : kShots) {
        list << QString::fromLatin1(shot.base);
    }
    return list;
}

const bool kRegistered = Gallery::addPage({QStringLiteral("Dynamics"), Gallery::shotNames(bases()), &render, {1}});

} // namespace
