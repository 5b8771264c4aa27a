/*
 * Translates attribute changes from the UI pages into register writes for one device model. Each
 * slot receives an object name, an attribute and a text value, picks a static table keyed by the
 * object and attribute, and passes it to DeviceJ57Map. DeviceJ57Map converts the text with the
 * row's converter and sends it to the row's command ids. Every table is a function-local static,
 * built once on first use. The mixer and equalizer slots derive their targets from the attribute
 * name, not from a fixed row. Command ids follow the CommandId layout, so 0x2104 is class 2, group
 * 1, register 0x04.
 */
#include "device/DeviceJ57.h"

#include "device/DeviceJ57Map.h"
#include "device/FrameValue.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using Map = DeviceJ57Map;
using Route = DeviceJ57Map::Route;

// Text outside the table maps to 0, so "Mic1" gives 1 and an unknown name gives 0; the five
// lookups below behave the same way.
qint32 micType(const QString& text)
{
    static const QHash<QString, qint32> types = {{"Mic1", 1}, {"Mic35", 2}, {"MicHP", 3}};
    return types.value(text, 0);
}

qint32 noiseReductionType(const QString& text)
{
    static const QHash<QString, qint32> types = {{"NC1", 15}, {"NC2", 30}, {"NC3", 45}};
    return types.value(text, 0);
}

qint32 reverbType(const QString& text)
{
    static const QHash<QString, qint32> types = {{"Bypass", 1}, {"STUDIO", 2}, {"LIVE", 3}, {"HALL", 4}};
    return types.value(text, 0);
}

qint32 brightness(const QString& text)
{
    static const QHash<QString, qint32> levels = {{"Normal", 1}, {"Bright", 2}};
    return levels.value(text, 0);
}

qint32 usbCCharging(const QString& text)
{
    static const QHash<QString, qint32> modes = {{"Charge", 1}, {"Discharge", 2}, {"Disabled", 3}};
    return modes.value(text, 0);
}

qint32 firmwareSelected(const QString& text)
{
    static const QHash<QString, qint32> modes = {{"Mobile mode", 1}, {"Live streaming mode", 2}, {"Pro audio mode", 3}};
    return modes.value(text, 0);
}

qint32 source(const QString& text)
{
    // Unlike the lookups above, an unknown source name gives -1 here, not 0.
    return DeviceJ57::sourceNumber(text);
}

// The compressor's switch register means "bypass": on is 0, off is 1.
qint32 invertedSwitch(const QString& text)
{
    // Any text that toInt turns into 0 becomes 1, and every other value becomes 0.
    return FrameValue::toInt(text) == 0 ? 1 : 0;
}

// Rows that serve several objects with the same routes.
void addShared(Map::Table& table, const QStringList& objectNames, const QString& attribute, const Route& route)
{
    // The same route is stored once for each object name, so several pages reach one register.
    for (const QString& objectName : objectNames)
        table.insert({objectName, attribute}, route);
}

