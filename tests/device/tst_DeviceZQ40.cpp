/*
 * Checks how DeviceZQ40 turns attribute triples into output reports, using one QuietZQ40 that
 * holds the device and its simulated counterpart. Each Row names a slot by its index in kSlots, a
 * triple, the expected reports as "command=value" text and, optionally, an output configuration to
 * select first. addRows turns the row lists into test data; writesTheExactFrames invokes the slot
 * by name through framesOf and compares what is written with SimulatedZQ40::outputReport for each
 * expected pair. The device keeps its current output configuration between calls, so outputRows
 * rows without configBefore depend on the rows before them.
 */
#include "device/DeviceZQ40.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

// Slot of each table row, by its place in the device's map.
const char* const kSlots[] = {
    "in_fieldSystem_attributeChanged",    "in_fieldHead_attributeChanged",   "in_fieldInput_attributeChanged",
    "in_fieldMixer_attributeChanged",     "in_fieldEffect_attributeChanged", "in_fieldLoopback_attributeChanged",
    "in_fieldLoopback2_attributeChanged", "in_fieldOutput_attributeChanged", "in_playback_attributeChanged",
    "in_Equalizer_attributeChanged",      "in_Compressor_attributeChanged",  "in_Expander_attributeChanged",
    "in_Denoise_attributeChanged",        "in_Ducking_attributeChanged",     "in_AudioBoost_Custom_attributeChanged",
    "in_HIFIMenu_attributeChanged"};

// The gain of the loopbacks in fixed point: 10^(dB/20) x 2^25, truncated.
constexpr int kUnity = 33554432;
// 10^(-6/20) = 0.501187; times 33554432 and truncated, that gives 16817052.
constexpr int kMinus6dB = 16817052;
// 10^(6/20) = 1.995262; times 33554432 and truncated, that gives 66949893.
constexpr int kPlus6dB = 66949893;

// One case of writesTheExactFrames; brace lists fill the fields in order, and rows that stop after
// frames keep configBefore at -1.
struct Row
{
    // Must lie from 0 to 15, the bounds of kSlots, since addRows and framesOf index it directly.
    int slot;
    QString objectName;
    QString attribute;
    QString value;
    // Frames expected on the wire, "command=value" with the command in hexadecimal, blank-separated.
    QString frames;
    // Output EQ configuration selected before the triple; -1 for none.
    int configBefore = -1;
};

// Formats one expected frame with the command as four zero-padded lowercase hex digits, so
// f(0x1101, 1) gives "1101=1"; writesTheExactFrames parses it back in base 16. The qint64 value
// lets rows write -2147483648LL.
QString f(quint16 command, qint64 value)
{
    return QStringLiteral("%1=%2").arg(command, 4, 16, QLatin1Char('0')).arg(value);
}
// Sends the same value to two commands, first then second, as for the left and right registers of
// a pair: f(0x9103, 0, 0x9203) gives "9103=0 9203=0".
QString f(quint16 command, qint64 value, quint16 second)
{
    return f(command, value) + QLatin1Char(' ') + f(second, value);
}
// Expected frames for a triple that writes nothing; splitting it with SkipEmptyParts yields no
// items, so the expected list is empty.
const QString none;

