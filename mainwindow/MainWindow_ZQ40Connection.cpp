// The console's steps of a device connection: the first-run mode chooser,
// authentication and heartbeat requests, the page of the mode the device
// answers with, letting go of a device that went away, the host audio
// settings in the header bars and audio pages (with the DSP effects, which
// the unit runs only up to 48 kHz) and the tour after the window is shown.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "connect/USBAudioAPI.h"
#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget8.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "settings/WidgetAudio2.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"

#include <QTimer>

namespace {

const QString kSystem = QStringLiteral("MainWindow");

// The highest sample rate at which the unit's DSP runs the effects.
constexpr int kEffectsRateLimit = 48000;

template <typename T> QList<T> listOf(const QList<int>& values)
{
    return QList<T>(values.cbegin(), values.cend());
}

} // namespace

void MainWindow_ZQ40::startAuth()
{
    const QVariant chooser = AppSettingsSubject::readSetting("ZQ40/ShowSelectDefaultMode");
    if (!chooser.isValid() || !chooser.toBool()) {
        mDevice->in_fieldSystem_attributeChanged(kSystem, QStringLiteral("Auth"), QStringLiteral("1"));
        return;
    }
    // First run: the user picks the device's mode once; the device restarts
    // in it and the connection window finds it again.
    emit attributeChanged(QString(), QStringLiteral("Visible"), QStringLiteral("0"));
    emit attributeChanged(QString(), QStringLiteral("resetWindow"), QStringLiteral("0"));
    AppSettingsSubject::writeSetting("ZQ40/ShowSelectDefaultMode", false);
    int mode = 0;
    {
        ZQ40_PrivateWidget8 dialog;
        dialog.setFont(GlobalFont::font());
        dialog.setLanguage(AppSettingsSubject::readSetting("Language").toString());
        mode = ZQ40_PrivateWidget8::modeOfResult(dialog.exec());
    }
    mDevice->in_fieldHead_attributeChanged(QStringLiteral("SettingsDevice"), QStringLiteral("ModeSelect"),
                                           QString::number(mode));
    emit attributeChanged(QString(), QStringLiteral("Disconnected"), QString());
}

void MainWindow_ZQ40::sendHeartBeat()
{
    mDevice->in_fieldSystem_attributeChanged(kSystem, QStringLiteral("HeartBeat"), QStringLiteral("1"));
}

void MainWindow_ZQ40::applyAuthResult(int result)
{
    // -1: no link, the factory page; modes 1 to 3: Prof, Game, HiFi; 0 (no
    // answer) and anything else keep the page.
    static const QHash<int, int> kPages = {{kResultNoLink, 0}, {1, 2}, {2, 1}, {3, 3}};
    const auto page = kPages.constFind(result);
    if (page != kPages.constEnd()) {
        switchMode(*page);
    }
}

void MainWindow_ZQ40::detachDevice()
{
    disconnect(mDevice.get(), &DeviceType1::newFrameReceived, this, &MainWindow_ZQ40::in_mDevice_newFrameReceived);
}

void MainWindow_ZQ40::heartBeatMissed()
{
    // An opened device is found gone by its read thread, not by a missed beat.
}

void MainWindow_ZQ40::onUSBAudioAttribute(QString attribute, QString value)
{
    Q_UNUSED(value);
    const USBAudioAPI& api = USBAudioAPI::instance();
    if (attribute == QLatin1String("SampleRate")) {
        const QList<int> rates = api.getSampleRateOfActiveDeviceSupported();
        const QList<int> sizes = api.getBufferSizeOfActiveDeviceSupported();
        const int rate = api.getSampleRateOfActiveDevice();
        const int size = api.getBufferSizeOfActiveDevice();
        ui->PageProfFieldHead->setSampleRateList(listOf<quint32>(rates), rate);
        ui->PageProfFieldHead->setBufferSizeList(listOf<quint32>(sizes), size);
        ui->PageGameFieldHead->setSampleRateList(listOf<quint32>(rates), rate);
        ui->PageGameFieldHead->setBufferSizeList(listOf<quint32>(sizes), size);
        toAudioPages(QStringLiteral("SampleRates"),
                     [rates, rate](WidgetAudio2& page) { page.setSampleRates(listOf<unsigned>(rates), rate); });
        toAudioPages(QStringLiteral("BufferSizes"),
                     [sizes, size](WidgetAudio2& page) { page.setBufferSizes(listOf<unsigned>(sizes), size); });
        setEffectsAvailable(rate <= kEffectsRateLimit);
    } else if (attribute == QLatin1String("BufferSize")) {
        const QList<int> sizes = api.getBufferSizeOfActiveDeviceSupported();
        const int size = api.getBufferSizeOfActiveDevice();
        ui->PageProfFieldHead->setBufferSizeList(listOf<quint32>(sizes), size);
        ui->PageGameFieldHead->setBufferSizeList(listOf<quint32>(sizes), size);
        toAudioPages(QStringLiteral("BufferSizes"),
                     [sizes, size](WidgetAudio2& page) { page.setBufferSizes(listOf<unsigned>(sizes), size); });
    } else if (attribute == QLatin1String("SafeMode")) {
        toAudioPages(QStringLiteral("SafeMode"),
                     [safe = api.getSafeModeOfActiveDevice()](WidgetAudio2& page) { page.setSafeMode(safe); });
    }
}

void MainWindow_ZQ40::setEffectsAvailable(bool available)
{
    mInputIN1->setEffectButtonsDisabled(!available);
    mInputIN2->setEffectButtonsDisabled(!available);
    mEffect->setOverlayVisible(!available);
    mOutputHP->setEqUnavailable(!available);
    if (available) {
        // Dialogs hidden when the rate went up stay hidden.
        return;
    }
    const QList<QWidget*> dialogs = {mEqHP.get(),          mEqIN1.get(),       mEqIN2.get(),       mCompressorIN1.get(),
                                     mCompressorIN2.get(), mExpanderIN1.get(), mExpanderIN2.get(), mDenoiseIN1.get(),
                                     mDenoiseIN2.get(),    mDucking.get()};
    for (QWidget* dialog : dialogs) {
        dialog->hide();
    }
}

void MainWindow_ZQ40::afterShow()
{
    // Posted with the window as context: a window released before the call
    // runs (a disconnect right after the authentication) is never touched.
    QTimer::singleShot(0, this, [this] { showPageGuide(); });
}
