// EQ and effect reports: the input EQs, the output EQ, dynamics, noise
// reduction and ducking, and the send effects. As with the channel classes,
// one table per class on (group, register); values are set silently. The EQ
// and dynamics classes keep their dialogs and the strips' effect marks
// current on every page; the send effects follow only on the Prof page.

#include "mainwindow/MainWindow_ZQ40.h"

#include "device/ZQ40Command.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "mainwindow/ReportTargets.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M4.h"

#include <QDebug>

namespace {

using namespace ZQ40;
using namespace ReportTargets;
using ReportTable::groupRange;
using ReportTable::groups;
using Window = MainWindow_ZQ40;

// Turns the device's EQ, dynamics, noise-reduction, ducking and send-effect reports into updates
// of dialogs, panels and strips. Each handler builds a static table of ReportRow entries, each
// matching a mask of groups and a range of registers, and passes the frame's command and value to
// ReportTable::run with mCurrentPage. The slot a row's handler sits in ties it to a page: the
// code's comments tie the fourth slot to the Game page, the fifth to the Prof page and the last to
// every page. Band reports from both EQs go through bandValue. The output EQ's choice report sets
// mOutputConfig, which the band, switch and pre-gain rows file their values under.
constexpr quint16 kBands = groupRange(Ec_segment_1, Ec_segment_10);
// The mask for reports that are not tied to a band: each groups({...}) or groupRange(...) call
// gives a 16-bit mask of the groups a row accepts.
constexpr quint16 kParameters = groups({Ec_parameter});

// One band report as the band setters take it: the attribute and the value text.
struct BandValue
{
    // One of Switch, Type, Gain, Freq or Q, the names the setters expect.
    QString attribute;
    // Already scaled to the dialog's units, so setters take it as text without further conversion.
    QString value;
};

// Registers 1..5 are the left side's Switch, Type, Gain, Freq and Q,
// registers 9..13 the right side's.
BandValue bandValue(const Report& report)
{
    // Folds both sides onto one pattern: register 1 or 9 gives case 0 (Switch), and register 11
    // gives 10 % 8 = 2 (Gain). Register 13 gives 4, which lands in the default case (Q).
    switch ((report.reg - 1) % 8) {
    case 0:
        return {QStringLiteral("Switch"), QString::number(report.value)};
    case 1:
        // The device counts types from 1, the dialogs from 0.
        return {QStringLiteral("Type"), QString::number(qint64(report.value) - 1)};
    case 2:
        // The device sends tenths of a dB: a value of 35 becomes "3.5", and -60 becomes "-6".
        return {QStringLiteral("Gain"), QString::number(report.value / 10.0, 'g', 6)};
    case 3:
        // Frequency is passed through unscaled.
        return {QStringLiteral("Freq"), QString::number(report.value)};
    default:
        // Q arrives in ten-thousandths: 12500 becomes "1.25", and 'g' with six digits keeps that
        // short.
        return {QStringLiteral("Q"), QString::number(report.value / 10000.0, 'g', 6)};
    }
}

// The input EQ of a register: the left registers (below 9) are IN 1's.
EqualizerS1M2& inputEq(Window& w, const Report& report)
{
    // Every IN 1 register this is called with, whether band or parameter, must be numbered below
    // Ea_enable_state_2, or the value goes to IN 2's dialog.
    return report.reg < Ea_enable_state_2 ? *w.mEqIN1 : *w.mEqIN2;
}

void inputEqBand(Window& w, const Report& r)
{
    const BandValue band = bandValue(r);
    // The band is named by the report's group as decimal text, which is the key setBandValue
    // takes.
    inputEq(w, r).setBandValue(QString::number(r.group), band.attribute, band.value);
}

void inputEqOutputGain(Window& w, const Report& r)
{
    // Only the left output gain is set; both inputs' dialogs use the same setter.
    inputEq(w, r).setGainOutputLeft(asFloat(r));
}

void inputEqSwitch(Window& w, const Report& r)
{
    // Sets the dialog's switch silently, then marks the Prof mic strip below with the same state.
    inputEq(w, r).setSwitch(on(r), false);
    // Uses the same register test as inputEq, so the strip always matches the dialog just updated.
    profMic(w, r.reg < Ea_enable_state_2 ? 1 : 2).setEqState(on(r));
}

void inputEqLevel(Window& w, const Report& r)
{
    // A meter value, passed raw with no silence flag.
    inputEq(w, r).setOutputLevelLeft(r.value);
}

// The Game output's tone from the switches of bands 1 to 4: a band switched
// on selects LOW, MID, HIGH or CUSTOM; band 1 switched off is BYPASS.
void gameToneType(Window& w, const Report& r)
{
    // The fifth tone choice, after the four that bands 1 to 4 select by index.
    constexpr int kBypass = 4;
    // Band n switched on selects tone index n - 1. A report of 0 on bands 2 to 4 changes nothing,
    // and any value other than 0 or 1 is ignored.
    if (r.value == 1) {
        w.mGameOutputHP->setAudioBoost(r.group - 1, false);
    } else if (r.value == 0 && r.group == Ec_segment_1) {
        w.mGameOutputHP->setAudioBoost(kBypass, false);
    }
}

// Groups 3..6: the compressors of IN 1 and IN 2, then the expanders.
DynamicsDialog& dynamics(Window& w, int group)
{
    // The order matters: the index is the group minus Ec_comp_ch1, so the groups must run
    // compressor IN 1, compressor IN 2, expander IN 1, expander IN 2. The rows' kDynamics mask
    // keeps the index within 0..3.
    DynamicsDialog* dialogs[] = {w.mCompressorIN1.get(), w.mCompressorIN2.get(), w.mExpanderIN1.get(),
                                 w.mExpanderIN2.get()};
    return *dialogs[group - Ec_comp_ch1];
}

// The input (1 or 2) of a dynamics group.
int dynamicsInput(int group)
{
    // The groups alternate between inputs: Ec_comp_ch1 + 2, the IN 1 expander, gives 2 % 2 + 1 =
    // 1, and Ec_comp_ch1 + 3 gives 2.
    return (group - Ec_comp_ch1) % 2 + 1;
}

// The input (1 or 2) of a ducking group.
int duckingInput(int group)
{
    // Ec_ducking_in1 gives 1; the only callers are rows masked to the two ducking groups.
    return group - Ec_ducking_in1 + 1;
}

bool isCompressor(int group)
{
    // Tells the compressors from the expanders among the four dynamics groups.
    return group == Ec_comp_ch1 || group == Ec_comp_ch2;
}

// The reverb types by the device's code; any other code is "Bypass".
const QString& reverbType(qint32 code)
{
    static const QString kTypes[] = {QStringLiteral("Bypass"), QStringLiteral("STUDIO"), QStringLiteral("LIVE"),
                                     QStringLiteral("HALL")};
    // Code 1 is Bypass, 2 STUDIO, 3 LIVE and 4 HALL; 0, 5 or any other code falls back to Bypass.
    return code >= 1 && code <= 4 ? kTypes[code - 1] : kTypes[0];
}

} // namespace