// Rows for slots 0 to 6 and 8. Luminance shows how plain values are read: "bright" and 4294967296,
// which does not fit an int, give 0, while -2147483648 passes through. MIC gives 1 only for
// "MicHP" exactly, so "michp" gives 0, and OTG IN has no 48V, INST or MIC. In the effect column,
// PingPong maps as on the YW3 and ReverbType writes 0 for "Plate". Width is scaled by 100 and
// truncated: 0.57 x 100 falls just under 57 in floating point and gives 56.
QList<Row> consoleRows()
{
    // Mixer groups start at 0x41, adding two per mix after A and one for the right bus (MR); the
    // strip gives the register: IN12 1/2, OTGIN 5/6, FX 7/8, PB12 9/10 up to PB78 15/16. So
    // MixB_GainMRCL on Mixer_FX gives 0x44 and 7. Parts may come in any order, MixA wins over MixD
    // and GainMLCL over GainMRCR, and an unknown strip gives register 0. Loopback pair k writes
    // left 0x9(2k-1)03 and right 0x9(2k)03. Playback HP, PHONE and LIVE reach the same points as
    // the mixer's PB strips.
    return {
        // Main window messages.
        {0, "MainWindow", "Auth", "1", f(0x1101, 1)},
        {0, "MainWindow", "HeartBeat", "1", f(0x110B, 1)},
        {0, "MainWindow", "NeedSync", "1", f(0x1109, 1)},
        {0, "MainWindowX", "Auth", "1", none},
        // Header, settings and about pages, workspace loading.
        {1, "WorkspaceDownload", "Clicked", "1", f(0x1105, 1)},
        {1, "SettingsDevice", "Luminance", "3", f(0x1102, 3)},
        {1, "SettingsDevice", "VUStyle", "2", f(0x1103, 2)},
        {1, "SettingsDevice", "AutoOff", "30", f(0x1104, 30)},
        {1, "SettingsDevice", "ModeSelect", "2", f(0x1107, 2)},
        {1, "SettingsDevice", "factoryReset", "1", f(0x110C, 1)},
        {1, "SettingsDevice", "VolumeMemory", "1", f(0x110E, 1)},
        {1, "SettingsDevice", "PEQMemory", "0", f(0x110F, 0)},
        {1, "SettingsDevice", "RotateDbClick", "1", f(0x1110, 1)},
        {1, "SettingsDevice", "LongPressUp", "2", f(0x1111, 2)},
        {1, "SettingsDevice", "LongPressDown", "3", f(0x1112, 3)},
        {1, "SettingsDevice", "DeviceLang", "1", f(0x1113, 1)},
        {1, "SettingsAbout", "UpdateFirmware", "1", f(0x110D, 1)},
        {1, "Workspace", "LoadSettings", "1", f(0x1108, 1)},
        {1, "Workspace", "LoadSettings", "0", f(0x1108, 0)},
        {1, "SettingsDevice", "Luminance", "bright", f(0x1102, 0)},
        {1, "SettingsDevice", "Luminance", "4294967296", f(0x1102, 0)},
        {1, "SettingsDevice", "Luminance", "-2147483648", f(0x1102, -2147483648LL)},
        {1, "SettingsDevice", "Save_Luminance", "3", none},
        {1, "FieldHead", "SystemSettings", "1", none},
        // Inputs.
        {2, "Input_IN1", "MUTE", "1", f(0x2101, 1)},
        {2, "Input_IN1", "48V", "1", f(0x2102, 1)},
        {2, "Input_IN1", "INST", "1", f(0x2103, 1)},
        {2, "Input_IN1", "GAIN", "40", f(0x2105, 40)},
        {2, "Input_IN1", "MIC", "MicHP", none},
        {2, "Input_IN1", "ANTI", "1", f(0x2109, 1)},
        {2, "Input_IN1", "HP", "1", f(0x4101, 1)},
        {2, "Input_IN1", "PHONE", "1", f(0x4301, 1)},
        {2, "Input_IN1", "LIVE", "0", f(0x4501, 0)},
        {2, "Input_IN2", "MUTE", "0", f(0x2201, 0)},
        {2, "Input_IN2", "48V", "1", f(0x2202, 1)},
        {2, "Input_IN2", "INST", "1", f(0x2203, 1)},
        {2, "Input_IN2", "GAIN", "-5", f(0x2205, -5)},
        {2, "Input_IN2", "MIC", "XLR", f(0x2206, 0)},
        {2, "Input_IN2", "MIC", "MicHP", f(0x2206, 1)},
        {2, "Input_IN2", "MIC", "michp", f(0x2206, 0)},
        {2, "Input_IN2", "ANTI", "1", f(0x2209, 1)},
        {2, "Input_IN2", "HP", "1", f(0x4102, 1)},
        {2, "Input_IN2", "PHONE", "1", f(0x4302, 1)},
        {2, "Input_IN2", "LIVE", "1", f(0x4502, 1)},
        {2, "Input_OTGIN", "MUTE", "1", f(0x2301, 1)},
        {2, "Input_OTGIN", "48V", "1", none},
        {2, "Input_OTGIN", "INST", "1", none},
        {2, "Input_OTGIN", "GAIN", "12", f(0x2305, 12)},
        {2, "Input_OTGIN", "MIC", "MicHP", none},
        {2, "Input_OTGIN", "ANTI", "1", f(0x2309, 1)},
        {2, "Input_OTGIN", "HP", "1", f(0x4105, 1)},
        {2, "Input_OTGIN", "PHONE", "1", f(0x4305, 1)},
        {2, "Input_OTGIN", "LIVE", "1", f(0x4505, 1)},
        {2, "Input_IN1", "Save_GAIN", "40", none},
        {2, "Input_IN3", "GAIN", "40", none},
        // Mixer: mix and cross point from the attribute, source channel from the object name.
        {3, "Mixer_FX", "MixB_GainMRCL", "1234", f(0x4407, 1234)},
        {3, "Mixer_IN12", "MixA_GainMLCL", "5", f(0x4101, 5)},
        {3, "Mixer_IN12", "MixA_GainMLCR", "5", f(0x4102, 5)},
        {3, "Mixer_IN12", "MixA_GainMRCL", "5", f(0x4201, 5)},
        {3, "Mixer_IN12", "MixA_GainMRCR", "5", f(0x4202, 5)},
        {3, "Mixer_OTGIN", "MixC_GainMLCL", "7", f(0x4505, 7)},
        {3, "Mixer_OTGIN", "MixD_GainMRCR", "7", f(0x4806, 7)},
        {3, "Mixer_FX", "GainMLCR_MixC", "7", f(0x4508, 7)},
        {3, "Mixer_PB12", "MixA_GainMLCL", "1", f(0x4109, 1)},
        {3, "Mixer_PB12", "MixA_GainMLCR", "1", f(0x410A, 1)},
        {3, "Mixer_PB34", "MixB_GainMLCL", "1", f(0x430B, 1)},
        {3, "Mixer_PB34", "MixB_GainMLCR", "1", f(0x430C, 1)},
        {3, "Mixer_PB56", "MixC_GainMRCL", "1", f(0x460D, 1)},
        {3, "Mixer_PB56", "MixC_GainMRCR", "1", f(0x460E, 1)},
        {3, "Mixer_PB78", "MixD_GainMLCL", "1", f(0x470F, 1)},
        {3, "Mixer_PB78", "MixD_GainMLCR", "-1", f(0x4710, -1)},
        {3, "Mixer_IN12", "MixDMixA_GainMLCL", "1", f(0x4101, 1)},
        {3, "Mixer_IN12", "GainMRCRGainMLCL_MixA", "1", f(0x4101, 1)},
        {3, "Mixer_Unknown", "MixA_GainMLCL", "1", f(0x4100, 1)},
        {3, "Mixer_IN12", "MixE_GainMLCL", "1", none},
        {3, "Mixer_IN12", "MixA_Gain", "1", none},
        {3, "Mixer_IN12", "Save_MixA_GainMLCL", "1", none},
        // Effect column.
        {4, "Effect_Integration", "Input1Level", "10", f(0x8101, 10)},
        {4, "Effect_Integration", "Input1Dial", "-3", f(0x8105, -3)},
        {4, "Effect_Integration", "Input1Balance1", "1", f(0x8106, 1)},
        {4, "Effect_Integration", "Input1Balance2", "2", f(0x8107, 2)},
        {4, "Effect_Integration", "Input2Level", "10", f(0x8201, 10)},
        {4, "Effect_Integration", "Input2Dial", "3", f(0x8205, 3)},
        {4, "Effect_Integration", "Input2Balance1", "1", f(0x8206, 1)},
        {4, "Effect_Integration", "Input2Balance2", "2", f(0x8207, 2)},
        {4, "Effect_Integration", "SliderFx", "-20", f(0x8301, -20)},
        {4, "Effect_Integration", "MuteFX", "1", f(0x8303, 1)},
        {4, "Effect_Integration", "ProcessMode", "1", f(0x8304, 1)},
        {4, "Effect_Integration", "PingPong", "1", f(0x8501, 1)},
        {4, "Effect_Integration", "PingPong", "0", f(0x8501, 2)},
        {4, "Effect_Integration", "PingPong", "on", f(0x8501, 2)},
        {4, "Effect_Integration", "Delay", "50", f(0x8502, 50)},
        {4, "Effect_Integration", "Unit", "Time", f(0x8503, 1)},
        {4, "Effect_Integration", "Unit", "BPM", f(0x8503, 2)},
        {4, "Effect_Integration", "Unit", "bpm", f(0x8503, 0)},
        {4, "Effect_Integration", "Time", "250", f(0x8504, 250)},
        {4, "Effect_Integration", "BPM", "4", f(0x8505, 4)},
        {4, "Effect_Integration", "BMPLineEdit", "120", f(0x8506, 120)},
        {4, "Effect_Integration", "BPMText", "150", f(0x8506, 150)},
        {4, "Effect_Integration", "Feedback", "40", f(0x8507, 40)},
        {4, "Effect_Integration", "Channel", "2", f(0x8508, 2)},
        {4, "Effect_Integration", "Bypass", "1", f(0x850A, 1)},
        {4, "Effect_Integration", "ReverbType", "Bypass", f(0x8601, 1)},
        {4, "Effect_Integration", "ReverbType", "Studio", f(0x8601, 2)},
        {4, "Effect_Integration", "ReverbType", "Live", f(0x8601, 3)},
        {4, "Effect_Integration", "ReverbType", "Hall", f(0x8601, 4)},
        {4, "Effect_Integration", "ReverbType", "Plate", f(0x8601, 0)},
        {4, "Effect_Integration", "Room", "30", f(0x8602, 30)},
        {4, "Effect_Integration", "DryWet", "25", f(0x8603, 25)},
        {4, "Effect_Integration", "Decay", "70", f(0x8604, 70)},
        {4, "Effect_Integration", "Width", "0.57", f(0x8605, 56)},
        {4, "Effect_Integration", "Width", "-0.5", f(0x8605, -50)},
        {4, "Effect_Integration", "Save_Room", "30", none},
        {4, "Effect_Column", "Room", "30", none},
        // Loopbacks, gains in fixed point (slot 5) and as plain integers (slot 6).
        {5, "Loopback_LB12", "AudioSource", "Mix A", f(0x9102, 1)},
        {5, "Loopback_LB34", "AudioSource", "Playback 7/8", f(0x9302, 12)},
        {5, "Loopback_LB56", "AudioSource", "Mix D", f(0x9502, -1)},
        {5, "Loopback_LB78", "AudioSource", "OTG IN", f(0x9702, 7)},
        {5, "Loopback_LB34", "GAIN", "-6", f(0x9303, kMinus6dB, 0x9403)},
        {5, "Loopback_LB12", "GAIN", "-90", f(0x9103, 0, 0x9203)},
        {5, "Loopback_LB12", "GAIN", "-120", f(0x9103, 0, 0x9203)},
        {5, "Loopback_LB12", "GAIN", "0", f(0x9103, kUnity, 0x9203)},
        {5, "Loopback_LB12", "GAIN", "loud", f(0x9103, kUnity, 0x9203)},
        {5, "Loopback_LB56", "GAINLeft", "6", f(0x9503, kPlus6dB)},
        {5, "Loopback_LB78", "GAINRight", "-6", f(0x9803, kMinus6dB)},
        {5, "Loopback_LB12", "MUTE", "1", f(0x9104, 1, 0x9204)},
        {5, "Loopback_LB78", "MUTE", "0", f(0x9704, 0, 0x9804)},
        {5, "Loopback_LB90", "MUTE", "1", none},
        {5, "Loopback_LB12", "Save_GAIN", "0", none},
        {6, "Loopback_LB34", "GAIN", "-6", f(0x9303, -6, 0x9403)},
        {6, "Loopback_LB12", "GAINLeft", "-90", f(0x9103, -90)},
        {6, "Loopback_LB12", "GAINRight", "3", f(0x9203, 3)},
        {6, "Loopback_LB12", "AudioSource", "IN 1+2", f(0x9102, 6)},
        {6, "Loopback_LB56", "MUTE", "1", f(0x9504, 1, 0x9604)},
        {6, "Loopback_LB12", "Save_GAIN", "0", none},
        // Playback.
        {8, "Mixer_PB12", "HP", "1", f(0x4109, 1)},
        {8, "Mixer_PB12", "PHONE", "1", f(0x4309, 1)},
        {8, "Mixer_PB12", "LIVE", "1", f(0x4509, 1)},
        {8, "Mixer_PB12", "GAIN", "-10", f(0xA102, -10)},
        {8, "Mixer_PB12", "MUTE", "1", f(0xA103, 1)},
        {8, "Mixer_PB34", "HP", "1", f(0x410B, 1)},
        {8, "Mixer_PB34", "PHONE", "0", f(0x430B, 0)},
        {8, "Mixer_PB34", "LIVE", "1", f(0x450B, 1)},
        {8, "Mixer_PB34", "GAIN", "-3", f(0xA302, -3)},
        {8, "Mixer_PB34", "MUTE", "1", f(0xA303, 1)},
        {8, "Mixer_PB56", "HP", "1", f(0x410D, 1)},
        {8, "Mixer_PB56", "PHONE", "1", f(0x430D, 1)},
        {8, "Mixer_PB56", "LIVE", "1", f(0x450D, 1)},
        {8, "Mixer_PB56", "GAIN", "0", f(0xA502, 0)},
        {8, "Mixer_PB56", "MUTE", "0", f(0xA503, 0)},
        {8, "Mixer_PB78", "GAIN", "0", none},
        {8, "Mixer_PB34", "Save_GAIN", "-3", none},
    };
}

