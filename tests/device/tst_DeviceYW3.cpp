/*
 * Checks how DeviceYW3 turns attribute triples (object name, attribute, value) into device frames,
 * and how it maps source names to numbers and back. One ModelFrameRecorder, created from the
 * address of mDevice, records what the device writes for the whole run. Each frames_data row names
 * a slot, an object, an attribute, a value and the expected frames, and frames() hands the current
 * row to verifyRow. Because init makes every warning fail, a test may only produce a warning it
 * has announced with ignoreMessage beforehand. The last test sweeps composed names and checks that
 * the command ids stay inside the equalizer and mixer register ranges.
 */
#include "device/DeviceYW3.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"

#include <QtTest>

// The YW3's command map: for every slot, the frames each attribute triple
// writes to the device, the source table and its reverse, the triples the map
// drops and the one it reports.
class tst_DeviceYW3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Passes the address of the pointer member, not its current null value, so the recorder
        // gets the variable mDevice itself.
        mRecorder = ModelFrameRecorder::create(&mDevice);
        // Every later test needs a started recorder; a failure in initTestCase makes Qt Test skip
        // all remaining tests.
        QVERIFY(mRecorder->start());
    }

    // Destroys the recorder after the last test; mDevice is a plain pointer and is not deleted
    // here.
    void cleanupTestCase() { mRecorder.reset(); }

    // The map drops what it does not know without a word, except where a test
    // expects a message.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void identity() { mRecorder->verifyIdentity(0x875F, QStringLiteral("0000000000")); }

    void sourceTable_data()
    {
        // Each row gives a name, the number sourceNumber must return for it, and the name
        // sourceName must give back for that number; 0 with an empty reverse marks an unknown
        // name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reverse");

        QTest::newRow("IN 1") << "IN 1" << 1 << "IN 1";
        QTest::newRow("OTG IN") << "OTG IN" << 3 << "OTG IN";
        QTest::newRow("FX") << "FX" << 5 << "FX";
        QTest::newRow("Playback 1/2") << "Playback 1/2" << 7 << "Playback 1/2";
        QTest::newRow("Playback 3/4") << "Playback 3/4" << 8 << "Playback 3/4";
        QTest::newRow("Playback 5/6") << "Playback 5/6" << 9 << "Playback 5/6";
        QTest::newRow("Playback 7/8") << "Playback 7/8" << 10 << "Playback 7/8";
        // Three spellings per mix; the reverse gives the lettered one.
        QTest::newRow("Mix 1") << "Mix 1" << 11 << "Mix A";
        QTest::newRow("Mix1") << "Mix1" << 11 << "Mix A";
        QTest::newRow("Mix A") << "Mix A" << 11 << "Mix A";
        QTest::newRow("Mix 2") << "Mix 2" << 12 << "Mix B";
        QTest::newRow("Mix2") << "Mix2" << 12 << "Mix B";
        QTest::newRow("Mix B") << "Mix B" << 12 << "Mix B";
        QTest::newRow("Mix 3") << "Mix 3" << 13 << "Mix C";
        QTest::newRow("Mix3") << "Mix3" << 13 << "Mix C";
        QTest::newRow("Mix C") << "Mix C" << 13 << "Mix C";
        // Names of other models, other spellings and nothing.
        QTest::newRow("IN 2") << "IN 2" << 0 << "";
        QTest::newRow("Mix D") << "Mix D" << 0 << "";
        QTest::newRow("Playback 9/10") << "Playback 9/10" << 0 << "";
        // Matching is case-sensitive: "mix a" is unknown although "Mix A" maps to 11.
        QTest::newRow("lower case") << "mix a" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void sourceTable()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, reverse);
        // Both directions run on every row, so each unknown-name row also checks that number 0
        // names nothing.
        QCOMPARE(DeviceYW3::sourceNumber(name), number);
        QCOMPARE(DeviceYW3::sourceName(number), reverse);
    }

    // Numbers the YW3 does not use name nothing.
    void sourceReverseGaps()
    {
        // Covers negatives, the gaps 2, 4 and 6 between the used numbers 1, 3, 5 and 7, the first
        // number past Mix C (14), a large value and the smallest int.
        for (int number : {-1, 0, 2, 4, 6, 14, 255, std::numeric_limits<int>::min()})
            QCOMPARE(DeviceYW3::sourceName(number), QString());
    }

    void frames_data()
    {
        // Each row call below fills the columns with a slot, object name, attribute and value,
        // then the expected frames as blank-separated "command=value" pairs with the command in
        // hexadecimal; an empty string expects nothing written.
        ModelFrameRecorder::addColumns();
        // addRow is called without an object, so it is a static member; the pointer only shortens
        // the calls.
        const auto row = &ModelFrameRecorder::addRow;

        // Connection messages.
        const char* system = "in_fieldSystem_attributeChanged";
        // Slot and object name must both match: the same Auth triple on "Main" writes nothing.
        row(system, "MainWindow", "Auth", "1", "1101=1");
        row(system, "MainWindow", "HeartBeat", "1", "1107=1");
        // The rows expect 0 for SyncApplied "5" and for NeedSync "yes"; only "1" is shown giving
        // 1.
        row(system, "MainWindow", "SyncApplied", "5", "110C=0");
        row(system, "MainWindow", "NeedSync", "1", "110D=1");
        row(system, "MainWindow", "NeedSync", "yes", "110D=0");
        row(system, "Main", "Auth", "1", "");

        // Header bar, settings and about pages.
        const char* head = "in_fieldHead_attributeChanged";
        // ModeSelect is sent plus one: "2" gives 3, a non-number reads as 0 and gives 1, and the
        // largest int plus one wraps to the smallest.
        row(head, "SettingsDevice", "ModeSelect", "2", "1109=3");
        row(head, "SettingsDevice", "ModeSelect", "mode", "1109=1");
        row(head, "SettingsDevice", "ModeSelect", "2147483647", "1109=-2147483648");
        row(head, "SettingsDevice", "Luminance", "3", "1104=3");
        row(head, "SettingsAbout", "UpdateFirmware", "0", "1110=1");
        row(head, "WorkspaceDownload", "Clicked", "1", "1105=1");
        // Save_ attributes write nothing in any slot of this map, as the Save_ row of each group
        // shows.
        row(head, "SettingsDevice", "Save_Luminance", "3", "");
        row(head, "SettingsDevice", "VUStyle", "1", "");

        // Inputs.
        const char* input = "in_fieldInput_attributeChanged";
        row(input, "Input_IN1", "48V", "1", "2102=1");
        row(input, "Input_IN1", "INST", "1", "2103=1");
        // GAIN takes whole numbers only: "30.5" is not an integer and gives 0, whereas the
        // equalizer panel gain truncates instead.
        row(input, "Input_IN1", "GAIN", "30", "2105=30");
        row(input, "Input_IN1", "GAIN", "30.5", "2105=0");
        row(input, "Input_IN1", "MUTE", "1", "2106=1");
        // MIX and LCUT of IN 1 go to group 0x25, not to the input's group 0x21.
        row(input, "Input_IN1", "MIX", "50", "2501=50");
        row(input, "Input_IN1", "LCUT", "1", "2502=1");
        // OTG IN uses group 0x23 with the same register offsets as IN 1, but only GAIN and MUTE
        // are mapped for it.
        row(input, "Input_OTGIN", "GAIN", "-12", "2305=-12");
        row(input, "Input_OTGIN", "MUTE", "0", "2306=0");
        // ANTI, 48V on OTG IN, a second input and Save_ attributes write nothing on this model.
        row(input, "Input_IN1", "ANTI", "1", "");
        row(input, "Input_OTGIN", "ANTI", "1", "");
        row(input, "Input_OTGIN", "48V", "1", "");
        row(input, "Input_IN2", "GAIN", "1", "");
        row(input, "Input_IN1", "Save_GAIN", "1", "");

        // Equalizers: panel settings, then bands (both panels stereo).
        const char* equalizer = "in_Equalizer_attributeChanged";
        // Panel settings use group 0x9B for FX and 0xAB for HP, just past the ten band groups.
        row(equalizer, "EQ_FX", "Switch", "1", "9B0F=1");
        // Panel gain truncates toward zero: -3.7 gives -3, and a non-number gives 0.
        row(equalizer, "EQ_FX", "Gain", "-3.7", "9B0D=-3");
        row(equalizer, "EQ_FX", "Gain", "loud", "9B0D=0");
        row(equalizer, "EQ_HP", "Switch", "0", "AB0F=0");
        row(equalizer, "EQ_HP", "GainInputLeft", "-2", "AB14=-2");
        // GainOutputLeft of the HP panel writes the same two registers as Output_HP GAINLeft and
        // GAINRight, with one value for both; the FX panel has no such attribute.
        row(equalizer, "EQ_HP", "GainOutputLeft", "-10", "3103=-10 3203=-10");
        row(equalizer, "EQ_FX", "GainOutputLeft", "-10", "");
        row(equalizer, "EQ_IN1", "Switch", "1", "");
        // Band n of EQ_FX lies in group 0x9n and of EQ_HP in 0xAn, band 10 being 0x9A; left
        // registers are Switch 01, Type 02, Gain 03, Freq 04 and Q 05, and each right register is
        // five higher. Gain -3 times 10 gives -30 in 9203 and 9208.
        row(equalizer, "EQ_FX@2", "Gain", "-3", "9203=-30 9208=-30");
        row(equalizer, "EQ_FX@1", "Switch", "1", "9101=1 9106=1");
        // Type is sent plus one: 3 gives 4, and the empty value of the EQ_HP@7 row reads as 0 and
        // gives 1.
        row(equalizer, "EQ_FX@10", "Type", "3", "9A02=4 9A07=4");
        row(equalizer, "EQ_FX@5", "Freq", "99.9", "9504=99 9509=99");
        // Q is scaled by 10000 (1.41 gives 14100), and Freq is truncated (99.9 gives 99).
        row(equalizer, "EQ_FX@6", "Q", "1.41", "9605=14100 960A=14100");
        row(equalizer, "EQ_HP@3", "Gain", "4.5", "A303=45 A308=45");
        row(equalizer, "EQ_HP@7", "Type", "", "A702=1 A707=1");
        // Bands or attributes outside the layout never reach another register.
        row(equalizer, "EQ_FX@0", "Gain", "1", "");
        row(equalizer, "EQ_FX@11", "Gain", "1", "");
        // The band must be plain digits right after @: a blank before the number, or no number at
        // all, sends nothing.
        row(equalizer, "EQ_FX@ 1", "Gain", "1", "");
        row(equalizer, "EQ_FX@", "Gain", "1", "");
        row(equalizer, "EQ_FX@1", "Save_Gain", "1", "");
        row(equalizer, "EQ_FX@1", "LGain", "1", "");
        row(equalizer, "EQ_IN1@1", "Gain", "1", "");

        // Compressor of the FX path; its switch is not inverted.
        const char* compressor = "in_Compressor_attributeChanged";
        // Compressor registers sit in group 0xB3, one per attribute; Ratio is scaled by 10, so 3.5
        // gives 35. Only the FX compressor is mapped.
        row(compressor, "Compressor_FX", "Switch", "1", "B301=1");
        row(compressor, "Compressor_FX", "Switch", "0", "B301=0");
        row(compressor, "Compressor_FX", "Threshold", "-18", "B302=-18");
        row(compressor, "Compressor_FX", "Ratio", "3.5", "B303=35");
        row(compressor, "Compressor_FX", "Attack", "5", "B304=5");
        row(compressor, "Compressor_FX", "Release", "80", "B305=80");
        row(compressor, "Compressor_FX", "Gain", "4", "B306=4");
        row(compressor, "Compressor_FX", "GainAuto", "1", "B307=1");
        row(compressor, "Compressor_FX", "Mix", "70", "B308=70");
        row(compressor, "Compressor_IN1", "Switch", "1", "");

        // Ducking.
        const char* ducking = "in_Ducking_attributeChanged";
        row(ducking, "Ducking", "Threshold", "-40", "B701=-40");
        row(ducking, "Ducking", "Attack", "10", "B702=10");
        row(ducking, "Ducking", "Reduction", "-20", "B703=-20");
        row(ducking, "Ducking", "Release", "300", "B704=300");
        row(ducking, "Ducking", "MapIN1", "1", "B705=1");
        row(ducking, "Ducking", "MapIN2", "0", "B706=0");
        // The two ducking switches differ in group (B707 and B807), while MapIN1 and MapIN2 sit in
        // adjacent registers of group 0xB7.
        row(ducking, "Ducking", "DuckingSwitchIN1", "1", "B707=1");
        row(ducking, "Ducking", "DuckingSwitchIN2", "1", "B807=1");
        // The bare DuckingSwitch, and an object name other than "Ducking", write nothing.
        row(ducking, "Ducking", "DuckingSwitch", "1", "");
        row(ducking, "Ducking_IN1", "Threshold", "-40", "");

        // Echo.
        const char* echo = "in_Echo_attributeChanged";
        // PingPong maps a nonzero number to 1 and zero or a non-number to 2: "7" gives 1, "on"
        // gives 2.
        row(echo, "Echo_FX", "PingPong", "1", "C501=1");
        row(echo, "Echo_FX", "PingPong", "7", "C501=1");
        row(echo, "Echo_FX", "PingPong", "0", "C501=2");
        row(echo, "Echo_FX", "PingPong", "on", "C501=2");
        row(echo, "Echo_FX", "Mix", "40", "C502=40");
        row(echo, "Echo_FX", "Delay", "250", "C504=250");
        row(echo, "Echo_FX", "Feedback", "30", "C507=30");
        row(echo, "Echo_FX", "DirectionLeft", "1", "C508=1");
        row(echo, "Echo_FX", "Show", "1", "");
        row(echo, "Echo_FX", "Output", "1", "");
        row(echo, "Echo_FX", "Save_Mix", "1", "");
        row(echo, "Echo", "Mix", "40", "");

        // Reverb: the type in any case, the dials by prefix.
        const char* reverb = "in_Rever_attributeChanged";
        // The four type names give 1 to 4 in the order Bypass, Studio, Live, Hall.
        row(reverb, "Rever_FX", "ReverbType", "Bypass", "C601=1");
        row(reverb, "Rever_FX", "ReverbType", "Studio", "C601=2");
        row(reverb, "Rever_FX", "ReverbType", "LIVE", "C601=3");
        row(reverb, "Rever_FX", "ReverbType", "HALL", "C601=4");
        row(reverb, "Rever_FX", "ReverbType", "hall", "C601=4");
        row(reverb, "Rever_FX", "Space", "20", "C602=20");
        row(reverb, "Rever_FX", "SpaceSize", "21", "C602=21");
        row(reverb, "Rever_FX", "MixLevel", "30", "C603=30");
        row(reverb, "Rever_FX", "Mix", "31", "C603=31");
        row(reverb, "Rever_FX", "DecayRate", "4", "C604=4");
        // Width is scaled by 100 and truncated: 0.355 gives 35, and 1 gives 100.
        row(reverb, "Rever_FX", "Width", "0.355", "C605=35");
        row(reverb, "Rever_FX", "WidthStereo", "1", "C605=100");
        // Only the listed spellings reach a dial: "Decay" alone writes nothing while "DecayRate"
        // does, and "mixLevel" fails on case.
        row(reverb, "Rever_FX", "Decay", "4", "");
        row(reverb, "Rever_FX", "mixLevel", "30", "");
        row(reverb, "Rever_FX", "Save_Mix", "30", "");
        // The object must be "Rever_FX": "Reverb_FX" writes nothing, even for ReverbType.
        row(reverb, "Reverb_FX", "Mix", "30", "");
        row(reverb, "Reverb_FX", "ReverbType", "Hall", "");

        // Two DSP overview panels.
        const char* effect = "in_fieldEffect_attributeChanged";
        // Both panels run the same nine rows, so each attribute must map alike whichever panel
        // sends it.
        for (const char* panel : {"Effect_DSP_Expand", "Effect_DSP_Close"}) {
            row(effect, panel, "Ducking", "-30", "B701=-30");
            row(effect, panel, "NoiseReduction", "2", "B102=2");
            // EQ writes one value to four registers, the gains of FX bands 1 and 4 on both sides,
            // scaled by 10 as in the band rows: 3.5 gives 35.
            row(effect, panel, "EQ", "3.5", "9103=35 9108=35 9403=35 9408=35");
            row(effect, panel, "Comp", "-10", "B302=-10");
            row(effect, panel, "Echo", "20", "C502=20");
            row(effect, panel, "Rever", "25", "C603=25");
            row(effect, panel, "Bypass", "1", "C103=1");
            row(effect, panel, "Save_EQ", "1", "");
            row(effect, panel, "Delay", "1", "");
        }
        // A panel name without Expand or Close writes nothing.
        row(effect, "Effect_DSP", "EQ", "3.5", "");

        // Loopbacks in fixed point; the fourth pair in groups 0xA to 0xC.
        const char* loopback = "in_fieldLoopback_attributeChanged";
        // The four lists run in parallel: entry i of each belongs to pair i.
        const QStringList pairs = {"Loopback_LB12", "Loopback_LB34", "Loopback_LB56", "Loopback_LB78"};
        const QStringList sources = {"5701", "5801", "5901", "5C01"};
        const QStringList lefts = {"5103", "5303", "5503", "5A03"};
        const QStringList rights = {"5203", "5403", "5603", "5B03"};
        for (int i = 0; i < pairs.size(); ++i) {
            // AudioSource goes through the source table: "Mix2" gives 12, and below "Playback
            // 9/10" gives 0 and "IN 1" gives 1.
            row(loopback, pairs[i], "AudioSource", "Mix2", sources[i] + "=12");
            // -6 dB gives 0.501187 x 33554432 = 16817052, -20 dB gives 0.1 x 33554432 = 3355443,
            // and GAIN 0 writes 33554432 to both sides.
            row(loopback, pairs[i], "GAINLeft", "-6", lefts[i] + "=16817052");
            row(loopback, pairs[i], "GAINRight", "-20", rights[i] + "=3355443");
            row(loopback, pairs[i], "GAIN", "0", lefts[i] + "=33554432 " + rights[i] + "=33554432");
            // MUTE is not mapped for any loopback.
            row(loopback, pairs[i], "MUTE", "1", "");
        }
        row(loopback, "Loopback_LB12", "AudioSource", "Playback 9/10", "5701=0");
        row(loopback, "Loopback_LB12", "AudioSource", "IN 1", "5701=1");
        // -90 dB gives 0 rather than a tiny fraction, and a non-number reads as 0 dB, which is
        // unity.
        row(loopback, "Loopback_LB12", "GAIN", "-90", "5103=0 5203=0");
        row(loopback, "Loopback_LB12", "GAIN", "gain", "5103=33554432 5203=33554432");
        row(loopback, "Loopback_A", "GAINLeft", "1", "");
        row(loopback, "Loopback_LB12", "Save_GAIN", "0", "");

        // Outputs.
        const char* output = "in_fieldOutput_attributeChanged";
        // Output sources use the same table; "Main" is not in it and gives 0.
        row(output, "Output_HP", "AudioSource", "FX", "3501=5");
        row(output, "Output_HP", "AudioSource", "Main", "3501=0");
        row(output, "Output_HP", "GAINLeft", "-10", "3103=-10");
        row(output, "Output_HP", "GAINRight", "-11", "3203=-11");
        // MUTE writes both sides at once; MUTELeft alone writes nothing.
        row(output, "Output_HP", "MUTE", "1", "3104=1 3204=1");
        // EQ must be exactly "On" or "Off" and writes AB0F, the same register as EQ_HP Switch;
        // "on" and "1" write nothing, and OTGOUT has no EQ.
        row(output, "Output_HP", "EQ", "On", "AB0F=1");
        row(output, "Output_HP", "EQ", "Off", "AB0F=0");
        row(output, "Output_HP", "EQ", "on", "");
        row(output, "Output_HP", "EQ", "1", "");
        row(output, "Output_OTGOUT", "AudioSource", "Mix C", "3601=13");
        row(output, "Output_OTGOUT", "GAINLeft", "-3", "3303=-3");
        row(output, "Output_OTGOUT", "GAINRight", "-4", "3403=-4");
        row(output, "Output_OTGOUT", "MUTE", "0", "3304=0 3404=0");
        row(output, "Output_OTGOUT", "EQ", "On", "");
        row(output, "Output_HP", "MUTELeft", "1", "");
        row(output, "Output_HP", "Save_EQ", "On", "");

        // Mixer: a point of a mix matrix; the mix and bus give the group, the
        // strip and the attribute's last letter the register.
        const char* mixer = "in_fieldMixer_attributeChanged";
        // Each entry is a strip's left register; the right one is the next number, so the seven
        // strips cover registers 1 to 14 (0x01 to 0x0E).
        const QList<QPair<QString, int>> strips = {
            {"Mixer_IN1", 1},  {"Mixer_OTGIN", 3}, {"Mixer_PB12", 5}, {"Mixer_PB34", 7},
            {"Mixer_PB56", 9}, {"Mixer_PB78", 11}, {"Mixer_FX", 13},
        };
        for (const auto& [strip, left] : strips) {
            // The register is formatted as two hex digits: for Mixer_PB78, left 11 gives "0b", so
            // the row expects 610b=2, and the next row expects 610c=2.
            row(mixer, strip, "MixA_GainMLCL", "2", QStringLiteral("61%1=2").arg(left, 2, 16, QLatin1Char('0')));
            row(mixer, strip, "MixA_GainMLCR", "2", QStringLiteral("61%1=2").arg(left + 1, 2, 16, QLatin1Char('0')));
        }
        // For each mix, the group of its left bus and of its right bus: Mix A 0x61/0x62, Mix B
        // 0x63/0x64, Mix C 0x65/0x66.
        const QList<std::tuple<QString, QString, QString>> buses = {
            {"MixA", "61", "62"},
            {"MixB", "63", "64"},
            {"MixC", "65", "66"},
        };
        for (const auto& [mix, leftBus, rightBus] : buses) {
            // GainML picks the left-bus group and GainMR the right-bus group, and the last letter
            // picks the strip's side: MixB_GainMRCR on Mixer_FX gives group 0x64, register 0x0E.
            row(mixer, "Mixer_FX", mix + "_GainMLCL", "1", leftBus + "0D=1");
            row(mixer, "Mixer_FX", mix + "_GainMRCR", "1", rightBus + "0E=1");
        }
        // Mix C's right bus is 0x66 and PB34's left register is 7, giving 6607.
        row(mixer, "Mixer_PB34", "MixC_GainMRCL", "7", "6607=7");
        row(mixer, "Mixer_IN1", "MixB_GainMLCR", "4", "6302=4");
        row(mixer, "Mixer_FX", "MixA_MixC_GainMRCL", "1", "620D=1");   // the first mix named wins
        row(mixer, "Mixer_FX", "MixB_GainMR_GainMLCL", "1", "630D=1"); // the left bus is tested first
        row(mixer, "Mixer_FX", "MixA_GainML", "1", "610D=1");          // the side is the last letter
        row(mixer, "Mixer_FX", "MixA_GainMLCX", "1", "610E=1");        // any letter but L is the right side
        // The value must be a whole number; 0.5 gives 0.
        row(mixer, "Mixer_FX", "MixA_GainMLCL", "0.5", "610D=0");
        // Mix D, a missing Gain part, and strips outside the seven write nothing.
        row(mixer, "Mixer_FX", "MixD_GainMLCL", "1", "");
        row(mixer, "Mixer_FX", "MixA_CL", "1", "");
        row(mixer, "Mixer_AUX", "MixA_GainMLCL", "1", "");
        row(mixer, "Mixer_IN12", "MixA_GainMLCL", "1", "");
        row(mixer, "Mixer_FX", "Save_MixA_GainMLCL", "1", "");
    }

    // Runs once per frames_data row, with no QFETCH here; reading the row is left to verifyRow.
    void frames() { mRecorder->verifyRow(); }

    // A reverb type outside the four names sends nothing and is reported.
    void unknownReverbTypeIsReported()
    {
        for (const char* type : {"Plate", "", "Hall2"}) {
            // ignoreMessage covers one occurrence, so it is set inside the loop before each call;
            // otherwise the failOnWarning set in init would fail the test.
            QTest::ignoreMessage(QtWarningMsg, "DeviceYW3::in_Rever_attributeChanged \"ReverbType\" data error: 0");
            mDevice->in_Rever_attributeChanged("Rever_FX", "ReverbType", type);
            // An unknown type writes no frame at all, whereas the ZQ40 writes 0 for the same case.
            QVERIFY(mRecorder->framesAfter().isEmpty());
        }
    }

    // The equalizer and the mixer compose command ids from names: whatever the
    // names and values, a frame only ever reaches a band register of the panel
    // or a point of a mix.
    void composedCommandsStayInPlace()
    {
        // The bands and the register bounds 1 to 10 match the frames_data band rows: groups 0x91
        // to 0x9A for EQ_FX and 0xA1 to 0xAA for EQ_HP, with registers 01 to 0A.
        const QList<int> bands = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        mRecorder->sweepEqualizerBands("EQ_FX");
        mRecorder->verifyCommandsWithin(0x9, bands, 1, 10);
        mRecorder->sweepEqualizerBands("EQ_HP");
        mRecorder->verifyCommandsWithin(0xA, bands, 1, 10);

        // Valid strips are mixed with near misses (a trailing letter, no suffix, an empty name,
        // other models' strips) so that both kinds go through the same sweep.
        const QStringList strips = {"Mixer_FX", "Mixer_FXL", "Mixer_", "", "Mixer_AUX", "Mixer_IN12", "Mixer_PB78"};
        const QStringList points = {"MixA_GainMLCL",   "MixC_GainMRCR",      "MixD_GainMLCL",
                                    "MixAMixC_GainMR", "GainMLCL",           "MixB_GainMLCLCR",
                                    "MixB_GainM",      "Save_MixA_GainMLCL", "MixB"};
        mRecorder->sweepMixerPoints(strips, points);
        // The bounds match the mixer rows: bus groups 0x61 to 0x66, and registers 0x01 to 0x0E for
        // the seven strips.
        mRecorder->verifyCommandsWithin(6, {1, 2, 3, 4, 5, 6}, 1, 14);
    }

private:
    std::unique_ptr<ModelFrameRecorder> mRecorder;
    DeviceYW3* mDevice = nullptr;
};

ZQ_TEST_MAIN(tst_DeviceYW3)
#include "tst_DeviceYW3.moc"
