// Channel reports: inputs, outputs, mixer, loopback and playback. Each class
// has one table on (group, register) whose rows say what the Game page, the
// Prof page and any page do with the value; every setter is the silent one,
// so nothing goes back to the device. Level reports are the busiest frames:
// their rows call a few setters and compare the loopback strips' sources.

#include "mainwindow/MainWindow_ZQ40.h"

#include "device/ZQ40Command.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "mainwindow/ReportTargets.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"

#include <QDebug>

namespace {

using namespace ZQ40;
using ReportTable::groupRange;
using ReportTable::groups;
using namespace ReportTargets;
using Window = MainWindow_ZQ40;

// The output configurations the panel and the Game unit hold.
constexpr int kFirstConfig = 0;
constexpr int kLastConfig = 7;

const QString kIn1 = QStringLiteral("IN 1");
const QString kIn2 = QStringLiteral("IN 2");
const QString kIn12 = QStringLiteral("IN 1+2");
const QString kOtgIn = QStringLiteral("OTG IN");

// A mono input's level: both bars of the loopback strips taking the input,
// one bar of those taking the pair "IN 1+2".
void feedInputLoopbacks(Window& w, const QString& input, Bars pairBar, int level)
{
    for (LoopbackS1M3* strip : {w.mLoopbackLB12.get(), w.mLoopbackLB34.get(), w.mLoopbackLB56.get()}) {
        const QString source = strip->audioSource();
        if (source == input) {
            strip->setMeterLevelLeft(level);
            strip->setMeterLevelRight(level);
        } else if (source == kIn12 && pairBar == LeftBar) {
            strip->setMeterLevelLeft(level);
        } else if (source == kIn12) {
            strip->setMeterLevelRight(level);
        }
    }
}

// The left sides of Mix A, B and C are the Game page's HP, PHONE and LIVE routes.
void routeToGameMix(GameRoutedUnit& unit, const Report& r)
{
    if (r.group == Mc_mixer_al) {
        unit.setHP(on(r), false);
    } else if (r.group == Mc_mixer_bl) {
        unit.setPhone(on(r), false);
    } else {
        unit.setLive(on(r), false);
    }
}

// Playback pairs 0 (1/2) to 2 (5/6) of the Game page.
OriginS2M2& gamePlayback(Window& w, int pair)
{
    return pair == 0 ? *w.mGamePlaybackPB12 : pair == 1 ? *w.mGamePlaybackPB34 : *w.mGamePlaybackPB56;
}

// The device's source code for a routing strip: the name and its colour. A
// code without a source is logged and changes neither (the strips keep the
// source they show, so its colour stays too).
template <typename Strip> void showSource(Window& w, Strip& strip, const Report& report)
{
    const QString& source = sourceName(report.value);
    if (source.isEmpty()) {
        qWarning() << "MainWindow_ZQ40::handleOutputFrame // source code" << report.value << "of output" << report.group
                   << "is no source, ignored";
        return;
    }
    strip.setAudioSource(source);
    strip.setAudioSourceColor(w.sourceColour(source));
}

} // namespace