// Rows for slot 7, whose results depend on the configuration current in the device; configBefore
// sets it, and rows without it inherit what the previous row left. Selecting configuration n
// writes 0x6B12 with n - 1, and configuration 0 with 7: @CH@0 after 2 gives 7, @CH@1 gives 0 and
// @CH@5 gives 4. A triple of the current configuration writes no selection, so @CH@0 after 0 sends
// only its gain.
QList<Row> outputRows()
{
    // Configuration gains are sent as -2 times the value, truncated: 3 gives -6, 1.5 gives -3, and
    // -0.7 gives 1.4, so 1. Output EQ band b from 1 to 10 uses group 0x60 + b (band 11 lands in
    // 0x60), with the right register eight above the left: Gain 03/0B times 10, Q 05/0D times
    // 10000, Type 02/0A plus one, Freq 04/0C truncated. On the main outputs GAIN is negated (-10
    // gives 10) while GAINLeft and GAINRight pass through; CurrentConfig sends the value minus
    // one, so "none" gives -1.
    return {
        // The output section of configuration n selects n first when another configuration is current.
        {7, "Output_HP@CH", "AudioSource", "Mix B", f(0x3102, 2)},
        {7, "Output_HP@CH", "AudioSource", "Mix D", f(0x3102, -1)},
        {7, "Output_HP@CH", "CurrentConfig", "1", f(0x3106, 0)},
        {7, "Output_HP@CH", "ConfigOption", "3", f(0x3107, 3)},
        {7, "Output_HP@CH", "Mute", "1", f(0x3104, 1, 0x3204)},
        {7, "Output_HP@CH@0", "GAINLeft", "3", f(0x6B12, 7) + " " + f(0x3103, -6), 2},
        {7, "Output_HP@CH@0", "GAINLeft", "3", f(0x3103, -6), 0},
        {7, "Output_HP@CH@2", "GAINRight", "1.5", f(0x3203, -3), 2},
        {7, "Output_HP@CH@2", "GAINRight", "-0.7", f(0x3203, 1), 2},
        {7, "Output_HP@CH@1", "GAINLeft", "5", f(0x6B12, 0) + " " + f(0x3103, -10)},
        {7, "Output_HP@CH@3", "EqSwitch", "On", f(0x6B12, 2) + " " + f(0x6B07, 1), 2},
        {7, "Output_HP@CH@3", "EqSwitch", "Off", f(0x6B07, 0), 3},
        {7, "Output_HP@CH@3", "EqSwitch", "1", f(0x6B12, 2) + " " + f(0x6B07, 2), 1},
        {7, "Output_HP@CH@3", "EqSwitch", "1", f(0x6B07, 0), 3},
        {7, "Output_HP@CH@1", "GainDevice", "On", f(0x3108, 1), 1},
        {7, "Output_HP@CH@5", "GainDevice", "Off", f(0x6B12, 4) + " " + f(0x3108, 0), 1},
        {7, "Output_HP@CH@4", "Balance", "1", f(0x6B12, 3), 1},
        {7, "Output_HP@CH@2", "Save_GAINLeft", "3", none, 1},
        {7, "Output_HP@CHX", "Mute", "1", none},
        {7, "Output_HP@CH@1@2", "Mute", "1", none},
        // Output equalizer bands: left then right register of the band.
        {7, "Output_HP@EQ@1@3", "Gain", "-2.5", f(0x6303, -25, 0x630B), 1},
        {7, "Output_HP@EQ@1@11", "Q", "0.7", f(0x6005, 7000, 0x600D), 1},
        {7, "Output_HP@EQ@2@10", "Type", "2", f(0x6B12, 1) + " " + f(0x6A02, 3, 0x6A0A), 1},
        {7, "Output_HP@EQ@1@1", "Freq", "1000.7", f(0x6104, 1000, 0x610C), 1},
        {7, "Output_HP@EQ@1@1", "Switch", "1", f(0x6101, 1, 0x6109), 1},
        {7, "Output_HP@EQ@1@1", "Level", "5", f(0x6100, 5, 0x6100), 1},
        {7, "Output_HP@EQ@5", "EQPreGain", "-3", f(0x6B12, 4) + " " + f(0x6B11, -3), 1},
        {7, "Output_HP@EQ@5", "Gain", "-3", none, 1},
        {7, "Output_HP@EQ@1@2@3", "Gain", "1", none, 1},
        {7, "Output_HP@EQ@1@3", "Save_Gain", "1", none, 2},
        // The main output and the OTG output.
        {7, "Output_HP", "GAIN", "-10", f(0x3103, 10, 0x3203)},
        {7, "Output_HP", "GAIN", "-60", f(0x3103, 60, 0x3203)},
        {7, "Output_HP", "GAINLeft", "-11", f(0x3103, -11)},
        {7, "Output_HP", "GAINRight", "-12", f(0x3203, -12)},
        {7, "Output_HP", "MUTE", "1", f(0x3104, 1, 0x3204)},
        {7, "Output_HP", "MUTELeft", "1", f(0x3104, 1)},
        {7, "Output_HP", "MUTERight", "0", f(0x3204, 0)},
        {7, "Output_HP", "GainDevice", "On", f(0x3108, 1)},
        {7, "Output_HP", "GainDevice", "Off", f(0x3108, 0)},
        {7, "Output_HP", "GainDevice", "High", f(0x3108, 0)},
        {7, "Output_HP", "CurrentConfig", "1", f(0x3106, 0)},
        {7, "Output_HP", "CurrentConfig", "none", f(0x3106, -1)},
        {7, "Output_HP", "CrossFeed", "2", f(0x1116, 2)},
        {7, "Output_HP", "AudioSource", "Mix A", none},
        {7, "Output_HP", "Save_GAIN", "-10", none},
        {7, "Output_OTGOUT", "AudioSource", "FX", f(0x3302, 8)},
        {7, "Output_OTGOUT", "GAIN", "-20", f(0x3303, -20, 0x3403)},
        {7, "Output_OTGOUT", "GAINLeft", "-21", f(0x3303, -21)},
        {7, "Output_OTGOUT", "GAINRight", "-22", f(0x3403, -22)},
        {7, "Output_OTGOUT", "MUTE", "1", f(0x3304, 1, 0x3404)},
        {7, "Output_OTGOUT", "MUTELeft", "1", f(0x3304, 1)},
        {7, "Output_OTGOUT", "MUTERight", "1", f(0x3404, 1)},
        {7, "Output_OTG", "GAIN", "-20", none},
    };
}

