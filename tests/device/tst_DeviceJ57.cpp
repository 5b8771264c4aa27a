/*
 * Checks the command map of DeviceJ57 by feeding it attribute triples and comparing the frames a
 * ModelFrameRecorder captures. One recorder is built in initTestCase, shared by every test
 * function and released in cleanupTestCase. frames_data lists the triples with their expected
 * frames, and frames checks one row per run. Two more tests call the handlers or sweeps directly.
 * bookkeepingIsNeverSent expects no frames at all. composedCommandsStayInPlace bounds the command
 * ids that names can compose. init makes any warning fail the current test.
 */
#include "device/DeviceJ57.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"

#include <QtTest>

// The J57's command map: for every slot, the frames each attribute triple
// writes to the device, including the gain steps at and around the knees of
// both curves, and the triples the map drops.
class tst_DeviceJ57 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so frames from earlier test functions share this recorder and
    // device.
    void initTestCase()
    {
        // mDevice is assigned nowhere else in this class, so the calls through mDevice in
        // bookkeepingIsNeverSent depend on create filling it in through this address.
        mRecorder = ModelFrameRecorder::create(&mDevice);
        // If the recorder cannot start, every later test would compare against nothing, so the
        // whole run stops here.
        QVERIFY(mRecorder->start());
    }

    // Destroying the recorder here ends its hold on the device after the last test.
    void cleanupTestCase() { mRecorder.reset(); }

    // The map drops what it does not know without a word.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void identity() { mRecorder->verifyIdentity(0x875C, QStringLiteral("7402333622")); }

    // Each row gives the handler slot name, the object, the attribute, the value and the expected
    // frames. Frames are written as space-separated command=value pairs, and an empty string means
    // the triple is dropped.
    void frames_data()
    {
        ModelFrameRecorder::addColumns();
        // A pointer to the static addRow keeps the many rows below short.
        const auto row = &ModelFrameRecorder::addRow;

        // Connection messages.
        const char* system = "in_fieldSystem_attributeChanged";
        // Connection flags are sent as given: a value of 1 writes 1 to the register.
        row(system, "MainWindow", "Auth", "1", "1101=1");
        row(system, "MainWindow", "HeartBeat", "1", "1124=1");
        row(system, "MainWindow", "NeedSync", "1", "1126=1");
        // An unreadable value is still sent, as 0, rather than dropped.
        row(system, "MainWindow", "Auth", "x", "1101=0");
        // This is one past the largest 32-bit signed int, so it counts as unreadable and is sent
        // as 0.
        row(system, "MainWindow", "Auth", "2147483648", "1101=0");
        // Objects and attributes must match exactly and by case: the shortened object and the
        // lower-case attribute both send nothing.
        row(system, "Main", "Auth", "1", "");
        row(system, "MainWindow", "auth", "1", "");

        // Header bar.
        const char* head = "in_fieldHead_attributeChanged";
        // Under the header slot only the download click is mapped, and a Save_ prefix turns it
        // into a dropped triple.
        row(head, "WorkspaceDownload", "Clicked", "1", "1105=1");
        row(head, "WorkspaceDownload", "Save_Clicked", "1", "");
        // Luminance is dropped here and again under the others slot, whatever its value.
        row(head, "SettingsDevice", "Luminance", "1", "");

        // Inputs: IN1 and IN2 gains as whole decibels, the others as curve steps.
        const char* input = "in_fieldInput_attributeChanged";
        // The input registers read as 2, then an input digit, then an attribute byte. The input
        // digits are 1 for IN1, 2 for IN2, 3 for AUX, 5 for BT and 7 for OTGIN. The attribute
        // bytes are 02 MIC, 03 48V, 04 GAIN, 05 MUTE and 0A ANTI. Only three MIC names are known,
        // by exact case; anything else, such as XLR or michp, is sent as 0.
        row(input, "Input_IN1", "MIC", "Mic1", "2102=1");
        row(input, "Input_IN1", "MIC", "Mic35", "2102=2");
        row(input, "Input_IN1", "MIC", "MicHP", "2102=3");
        row(input, "Input_IN1", "MIC", "XLR", "2102=0");
        row(input, "Input_IN1", "MIC", "michp", "2102=0");
        row(input, "Input_IN1", "48V", "1", "2103=1");
        row(input, "Input_IN1", "GAIN", "12", "2104=12");
        // Whole-decibel gains take integers only: 12.5 is sent as 0, while negative whole values
        // such as -3 pass through.
        row(input, "Input_IN1", "GAIN", "12.5", "2104=0");
        row(input, "Input_IN1", "GAIN", "-3", "2104=-3");
        row(input, "Input_IN1", "MUTE", "1", "2105=1");
        row(input, "Input_IN1", "ANTI", "1", "210A=1");
        // IN2 has no MIC selector, so this triple is dropped.
        row(input, "Input_IN2", "MIC", "MicHP", "");
        row(input, "Input_IN2", "48V", "1", "2203=1");
        row(input, "Input_IN2", "GAIN", "40", "2204=40");
        row(input, "Input_IN2", "MUTE", "0", "2205=0");
        row(input, "Input_IN2", "ANTI", "1", "220A=1");
        row(input, "Input_AUX", "MUTE", "1", "2305=1");
        row(input, "Input_AUX", "ANTI", "1", "230A=1");
        row(input, "Input_BT", "MUTE", "1", "2505=1");
        row(input, "Input_BT", "ANTI", "0", "250A=0");
        row(input, "Input_OTGIN", "MUTE", "1", "2705=1");
        row(input, "Input_OTGIN", "ANTI", "1", "270A=1");
        row(input, "Input_IN1", "Save_GAIN", "12", "");
        // There is no IN3 strip, so its gain is dropped.
        row(input, "Input_IN3", "GAIN", "12", "");

        // AUX gain on curve A: 0.5 dB steps from -10 dB up, 1 dB from -52, 2 dB from -88.
        const QList<QPair<QString, QString>> curveA = {
            {"10", "101"},  {"9.5", "100"},  {"9", "99"},    {"0", "81"},           {"-9", "63"},
            {"-9.5", "62"}, {"-9.75", "61"}, {"-10", "61"},  {"-10.5", "60"},       {"-11", "60"},
            {"-51", "20"},  {"-51.5", "19"}, {"-52", "19"},  {"-52.5", "18"},       {"-53", "18"},
            {"-54", "18"},  {"-55", "17"},   {"-86", "2"},   {"-87", "1"},          {"-88", "1"},
            {"-88.5", "0"}, {"-90", "0"},    {"-1e30", "0"}, {"gain", "81"},        {"", "81"},
            {"nan", "81"},  {"inf", "81"},   {"1e39", "81"}, {"-9.50000001", "62"}, {"-51.0000001", "20"},
        };
        // Curve A traced from the table. It runs 10 dB to step 101, 0 dB to 81 (twenty half steps
        // down), -10 dB to 61, -11 dB to 60 and -51 dB to 20. From there it goes -52 dB to 19, -54
        // dB to 18, -86 dB to 2 and -88 dB to 1, and anything lower, even -1e30, gives 0. Values
        // between steps land on the lower step, so -9.75 gives 61 and -53 gives 18. Text, an empty
        // string, nan, inf and 1e39 all give 81, the 0 dB step. A value a hair below a step, such
        // as -9.50000001, still lands on that step.
        for (const auto& [decibel, step] : curveA)
            row(input, "Input_AUX", "GAIN", decibel, "2304=" + step);

        // Bluetooth gain on curve B: 0.5 dB steps from -10 dB up, 1 dB from -88.
        const QList<QPair<QString, QString>> curveB = {
            {"1", "101"},   {"0", "99"},     {"-0.5", "98"}, {"-9", "81"},  {"-9.5", "80"},        {"-9.75", "79"},
            {"-10", "79"},  {"-10.5", "78"}, {"-11", "78"},  {"-87", "2"},  {"-87.5", "1"},        {"-88", "1"},
            {"-88.5", "0"}, {"-89", "0"},    {"gain", "99"}, {"nan", "99"}, {"-9.50000001", "80"},
        };
        // Curve B traced from the table. It runs 1 dB to step 101, 0 dB to 99, -10 dB to 79 and
        // -11 dB to 78. It then falls one step per dB to 2 at -87, gives 1 at -88 and 0 below
        // that. Unreadable values give 99, its 0 dB step.
        for (const auto& [decibel, step] : curveB)
            row(input, "Input_BT", "GAIN", decibel, "2504=" + step);
        // OTGIN gain uses curve B too, matching the BT values at -10 and 0 dB.
        row(input, "Input_OTGIN", "GAIN", "-10", "2704=79");
        row(input, "Input_OTGIN", "GAIN", "0", "2704=99");

        // Effect column.
        const char* effect = "in_fieldEffect_attributeChanged";
        // The mix levels of the integration panel are sent as given to 4401 to 4405.
        row(effect, "Effect_Integration", "Input1Level", "10", "4401=10");
        row(effect, "Effect_Integration", "Input2Level", "11", "4402=11");
        row(effect, "Effect_Integration", "AuxLevel", "12", "4403=12");
        row(effect, "Effect_Integration", "BluetoothLevel", "13", "4404=13");
        row(effect, "Effect_Integration", "OtgLevel", "14", "4405=14");
        row(effect, "Effect_Integration", "MuteFX", "1", "440C=1");
        // Noise reduction is accepted from both the integration and the NC panels, with the same
        // registers. The type names map to 15, 30 and 45, and Bypass maps to 0.
        for (const char* object : {"Effect_Integration", "Effect_NC"}) {
            row(effect, object, "NoiseReduction", "1", "4406=1");
            row(effect, object, "NoiseReductionType", "NC1", "4407=15");
            row(effect, object, "NoiseReductionType", "NC2", "4407=30");
            row(effect, object, "NoiseReductionType", "NC3", "4407=45");
            row(effect, object, "NoiseReductionType", "Bypass", "4407=0");
        }
        // Reverb settings are accepted from both the integration and the reverb panels.
        for (const char* object : {"Effect_Integration", "Effect_Reverb"}) {
            row(effect, object, "DryWet", "50", "4408=50");
            row(effect, object, "Room", "20", "4409=20");
            row(effect, object, "Decay", "30", "440A=30");
            // Bypass is 1 here, not 0; an unknown or wrongly cased type such as Hall sends 0.
            row(effect, object, "ReverbType", "Bypass", "440B=1");
            row(effect, object, "ReverbType", "STUDIO", "440B=2");
            row(effect, object, "ReverbType", "LIVE", "440B=3");
            row(effect, object, "ReverbType", "HALL", "440B=4");
            row(effect, object, "ReverbType", "Hall", "440B=0");
            // Width is scaled by 100 and truncated, so 0.355 gives 35; -1.5 gives -150, so
            // negative values are kept.
            row(effect, object, "Width", "0.355", "440F=35");
        }
        row(effect, "Effect_Integration", "Width", "-1.5", "440F=-150");
        // Each panel only takes its own attributes; a panel's attribute sent from another panel is
        // dropped.
        row(effect, "Effect_NC", "Input1Level", "10", "");
        row(effect, "Effect_NC", "DryWet", "10", "");
        row(effect, "Effect_Reverb", "MuteFX", "1", "");
        row(effect, "Effect_Reverb", "NoiseReduction", "1", "");
        row(effect, "Effect_Integration", "Save_MuteFX", "1", "");

        // Loopbacks: pairs in fixed point, the two live strips in whole decibels.
        const char* loopback = "in_fieldLoopback_attributeChanged";
        // The four lists run in parallel, so index i gives a pair's source, left-gain and
        // right-gain registers.
        const QStringList pairs = {"Loopback_LB12", "Loopback_LB34", "Loopback_LB56", "Loopback_LB78"};
        const QStringList sources = {"5102", "5302", "5502", "5702"};
        const QStringList lefts = {"5103", "5303", "5503", "5703"};
        const QStringList rights = {"5203", "5403", "5603", "5803"};
        for (int i = 0; i < pairs.size(); ++i) {
            row(loopback, pairs[i], "AudioSource", "Mix A", sources[i] + "=1");
            // Pair gains go out in fixed point: 0 dB is 33554432 and -6 dB is 16817052, a little
            // over half of it.
            row(loopback, pairs[i], "GAINLeft", "0", lefts[i] + "=33554432");
            row(loopback, pairs[i], "GAINRight", "-6", rights[i] + "=16817052");
            // Pairs have no mute; the mute rows below belong to the live strips.
            row(loopback, pairs[i], "MUTE", "1", "");
        }
        const QList<QPair<QString, QString>> sourceTable = {
            {"Mix A", "1"},
            {"Mix B", "2"},
            {"Mix C", "3"},
            {"Mix D", "4"},
            {"Mix E", "5"},
            {"IN 1", "6"},
            {"IN 2", "7"},
            {"IN 1+2", "8"},
            {"AUX", "9"},
            {"BT", "10"},
            {"OTG IN", "11"},
            {"Playback 1/2", "12"},
            {"Playback 3/4", "13"},
            {"Playback 5/6", "14"},
            {"Playback 7/8", "15"},
            {"Playback 9/10", "16"},
            {"FX", "17"},
            {"Mix F", "-1"},
            {"mix a", "-1"},
            {"", "-1"},
            {"Playback 11/12", "-1"},
        };
        // Sources are matched by exact name and case. An unknown name is still sent, as -1, rather
        // than dropped.
        for (const auto& [source, number] : sourceTable)
            row(loopback, "Loopback_LB34", "AudioSource", source, "5302=" + number);
        // Fixed-point gain bottoms out at -90 dB, which is 0, and anything lower clamps to 0. Just
        // above, at -89.9 dB, the value is 1073.
        row(loopback, "Loopback_LB12", "GAINLeft", "-90", "5103=0");
        row(loopback, "Loopback_LB12", "GAINLeft", "-89.9", "5103=1073");
        row(loopback, "Loopback_LB12", "GAINLeft", "-200", "5103=0");
        row(loopback, "Loopback_LB12", "GAINLeft", "6", "5103=66949893");
        row(loopback, "Loopback_LB12", "GAINLeft", "50", "5103=2020908479");
        // An unreadable gain is sent as the 0 dB value, 33554432.
        row(loopback, "Loopback_LB12", "GAINLeft", "gain", "5103=33554432");
        row(loopback, "Loopback_LB12", "GAINLeft", "nan", "5103=33554432");
        // The live strips write whole decibels into the gain registers of the LB12 and LB34 pairs.
        // One mute writes both sides, as two frames.
        row(loopback, "Loopback_A", "GAINLeft", "-6", "5103=-6");
        row(loopback, "Loopback_A", "GAINRight", "-7", "5203=-7");
        row(loopback, "Loopback_A", "MUTE", "1", "5104=1 5204=1");
        row(loopback, "Loopback_B", "GAINLeft", "3", "5303=3");
        row(loopback, "Loopback_B", "GAINRight", "4", "5403=4");
        row(loopback, "Loopback_B", "MUTE", "0", "5304=0 5404=0");
        row(loopback, "Loopback_A", "AudioSource", "Mix A", "");
        // Only the four listed pairs exist, so LB910 is dropped.
        row(loopback, "Loopback_LB910", "GAINLeft", "0", "");
        row(loopback, "Loopback_LB12", "Save_GAINLeft", "0", "");

        // Outputs: the headphone gains on curve A, the OTG output's on curve B.
        const char* output = "in_fieldOutput_attributeChanged";
        // Output sources use the loopback table, so an unknown name such as Main sends -1.
        row(output, "Output_HP", "AudioSource", "Playback 1/2", "6402=12");
        row(output, "Output_HP", "AudioSource", "Main", "6402=-1");
        // Headphone gains follow curve A, with -10 dB giving 61 and 9 dB giving 99.
        row(output, "Output_HP", "GAINLeft", "-10", "6303=61");
        row(output, "Output_HP", "GAINRight", "9", "6403=99");
        // MUTE writes both sides as two frames; MUTELeft and MUTERight each write one.
        row(output, "Output_HP", "MUTE", "0", "6304=0 6404=0");
        row(output, "Output_HP", "MUTELeft", "1", "6304=1");
        row(output, "Output_HP", "MUTERight", "1", "6404=1");
        row(output, "Output_OTGOUT", "AudioSource", "FX", "6202=17");
        // OTG output gains follow curve B, with -10 dB giving 79 and 0 dB giving 99.
        row(output, "Output_OTGOUT", "GAINLeft", "-10", "6103=79");
        row(output, "Output_OTGOUT", "GAINRight", "0", "6203=99");
        row(output, "Output_OTGOUT", "MUTE", "1", "6104=1 6204=1");
        row(output, "Output_OTGOUT", "MUTELeft", "0", "6104=0");
        row(output, "Output_OTGOUT", "MUTERight", "1", "6204=1");
        row(output, "Output_HP", "Save_MUTE", "1", "");
        row(output, "Output_LINE", "MUTE", "1", "");

        // Configuration menus, ducking, device settings, about and workspace.
        const char* others = "in_Others_attributeChanged";
        // The two chat menus send 1 for Chat and Vocal whatever value arrives.
        for (const char* menu : {"ConfigMenuMble", "ConfigMenuLive"}) {
            row(others, menu, "Chat", "0", "4501=1");
            row(others, menu, "Vocal", "7", "4502=1");
        }
        // Preset loads and saves in all four menus send 1 whatever the value, even an empty one.
        for (const char* menu : {"ConfigMenuMble", "ConfigMenuLive", "ConfigMenuTyro", "ConfigMenuProf"}) {
            row(others, menu, "Load preset1", "0", "110E=1");
            row(others, menu, "Load preset2", "0", "1112=1");
            row(others, menu, "Save preset1", "x", "1108=1");
            row(others, menu, "Save preset2", "", "110B=1");
        }
        // Chat and Vocal are dropped in the other two menus.
        row(others, "ConfigMenuTyro", "Chat", "1", "");
        row(others, "ConfigMenuProf", "Vocal", "1", "");
        // The ducking switch is taken from the Tyro menu and the ducking panel, both on 4307, but
        // not from the live menu.
        row(others, "ConfigMenuTyro", "DuckingSwitch", "1", "4307=1");
        row(others, "ConfigMenuLive", "DuckingSwitch", "1", "");
        row(others, "Ducking", "Threshold", "-30", "4301=-30");
        row(others, "Ducking", "Attack", "5", "4302=5");
        row(others, "Ducking", "Reduction", "-12", "4303=-12");
        row(others, "Ducking", "Release", "200", "4304=200");
        row(others, "Ducking", "MapIN1", "1", "4305=1");
        row(others, "Ducking", "MapIN2", "0", "4306=0");
        row(others, "Ducking", "DuckingSwitch", "1", "4307=1");
        // Brightness is matched by name; a bare number such as 2 is unknown and sends 0.
        row(others, "SettingsDevice", "Brightness", "Dim", "1104=0");
        row(others, "SettingsDevice", "Brightness", "Normal", "1104=1");
        row(others, "SettingsDevice", "Brightness", "Bright", "1104=2");
        row(others, "SettingsDevice", "Brightness", "2", "1104=0");
        row(others, "SettingsDevice", "Bluetooth", "1", "111A=1");
        row(others, "SettingsDevice", "OtgDirection", "1", "111B=1");
        // Charging and firmware modes map their names to 1 to 3, and an unknown name sends 0.
        row(others, "SettingsDevice", "UsbCCharging", "Charge", "111C=1");
        row(others, "SettingsDevice", "UsbCCharging", "Discharge", "111C=2");
        row(others, "SettingsDevice", "UsbCCharging", "Disabled", "111C=3");
        row(others, "SettingsDevice", "UsbCCharging", "Off", "111C=0");
        row(others, "SettingsDevice", "FirmwareSelected", "Mobile mode", "111D=1");
        row(others, "SettingsDevice", "FirmwareSelected", "Live streaming mode", "111D=2");
        row(others, "SettingsDevice", "FirmwareSelected", "Pro audio mode", "111D=3");
        row(others, "SettingsDevice", "FirmwareSelected", "Game mode", "111D=0");
        row(others, "SettingsDevice", "AutoPoweroff", "30", "111E=30");
        row(others, "SettingsDevice", "RestoreDefault", "1", "1121=1");
        row(others, "SettingsDevice", "MainButtonSingle", "2", "1122=2");
        row(others, "SettingsDevice", "MainButtonDouble", "3", "1123=3");
        row(others, "SettingsAbout", "UpdateFirmware", "1", "111F=1");
        row(others, "Workspace", "LoadSettings", "1", "1120=1");
        row(others, "Workspace", "LoadSettings", "0", "1120=0");
        row(others, "SettingsDevice", "Save_Bluetooth", "1", "");
        row(others, "SettingsDevice", "Luminance", "1", "");

        // Equalizers: panel settings, then bands (IN1 left registers, IN2 right, HP both).
        const char* equalizer = "in_Equalizer_attributeChanged";
        // Panel settings sit at AB for the headphones and at 9B for both inputs.
        row(equalizer, "EQ_HP", "Switch", "1", "AB0F=1");
        row(equalizer, "EQ_HP", "GainInputLeft", "-3", "AB14=-3");
        // An output gain on the headphone panel writes both headphone output registers on curve A,
        // so -10 dB gives 61 twice.
        row(equalizer, "EQ_HP", "GainOutputLeft", "-10", "6303=61 6403=61");
        row(equalizer, "EQ_IN1", "Switch", "1", "9B0F=1");
        // An input panel gain writes a fixed-point frame and a whole-decibel frame. For -6.5 dB
        // the fixed point is still sent, but the whole-decibel frame gets 0.
        row(equalizer, "EQ_IN1", "Gain", "-6", "9B0D=16817052 9B12=-6");
        row(equalizer, "EQ_IN1", "Gain", "-6.5", "9B0D=15876321 9B12=0");
        row(equalizer, "EQ_IN2", "Switch", "0", "9B10=0");
        row(equalizer, "EQ_IN2", "Gain", "0", "9B0E=33554432 9B13=0");
        row(equalizer, "EQ_IN1", "GainOutputLeft", "0", "");
        // Band registers take the band number as their second digit, so band 10 is A. The
        // headphone band writes sub-registers 01 to 05 and their copies at 06 to 0A. These are
        // Switch, Type, Gain, Freq and Q in that order.
        row(equalizer, "EQ_HP@3", "Gain", "-4.5", "A303=-45 A308=-45");
        row(equalizer, "EQ_HP@10", "Switch", "1", "AA01=1 AA06=1");
        // Type is sent one higher than given, so 2 gives 3, and an unreadable type gives 1.
        row(equalizer, "EQ_HP@1", "Type", "2", "A102=3 A107=3");
        // Frequencies are truncated to whole hertz.
        row(equalizer, "EQ_HP@1", "Freq", "1000.7", "A104=1000 A109=1000");
        // Q is scaled by 10000, so 0.707 gives 7070 and 4.5 gives 45000.
        row(equalizer, "EQ_HP@1", "Q", "0.707", "A105=7070 A10A=7070");
        row(equalizer, "EQ_IN1@1", "Type", "0", "9102=1");
        row(equalizer, "EQ_IN1@1", "Switch", "1", "9101=1");
        // Band gain is scaled by 10 and truncated toward zero, so -0.25 gives -2.
        row(equalizer, "EQ_IN1@5", "Gain", "12", "9503=120");
        row(equalizer, "EQ_IN1@9", "Freq", "20000", "9904=20000");
        row(equalizer, "EQ_IN1@2", "Q", "4.5", "9205=45000");
        row(equalizer, "EQ_IN2@10", "Q", "0.707", "9A0A=7070");
        // IN2 bands use sub-registers 06 to 0A of the same 9 group that IN1 fills at 01 to 05.
        row(equalizer, "EQ_IN2@1", "Switch", "1", "9106=1");
        row(equalizer, "EQ_IN2@4", "Type", "x", "9407=1");
        row(equalizer, "EQ_IN2@6", "Gain", "-0.25", "9608=-2");
        row(equalizer, "EQ_IN2@7", "Freq", "63.9", "9709=63");
        // Bands or attributes outside the layout never reach another register.
        row(equalizer, "EQ_HP@0", "Gain", "1", "");
        // Only bands 1 to 10 are accepted; 0, 11, a leading zero and an empty band are all
        // dropped.
        row(equalizer, "EQ_HP@11", "Gain", "1", "");
        row(equalizer, "EQ_HP@01", "Gain", "1", "");
        row(equalizer, "EQ_HP@", "Gain", "1", "");
        row(equalizer, "EQ_HP@3", "Bypass", "1", "");
        row(equalizer, "EQ_HP@3", "Save_Gain", "1", "");
        row(equalizer, "EQ_HP@3", "gain", "1", "");
        row(equalizer, "EQ_OUT@3", "Gain", "1", "");
        row(equalizer, "@3", "Gain", "1", "");
        // A gain on the headphone panel with no band is not mapped.
        row(equalizer, "EQ_HP", "Gain", "1", "");

        // Compressor: any object; the switch register is inverted.
        const char* compressor = "in_Compressor_attributeChanged";
        // The switch is inverted: 1 sends 0 and 0 sends 1. Any nonzero number, such as -3, sends
        // 0, and unreadable text such as on reads as 0 and so sends 1.
        row(compressor, "Compressor_IN1", "Switch", "1", "4601=0");
        row(compressor, "Compressor_IN1", "Switch", "0", "4601=1");
        row(compressor, "", "Switch", "on", "4601=1");
        row(compressor, "Anything", "Switch", "-3", "4601=0");
        row(compressor, "Compressor_IN1", "Threshold", "-20", "4602=-20");
        // Ratio is scaled by 10 and truncated, so 1.99 gives 19.
        row(compressor, "Compressor_IN1", "Ratio", "2.5", "4603=25");
        row(compressor, "Compressor_IN1", "Ratio", "1.99", "4603=19");
        row(compressor, "Compressor_IN1", "Attack", "10", "4604=10");
        row(compressor, "Compressor_IN1", "Release", "100", "4605=100");
        row(compressor, "Compressor_IN1", "Gain", "6", "4606=6");
        row(compressor, "Compressor_IN1", "GainAuto", "1", "4607=1");
        row(compressor, "Compressor_IN1", "Mix", "100", "4608=100");
        // Knee is not mapped, so it is dropped.
        row(compressor, "Compressor_IN1", "Knee", "1", "");

        // Mixer: a point of a mix matrix; the mix and bus give the group, the
        // strip and the source side the register.
        const char* mixer = "in_fieldMixer_attributeChanged";
        // Each strip's number is its left point's register byte, and its right point is the next
        // byte.
        const QList<QPair<QString, int>> strips = {
            {"Mixer_PB12", 1}, {"Mixer_PB34", 3},   {"Mixer_PB56", 5}, {"Mixer_PB78", 7},   {"Mixer_IN12", 9},
            {"Mixer_AUX", 11}, {"Mixer_OTGIN", 13}, {"Mixer_BT", 15},  {"Mixer_PB910", 17}, {"Mixer_FX", 19},
        };
        for (const auto& [strip, left] : strips) {
            // The number is padded to two hexadecimal digits, so Mixer_PB12 gives 3101 and 3102,
            // and Mixer_FX, at 19, gives 3113.
            row(mixer, strip, "MixA_GainMLCL", "-3", QStringLiteral("31%1=-3").arg(left, 2, 16, QLatin1Char('0')));
            row(mixer, strip, "MixA_GainMLCR", "-3", QStringLiteral("31%1=-3").arg(left + 1, 2, 16, QLatin1Char('0')));
        }
        // Each mix names its left and right bus. ML in a point picks the first bus and MR the
        // second, while CL or CR picks the strip's left or right byte. For example, Mixer_AUX with
        // MixB_GainMRCL is bus 34 plus byte 0B, giving 340B.
        const QList<std::tuple<QString, QString, QString>> buses = {
            {"MixA", "31", "32"}, {"MixB", "33", "34"}, {"MixC", "35", "36"},
            {"MixD", "37", "38"}, {"MixE", "3B", "3C"},
        };
        for (const auto& [mix, leftBus, rightBus] : buses) {
            row(mixer, "Mixer_BT", mix + "_GainMLCR", "1", leftBus + "10=1");
            row(mixer, "Mixer_BT", mix + "_GainMRCL", "1", rightBus + "0F=1");
        }
        row(mixer, "Mixer_AUX", "MixB_GainMRCL", "-20", "340B=-20");
        row(mixer, "Mixer_FX", "MixE_GainMLCR", "5", "3B14=5");
        row(mixer, "Mixer_FX", "MixB_MixA_GainMRCR", "5", "3214=5");     // the first mix named wins
        row(mixer, "Mixer_FX", "MixC_GainMRCR_GainMLCL", "5", "3513=5"); // the first point named wins
        // Mixer gains take whole decibels only, so -1.5 is sent as 0.
        row(mixer, "Mixer_FX", "MixC_GainMLCL", "-1.5", "3513=0");
        row(mixer, "Mixer_FX", "MixF_GainMLCL", "5", "");
        row(mixer, "Mixer_FX", "MixA_GainML", "5", "");
        row(mixer, "Mixer_FX", "mixA_GainMLCL", "5", "");
        // IN1 alone is not a strip, and neither is FXL.
        row(mixer, "Mixer_IN1", "MixA_GainMLCL", "5", "");
        row(mixer, "Mixer_FXL", "MixA_GainMLCL", "5", "");
        row(mixer, "Mixer_FX", "Save_MixA_GainMLCL", "5", "");
    }

    void frames() { mRecorder->verifyRow(); }

    // Slots 1 to 7 drop workspace bookkeeping whatever it names; the menu items
    // "Save preset1" and "Save preset2" are not bookkeeping.
    void bookkeepingIsNeverSent()
    {
        // These are seven handler slots, taken as member pointers so each can be called in turn on
        // the recorded device.
        const QList<void (DeviceJ57::*)(QString, QString, QString)> handlers = {
            &DeviceJ57::in_fieldHead_attributeChanged,     &DeviceJ57::in_fieldInput_attributeChanged,
            &DeviceJ57::in_fieldMixer_attributeChanged,    &DeviceJ57::in_fieldEffect_attributeChanged,
            &DeviceJ57::in_fieldLoopback_attributeChanged, &DeviceJ57::in_fieldOutput_attributeChanged,
            &DeviceJ57::in_Others_attributeChanged,
        };
        // Each slot gets four Save_ attributes, one of them a bare Save_ prefix with nothing after
        // it. Save_preset1, written with an underscore, counts as bookkeeping.
        for (const auto handler : handlers) {
            (mDevice->*handler)("Input_IN1", "Save_GAIN", "1");
            (mDevice->*handler)("Output_HP", "Save_", "1");
            (mDevice->*handler)("Mixer_FX", "Save_MixA_GainMLCL", "1");
            (mDevice->*handler)("ConfigMenuLive", "Save_preset1", "1");
        }
        // None of the 28 calls may produce a frame.
        QVERIFY(mRecorder->framesAfter().isEmpty());
    }

    // The equalizer and the mixer compose command ids from names: whatever the
    // names and values, a frame only ever reaches a band register of the panel
    // or a point of a mix.
    void composedCommandsStayInPlace()
    {
        const QList<int> bands = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        mRecorder->sweepEqualizerBands("EQ_HP");
        // The bounds match the band layout shown in frames_data. Headphone bands lead with A and
        // use low bytes 1 to 10, while IN1 and IN2 share lead 9 and split it into 1 to 5 and 6 to
        // 10.
        mRecorder->verifyCommandsWithin(0xA, bands, 1, 10);
        mRecorder->sweepEqualizerBands("EQ_IN1");
        mRecorder->verifyCommandsWithin(0x9, bands, 1, 5);
        mRecorder->sweepEqualizerBands("EQ_IN2");
        mRecorder->verifyCommandsWithin(0x9, bands, 6, 10);

        // Valid and malformed strip names are mixed, so the sweep tries every combination with the
        // points below.
        const QStringList strips = {"Mixer_FX", "Mixer_FXL", "Mixer_", "", "Mixer_AUX", "Mixer_IN1", "Mixer_BTR"};
        const QStringList points = {"MixA_GainMLCL",   "MixE_GainMRCR",      "MixF_GainMLCL",
                                    "MixAMixE_GainMR", "GainMLCL",           "MixC_GainMLCLCR",
                                    "MixD_GainML",     "Save_MixA_GainMLCL", "MixB"};
        mRecorder->sweepMixerPoints(strips, points);
        // Mix registers lead with 3, with one of the bus digits from the mixer rows above. The low
        // byte runs from 1 to 20, up to the FX right point at 0x14.
        mRecorder->verifyCommandsWithin(3, {1, 2, 3, 4, 5, 6, 7, 8, 0xB, 0xC}, 1, 20);
    }

private:
    // Shared by every test in this class and released in cleanupTestCase.
    std::unique_ptr<ModelFrameRecorder> mRecorder;
    // Stays null until the recorder fills it in; bookkeepingIsNeverSent dereferences it.
    DeviceJ57* mDevice = nullptr;
};

ZQ_TEST_MAIN(tst_DeviceJ57)
#include "tst_DeviceJ57.moc"
