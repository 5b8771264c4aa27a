// The device half of the HiFi page: setters the main window calls with
// device state, and the sidebar's user actions that leave as attributes.

#include "hifi/HIFI_Widget.h"

#include "hifi/sidebar/SidebarChoicePopup.h"
#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>

namespace {

// One bit per output button; mOutputFlags holds their OR, and the device only ever sees it as an
// output code mapped through kOutputFlags.
constexpr int kSpeakerBit = 1;
constexpr int kJack635Bit = 2;
constexpr int kJack35Bit = 4;
// Icon colours for the speaker button: setSpeakerChecked picks one by state, and the speaker-click
// guard repaints with the on colour.
const QColor kSpeakerOn(84, 136, 197);
const QColor kSpeakerOff(0xdd, 0xe4, 0xeb);
constexpr double kSame = 1e-12;

// Output code (index + 1) to output bits.
constexpr std::array<int, 7> kOutputFlags = {7, 1, 2, 4, 6, 5, 3};

// The index into a list of n names; negative values wrap, nothing fits an
// empty list.
int wrapIndex(int v, int n)
{
    // A non-positive n returns 0 so the modulo never divides by zero; with an empty list,
    // showFilterName's value() then gives an empty string.
    if (n <= 0) {
        return 0;
    }
    // C++ keeps the sign of v in %, so negatives are shifted up: v = -1, n = 3 gives r = -1,
    // returned as 2; v = 4 gives 1.
    const int r = v % n;
    return r < 0 ? r + n : r;
}

} // namespace

int HIFI_Widget::outputFlagsForCode(int code)
{
    // Codes outside 1..7 give 0, so setOutputSelection then unchecks every output button. Example:
    // code 5 reads kOutputFlags[4] = 6, the 6.35 and 3.5 jack bits.
    return code >= 1 && code <= 7 ? kOutputFlags[size_t(code - 1)] : 0;
}

int HIFI_Widget::outputCodeForFlags(int flags)
{
    // Linear search for the inverse mapping. The table holds every non-zero three-bit mix once, so
    // only flags 0 or values above 7 return 0. Example: flags 3 (speaker plus 6.35 jack) is at
    // index 6, giving code 7.
    for (size_t i = 0; i < kOutputFlags.size(); ++i) {
        if (kOutputFlags[i] == flags) {
            return int(i) + 1;
        }
    }
    return 0;
}