// Rows for slots 9 to 14. Input equalizer band b uses group 0x50 + b, with IN 1 on registers 01 to
// 05 and IN 2 on 09 to 0D. Gain is scaled by 10 and truncated (1.25 gives 12), and Q by 10000
// (4.32 gives 43200). Band 0 is accepted, and a Save_ attribute on a band reaches register 0
// unscaled. Compressors use groups 0x73/0x74 and expanders 0x75/0x76; Ratio is scaled by 10 and
// held to the int range, so 1e30 gives 2147483647 and nan gives 0.
QList<Row> dialogRows()
{
    // Each dialog slot takes only its own object names: Compressor_IN1 sent to the expander slot
    // writes nothing. AudioBoost Type 0 to 3 writes 1 to groups 0x61 to 0x64, Type 4 writes 0 to
    // 0x6101, and 5 or -1 write nothing; a non-number, or a number too large for an int, reads as
    // 0 and writes 1 to 0x6101.
    return {
        // Input equalizers: the dialog itself, then bands of IN 1 (left registers) and IN 2 (right registers).
        {9, "EQ_IN1", "Switch", "1", f(0x5B07, 1)},
        {9, "EQ_IN1", "Gain", "-3", f(0x5B06, -3)},
        {9, "EQ_IN2", "Switch", "0", f(0x5B0F, 0)},
        {9, "EQ_IN2", "Gain", "4", f(0x5B0E, 4)},
        {9, "EQ_IN1", "Type", "2", none},
        {9, "EQ_IN1@4", "Type", "2", f(0x5402, 3)},
        {9, "EQ_IN2@4", "Type", "2", f(0x540A, 3)},
        {9, "EQ_IN1@10", "Gain", "1.25", f(0x5A03, 12)},
        {9, "EQ_IN2@1", "Freq", "20000", f(0x510C, 20000)},
        {9, "EQ_IN1@2", "Q", "4.32", f(0x5205, 43200)},
        {9, "EQ_IN2@3", "Switch", "1", f(0x5309, 1)},
        {9, "EQ_IN1@0", "Gain", "1", f(0x5003, 10)},
        {9, "EQ_IN1@1", "Save_Gain", "1", f(0x5100, 1)},
        {9, "EQ_IN3@1", "Gain", "1", none},
        // Compressors and expanders share one register layout.
        {10, "Compressor_IN1", "Switch", "1", f(0x7301, 1)},
        {10, "Compressor_IN1", "Threshold", "-20", f(0x7302, -20)},
        {10, "Compressor_IN1", "Ratio", "4", f(0x7303, 40)},
        {10, "Compressor_IN1", "Attack", "10", f(0x7304, 10)},
        {10, "Compressor_IN1", "Release", "100", f(0x7305, 100)},
        {10, "Compressor_IN1", "Gain", "6", f(0x7306, 6)},
        {10, "Compressor_IN1", "GainAuto", "1", f(0x7307, 1)},
        {10, "Compressor_IN1", "Mix", "80", f(0x7308, 80)},
        {10, "Compressor_IN2", "Ratio", "2.5", f(0x7403, 25)},
        {10, "Compressor_IN2", "Switch", "1", f(0x7401, 1)},
        {10, "Compressor_IN1", "Ratio", "1e30", f(0x7303, 2147483647)},
        {10, "Compressor_IN1", "Ratio", "-1e30", f(0x7303, -2147483648LL)},
        {10, "Compressor_IN1", "Ratio", "nan", f(0x7303, 0)},
        {10, "Compressor_IN1", "Save_Threshold", "-20", none},
        {11, "Expander_IN1", "Switch", "1", f(0x7501, 1)},
        {11, "Expander_IN1", "Threshold", "-40", f(0x7502, -40)},
        {11, "Expander_IN1", "Ratio", "1.5", f(0x7503, 15)},
        {11, "Expander_IN1", "Attack", "5", f(0x7504, 5)},
        {11, "Expander_IN1", "Release", "50", f(0x7505, 50)},
        {11, "Expander_IN1", "Gain", "0", f(0x7506, 0)},
        {11, "Expander_IN1", "GainAuto", "0", f(0x7507, 0)},
        {11, "Expander_IN1", "Mix", "100", f(0x7508, 100)},
        {11, "Expander_IN2", "Ratio", "3", f(0x7603, 30)},
        {11, "Expander_IN2", "Mix", "10", f(0x7608, 10)},
        {11, "Compressor_IN1", "Ratio", "3", none},
        // Noise reduction and ducking.
        {12, "Denoise_IN1", "Switch", "1", f(0x7103, 1)},
        {12, "Denoise_IN1", "NoiseReduction", "3", f(0x7102, 3)},
        {12, "Denoise_IN2", "Switch", "0", f(0x7203, 0)},
        {12, "Denoise_IN2", "NoiseReduction", "5", f(0x7202, 5)},
        {12, "Denoise_IN3", "Switch", "1", none},
        {13, "Ducking", "Threshold", "-30", f(0x7701, -30)},
        {13, "Ducking", "Attack", "10", f(0x7702, 10)},
        {13, "Ducking", "Reduction", "12", f(0x7703, 12)},
        {13, "Ducking", "Release", "300", f(0x7704, 300)},
        {13, "Ducking", "MapIN1", "1", f(0x7705, 1)},
        {13, "Ducking", "MapIN2", "0", f(0x7706, 0)},
        {13, "Ducking", "DuckingSwitchIN1", "1", f(0x7707, 1)},
        {13, "Ducking", "DuckingSwitchIN2", "1", f(0x7807, 1)},
        {13, "Ducking", "SendQuantity1", "40", f(0x7708, 40)},
        {13, "Ducking", "SendQuantity2", "60", f(0x7808, 60)},
        {13, "Ducking_IN1", "Threshold", "-30", none},
        // Audio boost.
        {14, "Custom", "Low", "3", f(0x6413, 3)},
        {14, "Custom", "Mid", "-2", f(0x6414, -2)},
        {14, "Custom", "High", "1", f(0x6415, 1)},
        {14, "Custom", "Gain", "4", f(0x730C, 4)},
        {14, "AudioBoost", "Type", "0", f(0x6101, 1)},
        {14, "AudioBoost", "Type", "1", f(0x6201, 1)},
        {14, "AudioBoost", "Type", "2", f(0x6301, 1)},
        {14, "AudioBoost", "Type", "3", f(0x6401, 1)},
        {14, "AudioBoost", "Type", "4", f(0x6101, 0)},
        {14, "AudioBoost", "Type", "5", none},
        {14, "AudioBoost", "Type", "-1", none},
        {14, "AudioBoost", "Type", "Music", f(0x6101, 1)},
        {14, "AudioBoost", "Type", "99999999999", f(0x6101, 1)},
        {14, "AudioBoost", "Low", "3", none},
        {14, "Custom", "Type", "1", none},
    };
}