void MainWindow_ZQ40::handleInputFrame(const DeviceType1::FrameInfo& frame)
{
    static const ReportRow kRows[] = {
        {groups({Ic_ch_1, Ic_ch_2}), Ia_mute, Ia_mute,
         [](Window& w, const Report& r) { gameInput(w, r.group).setMute(on(r), false); },
         [](Window& w, const Report& r) { profMic(w, r.group).setMute(r.value != 0); }, nullptr},
        {groups({Ic_ch_1, Ic_ch_2}), Ia_48v, Ia_48v,
         [](Window& w, const Report& r) { gameInput(w, r.group).set48V(on(r), false); },
         [](Window& w, const Report& r) { profMic(w, r.group).set48V(on(r)); }, nullptr},
        {groups({Ic_ch_1, Ic_ch_2}), Ia_inst, Ia_inst,
         [](Window& w, const Report& r) { gameInput(w, r.group).setInst(on(r), false); },
         [](Window& w, const Report& r) { profMic(w, r.group).setInst(on(r)); }, nullptr},
        {groups({Ic_ch_1}), Ia_vu, Ia_vu,
         [](Window& w, const Report& r) { w.mGameInputIN1->setMeterLevel(asFloat(r)); },
         [](Window& w, const Report& r) {
             w.mInputIN1->setMeterLevel(r.value);
             feedInputLoopbacks(w, kIn1, LeftBar, r.value);
         },
         [](Window& w, const Report& r) {
             // Only IN 1's level counts toward the frame rate.
             w.countFrame();
             w.mDucking->setVolumeMeterIN1(r.value);
             w.mEqIN1->setInputLevelLeft(r.value);
         }},
        {groups({Ic_ch_2}), Ia_vu, Ia_vu,
         [](Window& w, const Report& r) { w.mGameInputIN2->setMeterLevel(asFloat(r)); },
         [](Window& w, const Report& r) {
             w.mInputIN2->setMeterLevel(r.value);
             feedInputLoopbacks(w, kIn2, RightBar, r.value);
         },
         [](Window& w, const Report& r) {
             w.mDucking->setVolumeMeterIN2(r.value);
             w.mEqIN2->setInputLevelLeft(r.value);
         }},
        {groups({Ic_ch_1, Ic_ch_2}), Ia_gain, Ia_gain,
         [](Window& w, const Report& r) { gameInput(w, r.group).setGain(asFloat(r), false); },
         [](Window& w, const Report& r) { profMic(w, r.group).setGain(asFloat(r)); }, nullptr},
        // IN 1 has no MIC selector.
        {groups({Ic_ch_2}), Ia_mic, Ia_mic, [](Window& w, const Report& r) { w.mGameInputIN2->setHpMic(on(r), false); },
         [](Window& w, const Report& r) {
             w.mInputIN2->setMic(r.value == 1 ? QStringLiteral("MicHP") : QStringLiteral("XLR"));
         },
         nullptr},
        // The strip is covered while nothing is plugged in.
        {groups({Ic_ch_1, Ic_ch_2}), Ia_insert, Ia_insert, nullptr, nullptr,
         [](Window& w, const Report& r) { profMic(w, r.group).setOverlayVisible(r.value == 0); }},
        {groups({Ic_ch_1, Ic_ch_2}), Ia_anti, Ia_anti, nullptr, nullptr,
         [](Window& w, const Report& r) { profMic(w, r.group).setAnti(on(r)); }},
        {groups({Ic_ch_3}), Ia_mute, Ia_mute,
         [](Window& w, const Report& r) { w.mGameInputOTGIN->setMute(on(r), false); },
         [](Window& w, const Report& r) { w.mInputOTGIN->setMute(r.value != 0); }, nullptr},
        {groups({Ic_ch_3}), Ia_vu, Ia_vu,
         [](Window& w, const Report& r) { w.mGameInputOTGIN->setMeterLevelLeft(asFloat(r)); },
         [](Window& w, const Report& r) {
             w.mInputOTGIN->setMeterLevelLeft(r.value);
             w.mMixerOTGIN->setMeterLevelLeft(r.value);
             feedLoopbacks(w, kOtgIn, LeftBar, r.value);
         },
         nullptr},
        {groups({Ic_ch_4}), Ia_vu, Ia_vu,
         [](Window& w, const Report& r) { w.mGameInputOTGIN->setMeterLevelRight(asFloat(r)); },
         [](Window& w, const Report& r) {
             w.mInputOTGIN->setMeterLevelRight(r.value);
             w.mMixerOTGIN->setMeterLevelRight(r.value);
             feedLoopbacks(w, kOtgIn, RightBar, r.value);
         },
         nullptr},
        {groups({Ic_ch_3}), Ia_gain, Ia_gain,
         [](Window& w, const Report& r) { w.mGameInputOTGIN->setGain(asFloat(r), false); },
         [](Window& w, const Report& r) { w.mInputOTGIN->setGain(asFloat(r)); }, nullptr},
        {groups({Ic_ch_3}), Ia_insert, Ia_insert, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mInputOTGIN->setOverlayVisible(r.value == 0); }},
    };
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