// Routes input EQ reports to the IN 1 and IN 2 dialogs and Prof mic strips on every page.
void MainWindow_ZQ40::handleInputEqFrame(const DeviceType1::FrameInfo& frame)
{
    // The two band rows cover the left and right register blocks; each parameter row takes one
    // register, and inputEq picks the input from it.
    static const ReportRow kRows[] = {
        {kBands, Ea_enable_state_1, Ea_quality_value_1, nullptr, nullptr, inputEqBand},
        {kBands, Ea_enable_state_2, Ea_quality_value_2, nullptr, nullptr, inputEqBand},
        {kParameters, Ea_output_gain_1, Ea_output_gain_1, nullptr, nullptr, inputEqOutputGain},
        {kParameters, Ea_output_gain_2, Ea_output_gain_2, nullptr, nullptr, inputEqOutputGain},
        {kParameters, Ea_master_switch_1, Ea_master_switch_1, nullptr, nullptr, inputEqSwitch},
        {kParameters, Ea_master_switch_2, Ea_master_switch_2, nullptr, nullptr, inputEqSwitch},
        {kParameters, Ea_outvu_channel_1, Ea_outvu_channel_1, nullptr, nullptr, inputEqLevel},
        {kParameters, Ea_outvu_channel_2, Ea_outvu_channel_2, nullptr, nullptr, inputEqLevel},
    };
    // Matching rows run against the page shown now; a report that matches no row does nothing
    // here.
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

// Routes output EQ reports to the Game tone, the EQ_HP dialog, the Prof output panel and the
// CUSTOM tone dialog.
void MainWindow_ZQ40::handleOutputEqFrame(const DeviceType1::FrameInfo& frame)
{
    // The Prof panel keeps the left side's bands per output configuration;
    // the right side and the EQ_HP dialog take no bands from the device.
    static const ReportRow kRows[] = {
        {groupRange(Ec_segment_1, Ec_segment_4), Ea_enable_state_1, Ea_enable_state_1, nullptr, nullptr, gameToneType},
        {kBands, Ea_enable_state_1, Ea_quality_value_1, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // Decoded the same way as the input EQ, but stored under the current output
             // configuration's text rather than in a dialog.
             const BandValue band = bandValue(r);
             w.mOutputHP->setEqBandValue(outputConfigText(w), QString::number(r.group), band.attribute, band.value,
                                         false);
         }},
        // The CUSTOM tone's dials come with band 4.
        {groups({Ec_segment_4}), Ea_Output_EQ_Low, Ea_Output_EQ_Low, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mCustomToneDialog->setLow(r.value, false); }},
        {groups({Ec_segment_4}), Ea_Output_EQ_Mid, Ea_Output_EQ_Mid, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mCustomToneDialog->setMid(r.value, false); }},
        {groups({Ec_segment_4}), Ea_Output_EQ_High, Ea_Output_EQ_High, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mCustomToneDialog->setHigh(r.value, false); }},
        {kParameters, Ea_master_switch_1, Ea_master_switch_1, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // The master switch goes to the dialog and to the Prof panel's copy for the current
             // configuration.
             w.mEqHP->setSwitch(on(r), false);
             w.mOutputHP->setEqSwitch(outputConfigText(w), on(r), false);
         }},
        {kParameters, Ea_outvu_channel_1, Ea_outvu_channel_1, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // The output meters feed both the dialog's meter and the panel's gained meter.
             w.mEqHP->setOutputLevelLeft(r.value);
             w.mOutputHP->setMeterGainedLevelLeft(r.value);
         }},
        {kParameters, Ea_outvu_channel_2, Ea_outvu_channel_2, nullptr, nullptr,
         [](Window& w, const Report& r) {
             w.mEqHP->setOutputLevelRight(r.value);
             w.mOutputHP->setMeterGainedLevelRight(r.value);
         }},
        {kParameters, Ea_OutputHP_gain_1, Ea_OutputHP_gain_1, nullptr, nullptr,
         [](Window& w, const Report& r) {
             w.mEqHP->setGainInputLeft(asFloat(r));
             // The same value sets the dialog's input gain and the panel's pre-gain for the
             // current configuration.
             w.mOutputHP->setEqPreGain(outputConfigText(w), false, asFloat(r));
         }},
        // The configuration later output EQ reports belong to: 7 stands for
        // configuration 0, any other choice for the configuration one above;
        // a configuration outside the eight is refused.
        {kParameters, Ea_Output_EQ_Selcet, Ea_Output_EQ_Selcet, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // A choice of 7 gives configuration 0, and 2 gives 3; 8 would give 9 and is refused
             // below.
             const qint64 config = r.value == 7 ? 0 : qint64(r.value) + 1;
             if (config < 0 || config > 7) {
                 qWarning() << "MainWindow_ZQ40::handleOutputEqFrame // EQ choice" << r.value
                            << "is no configuration, ignored";
                 return;
             }
             // Only stored, with no redraw; the rows above read it for each later report, so a
             // choice must arrive before the bands meant for it.
             w.mOutputConfig = int(config);
         }},
    };
    // Rows run in table order for the current page.
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