// Rows for slot 15. A triple can map to a different command per slot: UpdateFirmware is 0x1126
// here but 0x110D in the header slot, while LoadSettings is 0x1108 in both. EqCount -1 and
// 4294967296 give 0, while 4294967295 gives -1, the int with the same 32 bits.
QList<Row> hifiRows()
{
    // For EqData the value is band@value; the register is 0x15 for L and 0x14 for R, the high
    // nibble of its low byte is the band plus one, and the low nibble is Type 1, Freq 2, Gain 3, Q
    // 4 or Bypass 5. So "10@25" on EqDataGainR gives 0x14B3. Parts after the second are ignored,
    // an unreadable band reads as 0, and bands above 10 or below 0 write nothing.
    QList<Row> rows = {
        {15, "Workspace", "LoadSettings", "1", f(0x1108, 1)},
        {15, "SettingsAbout", "UpdateFirmware", "1", f(0x1126, 1)},
        {15, "SettingsDevice", "Save_Luminance", "1", none},
        {15, "HIFI_Widget", "EqCount", "-1", f(0x138B, 0)},
        {15, "HIFI_Widget", "EqCount", "4294967295", f(0x138B, -1)},
        {15, "HIFI_Widget", "EqCount", "4294967296", f(0x138B, 0)},
        {15, "HIFI_Widget", "preampL", "-3", f(0x15C1, -3)},
        {15, "HIFI_Widget", "preampR", "2", f(0x14C1, 2)},
        // EQ data: "band@value", band 0 to 10 in the EQ channel bits of the register.
        {15, "HIFI_Widget", "EqDataGainL", "0@-35", f(0x1513, -35)},
        {15, "HIFI_Widget", "EqDataGainR", "10@25", f(0x14B3, 25)},
        {15, "HIFI_Widget", "EqDataGainR", "3", none},
        {15, "HIFI_Widget", "EqDataTypeL", "1@2", f(0x1521, 2)},
        {15, "HIFI_Widget", "EqDataFreqL", "2@1000", f(0x1532, 1000)},
        {15, "HIFI_Widget", "EqDataQL", "3@707", f(0x1544, 707)},
        {15, "HIFI_Widget", "EqDataBypassL", "4@1", f(0x1555, 1)},
        {15, "SettingsDevice", "EqDataTypeR", "5@3", f(0x1461, 3)},
        {15, "SettingsDevice", "EqDataFreqR", "6@20000", f(0x1472, 20000)},
        {15, "SettingsDevice", "EqDataQR", "7@100", f(0x1484, 100)},
        {15, "SettingsDevice", "EqDataBypassR", "8@0", f(0x1495, 0)},
        {15, "HIFI_Widget", "EqDataGainL", "0@-35@x", f(0x1513, -35)},
        {15, "HIFI_Widget", "EqDataGainL", "@4", f(0x1513, 4)},
        {15, "HIFI_Widget", "EqDataGainL", "99999999999@5", f(0x1513, 5)},
        {15, "HIFI_Widget", "EqDataGainL", "11@5", none},
        {15, "HIFI_Widget", "EqDataGainL", "15@5", none},
        {15, "HIFI_Widget", "EqDataGainL", "-1@5", none},
        {15, "HIFI_Widget", "EqDataLevelL", "0@5", none},
        {15, "Workspace", "EqDataGainL", "0@5", none},
        {15, "HIFI_Widget", "Save_EqDataGainL", "0@5", none},
    };
    // The device settings rows are the same for both object names.
    const std::pair<const char*, int> settings[] = {
        {"Luminance", 0x1310},    {"VUStyle", 0x1311},     {"IconStyle", 0x1312},    {"InputSelection", 0x1320},
        {"OutputSelect", 0x1330}, {"OutRange", 0x1331},    {"PCMFilter", 0x1332},    {"Gain", 0x1333},
        {"Balance", 0x1334},      {"VolumeStep", 0x1335},  {"Polarity", 0x1336},     {"PEQ", 0x1340},
        {"PEQSelection", 0x1341}, {"AutoOff", 0x1350},     {"VolumeMemory", 0x1351}, {"PEQMemory", 0x1352},
        {"KnobButton", 0x1353},   {"LongPressUp", 0x1354}, {"PressDown", 0x1355},    {"LongPressDown", 0x1356},
        {"DeviceLang", 0x1357},   {"ModeSelect", 0x1107},  {"factoryReset", 0x1358}, {"Mute", 0x1369},
        {"ChannelMode", 0x1372},  {"Volume", 0x1389},      {"EqCount", 0x138B}};
    // Both object names get the same commands and values, so a settings attribute must map alike
    // whichever name sends it.
    for (const char* objectName : {"SettingsDevice", "HIFI_Widget"}) {
        // The value is raised before each use, so the 27 attributes get 2 to 28, one each, and a
        // frame matches only when its command and value come from the same entry.
        int value = 1;
        for (const auto& [attribute, command] : settings) {
            ++value;
            rows.append({15, objectName, attribute, QString::number(value), f(command, value)});
        }
    }
    return rows;
}

} // namespace

