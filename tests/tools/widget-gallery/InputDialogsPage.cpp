// Gallery page of the input dialogs as the console shows them at the
// interface scales 1 and 1.5: the noise-reduction dialog with its switch on,
// the four pages of the auto-gain wizard (start, detecting with the
// countdown under way, completed, failed) and the ducking window with levels
// on its channel header.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "effects/autogain/AutoGainS1M1.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "panels/ZQ40_PrivateWidget2.h"

#include <memory>

namespace {

// Each scale gives its own set of shots, and scaleName turns it into the name suffix: 1 becomes
// "-x1" and 1.5 becomes "-x1.5".
const double kScales[] = {1, 1.5};

QString scaleName(double scale)
{
    return QStringLiteral("-x") + QString::number(scale);
}

// The name is chosen by the same number that is passed to setPage, so the order of these four
// names has to follow the wizard's page numbering.
const char* const kWizardPages[] = {"AutoGain-start", "AutoGain-detecting", "AutoGain-completed", "AutoGain-failed"};

void shootDenoise(Gallery::Shooter& shooter, const QString& language, double scale)
{
    DenoiseS1M1 dialog;
    dialog.setName(QStringLiteral("Denoise_IN1"));
    dialog.setFont(GlobalFont::font());
    // The dialog lives on the stack, so it is removed from the subject at the end of the function,
    // before it goes out of scope.
    AppSettingsSubject::instance().addObserver(&dialog);
    shooter.setLanguage(language);
    dialog.setScaleFactor(scale);
    dialog.setSwitch(true, false);
    dialog.setNoiseReduction(false, 32);
    dialog.move(40, 40);
    // One shot name is, for example, "Denoise-x1.5-Chinese".
    shooter.shoot(QStringLiteral("Denoise") + scaleName(scale) + QLatin1Char('-') + language, &dialog);
    AppSettingsSubject::instance().removeObserver(&dialog);
}

void shootWizard(Gallery::Shooter& shooter, const QString& language, double scale, int page)
{
    AutoGainS1M1 wizard;
    wizard.setChannelNames(
        {{QStringLiteral("English"), QStringLiteral("IN1")}, {QStringLiteral("Chinese"), QStringLiteral("输入1")}});
    wizard.setFont(GlobalFont::font());
    // The size grows with the scale. At 1.5 it is 399 x 390. It is also set as the minimum, so
    // layout cannot shrink the wizard below it.
    const QSize size(int(266 * scale), int(260 * scale));
    wizard.setMinimumSize(size);
    wizard.resize(size);
    // On the detecting page the countdown is restarted, six timer ticks are run by hand and the
    // countdown is stopped. The shot then shows the same point of the countdown however long the
    // run took.
    if (page == AutoGainS1M1::DetectingPage) {
        wizard.restartCountdown();
        for (int second = 0; second < 6; ++second) {
            wizard.in_mTimer_timeout();
        }
        wizard.stopCountdown();
    }
    // The wizard gets the language through its own setLanguage, because it is never registered
    // with AppSettingsSubject.
    wizard.setLanguage(language);
    wizard.setPage(page);
    wizard.move(40, 40);
    // A shot name here is, for example, "AutoGain-failed-x1-English".
    shooter.shoot(QString::fromLatin1(kWizardPages[page]) + scaleName(scale) + QLatin1Char('-') + language, &wizard);
}

void shootDucking(Gallery::Shooter& shooter, const QString& language, double scale)
{
    ZQ40_PrivateWidget2 window;
    window.setName(QStringLiteral("Ducking"));
    window.setFont(GlobalFont::font());
    AppSettingsSubject::instance().addObserver(&window);
    shooter.setLanguage(language);
    window.setScaleFactor(scale);
    window.setInputChannelName(QStringLiteral("IN 1+2"));
    window.setThreshold(false, -24);
    window.setAttack(false, 150);
    window.setReduction(false, 20);
    window.setRelease(false, 800);
    window.setDuckingSwitchIN1(true, false);
    window.setMapIN1(0x1B, false);
    window.setMapIN2(0x06, false);
    window.setVolumeMeterIN1(-120);
    window.setVolumeMeterIN2(-280);
    window.move(40, 40);
    shooter.shoot(QStringLiteral("Ducking") + scaleName(scale) + QLatin1Char('-') + language, &window);
    AppSettingsSubject::instance().removeObserver(&window);
}

// For each language and scale, render makes six shots: the noise-reduction dialog, the four wizard
// pages and the ducking window.
void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (double scale : kScales) {
            shootDenoise(shooter, language, scale);
            // The bound of four matches the number of entries in kWizardPages.
            for (int page = 0; page < 4; ++page) {
                shootWizard(shooter, language, scale, page);
            }
            shootDucking(shooter, language, scale);
        }
    }
}

// Builds the names without the language, in the order render shoots them. There are twelve in all:
// "Denoise-x1", the four wizard names with "-x1" and "Ducking-x1", and then the same six with
// "-x1.5".
QStringList bases()
{
    QStringList list;
    for (double scale : kScales) {
        list << QStringLiteral("Denoise") + scaleName(scale);
        for (const char* page : kWizardPages) {
            list << QString::fromLatin1(page) + scaleName(scale);
        }
        list << QStringLiteral("Ducking") + scaleName(scale);
    }
    return list;
}

// The page is registered while this static is initialized, before main runs.
const bool kRegistered = Gallery::addPage({QStringLiteral("InputDialogs"), Gallery::shotNames(bases()), &render, {1}});

} // namespace
