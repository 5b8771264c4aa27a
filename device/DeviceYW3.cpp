/*
 * Maps the YW3's panel and strip attribute triples to device frames through the shared J57 map
 * helpers. Each table lives in a function-local static built on first use and reused afterwards. A
 * slot picks its table, sometimes after dropping workspace bookkeeping or decoding the attribute
 * text itself, and DeviceJ57Map looks up the route and queues its frames. Audio sources travel as
 * numbers, translated from their display names by sourceNumber and back by sourceName, which share
 * one numbering.
 */
#include "device/DeviceYW3.h"

#include "device/DeviceJ57Map.h"
#include "device/FrameValue.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace {

using Map = DeviceJ57Map;

// Gives sourceNumber the free-function shape a route's Convert needs, so AudioSource rows can use
// it; an unknown name converts to 0.
qint32 source(const QString& text)
{
    return DeviceYW3::sourceNumber(text);
}

const Map::Table& systemTable()
{
    // "SyncApplied" always sends 0, whatever the value text says; the other rows pass the text on
    // as an integer.
    static const Map::Table table = {
        {{"MainWindow", "Auth"}, Map::route({0x1101}, &FrameValue::toInt)},
        {{"MainWindow", "HeartBeat"}, Map::route({0x1107}, &FrameValue::toInt)},
        {{"MainWindow", "SyncApplied"}, Map::route({0x110C}, &Map::constantZero)},
        {{"MainWindow", "NeedSync"}, Map::route({0x110D}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& headTable()
{
    // UpdateFirmware always sends 1, whatever the value text; bookkeeping attributes never reach
    // this table, as the head slot filters them.
    static const Map::Table table = {
        // The settings page counts modes from 0, the device from 1.
        {{"SettingsDevice", "ModeSelect"}, Map::route({0x1109}, &FrameValue::toIntPlus1)},
        {{"SettingsDevice", "Luminance"}, Map::route({0x1104}, &FrameValue::toInt)},
        {{"SettingsAbout", "UpdateFirmware"}, Map::route({0x1110}, &Map::constantOne)},
        {{"WorkspaceDownload", "Clicked"}, Map::route({0x1105}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& inputTable()
{
    // Only IN1 and the OTG input have rows; the OTG input's gain and mute use registers 5 and 6 as
    // IN1 does, in group 3 instead of 1, and IN1's MIX and LCUT sit in group 5 of the same class.
    static const Map::Table table = {
        {{"Input_IN1", "48V"}, Map::route({0x2102}, &FrameValue::toInt)},
        {{"Input_IN1", "INST"}, Map::route({0x2103}, &FrameValue::toInt)},
        {{"Input_IN1", "GAIN"}, Map::route({0x2105}, &FrameValue::toInt)},
        {{"Input_IN1", "MUTE"}, Map::route({0x2106}, &FrameValue::toInt)},
        {{"Input_IN1", "MIX"}, Map::route({0x2501}, &FrameValue::toInt)},
        {{"Input_IN1", "LCUT"}, Map::route({0x2502}, &FrameValue::toInt)},
        {{"Input_OTGIN", "GAIN"}, Map::route({0x2305}, &FrameValue::toInt)},
        {{"Input_OTGIN", "MUTE"}, Map::route({0x2306}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& equalizerTable()
{
    // Panel-wide settings use group 0xB, above the band groups 1 to 10, so they never share an id
    // with a band frame; the switch register 0xAB0F is also written by the output slot's headphone
    // "EQ" attribute.
    static const Map::Table table = {
        {{"EQ_FX", "Switch"}, Map::route({0x9B0F}, &FrameValue::toInt)},
        {{"EQ_FX", "Gain"}, Map::route({0x9B0D}, &FrameValue::toFloat)},
        {{"EQ_HP", "Switch"}, Map::route({0xAB0F}, &FrameValue::toInt)},
        {{"EQ_HP", "GainInputLeft"}, Map::route({0xAB14}, &FrameValue::toInt)},
        // The headphone equalizer's output gain is the headphone output's own gain.
        {{"EQ_HP", "GainOutputLeft"}, Map::route({0x3103, 0x3203}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& compressorTable()
{
    // Each compressor dial has its own register in group 3 of class 0xB; Ratio alone goes through
    // times10.
    static const Map::Table table = {
        {{"Compressor_FX", "Switch"}, Map::route({0xB301}, &FrameValue::toInt)},
        {{"Compressor_FX", "Threshold"}, Map::route({0xB302}, &FrameValue::toInt)},
        {{"Compressor_FX", "Ratio"}, Map::route({0xB303}, &FrameValue::times10)},
        {{"Compressor_FX", "Attack"}, Map::route({0xB304}, &FrameValue::toInt)},
        {{"Compressor_FX", "Release"}, Map::route({0xB305}, &FrameValue::toInt)},
        {{"Compressor_FX", "Gain"}, Map::route({0xB306}, &FrameValue::toInt)},
        {{"Compressor_FX", "GainAuto"}, Map::route({0xB307}, &FrameValue::toInt)},
        {{"Compressor_FX", "Mix"}, Map::route({0xB308}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& duckingTable()
{
    // The effect panel's "Ducking" attribute also lands on 0xB701, so it and this table's
    // Threshold write the same register.
    static const Map::Table table = {
        {{"Ducking", "Threshold"}, Map::route({0xB701}, &FrameValue::toInt)},
        {{"Ducking", "Attack"}, Map::route({0xB702}, &FrameValue::toInt)},
        {{"Ducking", "Reduction"}, Map::route({0xB703}, &FrameValue::toInt)},
        {{"Ducking", "Release"}, Map::route({0xB704}, &FrameValue::toInt)},
        {{"Ducking", "MapIN1"}, Map::route({0xB705}, &FrameValue::toInt)},
        {{"Ducking", "MapIN2"}, Map::route({0xB706}, &FrameValue::toInt)},
        {{"Ducking", "DuckingSwitchIN1"}, Map::route({0xB707}, &FrameValue::toInt)},
        // The second input's switch lives in the next group.
        {{"Ducking", "DuckingSwitchIN2"}, Map::route({0xB807}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& echoTable()
{
    // PingPong goes through toNot0 rather than toInt, and the echo slot filters "Show" and
    // bookkeeping before this lookup.
    static const Map::Table table = {
        // Ping-pong on is 1, off is 2.
        {{"Echo_FX", "PingPong"}, Map::route({0xC501}, &FrameValue::toNot0)},
        {{"Echo_FX", "Mix"}, Map::route({0xC502}, &FrameValue::toInt)},
        {{"Echo_FX", "Delay"}, Map::route({0xC504}, &FrameValue::toInt)},
        {{"Echo_FX", "Feedback"}, Map::route({0xC507}, &FrameValue::toInt)},
        {{"Echo_FX", "DirectionLeft"}, Map::route({0xC508}, &FrameValue::toInt)},
    };
    return table;
}

const Map::Table& effectTable()
{
    // Built once by a lambda: the same seven attribute rows are copied under both DSP panel names,
    // so the expanded and the closed panel send identical frames.
    static const Map::Table table = [] {
        // Several rows reuse other panels' registers: Comp is the compressor threshold, Echo the
        // echo mix, Rever the reverb mix and Ducking the ducking threshold. EQ writes one value to
        // the left and right gain registers of bands 1 and 4.
        const Map::AttributeTable attributes = {
            {"Ducking", Map::route({0xB701}, &FrameValue::toInt)},
            {"NoiseReduction", Map::route({0xB102}, &FrameValue::toInt)},
            // Bands 1 and 4 of the FX equalizer, both channels.
            {"EQ", Map::route({0x9103, 0x9108, 0x9403, 0x9408}, &FrameValue::times10)},
            {"Comp", Map::route({0xB302}, &FrameValue::toInt)},
            {"Echo", Map::route({0xC502}, &FrameValue::toInt)},
            {"Rever", Map::route({0xC603}, &FrameValue::toInt)},
            {"Bypass", Map::route({0xC103}, &FrameValue::toInt)},
        };
        Map::Table rows;
        for (const QString& panel : {QStringLiteral("Effect_DSP_Expand"), QStringLiteral("Effect_DSP_Close")}) {
            for (auto row = attributes.constBegin(); row != attributes.constEnd(); ++row)
                rows.insert({panel, row.key()}, row.value());
        }
        return rows;
    }();
    return table;
}

const Map::Table& loopbackTable()
{
    // Each of the four pairs yields four rows; "GAIN" sends the same toFixedGain value to the left
    // and then the right register.
    static const Map::Table table = [] {
        struct Pair
        {
            const char* name;
            quint16 source;
            quint16 left;
            quint16 right;
        };
        // The fourth pair's gains sit in groups 0xA and 0xB, its source in group 0xC.
        static const std::array<Pair, 4> pairs = {
            Pair{"Loopback_LB12", 0x5701, 0x5103, 0x5203},
            Pair{"Loopback_LB34", 0x5801, 0x5303, 0x5403},
            Pair{"Loopback_LB56", 0x5901, 0x5503, 0x5603},
            Pair{"Loopback_LB78", 0x5C01, 0x5A03, 0x5B03},
        };
        Map::Table rows;
        for (const Pair& pair : pairs) {
            const QString name = QString::fromLatin1(pair.name);
            // A source name that sourceNumber does not know still sends a frame, with value 0.
            rows.insert({name, "AudioSource"}, Map::route({pair.source}, &source));
            rows.insert({name, "GAINLeft"}, Map::route({pair.left}, &FrameValue::toFixedGain));
            rows.insert({name, "GAINRight"}, Map::route({pair.right}, &FrameValue::toFixedGain));
            rows.insert({name, "GAIN"}, Map::route({pair.left, pair.right}, &FrameValue::toFixedGain));
        }
        return rows;
    }();
    return table;
}

const Map::Table& outputTable()
{
    // MUTE writes both channel registers of an output in one route, left first; the gains stay per
    // channel and go as plain integers.
    static const Map::Table table = {
        {{"Output_HP", "AudioSource"}, Map::route({0x3501}, &source)},
        {{"Output_HP", "GAINLeft"}, Map::route({0x3103}, &FrameValue::toInt)},
        {{"Output_HP", "GAINRight"}, Map::route({0x3203}, &FrameValue::toInt)},
        {{"Output_HP", "MUTE"}, Map::route({0x3104, 0x3204}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "AudioSource"}, Map::route({0x3601}, &source)},
        {{"Output_OTGOUT", "GAINLeft"}, Map::route({0x3303}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "GAINRight"}, Map::route({0x3403}, &FrameValue::toInt)},
        {{"Output_OTGOUT", "MUTE"}, Map::route({0x3304, 0x3404}, &FrameValue::toInt)},
    };
    return table;
}

// Register of a mixer source: the strip's name and the side of the source channel.
const QHash<QString, int>& mixerSources()
{
    // Keys are the strip's object name plus the side letter the mixer slot appends: "Mixer_FX" and
    // 'R' give "Mixer_FXR", register 14.
    static const QHash<QString, int> sources = {
        {"Mixer_IN1L", 1},   {"Mixer_IN1R", 2},   {"Mixer_OTGINL", 3}, {"Mixer_OTGINR", 4}, {"Mixer_PB12L", 5},
        {"Mixer_PB12R", 6},  {"Mixer_PB34L", 7},  {"Mixer_PB34R", 8},  {"Mixer_PB56L", 9},  {"Mixer_PB56R", 10},
        {"Mixer_PB78L", 11}, {"Mixer_PB78R", 12}, {"Mixer_FXL", 13},   {"Mixer_FXR", 14},
    };
    return sources;
}

} // namespace

DeviceYW3::DeviceYW3(QObject* parent) : DeviceType1(parent)
{
    setUsbId(kVendorId, kProductId);
    setFirmwareThreshold(QStringLiteral("0000000000"));
}

DeviceYW3::~DeviceYW3()
{
    // The threads stop before any part of the object goes away.
    stop();
}

qint32 DeviceYW3::sourceNumber(const QString& name)
{
    // Each mix answers to three spellings with the same number; a name not listed gives 0. Numbers
    // 2, 4 and 6 have no name here.
    static const QHash<QString, qint32> sources = {
        {"IN 1", 1},         {"OTG IN", 3},        {"FX", 5},     {"Playback 1/2", 7}, {"Playback 3/4", 8},
        {"Playback 5/6", 9}, {"Playback 7/8", 10}, {"Mix 1", 11}, {"Mix1", 11},        {"Mix A", 11},
        {"Mix 2", 12},       {"Mix2", 12},         {"Mix B", 12}, {"Mix 3", 13},       {"Mix3", 13},
        {"Mix C", 13},
    };
    return sources.value(name, 0);
}

QString DeviceYW3::sourceName(qint32 number)
{
    // Only the letter spellings come back, so sourceNumber("Mix 1") followed by sourceName gives
    // "Mix A"; a number without a row gives an empty string.
    static const QHash<qint32, QString> names = {
        {1, "IN 1"},         {3, "OTG IN"},        {5, "FX"},     {7, "Playback 1/2"}, {8, "Playback 3/4"},
        {9, "Playback 5/6"}, {10, "Playback 7/8"}, {11, "Mix A"}, {12, "Mix B"},       {13, "Mix C"},
    };
    return names.value(number);
}

void DeviceYW3::in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value)
{
    // System triples are sent without the bookkeeping filter the strip slots apply.
    Map::send(*this, systemTable(), objectName, attribute, value);
}

void DeviceYW3::in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, headTable(), objectName, attribute, value);
}

void DeviceYW3::in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, inputTable(), objectName, attribute, value);
}

// Both equalizers are stereo.
void DeviceYW3::in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Class 0x9 for the FX equalizer and 0xA for the headphone one; "EQ_HP@3" with "Gain" thus
    // reaches 0xA303 and 0xA308.
    static const QHash<QString, Map::BandPanel> bandPanels = {{"EQ_FX", {0x9, Map::BothBands}},
                                                              {"EQ_HP", {0xA, Map::BothBands}}};
    Map::sendEqualizer(*this, equalizerTable(), bandPanels, objectName, attribute, value);
}

void DeviceYW3::in_Compressor_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Compressor and ducking triples go straight to their tables, with no bookkeeping filter.
    Map::send(*this, compressorTable(), objectName, attribute, value);
}

void DeviceYW3::in_Ducking_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::send(*this, duckingTable(), objectName, attribute, value);
}

void DeviceYW3::in_Echo_attributeChanged(QString objectName, QString attribute, QString value)
{
    // "Show" and the workspace bookkeeping never reach the device from the echo panel.
    if (attribute == QLatin1String("Show") || isWorkspaceBookkeeping(attribute))
        return;
    Map::send(*this, echoTable(), objectName, attribute, value);
}

void DeviceYW3::in_Rever_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Only the reverb panel named Rever_FX is handled; any other object name sends nothing.
    if (objectName != QLatin1String("Rever_FX"))
        return;
    if (attribute == QLatin1String("ReverbType")) {
        static const QHash<QString, qint32> types = {{"bypass", 1}, {"studio", 2}, {"live", 3}, {"hall", 4}};
        // Matched without regard to case: "Hall" gives 4 and one frame to 0xC601. A type outside
        // the four logs a warning and sends nothing.
        const qint32 type = types.value(value.toLower(), 0);
        if (type == 0) {
            qWarning() << "DeviceYW3::in_Rever_attributeChanged" << attribute << "data error:" << 0;
            return;
        }
        Map::sendFrame(*this, 0xC601, type);
        return;
    }
    // The reverb panel names its dials with a suffix of its own ("MixLevel").
    struct Prefix
    {
        const char* name;
        Map::Route route;
    };
    static const std::array<Prefix, 4> prefixes = {
        Prefix{"Space", Map::route({0xC602}, &FrameValue::toInt)},
        Prefix{"Mix", Map::route({0xC603}, &FrameValue::toInt)},
        Prefix{"DecayRate", Map::route({0xC604}, &FrameValue::toInt)},
        Prefix{"Width", Map::route({0xC605}, &FrameValue::times100)},
    };
    // The first prefix the attribute starts with wins, and no prefix starts another, so their
    // order does not matter; an attribute matching none sends nothing. Width goes through
    // times100.
    for (const Prefix& prefix : prefixes) {
        if (attribute.startsWith(QLatin1String(prefix.name))) {
            Map::send(*this, prefix.route, value);
            return;
        }
    }
}

// A point of a mix matrix: "MixB_GainMLCR" is the left bus of mix B fed by the
// right side of the strip's source.
void DeviceYW3::in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (isWorkspaceBookkeeping(attribute))
        return;
    // Each bus byte holds the class in its high nibble and the group in its low nibble, as
    // sendMixPoint splits it.
    static const std::array<Map::Mix, 3> mixes = {Map::Mix{"MixA", 0x61, 0x62}, Map::Mix{"MixB", 0x63, 0x64},
                                                  Map::Mix{"MixC", 0x65, 0x66}};
    int bus = 0;
    // Takes the first mix whose name occurs in the attribute and that names a left or right bus.
    // Example: "MixB_GainMLCR" contains "MixB" and "GainML", giving bus 0x63.
    for (const Map::Mix& mix : mixes) {
        if (!attribute.contains(QLatin1String(mix.name)))
            continue;
        if (attribute.contains(QLatin1String("GainML")))
            bus = mix.leftBus;
        else if (attribute.contains(QLatin1String("GainMR")))
            bus = mix.rightBus;
        if (bus != 0)
            break;
    }
    // An attribute naming no mix, or neither bus, sends nothing.
    if (bus == 0)
        return;
    // The last character picks the source side, and any ending but 'L' counts as right:
    // "MixB_GainMLCR" on strip "Mixer_FX" looks up "Mixer_FXR", register 14, so command 0x630E.
    const QLatin1Char side(attribute.endsWith(QLatin1Char('L')) ? 'L' : 'R');
    Map::sendMixPoint(*this, bus, mixerSources(), objectName + side, value);
}

void DeviceYW3::in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, effectTable(), objectName, attribute, value);
}

void DeviceYW3::in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value)
{
    Map::sendUnlessBookkeeping(*this, loopbackTable(), objectName, attribute, value);
}

void DeviceYW3::in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (isWorkspaceBookkeeping(attribute))
        return;
    if (objectName == QLatin1String("Output_HP") && attribute == QLatin1String("EQ")) {
        // The headphone equalizer's switch, the register of the panel's "Switch";
        // only "On" and "Off" mean anything to it.
        if (value == QLatin1String("On") || value == QLatin1String("Off"))
            Map::sendFrame(*this, 0xAB0F, value == QLatin1String("On") ? 1 : 0);
        // Returns even for other values, so an "EQ" attribute never reaches the output table.
        return;
    }
    // Everything else of the headphone and OTG outputs goes by the output table.
    Map::send(*this, outputTable(), objectName, attribute, value);
}