// Runs every case against one QuietZQ40 kept from initTestCase to cleanupTestCase; slots run in
// declaration order, so table rows see the configuration state that earlier rows left.
class tst_DeviceZQ40 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Shared by every test; it must be open before any slot can be driven.
        mZQ40 = std::make_unique<QuietZQ40>();
        QVERIFY(mZQ40->isOpen());
    }
    void cleanupTestCase() { mZQ40.reset(); }

    void identity()
    {
        QCOMPARE(mZQ40->device().vendorId(), 0x152A);
        QCOMPARE(mZQ40->device().productId(), 0x875E);
        QCOMPARE(mZQ40->device().firmwareThreshold(), QStringLiteral("0000000000"));
        DeviceType1::FrameInfo frame;
        frame.command = 0x1101;
        frame.value = 1;
        // The formatter's whole text for command 0x1101 with value 1 is compared, so any change to
        // its layout shows up here.
        QCOMPARE(mZQ40->device().frameFormatter()(frame),
                 QStringLiteral("0X1000 0X0100 0X01 data: 1 => cmdS | Sc_running | Sa_connect_state"));
    }

    // One data set built from all four tables in this order; the outputRows entries depend on
    // their order within that list.
    void writesTheExactFrames_data() { addRows(consoleRows() + outputRows() + dialogRows() + hifiRows()); }
    void writesTheExactFrames()
    {
        QFETCH(int, slot);
        QFETCH(QString, objectName);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QString, frames);
        QFETCH(int, configBefore);
        // The selection call's own reports are discarded, because the next framesOf call clears
        // them before invoking the slot.
        if (configBefore >= 0) {
            // Any triple of configuration n selects it.
            framesOf(7, QStringLiteral("Output_HP@EQ@%1").arg(configBefore), QStringLiteral("EQPreGain"), "0");
        }
        QList<QByteArray> expected;
        // Each item is split once at '='; the command is parsed in base 16 and the value as a
        // decimal int.
        for (const QString& item : frames.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(QLatin1Char('='));
            expected.append(SimulatedZQ40::outputReport(quint16(parts.at(0).toUInt(nullptr, 16)), parts.at(1).toInt()));
        }
        QCOMPARE(framesOf(slot, objectName, attribute, value), expected);
    }

    // A run of changes within one configuration selects it once; a new configuration is selected before its value.
    void outputConfigurationIsSelectedOnChange()
    {
        // Selects configuration 2, so the first @CH@0 triple must switch to 0 (written as 7)
        // before sending its gain.
        framesOf(7, "Output_HP@EQ@2", "EQPreGain", "0");
        QCOMPARE(framesOf(7, "Output_HP@CH@0", "GAINLeft", "3"),
                 (QList<QByteArray>{SimulatedZQ40::outputReport(0x6B12, 7), SimulatedZQ40::outputReport(0x3103, -6)}));
        // The repeat finds 0 already current and writes only the gain.
        QCOMPARE(framesOf(7, "Output_HP@CH@0", "GAINLeft", "3"),
                 QList<QByteArray>{SimulatedZQ40::outputReport(0x3103, -6)});
        // An EQ band triple of configuration 0 writes no selection either, so the CH and EQ
        // sections share one current configuration; Gain 1 times 10 gives 10 in both band
        // registers.
        QCOMPARE(framesOf(7, "Output_HP@EQ@0@1", "Gain", "1"),
                 (QList<QByteArray>{SimulatedZQ40::outputReport(0x6103, 10), SimulatedZQ40::outputReport(0x610B, 10)}));
    }

    // After a reconnect the device has forgotten its configuration: the first triple selects it again,
    // configuration 0 included.
    void outputConfigurationIsForgottenWhenADeviceStarts()
    {
        // Selects 0, then shows that a second triple of 0 writes only its value.
        framesOf(7, "Output_HP@EQ@0", "EQPreGain", "0");
        QCOMPARE(framesOf(7, "Output_HP@EQ@0", "EQPreGain", "1"),
                 QList<QByteArray>{SimulatedZQ40::outputReport(0x6B11, 1)});
        // The old instance is destroyed before the new one is built, so the two never exist
        // together.
        mZQ40.reset();
        mZQ40 = std::make_unique<QuietZQ40>();
        QVERIFY(mZQ40->isOpen());
        // Configuration 0, the same as before, is selected again with 7, since the new device
        // starts with no configuration.
        QCOMPARE(framesOf(7, "Output_HP@EQ@0", "EQPreGain", "1"),
                 (QList<QByteArray>{SimulatedZQ40::outputReport(0x6B12, 7), SimulatedZQ40::outputReport(0x6B11, 1)}));
    }