const Map::Table& systemTable()
{
    // 0x1101 is class 1, group 1, register 0x01.
    static const Map::Table table = {
        {{"MainWindow", "Auth"}, Map::route({0x1101}, &FrameValue::toInt)},
        {{"MainWindow", "HeartBeat"}, Map::route({0x1124}, &FrameValue::toInt)},
        {{"MainWindow", "NeedSync"}, Map::route({0x1126}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& headTable()
{
    static const Map::Table table = {
        {{"WorkspaceDownload", "Clicked"}, Map::route({0x1105}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& inputTable()
{
    // The group nibble is the input (1 IN1, 2 IN2, 3 AUX, 5 BT, 7 OTGIN) and the register names
    // the attribute: 0x04 gain, 0x05 mute, 0x0A anti. Only IN1 has a MIC row, and only IN1 and IN2
    // have 48V. AUX gain goes through curveA, while BT and OTG-in gain go through curveB.
    static const Map::Table table = {
        {{"Input_IN1", "MIC"}, Map::route({0x2102}, &micType)},
        {{"Input_IN1", "48V"}, Map::route({0x2103}, &FrameValue::toInt)},
        {{"Input_IN1", "GAIN"}, Map::route({0x2104}, &FrameValue::toInt)},
        {{"Input_IN1", "MUTE"}, Map::route({0x2105}, &FrameValue::toInt)},
        {{"Input_IN1", "ANTI"}, Map::route({0x210A}, &FrameValue::toInt)},
        {{"Input_IN2", "48V"}, Map::route({0x2203}, &FrameValue::toInt)},
        {{"Input_IN2", "GAIN"}, Map::route({0x2204}, &FrameValue::toInt)},
        {{"Input_IN2", "MUTE"}, Map::route({0x2205}, &FrameValue::toInt)},
        {{"Input_IN2", "ANTI"}, Map::route({0x220A}, &FrameValue::toInt)},
        {{"Input_AUX", "GAIN"}, Map::route({0x2304}, &Map::curveA)},
        {{"Input_AUX", "MUTE"}, Map::route({0x2305}, &FrameValue::toInt)},
        {{"Input_AUX", "ANTI"}, Map::route({0x230A}, &FrameValue::toInt)},
        {{"Input_BT", "GAIN"}, Map::route({0x2504}, &Map::curveB)},
        {{"Input_BT", "MUTE"}, Map::route({0x2505}, &FrameValue::toInt)},
        {{"Input_BT", "ANTI"}, Map::route({0x250A}, &FrameValue::toInt)},
        {{"Input_OTGIN", "GAIN"}, Map::route({0x2704}, &Map::curveB)},
        {{"Input_OTGIN", "MUTE"}, Map::route({0x2705}, &FrameValue::toInt)},
        {{"Input_OTGIN", "ANTI"}, Map::route({0x270A}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& effectTable()
{
    // A lambda fills the table once. Level and MuteFX rows exist only for Effect_Integration,
    // while noise and reverb rows are added for both Effect_Integration and their own page, so
    // both reach the same register.
    static const Map::Table table = [] {
        const QStringList integration = {"Effect_Integration"};
        const QStringList noise = {"Effect_Integration", "Effect_NC"};
        const QStringList reverb = {"Effect_Integration", "Effect_Reverb"};
        Map::Table rows;
        // All rows here are class 4, group 4, with registers 0x01 to 0x0F; Width is scaled by
        // times100 before it is sent.
        addShared(rows, integration, "Input1Level", Map::route({0x4401}, &FrameValue::toInt));
        addShared(rows, integration, "Input2Level", Map::route({0x4402}, &FrameValue::toInt));
        addShared(rows, integration, "AuxLevel", Map::route({0x4403}, &FrameValue::toInt));
        addShared(rows, integration, "BluetoothLevel", Map::route({0x4404}, &FrameValue::toInt));
        addShared(rows, integration, "OtgLevel", Map::route({0x4405}, &FrameValue::toInt));
        addShared(rows, noise, "NoiseReduction", Map::route({0x4406}, &FrameValue::toInt));
        addShared(rows, noise, "NoiseReductionType", Map::route({0x4407}, &noiseReductionType));
        addShared(rows, reverb, "DryWet", Map::route({0x4408}, &FrameValue::toInt));
        addShared(rows, reverb, "Room", Map::route({0x4409}, &FrameValue::toInt));
        addShared(rows, reverb, "Decay", Map::route({0x440A}, &FrameValue::toInt));
        addShared(rows, reverb, "ReverbType", Map::route({0x440B}, &reverbType));
        addShared(rows, integration, "MuteFX", Map::route({0x440C}, &FrameValue::toInt));
        addShared(rows, reverb, "Width", Map::route({0x440F}, &FrameValue::times100));
        return rows;
    }();
    return table;
}

const Map::Table& loopbackTable()
{
    static const Map::Table table = [] {
        Map::Table rows;
        // Loopback pairs 1/2 to 7/8: source on the left channel's group, gains in fixed point.
        const std::array<QString, 4> pairs = {"Loopback_LB12", "Loopback_LB34", "Loopback_LB56", "Loopback_LB78"};
        for (int pair = 0; pair < 4; ++pair) {
            // Each pair steps two groups. For pair 2 ("Loopback_LB56"), left is 0x5500 and right
            // is 0x5600, so AudioSource goes to 0x5502, GAINLeft to 0x5503 and GAINRight to
            // 0x5603.
            const auto left = static_cast<quint16>(0x5100 + 0x200 * pair);
            const auto right = static_cast<quint16>(left + 0x100);
            // The explicit quint16 is needed because an int result inside braces would be a
            // narrowing conversion and fail to compile.
            rows.insert({pairs[pair], "AudioSource"}, Map::route({quint16(left | 0x02)}, &source));
            rows.insert({pairs[pair], "GAINLeft"}, Map::route({quint16(left | 0x03)}, &FrameValue::toFixedGain));
            rows.insert({pairs[pair], "GAINRight"}, Map::route({quint16(right | 0x03)}, &FrameValue::toFixedGain));
        }
        // The two loopback strips of the live page drive the first two pairs with plain decibels.
        const std::array<QString, 2> strips = {"Loopback_A", "Loopback_B"};
        for (int strip = 0; strip < 2; ++strip) {
            // Strip 1 ("Loopback_B") uses the same groups as pair 1 (0x5300 and 0x5400), so its
            // MUTE writes both 0x5304 and 0x5404 in one change.
            const auto left = static_cast<quint16>(0x5100 + 0x200 * strip);
            const auto right = static_cast<quint16>(left + 0x100);
            rows.insert({strips[strip], "GAINLeft"}, Map::route({quint16(left | 0x03)}, &FrameValue::toInt));
            rows.insert({strips[strip], "GAINRight"}, Map::route({quint16(right | 0x03)}, &FrameValue::toInt));
            rows.insert({strips[strip], "MUTE"},
                        Map::route({quint16(left | 0x04), quint16(right | 0x04)}, &FrameValue::toInt));
        }
        return rows;
    }();
    return table;
}

const Map::Table& outputTable()
{
    // MUTE lists both channel registers, so one change mutes both sides, while MUTELeft and
    // MUTERight write one each. The source register sits in the right channel's group (0x6402,
    // 0x6202), unlike the loopback pairs, which use the left group.
    static const Map::Table table = {
        {{"Output_HP", "AudioSource"}, Map::route({0x6402}, &source)},
        {{"Output_HP", "GAINLeft"}, Map::route({0x6303}, &Map::curveA)},
        {{"Output_HP", "GAINRight"}, Map::route({0x6403}, &Map::curveA)},
        {{"Output_HP", "MUTE"}, Map::route({0x6304, 0x6404}, &FrameValue::toInt)},
        {{"Output_HP", "MUTELeft"}, Map::route({0x6304}, &FrameValue::toInt)},
        {{"Output_HP", "MUTERight"}, Map::route({0x6404}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "AudioSource"}, Map::route({0x6202}, &source)},
        {{"Output_OTGOUT", "GAINLeft"}, Map::route({0x6103}, &Map::curveB)},
        {{"Output_OTGOUT", "GAINRight"}, Map::route({0x6203}, &Map::curveB)},
        {{"Output_OTGOUT", "MUTE"}, Map::route({0x6104, 0x6204}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "MUTELeft"}, Map::route({0x6104}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "MUTERight"}, Map::route({0x6204}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& othersTable()
{
    static const Map::Table table = [] {
        const QStringList scenes = {"ConfigMenuMble", "ConfigMenuLive"};
        const QStringList menus = {"ConfigMenuMble", "ConfigMenuLive", "ConfigMenuTyro", "ConfigMenuProf"};
        // The Tyro menu's DuckingSwitch and the Ducking page's DuckingSwitch share register
        // 0x4307.
        Map::Table rows = {
            {{"ConfigMenuTyro", "DuckingSwitch"}, Map::route({0x4307}, &FrameValue::toInt)},
            {{"Ducking", "Threshold"}, Map::route({0x4301}, &FrameValue::toInt)},
            {{"Ducking", "Attack"}, Map::route({0x4302}, &FrameValue::toInt)},
            {{"Ducking", "Reduction"}, Map::route({0x4303}, &FrameValue::toInt)},
            {{"Ducking", "Release"}, Map::route({0x4304}, &FrameValue::toInt)},
            {{"Ducking", "MapIN1"}, Map::route({0x4305}, &FrameValue::toInt)},
            {{"Ducking", "MapIN2"}, Map::route({0x4306}, &FrameValue::toInt)},
            {{"Ducking", "DuckingSwitch"}, Map::route({0x4307}, &FrameValue::toInt)},
            {{"SettingsDevice", "Brightness"}, Map::route({0x1104}, &brightness)},
            {{"SettingsDevice", "Bluetooth"}, Map::route({0x111A}, &FrameValue::toInt)},
            {{"SettingsDevice", "OtgDirection"}, Map::route({0x111B}, &FrameValue::toInt)},
            {{"SettingsDevice", "UsbCCharging"}, Map::route({0x111C}, &usbCCharging)},
            {{"SettingsDevice", "FirmwareSelected"}, Map::route({0x111D}, &firmwareSelected)},
            {{"SettingsDevice", "AutoPoweroff"}, Map::route({0x111E}, &FrameValue::toInt)},
            {{"SettingsDevice", "RestoreDefault"}, Map::route({0x1121}, &FrameValue::toInt)},
            {{"SettingsDevice", "MainButtonSingle"}, Map::route({0x1122}, &FrameValue::toInt)},
            {{"SettingsDevice", "MainButtonDouble"}, Map::route({0x1123}, &FrameValue::toInt)},
            {{"SettingsAbout", "UpdateFirmware"}, Map::route({0x111F}, &FrameValue::toInt)},
            {{"Workspace", "LoadSettings"}, Map::route({0x1120}, &FrameValue::toInt)},
        };
        // Menu items carry no value of their own: the device is told which one was chosen.
        addShared(rows, scenes, "Chat", Map::route({0x4501}, &Map::constantOne));
        addShared(rows, scenes, "Vocal", Map::route({0x4502}, &Map::constantOne));
        // Preset rows are added for all four menus, while the scene rows above are added for the
        // mobile and live menus only.
        addShared(rows, menus, "Load preset1", Map::route({0x110E}, &Map::constantOne));
        addShared(rows, menus, "Load preset2", Map::route({0x1112}, &Map::constantOne));
        addShared(rows, menus, "Save preset1", Map::route({0x1108}, &Map::constantOne));
        addShared(rows, menus, "Save preset2", Map::route({0x110B}, &Map::constantOne));
        return rows;
    }();
    return table;
}

const Map::Table& equalizerTable()
{
    // One attribute can feed several registers, each with its own converter: EQ_IN1 Gain sends the
    // fixed-point form to 0x9B0D and the plain integer to 0x9B12. EQ_HP GainOutputLeft writes the
    // same two registers as the headphone output's own gains.
    static const Map::Table table = {
        {{"EQ_HP", "Switch"}, Map::route({0xAB0F}, &FrameValue::toInt)},
        {{"EQ_HP", "GainInputLeft"}, Map::route({0xAB14}, &FrameValue::toInt)},
        // The headphone equalizer's output gain is the headphone output's own gain.
        {{"EQ_HP", "GainOutputLeft"}, Map::route({0x6303, 0x6403}, &Map::curveA)},
        {{"EQ_IN1", "Switch"}, Map::route({0x9B0F}, &FrameValue::toInt)},
        {{"EQ_IN1", "Gain"}, Map::route({{0x9B0D, &FrameValue::toFixedGain}, {0x9B12, &FrameValue::toInt}})},
        {{"EQ_IN2", "Switch"}, Map::route({0x9B10}, &FrameValue::toInt)},
        {{"EQ_IN2", "Gain"}, Map::route({{0x9B0E, &FrameValue::toFixedGain}, {0x9B13, &FrameValue::toInt}})},
    };
    return table;
}

const Map::AttributeTable& compressorTable()
{
    // Keyed by attribute alone, so every object name reaches the same compressor registers (class
    // 4, group 6).
    static const Map::AttributeTable table = {
        {"Switch", Map::route({0x4601}, &invertedSwitch)},      {"Threshold", Map::route({0x4602}, &FrameValue::toInt)},
        {"Ratio", Map::route({0x4603}, &FrameValue::times10)},  {"Attack", Map::route({0x4604}, &FrameValue::toInt)},
        {"Release", Map::route({0x4605}, &FrameValue::toInt)},  {"Gain", Map::route({0x4606}, &FrameValue::toInt)},
        {"GainAuto", Map::route({0x4607}, &FrameValue::toInt)}, {"Mix", Map::route({0x4608}, &FrameValue::toInt)},
    };
    return table;
}

// Register of a mixer source: the strip's name and the side of the source channel.
const QHash<QString, int>& mixerSources()
{
    // Left and right sides of each source get consecutive numbers, from 1 for "Mixer_PB12L" to 20
    // for "Mixer_FXR".
    static const QHash<QString, int> sources = {
        {"Mixer_PB12L", 1}, {"Mixer_PB12R", 2},   {"Mixer_PB34L", 3},   {"Mixer_PB34R", 4},   {"Mixer_PB56L", 5},
        {"Mixer_PB56R", 6}, {"Mixer_PB78L", 7},   {"Mixer_PB78R", 8},   {"Mixer_IN12L", 9},   {"Mixer_IN12R", 10},
        {"Mixer_AUXL", 11}, {"Mixer_AUXR", 12},   {"Mixer_OTGINL", 13}, {"Mixer_OTGINR", 14}, {"Mixer_BTL", 15},
        {"Mixer_BTR", 16},  {"Mixer_PB910L", 17}, {"Mixer_PB910R", 18}, {"Mixer_FXL", 19},    {"Mixer_FXR", 20},
    };
    return sources;
}

} // namespace

DeviceJ57::DeviceJ57(QObject* parent) : DeviceType1(parent)
{
    // The product and vendor constants identify this model to the base class.
    setUsbId(kVendorId, kProductId);
    // The threshold is stored as given; the base class keeps it as ten decimal digits.
    setFirmwareThreshold(QStringLiteral("7402333622"));
}

DeviceJ57::~DeviceJ57()
{
    // The threads stop before any part of the object goes away.
    stop();
}

// Returns -1 for an unknown name; "Mix A" gives 1 and "FX" gives 17.
qint32 DeviceJ57::sourceNumber(const QString& name)
{
    static const QHash<QString, qint32> sources = {
        {"Mix A", 1},          {"Mix B", 2},         {"Mix C", 3},         {"Mix D", 4},         {"Mix E", 5},
        {"IN 1", 6},           {"IN 2", 7},          {"IN 1+2", 8},        {"AUX", 9},           {"BT", 10},
        {"OTG IN", 11},        {"Playback 1/2", 12}, {"Playback 3/4", 13}, {"Playback 5/6", 14}, {"Playback 7/8", 15},
        {"Playback 9/10", 16}, {"FX", 17},
    };
    return sources.value(name, -1);
}

void DeviceJ57::in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Unlike the other table slots, system attributes go through send with no
    // workspace-bookkeeping check.
    Map::send(*this, systemTable(), objectName, attribute, value);
}

void DeviceJ57::in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, headTable(), objectName, attribute, value);
}

void DeviceJ57::in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, inputTable(), objectName, attribute, value);
}

// A point of a mix matrix: "MixB_GainMRCL" is the right bus of mix B fed by the
// left side of the strip's source.
void DeviceJ57::in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Bookkeeping attributes are filtered out before any name matching.
    if (isWorkspaceBookkeeping(attribute))
        return;
    static const std::array<Map::Mix, 5> mixes = {
        Map::Mix{"MixA", 0x31, 0x32}, Map::Mix{"MixB", 0x33, 0x34}, Map::Mix{"MixC", 0x35, 0x36},
        Map::Mix{"MixD", 0x37, 0x38}, Map::Mix{"MixE", 0x3B, 0x3C},
    };
    // The first mix whose name occurs anywhere in the attribute wins. No mix name contains
    // another, so the order of the array does not change the result.
    const auto mix = std::find_if(mixes.begin(), mixes.end(),
                                  [&](const Map::Mix& m) { return attribute.contains(QLatin1String(m.name)); });
    if (mix == mixes.end())
        return;
    static const std::array<const char*, 4> points = {"GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR"};
    const auto point =
        std::find_if(points.begin(), points.end(), [&](const char* p) { return attribute.contains(QLatin1String(p)); });
    if (point == points.end())
        return;
    const QLatin1String pointName(*point);
    // Index 5 of a point name is the side after "GainM", which picks the bus. The last character
    // is the source side, appended to the object name. Example: "MixB_GainMRCL" on "Mixer_IN12"
    // picks the right bus 0x34 and source "Mixer_IN12L", which is 9.
    const int bus = pointName.at(5) == QLatin1Char('L') ? mix->leftBus : mix->rightBus;
    Map::sendMixPoint(*this, bus, mixerSources(), objectName + pointName.back(), value);
}

void DeviceJ57::in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, effectTable(), objectName, attribute, value);
}

void DeviceJ57::in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Loopback pairs and the two live-page strips share this table, so either page reaches the
    // same registers.
    Map::sendUnlessBookkeeping(*this, loopbackTable(), objectName, attribute, value);
}

void DeviceJ57::in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, outputTable(), objectName, attribute, value);
}

void DeviceJ57::in_Others_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, othersTable(), objectName, attribute, value);
}

// The two inputs share the equalizer class 9: IN1 has the left registers of
// each band, IN2 the right ones.
void DeviceJ57::in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Each panel names the equalizer class and the bands it drives: EQ_HP uses class 0xA with both
    // bands, and the two inputs share class 9 with one side each.
    static const QHash<QString, Map::BandPanel> bandPanels = {
        {"EQ_HP", {0xA, Map::BothBands}}, {"EQ_IN1", {0x9, Map::LeftBand}}, {"EQ_IN2", {0x9, Map::RightBand}}};
    Map::sendEqualizer(*this, equalizerTable(), bandPanels, objectName, attribute, value);
}

void DeviceJ57::in_Compressor_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The object name is ignored because the compressor table has no per-object rows.
    Q_UNUSED(objectName)
    Map::send(*this, compressorTable(), attribute, value);
}