void MainWindow_ZQ40::handleOutputFrame(const DeviceType1::FrameInfo& frame)
{
    static const ReportRow kRows[] = {
        {groups({Oc_ch_1}), Oa_vu, Oa_vu,
         [](Window& w, const Report& r) { w.mGameOutputHP->setMeterLevelLeft(asFloat(r)); },
         [](Window& w, const Report& r) { w.mOutputHP->setMeterOriginLevelLeft(r.value); },
         [](Window& w, const Report& r) { w.mEqHP->setInputLevelLeft(r.value); }},
        {groups({Oc_ch_2}), Oa_vu, Oa_vu,
         [](Window& w, const Report& r) { w.mGameOutputHP->setMeterLevelRight(asFloat(r)); },
         [](Window& w, const Report& r) { w.mOutputHP->setMeterOriginLevelRight(r.value); },
         [](Window& w, const Report& r) { w.mEqHP->setInputLevelRight(r.value); }},
        {groups({Oc_ch_1}), Oa_audio_source, Oa_audio_source, nullptr, nullptr,
         [](Window& w, const Report& r) { showSource(w, *w.mOutputHP, r); }},
        // The main output's gain comes in half decibels of attenuation.
        {groups({Oc_ch_1}), Oa_gain, Oa_gain,
         [](Window& w, const Report& r) { w.mGameOutputHP->setGain(r.value * -0.5f, false); },
         [](Window& w, const Report& r) { w.mOutputHP->setGain(outputConfigText(w), false, r.value * -0.5f); },
         [](Window& w, const Report& r) { w.mEqHP->setGainOutputLeft(r.value * -0.5f); }},
        {groups({Oc_ch_1}), Oa_mute, Oa_mute,
         [](Window& w, const Report& r) { w.mGameOutputHP->setMute(on(r), false); },
         [](Window& w, const Report& r) { w.mOutputHP->setMute(outputConfigText(w), on(r), false); }, nullptr},
        {groups({Oc_ch_1}), Oa_insert, Oa_insert, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mOutputHP->setOverlayVisible(r.value == 0); }},
        // The device's output choice is the configuration less one; a choice
        // outside the eight configurations would reach their stores.
        {groups({Oc_ch_1}), Oa_choose, Oa_choose, nullptr, nullptr,
         [](Window& w, const Report& r) {
             const qint64 config = qint64(r.value) + 1;
             if (config < kFirstConfig || config > kLastConfig) {
                 qWarning() << "MainWindow_ZQ40::handleOutputFrame // output choice" << r.value
                            << "is no configuration, ignored";
                 return;
             }
             w.mOutputConfig = int(config);
             w.mOutputHP->setCurrentConfig(w.mOutputConfig, false);
             w.toDeviceTrees(QStringLiteral("OutputSelect"),
                             [value = r.value](ZQ40_PrivateWidget4& tree) { tree.setOutputSelect(value); });
             w.mGameOutputHP->setOutputDeviceConfig(w.mOutputConfig, false);
         }},
        {groups({Oc_ch_1}), Oa_option, Oa_option, nullptr, nullptr,
         [](Window& w, const Report& r) {
             w.mOutputHP->setConfigList(r.value);
             w.mProfSettingsCalls.call(QStringLiteral("OutRange"),
                                       [&w, range = qint8(r.value & 0xFF)] { w.mProfDevicePage->setOutRange(range); });
         }},
        {groups({Oc_ch_1}), Oa_hpgain, Oa_hpgain, nullptr, nullptr,
         [](Window& w, const Report& r) {
             w.mOutputHP->setGainDevice(outputConfigText(w), on(r), false);
             w.mGameOutputHP->setDeviceGain(on(r), false);
         }},
        {groups({Oc_ch_3}), Oa_vu, Oa_vu,
         [](Window& w, const Report& r) { w.mGameOutputOTGOUT->setMeterLevelLeft(asFloat(r)); },
         [](Window& w, const Report& r) { w.mOutputOTGOUT->setMeterLevelLeft(r.value); }, nullptr},
        {groups({Oc_ch_4}), Oa_vu, Oa_vu,
         [](Window& w, const Report& r) { w.mGameOutputOTGOUT->setMeterLevelRight(asFloat(r)); },
         [](Window& w, const Report& r) { w.mOutputOTGOUT->setMeterLevelRight(r.value); }, nullptr},
        {groups({Oc_ch_3}), Oa_audio_source, Oa_audio_source, nullptr, nullptr,
         [](Window& w, const Report& r) { showSource(w, *w.mOutputOTGOUT, r); }},
        {groups({Oc_ch_3}), Oa_gain, Oa_gain,
         [](Window& w, const Report& r) { w.mGameOutputOTGOUT->setGain(asFloat(r), false); },
         [](Window& w, const Report& r) { w.mOutputOTGOUT->setGain(asFloat(r)); }, nullptr},
        {groups({Oc_ch_3}), Oa_mute, Oa_mute,
         [](Window& w, const Report& r) { w.mGameOutputOTGOUT->setMute(on(r), false); },
         [](Window& w, const Report& r) { w.mOutputOTGOUT->setMute(r.value != 0); }, nullptr},
        // OTG OUT's insert report covers both OTG strips.
        {groups({Oc_ch_3}), Oa_insert, Oa_insert, nullptr, nullptr,
         [](Window& w, const Report& r) {
             w.mInputOTGIN->setOverlayVisible(r.value == 0);
             w.mOutputOTGOUT->setOverlayVisible(r.value == 0);
         }},
    };
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