private:
    static void addRows(const QList<Row>& rows)
    {
        // The column names and order must match the << chain below and the QFETCH names in
        // writesTheExactFrames.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("frames");
        QTest::addColumn<int>("configBefore");
        for (const Row& row : rows) {
            // The name carries the slot, the triple and configBefore, so rows that differ only in
            // configBefore still get distinct names.
            QTest::addRow("%s %s %s %s (after config %d)", kSlots[row.slot], qPrintable(row.objectName),
                          qPrintable(row.attribute), qPrintable(row.value), row.configBefore)
                << row.slot << row.objectName << row.attribute << row.value << row.frames << row.configBefore;
        }
    }

    // Calls one slot and returns the reports written for it, in order.
    QList<QByteArray> framesOf(int slot, const QString& objectName, const QString& attribute, const QString& value)
    {
        // Clears earlier reports, so the result holds only what this call writes.
        mZQ40->sim().clearWritten();
        // Looks the slot up by name and signature; DirectConnection runs it at once on this
        // thread, so its reports exist before written() is read.
        const bool invoked =
            QMetaObject::invokeMethod(&mZQ40->device(), kSlots[slot], Qt::DirectConnection, Q_ARG(QString, objectName),
                                      Q_ARG(QString, attribute), Q_ARG(QString, value));
        if (!invoked) {
            // No expected list contains this marker, so a slot that cannot be invoked fails the
            // comparison visibly instead of matching a row that expects nothing.
            return {QByteArray("slot not found")};
        }
        return mZQ40->written();
    }
    // Lets the tests pass string literals, read as UTF-8.
    QList<QByteArray> framesOf(int slot, const char* objectName, const char* attribute, const char* value)
    {
        return framesOf(slot, QString::fromUtf8(objectName), QString::fromUtf8(attribute), QString::fromUtf8(value));
    }

    std::unique_ptr<QuietZQ40> mZQ40;
};

ZQ_TEST_MAIN(tst_DeviceZQ40)
#include "tst_DeviceZQ40.moc"