// Routes noise reduction, compressor, expander and ducking reports to their dialogs, Prof strips
// and Game inputs.
void MainWindow_ZQ40::handleEffectFrame(const DeviceType1::FrameInfo& frame)
{
    // Masks built once, one per family of groups in the rows below.
    constexpr quint16 kNoiseReduction = groups({Ec_nc_ch1, Ec_nc_ch2});
    constexpr quint16 kDynamics = groupRange(Ec_comp_ch1, Ec_exp_ch2);
    constexpr quint16 kDuckingSwitches = groups({Ec_ducking_in1, Ec_ducking_in2});
    static const ReportRow kRows[] = {
        {kNoiseReduction, Ea_nc_level, Ea_nc_level, nullptr, nullptr,
         [](Window& w, const Report& r) {
             (r.group == Ec_nc_ch1 ? w.mDenoiseIN1 : w.mDenoiseIN2)->setNoiseReduction(false, r.value);
             gameInput(w, r.group).setDeNoise(asFloat(r), false);
         }},
        {kNoiseReduction, Ea_nc_Enable, Ea_nc_Enable, nullptr, nullptr,
         [](Window& w, const Report& r) { profMic(w, r.group).setNcState(on(r)); }},
        {kDynamics, Ea_comp_switch, Ea_comp_switch, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // Sets the matching one of the four dynamics dialogs, then the Prof strip mark of its
             // input; a compressor group sets the comp mark and an expander group sets the exp
             // mark.
             dynamics(w, r.group).setSwitch(on(r), false);
             InputMicStrip& strip = profMic(w, dynamicsInput(r.group));
             if (isCompressor(r.group)) {
                 strip.setCompState(on(r));
             } else {
                 strip.setExpState(on(r));
             }
         }},
        {kDynamics, Ea_comp_threshold, Ea_comp_threshold, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setThreshold(false, r.value); }},
        // The Game page's voice boost is the compressor's threshold.
        {groups({Ec_comp_ch1, Ec_comp_ch2}), Ea_comp_threshold, Ea_comp_threshold, nullptr, nullptr,
         [](Window& w, const Report& r) { gameInput(w, dynamicsInput(r.group)).setVoiceBoost(asFloat(r), false); }},
        {kDynamics, Ea_comp_ratio, Ea_comp_ratio, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setRatio(false, r.value / 10.0); }},
        {kDynamics, Ea_comp_attack, Ea_comp_attack, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setAttack(false, r.value); }},
        {kDynamics, Ea_comp_release, Ea_comp_release, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setRelease(false, r.value); }},
        {kDynamics, Ea_comp_gain, Ea_comp_gain, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setGain(false, r.value); }},
        {kDynamics, Ea_comp_auto_gain, Ea_comp_auto_gain, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setGainAuto(on(r), false); }},
        {kDynamics, Ea_comp_deywet, Ea_comp_deywet, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setMix(false, r.value); }},
        {kDynamics, Ea_comp_compress_value, Ea_comp_compress_value, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setGainReduction(r.value); }},
        {kDynamics, Ea_comp_in_rms_vu, Ea_comp_in_rms_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setInputLevelLeft(r.value); }},
        {kDynamics, Ea_comp_out_vu, Ea_comp_out_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setOutputLevelRight(r.value); }},
        // The expanders' outputs are the two sides of the Prof mixer's IN 1/2 strip.
        {groups({Ec_exp_ch1}), Ea_exp_out_vu, Ea_exp_out_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mMixerIN12->setMeterLevelLeft(r.value); }},
        {groups({Ec_exp_ch2}), Ea_exp_out_vu, Ea_exp_out_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mMixerIN12->setMeterLevelRight(r.value); }},
        {kDynamics, Ea_comp_origin_in_vu, Ea_comp_origin_in_vu, nullptr, nullptr,
         [](Window& w, const Report& r) { dynamics(w, r.group).setInputLevelRight(r.value); }},
        // In Game mode the same register is the CUSTOM tone's Gain; in the
        // other modes it is only IN 1's compressor input level, which must
        // not reach the tone window's workspace.
        {groups({Ec_comp_ch1}), Ea_comp_origin_in_vu, Ea_comp_origin_in_vu,
         [](Window& w, const Report& r) { w.mCustomToneDialog->setGain(r.value, false); }, nullptr, nullptr},
        // Ducking: the shared parameters and the maps come with IN 1's group.
        {groups({Ec_ducking_in1}), Ea_ducking_threshold, Ea_ducking_release, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // Maps the register onto the panel's parameter enum by offset: Ea_ducking_threshold
             // is 0, and each register up to Ea_ducking_release is the next value, so the enum's
             // order must match the registers'.
             w.mDucking->setParameter(ZQ40_PrivateWidget2::Parameter(r.reg - Ea_ducking_threshold), asFloat(r), false);
         }},
        {groups({Ec_ducking_in1}), Ea_ducking_map_in1, Ea_ducking_map_in1, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mDucking->setMapIN1(unsigned(r.value) & 0xFF, false); }},
        {groups({Ec_ducking_in1}), Ea_ducking_map_in2, Ea_ducking_map_in2, nullptr, nullptr,
         [](Window& w, const Report& r) { w.mDucking->setMapIN2(unsigned(r.value) & 0xFF, false); }},
        {kDuckingSwitches, Ea_ducking_DuckingSwitch, Ea_ducking_DuckingSwitch, nullptr, nullptr,
         [](Window& w, const Report& r) {
             // Each input has its own switch on the panel, and the same state marks that input's
             // Prof strip.
             if (r.group == Ec_ducking_in1) {
                 w.mDucking->setDuckingSwitchIN1(on(r), false);
             } else {
                 w.mDucking->setDuckingSwitchIN2(on(r), false);
             }
             profMic(w, duckingInput(r.group)).setDuckingState(on(r));
         }},
        {kDuckingSwitches, Ea_ducking_send_quantity, Ea_ducking_send_quantity, nullptr, nullptr,
         [](Window& w, const Report& r) { gameInput(w, duckingInput(r.group)).setDucking(asFloat(r), false); }},
    };
    // Rows run in table order for the current page.
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}