void HIFI_Widget::connectDeviceControls()
{
    mDialVolume->setValueChangedHandler([this](double v) { onVolumeDialChanged(v); });
    // The button's check state has already changed when clicked fires, so the EQ state is worked
    // out for the new input before "1" (USB) or "0" (OTG) is sent, the same values setInputSource
    // reads.
    QObject::connect(mPushButtonUsb, &QPushButton::clicked, this, [this] {
        updateEqEffectState();
        send(QStringLiteral("InputSelection"), QStringLiteral("1"));
    });
    QObject::connect(mPushButtonOtg, &QPushButton::clicked, this, [this] {
        updateEqEffectState();
        send(QStringLiteral("InputSelection"), QStringLiteral("0"));
    });
    QObject::connect(mPushButtonGain, &QPushButton::clicked, this,
                     [this](bool on) { send(QStringLiteral("Gain"), on ? QStringLiteral("1") : QStringLiteral("0")); });
    QObject::connect(mSplitButtonPeq, &QPushButton::clicked, this, [this] {
        updateEqEffectState();
        send(QStringLiteral("PEQ"), mSplitButtonPeq->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // A row chosen in the popup selects that device set locally first, then sends its row index as
    // PEQSelection.
    mSplitButtonPeq->setDropdownHandler([this] {
        openChoicePopup(mSplitButtonPeq, mDeviceEqSetNames, [this](int row) {
            setPeqSelection(row);
            send(QStringLiteral("PEQSelection"), QString::number(row));
        });
    });
    QObject::connect(mSplitButtonFilter, &QPushButton::clicked, this, &HIFI_Widget::onFilterClicked);
    mSplitButtonFilter->setDropdownHandler([this] {
        openChoicePopup(mSplitButtonFilter, mPcmFilterNames, [this](int row) {
            // An empty name list gives the popup no rows to pick; this guard sends nothing in that
            // case.
            if (mPcmFilterNames.isEmpty()) {
                return;
            }
            mPcmFilterIndex = wrapIndex(row, int(mPcmFilterNames.size()));
            showFilterName();
            send(QStringLiteral("PCMFilter"), QString::number(mPcmFilterIndex));
        });
    });
    // Both jacks share onJackClicked, each passing its own bit.
    QObject::connect(mPushButtonJack35, &QPushButton::clicked, this,
                     [this] { onJackClicked(mPushButtonJack35, kJack35Bit); });
    QObject::connect(mPushButtonJack635, &QPushButton::clicked, this,
                     [this] { onJackClicked(mPushButtonJack635, kJack635Bit); });
    QObject::connect(mPushButtonSpeaker, &QPushButton::clicked, this, &HIFI_Widget::onSpeakerClicked);
    QObject::connect(mPushButtonMute, &QPushButton::clicked, this,
                     [this](bool on) { send(QStringLiteral("Mute"), on ? QStringLiteral("1") : QStringLiteral("0")); });
}

void HIFI_Widget::onVolumeDialChanged(double v)
{
    // A volume change always unchecks mute on screen without sending Mute; the value is truncated
    // toward zero, so 42.7 is sent as "42".
    mDialVolume->setValueQuietly(v);
    mPushButtonMute->setChecked(false);
    send(QStringLiteral("Volume"), QString::number(int(v)));
}

void HIFI_Widget::onJackClicked(QPushButton* button, int bit)
{
    // The only output left cannot be turned off: its button is re-checked and nothing is sent, so
    // at least one output bit stays set.
    if (!button->isChecked() && mOutputFlags == bit) {
        button->setChecked(true);
        return;
    }
    // Otherwise the bit follows the button. Example: flags 4 (3.5 jack) plus checking the 6.35
    // jack gives 6, sent as code 5.
    mOutputFlags = button->isChecked() ? (mOutputFlags | bit) : (mOutputFlags & ~bit);
    send(QStringLiteral("OutputSelect"), QString::number(outputCodeForFlags(mOutputFlags)));
}

void HIFI_Widget::onSpeakerClicked()
{
    // Same guard as onJackClicked; the icon is redrawn here because setChecked alone does not go
    // through setSpeakerChecked.
    if (!mPushButtonSpeaker->isChecked() && mOutputFlags == kSpeakerBit) {
        mPushButtonSpeaker->setChecked(true);
        mPushButtonSpeaker->setIcon(makeSpeakerIcon(kSpeakerOn));
        return;
    }
    setSpeakerChecked(mPushButtonSpeaker->isChecked());
    send(QStringLiteral("OutputSelect"), QString::number(outputCodeForFlags(mOutputFlags)));
}

void HIFI_Widget::onFilterClicked()
{
    // The main part only steps through the filters; it stays checked.
    mSplitButtonFilter->setChecked(true);
    // With no filter names nothing changes or is sent. Otherwise the index steps and wraps: with 3
    // names, index 2 goes to 0.
    if (mPcmFilterNames.isEmpty()) {
        return;
    }
    mPcmFilterIndex = wrapIndex(mPcmFilterIndex + 1, int(mPcmFilterNames.size()));
    showFilterName();
    send(QStringLiteral("PCMFilter"), QString::number(mPcmFilterIndex));
}

void HIFI_Widget::showFilterName()
{
    // value() gives an empty string for an index outside the list, as when no names are known.
    mSplitButtonFilter->setText(mPcmFilterNames.value(mPcmFilterIndex));
}

void HIFI_Widget::openChoicePopup(SidebarSplitDropdownButton* button, const QStringList& choices,
                                  std::function<void(int)> onChosen)
{
    // Opening one split button's popup first detaches and closes the other button's popup, so at
    // most one of the two is open.
    SidebarSplitDropdownButton* other = button == mSplitButtonPeq ? mSplitButtonFilter : mSplitButtonPeq;
    if (QWidget* open = other->popup()) {
        other->detachPopup();
        open->close();
    }
    auto* popup = new SidebarChoicePopup(this, choices, std::move(onChosen));
    button->attachPopup(popup);
    popup->showBelow(button);
}

void HIFI_Widget::updateEqEffectState()
{
    // OTG input always suits the EQ; USB input suits it only while the stream is PCM. The graph
    // shows the EQ as active only when PEQ is on and the format suits it.
    const bool formatOk = !mPushButtonUsb->isChecked() || mStreamIsPcm;
    const bool peqOn = mSplitButtonPeq->isChecked();
    mEqGraph->setEqActive(formatOk && peqOn);
    // The warning means PEQ is on but cannot act. The timer and border change only when that state
    // flips, so repeated calls do not restart the blink.
    const bool warn = peqOn && !formatOk;
    QTimer& blink = mSplitButtonPeq->blinkTimer();
    if (warn != blink.isActive()) {
        if (warn) {
            blink.start();
        } else {
            blink.stop();
        }
        mSplitButtonPeq->setWarningBorderOn(warn);
    }
}

void HIFI_Widget::setDeviceVolume(double v)
{
    // Device-reported volume: unlike onVolumeDialChanged it sends nothing and leaves mute alone.
    mDialVolume->setValueQuietly(v);
}

void HIFI_Widget::setMeterLevelLeft(double v)
{
    // Truncated, then clamped into 0..MeterBallistics::kFloor; a negative reading shows as 0.
    mMeterLevel->setLevelLeft(std::clamp(int(v), 0, MeterBallistics::kFloor));
}

void HIFI_Widget::setMeterLevelRight(double v)
{
    mMeterLevel->setLevelRight(std::clamp(int(v), 0, MeterBallistics::kFloor));
}

void HIFI_Widget::setInputSource(int v)
{
    // Any value other than 1 or 0 leaves both input buttons as they are, but the EQ state is still
    // recomputed.
    if (v == 1) {
        mPushButtonUsb->setChecked(true);
    } else if (v == 0) {
        mPushButtonOtg->setChecked(true);
    }
    updateEqEffectState();
}

void HIFI_Widget::setGainChecked(bool on)
{
    mPushButtonGain->setChecked(on);
}

void HIFI_Widget::setSampleRate(const QString& text, bool isPcm)
{
    // Stored before updateEqEffectState, which reads it.
    mStreamIsPcm = isPcm;
    updateEqEffectState();
    mLabelSampleRate->setText(text);
}

void HIFI_Widget::setPeqEnabled(bool on)
{
    mSplitButtonPeq->setChecked(on);
    updateEqEffectState();
}

void HIFI_Widget::setPcmFilterNames(const QStringList& names)
{
    mPcmFilterNames = names;
    // A new list always resets the selection to its first name; nothing is sent.
    mPcmFilterIndex = 0;
    showFilterName();
}

void HIFI_Widget::setPcmFilterIndex(int v)
{
    // The device's index is wrapped into the list: 5 with 3 names shows index 2.
    mPcmFilterIndex = wrapIndex(v, int(mPcmFilterNames.size()));
    showFilterName();
}

void HIFI_Widget::setMuteChecked(bool on)
{
    mPushButtonMute->setChecked(on);
}

void HIFI_Widget::setOutputSelection(int code)
{
    // mOutputFlags is replaced as a whole first; setSpeakerChecked then sets or clears its bit in
    // that value and picks the icon. Nothing is sent.
    const int flags = outputFlagsForCode(code);
    mOutputFlags = flags;
    mPushButtonJack35->setChecked(flags & kJack35Bit);
    mPushButtonJack635->setChecked(flags & kJack635Bit);
    setSpeakerChecked(flags & kSpeakerBit);
}

void HIFI_Widget::setJack35Checked(bool on)
{
    mPushButtonJack35->setChecked(on);
    // Keeps mOutputFlags in step with the button, without sending.
    mOutputFlags = on ? (mOutputFlags | kJack35Bit) : (mOutputFlags & ~kJack35Bit);
}

void HIFI_Widget::setJack635Checked(bool on)
{
    mPushButtonJack635->setChecked(on);
    mOutputFlags = on ? (mOutputFlags | kJack635Bit) : (mOutputFlags & ~kJack635Bit);
}

void HIFI_Widget::setSpeakerChecked(bool on)
{
    mOutputFlags = on ? (mOutputFlags | kSpeakerBit) : (mOutputFlags & ~kSpeakerBit);
    mPushButtonSpeaker->setChecked(on);
    mPushButtonSpeaker->setIcon(makeSpeakerIcon(on ? kSpeakerOn : kSpeakerOff));
}

void HIFI_Widget::setFilteredFrAffectedByPreamp(bool on)
{
    mEqGraph->setFilteredFrAffectedByPreamp(on);
}

bool HIFI_Widget::filteredFrAffectedByPreamp() const
{
    return mEqGraph->isFilteredFrAffectedByPreamp();
}

void HIFI_Widget::setClippingIndicatorEnabled(bool on)
{
    mEqGraph->setClippingIndicatorEnabled(on);
}