void MainWindow_ZQ40::handleMixerFrame(const DeviceType1::FrameInfo& frame)
{
    // Cross points of the left sides of Mix A, B and C: the Game page's routes.
    constexpr quint16 kGameMixes = groups({Mc_mixer_al, Mc_mixer_bl, Mc_mixer_cl});
    static const ReportRow kRows[] = {
        {kGameMixes, Ma_ch_1, Ma_ch_1, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGameInputIN1, r); }},
        {kGameMixes, Ma_ch_2, Ma_ch_2, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGameInputIN2, r); }},
        {kGameMixes, Ma_ch_3, Ma_ch_3, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGameInputOTGIN, r); }},
        {kGameMixes, Ma_ch_7, Ma_ch_7, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGamePlaybackPB12, r); }},
        {kGameMixes, Ma_ch_9, Ma_ch_9, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGamePlaybackPB34, r); }},
        {kGameMixes, Ma_ch_11, Ma_ch_11, nullptr, nullptr,
         [](Window& w, const Report& r) { routeToGameMix(*w.mGamePlaybackPB56, r); }},
        // Mix bus levels: the odd group is the mix's left side, the even one its right.
        {groupRange(Mc_mixer_al, Mc_mixer_dr), Ma_mixer_vu, Ma_mixer_vu, nullptr,
         [](Window& w, const Report& r) {
             const int mix = (r.group - 1) / 2;
             feedLoopbacks(w, mixName(mix), r.group % 2 ? LeftBar : RightBar, r.value);
         },
         nullptr},
        // The Game page shows Mix C as RECORDING.
        {groups({Mc_mixer_cl}), Ma_mixer_vu, Ma_mixer_vu,
         [](Window& w, const Report& r) { w.mGameOutputRECORDING->setMeterLevelLeft(asFloat(r)); }, nullptr, nullptr},
        {groups({Mc_mixer_cr}), Ma_mixer_vu, Ma_mixer_vu,
         [](Window& w, const Report& r) { w.mGameOutputRECORDING->setMeterLevelRight(asFloat(r)); }, nullptr, nullptr},
        // Playback levels: registers 1 to 8 are the four pairs, left then right.
        {groups({Mc_vu}), 1, 8, nullptr,
         [](Window& w, const Report& r) {
             MixerS1M5* strips[] = {w.mMixerPB12.get(), w.mMixerPB34.get(), w.mMixerPB56.get(), w.mMixerPB78.get()};
             const int pair = (r.reg - 1) / 2;
             const bool left = r.reg % 2;
             if (left) {
                 strips[pair]->setMeterLevelLeft(r.value);
             } else {
                 strips[pair]->setMeterLevelRight(r.value);
             }
             feedLoopbacks(w, sourceName(9 + pair), left ? LeftBar : RightBar, r.value);
         },
         nullptr},
    };
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

void MainWindow_ZQ40::handleLoopbackFrame(const DeviceType1::FrameInfo& frame)
{
    // Only the Game page's RECORDING follows the loopback; the Prof loopback
    // strips take their values from their own column.
    static const ReportRow kRows[] = {
        {groups({Lc_ch_1}), La_gain, La_gain,
         [](Window& w, const Report& r) { w.mGameOutputRECORDING->setGain(asFloat(r), false); }, nullptr, nullptr},
        {groups({Lc_ch_1}), La_mute, La_mute,
         [](Window& w, const Report& r) { w.mGameOutputRECORDING->setMute(on(r), false); }, nullptr, nullptr},
    };
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

void MainWindow_ZQ40::handlePlaybackFrame(const DeviceType1::FrameInfo& frame)
{
    // Groups 1..6 are the left and right sides of the Game page's three
    // playback pairs, whatever page is shown.
    constexpr quint16 kLeftSides = groups({Pc_ch_1, Pc_ch_3, Pc_ch_5});
    constexpr quint16 kRightSides = groups({Pc_ch_2, Pc_ch_4, Pc_ch_6});
    static const ReportRow kRows[] = {
        {kLeftSides, Pa_vu, Pa_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { gamePlayback(w, (r.group - 1) / 2).setMeterLevelLeft(asFloat(r)); }},
        {kRightSides, Pa_vu, Pa_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { gamePlayback(w, (r.group - 1) / 2).setMeterLevelRight(asFloat(r)); }},
        {kLeftSides, Pa_gain, Pa_gain, nullptr, nullptr,
         [](Window& w, const Report& r) { gamePlayback(w, (r.group - 1) / 2).setGain(asFloat(r), false); }},
        {kLeftSides, Pa_mute, Pa_mute, nullptr, nullptr,
         [](Window& w, const Report& r) { gamePlayback(w, (r.group - 1) / 2).setMute(on(r), false); }},
    };
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}