// Routes send-effect reports to the Prof effects unit, the FX mixer strip and the loopback meters.
void MainWindow_ZQ40::handleFxFrame(const DeviceType1::FrameInfo& frame)
{
    // The effects unit lives on the Prof page only: every row is a Prof row.
    static const ReportRow kRows[] = {
        {groups({Fc_ch1}), Fa_gain, Fa_gain, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput1Level(r.value, false); }, nullptr},
        {groups({Fc_ch1}), Fa_vu, Fa_vu, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput1MeterLevel(r.value); }, nullptr},
        {groups({Fc_ch1}), Fa_balance, Fa_balance, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput1Dial(r.value, false); }, nullptr},
        {groups({Fc_ch2}), Fa_gain, Fa_gain, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput2Level(r.value, false); }, nullptr},
        {groups({Fc_ch2}), Fa_vu, Fa_vu, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput2MeterLevel(r.value); }, nullptr},
        {groups({Fc_ch2}), Fa_balance, Fa_balance, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setInput2Dial(r.value, false); }, nullptr},
        {groups({Fc_out_L}), Fa_gain, Fa_gain, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setSliderFx(r.value, false); }, nullptr},
        {groups({Fc_out_L}), Fa_vu, Fa_vu, nullptr,
         [](Window& w, const Report& r) {
             // The FX return's left level feeds the unit's meter, the FX mixer strip's meter and
             // the loopbacks' left bar for source 8's name.
             w.mEffect->setOutputMeterLevelLeft(r.value);
             w.mMixerFX->setMeterLevelLeft(r.value);
             feedLoopbacks(w, sourceName(8), LeftBar, r.value);
         },
         nullptr},
        {groups({Fc_out_L}), Fa_mute, Fa_mute, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setMuteFX(on(r), false); }, nullptr},
        {groups({Fc_out_L}), Fa_pallserial, Fa_pallserial, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setProcessMode(on(r), false); }, nullptr},
        {groups({Fc_out_R}), Fa_vu, Fa_vu, nullptr,
         [](Window& w, const Report& r) {
             // The right side mirrors the left, feeding the right meters and bars.
             w.mEffect->setOutputMeterLevelRight(r.value);
             w.mMixerFX->setMeterLevelRight(r.value);
             feedLoopbacks(w, sourceName(8), RightBar, r.value);
         },
         nullptr},
        {groups({Fc_delay}), Fa_delay_type, Fa_delay_type, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setPingPong(r.value == 1, false); }, nullptr},
        {groups({Fc_delay}), Fa_delay_drywet, Fa_delay_drywet, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setDelay(r.value, false); }, nullptr},
        {groups({Fc_delay}), Fa_delay_time_unit, Fa_delay_time_unit, nullptr,
         [](Window& w, const Report& r) {
             // Unit code 2 selects BPM; any other code selects Time.
             w.mEffect->setUnit(r.value == 2 ? QStringLiteral("BPM") : QStringLiteral("Time"), false);
         },
         nullptr},
        {groups({Fc_delay}), Fa_delay_timeMS, Fa_delay_timeMS, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setTimeValue(QStringLiteral("Time"), r.value, false); }, nullptr},
        {groups({Fc_delay}), Fa_delay_BPM_T, Fa_delay_BPM_T, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setTimeValue(QStringLiteral("BPM"), r.value, false); }, nullptr},
        {groups({Fc_delay}), Fa_delay_BPM_BPM, Fa_delay_BPM_BPM, nullptr,
         [](Window& w, const Report& r) { w.mEffect->showTimeText(QStringLiteral("BPM"), QString::number(r.value)); },
         nullptr},
        {groups({Fc_delay}), Fa_delay_feedback, Fa_delay_feedback, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setFeedback(r.value, false); }, nullptr},
        {groups({Fc_delay}), Fa_left_right, Fa_left_right, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setChannel(on(r), false); }, nullptr},
        {groups({Fc_delay}), Fa_delay_bypass, Fa_delay_bypass, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setDelayBypass(on(r), false); }, nullptr},
        {groups({Fc_reverb}), Fa_reverb_type, Fa_reverb_type, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setReverbType(reverbType(r.value), false); }, nullptr},
        {groups({Fc_reverb}), Fa_reverb_roomsize, Fa_reverb_roomsize, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setRoom(r.value, false); }, nullptr},
        {groups({Fc_reverb}), Fa_reverb_drywet, Fa_reverb_drywet, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setDryWet(r.value, false); }, nullptr},
        {groups({Fc_reverb}), Fa_reverb_decay, Fa_reverb_decay, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setDecay(r.value, false); }, nullptr},
        {groups({Fc_reverb}), Fa_reverb_width, Fa_reverb_width, nullptr,
         [](Window& w, const Report& r) { w.mEffect->setWidth(r.value / 100.0f, false); }, nullptr},
    };
    // Rows run in table order for the current page.
    ReportTable::run(*this, mCurrentPage, kRows, frame.command, frame.value);
}
