/*
 * Translates attribute changes from the ZQ40's console panels into device frames. Each slot takes
 * an object name, an attribute and a text value, and looks them up in a route table that is built
 * once, on the slot's first call. It converts the text with the row's conversion and sends one
 * frame, or two for a left/right pair, through sendFrame. A RouteTable maps each object name to a
 * map from attribute to Route, and sendFromTable is the shared lookup that reports whether a row
 * matched. The output EQ paths share gOutputEqConfig: selectOutputConfig sends a selection frame
 * only when the configuration changes, and linkStarting clears that memory. Names built from parts
 * (mixer cross points, EQ bands, HiFi EQ data) are parsed by hand rather than looked up in a
 * table.
 */
#include "device/DeviceZQ40.h"

#include "device/CommandId.h"
#include "device/FrameValue.h"
#include "device/ZQ40Command.h"

#include <QDebug>

#include <optional>

using namespace ZQ40;

namespace {

using Convert = FrameValue::Convert;

// Shortens the CommandId::make calls that fill every route table below; class, group and register
// pass through unchanged.
constexpr quint16 cmd(int commandClass, int group, int reg)
{
    return CommandId::make(commandClass, group, reg);
}

// The output EQ configuration last selected on the device, for the whole
// program; none until the first selection after a device started.
std::optional<qint32> gOutputEqConfig;

// Maps a mixer source name plus its channel letter (for example "Mixer_PB34R") to the register of
// that source in a mix group. It returns 0 for any name outside the fourteen listed, so an unknown
// source addresses register 0.
int mixerChannel(const QString& name)
{
    // Built once on the first call and shared by every later lookup.
    static const QHash<QString, int> channels = {
        {QStringLiteral("Mixer_IN12L"), Ma_ch_1},  {QStringLiteral("Mixer_IN12R"), Ma_ch_2},
        {QStringLiteral("Mixer_OTGINL"), Ma_ch_3}, {QStringLiteral("Mixer_OTGINR"), Ma_ch_4},
        {QStringLiteral("Mixer_FXL"), Ma_ch_5},    {QStringLiteral("Mixer_FXR"), Ma_ch_6},
        {QStringLiteral("Mixer_PB12L"), Ma_ch_7},  {QStringLiteral("Mixer_PB12R"), Ma_ch_8},
        {QStringLiteral("Mixer_PB34L"), Ma_ch_9},  {QStringLiteral("Mixer_PB34R"), Ma_ch_10},
        {QStringLiteral("Mixer_PB56L"), Ma_ch_11}, {QStringLiteral("Mixer_PB56R"), Ma_ch_12},
        {QStringLiteral("Mixer_PB78L"), Ma_ch_13}, {QStringLiteral("Mixer_PB78R"), Ma_ch_14}};
    return channels.value(name, 0);
}

// Channel letter "L" or "R" followed by the band attribute; register 0 when unknown.
int bandRegister(QChar channel, const QString& attribute)
{
    // Band attributes of the first EQ channel ("L") use the *_1 registers.
    static const QHash<QString, int> left = {{QStringLiteral("Switch"), Ea_enable_state_1},
                                             {QStringLiteral("Type"), Ea_filter_type_1},
                                             {QStringLiteral("Gain"), Ea_gain_1},
                                             {QStringLiteral("Freq"), Ea_frequency_1},
                                             {QStringLiteral("Q"), Ea_quality_value_1}};
    // The second channel ("R") uses the matching *_2 registers.
    static const QHash<QString, int> right = {{QStringLiteral("Switch"), Ea_enable_state_2},
                                              {QStringLiteral("Type"), Ea_filter_type_2},
                                              {QStringLiteral("Gain"), Ea_gain_2},
                                              {QStringLiteral("Freq"), Ea_frequency_2},
                                              {QStringLiteral("Q"), Ea_quality_value_2}};
    if (channel == QLatin1Char('L')) {
        return left.value(attribute, 0);
    }
    if (channel == QLatin1Char('R')) {
        return right.value(attribute, 0);
    }
    // Any other channel letter, including a null QChar, gives register 0.
    return 0;
}

// Only the exact text "MicHP" selects 1; every other text, empty included, sends 0.
qint32 micValue(const QString& text)
{
    return text == QLatin1String("MicHP") ? 1 : 0;
}

// The Game main output sends its gain as twice the knob's dB; the register
// holds the attenuation, so the sign turns.
qint32 negatedValue(const QString& text)
{
    // For example, "12" is sent as -12.
    return -FrameValue::toInt(text);
}

// Only "On" gives 1, so "Off", empty or misspelled text all switch off.
qint32 onOffValue(const QString& text)
{
    return text == QLatin1String("On") ? 1 : 0;
}

// "Time" gives 1 and "BPM" gives 2; any other text gives 0.
qint32 delayUnitValue(const QString& text)
{
    if (text == QLatin1String("Time")) {
        return 1;
    }
    return text == QLatin1String("BPM") ? 2 : 0;
}

// Reverb types are numbered from 1. A name outside the four listed, empty text included, sends 0.
qint32 reverbTypeValue(const QString& text)
{
    static const QHash<QString, qint32> types = {{QStringLiteral("Bypass"), 1},
                                                 {QStringLiteral("Studio"), 2},
                                                 {QStringLiteral("Live"), 3},
                                                 {QStringLiteral("Hall"), 4}};
    return types.value(text, 0);
}

} // namespace

// One row of a route table: the command or commands a value goes to and the conversion from the
// console's text to the frame value.
struct DeviceZQ40::Route
{
    // Single-register row: second stays 0, so sendRoute sends one frame.
    Route(quint16 command, Convert conversion = FrameValue::toInt) : first(command), convert(conversion) {}
    // Stereo row: the same converted value is sent to both registers, left first.
    Route(quint16 left, quint16 right, Convert conversion = FrameValue::toInt)
        : first(left), second(right), convert(conversion)
    {
    }

    // Command of the first, or only, frame.
    quint16 first = 0;
    // Second command; 0 means the row has no second frame, so a real command with id 0 can only be
    // used as first.
    quint16 second = 0;
    // Called once per frame sent. A stereo row therefore converts the text twice, with the same
    // result each time.
    Convert convert = FrameValue::toInt;
};

// Registers the USB ids so the base class can find the unit, and installs this class's frame text
// format.
DeviceZQ40::DeviceZQ40(QObject* parent) : DeviceType1(parent)
{
    setUsbId(kVendorId, kProductId);
    setFirmwareThreshold(QStringLiteral("0000000000"));
    // The lambda captures this, which is why the destructor removes it.
    setFrameFormatter([this](const FrameInfo& frame) { return formatFrame(frame); });
}

// Stops the link first and only then drops the formatter, so frames sent during stop() can still
// be formatted while the object is whole.
DeviceZQ40::~DeviceZQ40()
{
    stop();
    setFrameFormatter(nullptr);
}

// Builds the text shown for a frame. The 16-bit id is printed as three masked fields, not shifted
// ones, followed by the value and the names of class, group and register.
QString DeviceZQ40::formatFrame(const DeviceType1::FrameInfo& frame) const
{
    // Uppercase hex, zero-padded to the given width, with an "0X" prefix.
    const auto hex = [](int code, int digits) {
        return QStringLiteral("0X") + QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    // For id 0x1234 the fields print as "0X1000 0X0200 0X34".
    const quint16 id = frame.command;
    return QStringLiteral("%1 %2 %3 data: %4 => %5 | %6 | %7")
        .arg(hex(id & 0xF000, 4), hex(id & 0x0F00, 4), hex(id & 0x00FF, 2), QString::number(frame.value), className(id),
             groupName(id), registerName(id));
}

// Forgets the last output EQ selection, so the first output EQ change on a new link always sends
// its selection frame.
void DeviceZQ40::linkStarting()
{
    // The state is global, so starting any ZQ40 link clears it for every instance.
    gOutputEqConfig.reset();
}

// Every frame of this class goes out through here with only command and value set; the other
// FrameInfo fields keep their defaults.
void DeviceZQ40::send(quint16 command, qint32 value)
{
    FrameInfo frame;
    frame.command = command;
    frame.value = value;
    sendFrame(frame);
}

// Sends the first command, then the second if the row has one. Both frames carry the same
// converted value, so a stereo GAIN of "6" on "Output_HP" sends -6 to channel 1 and then to
// channel 2.
void DeviceZQ40::sendRoute(const Route& route, const QString& value)
{
    send(route.first, route.convert(value));
    if (route.second != 0) {
        send(route.second, route.convert(value));
    }
}

// Looks up the object first and then its attribute. It returns false without sending when either
// lookup misses, which lets in_HIFIMenu_attributeChanged try its parsed EqData names next.
bool DeviceZQ40::sendFromTable(const RouteTable& table, const QString& objectName, const QString& attribute,
                               const QString& value)
{
    const auto object = table.constFind(objectName);
    if (object == table.constEnd()) {
        return false;
    }
    const auto route = object->constFind(attribute);
    if (route == object->constEnd()) {
        return false;
    }
    sendRoute(*route, value);
    return true;
}

// The main window's connection, heartbeat and sync flags. This slot does not consult
// isWorkspaceBookkeeping, so every attribute reaches the table.
void DeviceZQ40::in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value)
{
    static const RouteTable routes = {{QStringLiteral("MainWindow"),
                                       {{QStringLiteral("Auth"), Route(cmd(cmdS, Sc_running, Sa_connect_state))},
                                        {QStringLiteral("HeartBeat"), Route(cmd(cmdS, Sc_running, Sa_PC_Wake_Up))},
                                        {QStringLiteral("NeedSync"), Route(cmd(cmdS, Sc_running, Sa_Need_Sync))}}}};
    sendFromTable(routes, objectName, attribute, value);
}

void DeviceZQ40::in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Every row targets the running-state group of the system class. The object name tells apart
    // the settings, download, firmware update and workspace load triggers.
    static const RouteTable routes = {
        {QStringLiteral("WorkspaceDownload"), {{QStringLiteral("Clicked"), Route(cmd(cmdS, Sc_running, Sa_download))}}},
        {QStringLiteral("SettingsDevice"),
         {{QStringLiteral("Luminance"), Route(cmd(cmdS, Sc_running, Sa_brightness))},
          {QStringLiteral("VUStyle"), Route(cmd(cmdS, Sc_running, Sa_vu_style))},
          {QStringLiteral("AutoOff"), Route(cmd(cmdS, Sc_running, Sa_auto_power))},
          {QStringLiteral("ModeSelect"), Route(cmd(cmdS, Sc_running, Sa_Firmware))},
          {QStringLiteral("factoryReset"), Route(cmd(cmdS, Sc_running, Sa_Reset_Default))},
          {QStringLiteral("VolumeMemory"), Route(cmd(cmdS, Sc_running, Sa_volume_memory))},
          {QStringLiteral("PEQMemory"), Route(cmd(cmdS, Sc_running, Sa_PEQ_memory))},
          {QStringLiteral("RotateDbClick"), Route(cmd(cmdS, Sc_running, Sa_double_click))},
          {QStringLiteral("LongPressUp"), Route(cmd(cmdS, Sc_running, Sa_long_press_top_button))},
          {QStringLiteral("LongPressDown"), Route(cmd(cmdS, Sc_running, Sa_long_press_bottom_button))},
          {QStringLiteral("DeviceLang"), Route(cmd(cmdS, Sc_running, Sa_device_language))}}},
        {QStringLiteral("SettingsAbout"),
         {{QStringLiteral("UpdateFirmware"), Route(cmd(cmdS, Sc_running, Sa_DFU_Start))}}},
        {QStringLiteral("Workspace"),
         {{QStringLiteral("LoadSettings"), Route(cmd(cmdS, Sc_running, Sa_Connect_SE_Signal))}}}};
    // Attributes that isWorkspaceBookkeeping accepts are held back before any lookup, even when a
    // row of that name exists.
    if (!isWorkspaceBookkeeping(attribute)) {
        sendFromTable(routes, objectName, attribute, value);
    }
}

void DeviceZQ40::in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The table is generated from the three inputs, so the shared rows stay identical for each of
    // them.
    static const RouteTable routes = [] {
        struct Input
        {
            const char* name;
            int group;
            int mixerSource;
            bool hasMicControls;
        };
        // Each input has its own input group and the mixer source register under which the mixes
        // see it. Only the two microphone inputs get phantom power and instrument rows.
        const Input inputs[] = {{"Input_IN1", Ic_ch_1, Ma_ch_1, true},
                                {"Input_IN2", Ic_ch_2, Ma_ch_2, true},
                                {"Input_OTGIN", Ic_ch_3, Ma_ch_3, false}};
        RouteTable table;
        for (const Input& input : inputs) {
            // The table entry is created by operator[] and filled in place.
            QHash<QString, Route>& rows = table[QString::fromLatin1(input.name)];
            rows.insert(QStringLiteral("MUTE"), Route(cmd(cmdI, input.group, Ia_mute)));
            rows.insert(QStringLiteral("GAIN"), Route(cmd(cmdI, input.group, Ia_gain)));
            rows.insert(QStringLiteral("ANTI"), Route(cmd(cmdI, input.group, Ia_anti)));
            // HP, PHONE and LIVE set this input's level in the Mc_mixer_al, Mc_mixer_bl and
            // Mc_mixer_cl groups, all at the input's mixer source register.
            rows.insert(QStringLiteral("HP"), Route(cmd(cmdM, Mc_mixer_al, input.mixerSource)));
            rows.insert(QStringLiteral("PHONE"), Route(cmd(cmdM, Mc_mixer_bl, input.mixerSource)));
            rows.insert(QStringLiteral("LIVE"), Route(cmd(cmdM, Mc_mixer_cl, input.mixerSource)));
            if (input.hasMicControls) {
                rows.insert(QStringLiteral("48V"), Route(cmd(cmdI, input.group, Ia_48v)));
                rows.insert(QStringLiteral("INST"), Route(cmd(cmdI, input.group, Ia_inst)));
            }
        }
        // Only IN2 has the microphone type switch. It is added after the loop because it applies
        // to one input alone.
        table[QStringLiteral("Input_IN2")].insert(QStringLiteral("MIC"), Route(cmd(cmdI, Ic_ch_2, Ia_mic), micValue));
        return table;
    }();
    if (!isWorkspaceBookkeeping(attribute)) {
        sendFromTable(routes, objectName, attribute, value);
    }
}

void DeviceZQ40::in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Mix names are tried in this order, and the first one found in the attribute wins.
    static const QLatin1String mixes[] = {QLatin1String("MixA"), QLatin1String("MixB"), QLatin1String("MixC"),
                                          QLatin1String("MixD")};
    // Cross points: the mix's left or right side, fed from the source's left or right channel.
    struct CrossPoint
    {
        QLatin1String name;
        int side;
        QLatin1Char channel;
    };
    // side 0 is the mix's left group and side 1 its right group. channel is the letter appended to
    // the object name to pick the source's left or right register.
    static const CrossPoint points[] = {{QLatin1String("GainMLCL"), 0, QLatin1Char('L')},
                                        {QLatin1String("GainMLCR"), 0, QLatin1Char('R')},
                                        {QLatin1String("GainMRCL"), 1, QLatin1Char('L')},
                                        {QLatin1String("GainMRCR"), 1, QLatin1Char('R')}};
    if (isWorkspaceBookkeeping(attribute)) {
        return;
    }
    int mix = -1;
    // An attribute containing more than one mix name uses the first in array order.
    for (int i = 0; i < 4 && mix < 0; ++i) {
        if (attribute.contains(mixes[i])) {
            mix = i;
        }
    }
    const CrossPoint* point = nullptr;
    // The cross point list is scanned in order as well, and the first name the attribute contains
    // is used.
    for (const CrossPoint& candidate : points) {
        if (attribute.contains(candidate.name)) {
            point = &candidate;
            break;
        }
    }
    // An attribute naming no mix or no cross point sends nothing.
    if (mix < 0 || !point) {
        return;
    }
    // Each mix has two consecutive groups, left then right. For example MixB with GainMRCL gives
    // Mc_mixer_al + 1*2 + 1 = Mc_mixer_al + 3.
    const int group = Mc_mixer_al + mix * 2 + point->side;
    // The object name plus the channel letter picks the source register; "Mixer_IN12" with
    // GainMLCR reads "Mixer_IN12R" and so Ma_ch_2.
    send(cmd(cmdM, group, mixerChannel(objectName + point->channel)), FrameValue::toInt(value));
}

void DeviceZQ40::in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Every effect row belongs to the single object "Effect_Integration". Its groups are the two
    // effect inputs, the effects output, the delay and the reverb.
    static const RouteTable routes = {
        {QStringLiteral("Effect_Integration"),
         {{QStringLiteral("Input1Level"), Route(cmd(cmdFX, Fc_ch1, Fa_gain))},
          {QStringLiteral("Input1Dial"), Route(cmd(cmdFX, Fc_ch1, Fa_balance))},
          {QStringLiteral("Input1Balance1"), Route(cmd(cmdFX, Fc_ch1, Fa_balance_1))},
          {QStringLiteral("Input1Balance2"), Route(cmd(cmdFX, Fc_ch1, Fa_balance_2))},
          {QStringLiteral("Input2Level"), Route(cmd(cmdFX, Fc_ch2, Fa_gain))},
          {QStringLiteral("Input2Dial"), Route(cmd(cmdFX, Fc_ch2, Fa_balance))},
          {QStringLiteral("Input2Balance1"), Route(cmd(cmdFX, Fc_ch2, Fa_balance_1))},
          {QStringLiteral("Input2Balance2"), Route(cmd(cmdFX, Fc_ch2, Fa_balance_2))},
          {QStringLiteral("SliderFx"), Route(cmd(cmdFX, Fc_out_L, Fa_gain))},
          {QStringLiteral("MuteFX"), Route(cmd(cmdFX, Fc_out_L, Fa_mute))},
          {QStringLiteral("ProcessMode"), Route(cmd(cmdFX, Fc_out_L, Fa_pallserial))},
          {QStringLiteral("PingPong"), Route(cmd(cmdFX, Fc_delay, Fa_delay_type), FrameValue::toNot0)},
          {QStringLiteral("Delay"), Route(cmd(cmdFX, Fc_delay, Fa_delay_drywet))},
          {QStringLiteral("Unit"), Route(cmd(cmdFX, Fc_delay, Fa_delay_time_unit), delayUnitValue)},
          {QStringLiteral("Time"), Route(cmd(cmdFX, Fc_delay, Fa_delay_timeMS))},
          {QStringLiteral("BPM"), Route(cmd(cmdFX, Fc_delay, Fa_delay_BPM_T))},
          // The effects unit sends its tempo as "BPMText"; "BMPLineEdit" stays for any other sender.
          {QStringLiteral("BPMText"), Route(cmd(cmdFX, Fc_delay, Fa_delay_BPM_BPM))},
          {QStringLiteral("BMPLineEdit"), Route(cmd(cmdFX, Fc_delay, Fa_delay_BPM_BPM))},
          {QStringLiteral("Feedback"), Route(cmd(cmdFX, Fc_delay, Fa_delay_feedback))},
          {QStringLiteral("Channel"), Route(cmd(cmdFX, Fc_delay, Fa_left_right))},
          {QStringLiteral("Bypass"), Route(cmd(cmdFX, Fc_delay, Fa_delay_bypass))},
          {QStringLiteral("ReverbType"), Route(cmd(cmdFX, Fc_reverb, Fa_reverb_type), reverbTypeValue)},
          {QStringLiteral("Room"), Route(cmd(cmdFX, Fc_reverb, Fa_reverb_roomsize))},
          {QStringLiteral("DryWet"), Route(cmd(cmdFX, Fc_reverb, Fa_reverb_drywet))},
          {QStringLiteral("Decay"), Route(cmd(cmdFX, Fc_reverb, Fa_reverb_decay))},
          {QStringLiteral("Width"), Route(cmd(cmdFX, Fc_reverb, Fa_reverb_width), FrameValue::times100)}}}};
    // Bookkeeping attributes are dropped here as in the other field slots.
    if (!isWorkspaceBookkeeping(attribute)) {
        sendFromTable(routes, objectName, attribute, value);
    }
}

// Loopback pairs use two groups, the left one and the one after it. fixedGain picks which gain
// conversion the GAIN rows use; every other row is the same in both tables.
void DeviceZQ40::sendLoopback(bool fixedGain, const QString& objectName, const QString& attribute, const QString& value)
{
    // Builds one complete table for a given gain conversion; it is called once for each static
    // below.
    const auto build = [](Convert gain) {
        const std::pair<const char*, int> pairs[] = {{"Loopback_LB12", Lc_ch_1},
                                                     {"Loopback_LB34", Lc_ch_3},
                                                     {"Loopback_LB56", Lc_ch_5},
                                                     {"Loopback_LB78", Lc_ch_7}};
        RouteTable table;
        for (const auto& [name, left] : pairs) {
            // LB12 uses Lc_ch_1 and Lc_ch_1 + 1, LB34 uses Lc_ch_3 and Lc_ch_3 + 1, and so on.
            const int right = left + 1;
            table.insert(
                QString::fromLatin1(name),
                {{QStringLiteral("AudioSource"), Route(cmd(cmdL, left, La_audio_source), FrameValue::toSource)},
                 {QStringLiteral("GAINLeft"), Route(cmd(cmdL, left, La_gain), gain)},
                 {QStringLiteral("GAINRight"), Route(cmd(cmdL, right, La_gain), gain)},
                 {QStringLiteral("GAIN"), Route(cmd(cmdL, left, La_gain), cmd(cmdL, right, La_gain), gain)},
                 {QStringLiteral("MUTE"), Route(cmd(cmdL, left, La_mute), cmd(cmdL, right, La_mute))}});
        }
        return table;
    };
    // Both tables are built on the first call of either slot and then kept, so switching between
    // the slots costs no rebuild.
    static const RouteTable fixedRoutes = build(FrameValue::toFixedGain);
    static const RouteTable intRoutes = build(FrameValue::toInt);
    if (!isWorkspaceBookkeeping(attribute)) {
        sendFromTable(fixedGain ? fixedRoutes : intRoutes, objectName, attribute, value);
    }
}

void DeviceZQ40::in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value)
{
    // This slot's loopback gains travel in fixed point.
    sendLoopback(true, objectName, attribute, value);
}

void DeviceZQ40::in_fieldLoopback2_attributeChanged(QString objectName, QString attribute, QString value)
{
    // This slot's loopback gains travel as plain integers.
    sendLoopback(false, objectName, attribute, value);
}

// Selects an output EQ configuration on the device only when it differs from the last one
// selected. It returns true and fills *selectValue with the value sent when a frame went out, and
// returns false with *selectValue untouched otherwise.
bool DeviceZQ40::selectOutputConfig(const QString& configText, qint32* selectValue)
{
    const qint32 config = FrameValue::toInt(configText);
    // An empty optional never equals a number, so the first call after linkStarting always sends.
    if (gOutputEqConfig == config) {
        return false;
    }
    // The new configuration is remembered before the frame is sent, so a repeat of the same
    // configuration is skipped even if this send fails.
    gOutputEqConfig = config;
    // Configurations count from 1 on the console; the device calls configuration 0 number 7.
    *selectValue = config != 0 ? FrameValue::toIntMinus1(configText) : 7;
    // The selection frame goes out before the caller's parameter frame, so the device has the
    // configuration set before the parameter arrives.
    send(cmd(cmdOEQ, Ec_parameter, Ea_Output_EQ_Selcet), *selectValue);
    return true;
}

// Handles "Output_HP@CH@<config>" names. The configuration is selected first whatever the
// attribute, and then one of four attributes is sent.
void DeviceZQ40::sendOutputChannel(const QString& configText, const QString& attribute, const QString& value)
{
    qint32 selectValue = 0;
    const bool selected = selectOutputConfig(configText, &selectValue);
    // "On" and "Off", or else the configuration just selected.
    const auto switchValue = [&] {
        if (value == QLatin1String("On")) {
            return 1;
        }
        if (value == QLatin1String("Off")) {
            return 0;
        }
        // For a value other than "On" or "Off", the selection value is sent if this call changed
        // the configuration; if the configuration was unchanged, 0 is sent.
        return selected ? selectValue : 0;
    };
    if (attribute == QLatin1String("GAINLeft")) {
        // Per-channel gains pass through timesMinus2, while the same attributes on "Output_HP" in
        // the table send the value unchanged.
        send(cmd(cmdO, Oc_ch_1, Oa_gain), FrameValue::timesMinus2(value));
    } else if (attribute == QLatin1String("GAINRight")) {
        send(cmd(cmdO, Oc_ch_2, Oa_gain), FrameValue::timesMinus2(value));
    } else if (attribute == QLatin1String("EqSwitch")) {
        send(cmd(cmdOEQ, Ec_parameter, Ea_master_switch_1), switchValue());
    } else if (attribute == QLatin1String("GainDevice")) {
        // Any attribute other than the four listed still selects the configuration above but sends
        // no parameter frame.
        send(cmd(cmdO, Oc_ch_1, Oa_hpgain), switchValue());
    }
}

// parts comes from "Output_HP@EQ@<config>@<band>": index 2 is the configuration and index 3 the
// band. The caller guarantees four parts.
void DeviceZQ40::sendOutputEqBand(const QStringList& parts, const QString& attribute, const QString& value)
{
    qint32 selectValue = 0;
    // The return value is not needed here; only the selection side effect matters.
    selectOutputConfig(parts.at(2), &selectValue);
    const int group = FrameValue::toBand(parts.at(3));
    const qint32 converted = FrameValue::bandConversion(attribute)(value);
    // The output EQ keeps its left and right bands in separate registers, and both get the same
    // value.
    send(cmd(cmdOEQ, group, bandRegister(QLatin1Char('L'), attribute)), converted);
    send(cmd(cmdOEQ, group, bandRegister(QLatin1Char('R'), attribute)), converted);
}

void DeviceZQ40::in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value)
{
    // A name with this prefix and exactly three '@' parts is a per-configuration channel. The bare
    // prefix itself is a table object.
    static const QLatin1String channelPrefix("Output_HP@CH");
    static const QLatin1String eqPrefix("Output_HP@EQ");
    // The key QString(channelPrefix) matches only the bare name "Output_HP@CH", which splits into
    // two parts and so reaches this table.
    static const RouteTable routes = {
        {QString(channelPrefix),
         {{QStringLiteral("AudioSource"), Route(cmd(cmdO, Oc_ch_1, Oa_audio_source), FrameValue::toSource)},
          {QStringLiteral("CurrentConfig"), Route(cmd(cmdO, Oc_ch_1, Oa_choose), FrameValue::toIntMinus1)},
          {QStringLiteral("ConfigOption"), Route(cmd(cmdO, Oc_ch_1, Oa_option))},
          {QStringLiteral("Mute"), Route(cmd(cmdO, Oc_ch_1, Oa_mute), cmd(cmdO, Oc_ch_2, Oa_mute))}}},
        {QStringLiteral("Output_HP"),
         // The main output's gain register holds the attenuation in half decibels.
         {{QStringLiteral("GAIN"), Route(cmd(cmdO, Oc_ch_1, Oa_gain), cmd(cmdO, Oc_ch_2, Oa_gain), negatedValue)},
          {QStringLiteral("GAINLeft"), Route(cmd(cmdO, Oc_ch_1, Oa_gain))},
          {QStringLiteral("GAINRight"), Route(cmd(cmdO, Oc_ch_2, Oa_gain))},
          {QStringLiteral("MUTE"), Route(cmd(cmdO, Oc_ch_1, Oa_mute), cmd(cmdO, Oc_ch_2, Oa_mute))},
          {QStringLiteral("MUTELeft"), Route(cmd(cmdO, Oc_ch_1, Oa_mute))},
          {QStringLiteral("MUTERight"), Route(cmd(cmdO, Oc_ch_2, Oa_mute))},
          {QStringLiteral("GainDevice"), Route(cmd(cmdO, Oc_ch_1, Oa_hpgain), onOffValue)},
          {QStringLiteral("CurrentConfig"), Route(cmd(cmdO, Oc_ch_1, Oa_choose), FrameValue::toIntMinus1)},
          {QStringLiteral("CrossFeed"), Route(cmd(cmdS, Sc_running, Sa_crossfeed_type))}}},
        {QStringLiteral("Output_OTGOUT"),
         {{QStringLiteral("AudioSource"), Route(cmd(cmdO, Oc_ch_3, Oa_audio_source), FrameValue::toSource)},
          {QStringLiteral("GAIN"), Route(cmd(cmdO, Oc_ch_3, Oa_gain), cmd(cmdO, Oc_ch_4, Oa_gain))},
          {QStringLiteral("GAINLeft"), Route(cmd(cmdO, Oc_ch_3, Oa_gain))},
          {QStringLiteral("GAINRight"), Route(cmd(cmdO, Oc_ch_4, Oa_gain))},
          {QStringLiteral("MUTE"), Route(cmd(cmdO, Oc_ch_3, Oa_mute), cmd(cmdO, Oc_ch_4, Oa_mute))},
          {QStringLiteral("MUTELeft"), Route(cmd(cmdO, Oc_ch_3, Oa_mute))},
          {QStringLiteral("MUTERight"), Route(cmd(cmdO, Oc_ch_4, Oa_mute))}}}};
    if (isWorkspaceBookkeeping(attribute)) {
        return;
    }
    // "Output_HP" does not start with "Output_HP@CH", so the main output falls through to the
    // final table lookup.
    if (objectName.startsWith(channelPrefix)) {
        const QStringList parts = objectName.split(QLatin1Char('@'));
        // "Output_HP@CH@2" splits into three parts, and "2" becomes the configuration.
        if (parts.size() == 3) {
            sendOutputChannel(parts.at(2), attribute, value);
        } else {
            sendFromTable(routes, objectName, attribute, value);
        }
    } else if (objectName.startsWith(eqPrefix)) {
        const QStringList parts = objectName.split(QLatin1Char('@'));
        // Four parts name a band, and three parts name the whole configuration, whose only handled
        // attribute is the EQ pre-gain. Other part counts send nothing.
        if (parts.size() == 4) {
            sendOutputEqBand(parts, attribute, value);
        } else if (parts.size() == 3 && attribute == QLatin1String("EQPreGain")) {
            qint32 selectValue = 0;
            // The pre-gain needs the right configuration selected first, like the band parameters.
            selectOutputConfig(parts.at(2), &selectValue);
            send(cmd(cmdOEQ, Ec_parameter, Ea_OutputHP_gain_1), FrameValue::toInt(value));
        }
    } else {
        sendFromTable(routes, objectName, attribute, value);
    }
}

void DeviceZQ40::in_playback_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Each playback pair has one mixer source (its left register) for the three mixes, and its own
    // playback group for gain and mute.
    static const RouteTable routes = [] {
        // Playback pair, its left mixer source and its playback group.
        const std::tuple<const char*, int, int> pairs[] = {
            {"Mixer_PB12", Ma_ch_7, Pc_ch_1}, {"Mixer_PB34", Ma_ch_9, Pc_ch_3}, {"Mixer_PB56", Ma_ch_11, Pc_ch_5}};
        RouteTable table;
        for (const auto& [name, source, group] : pairs) {
            // HP, PHONE and LIVE reuse the input slot's mixer groups, addressed at the pair's left
            // source register.
            table.insert(QString::fromLatin1(name), {{QStringLiteral("HP"), Route(cmd(cmdM, Mc_mixer_al, source))},
                                                     {QStringLiteral("PHONE"), Route(cmd(cmdM, Mc_mixer_bl, source))},
                                                     {QStringLiteral("LIVE"), Route(cmd(cmdM, Mc_mixer_cl, source))},
                                                     {QStringLiteral("GAIN"), Route(cmd(cmdP, group, Pa_gain))},
                                                     {QStringLiteral("MUTE"), Route(cmd(cmdP, group, Pa_mute))}});
        }
        return table;
    }();
    if (!isWorkspaceBookkeeping(attribute)) {
        sendFromTable(routes, objectName, attribute, value);
    }
}

// "EQ_IN1" and "EQ_IN2" carry the master switch and output gain. "EQ_IN1@<band>" and
// "EQ_IN2@<band>" carry band parameters. This slot does not consult isWorkspaceBookkeeping.
void DeviceZQ40::in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value)
{
    static const RouteTable routes = {
        {QStringLiteral("EQ_IN1"),
         {{QStringLiteral("Switch"), Route(cmd(cmdIEQ, Ec_parameter, Ea_master_switch_1))},
          {QStringLiteral("Gain"), Route(cmd(cmdIEQ, Ec_parameter, Ea_output_gain_1))}}},
        {QStringLiteral("EQ_IN2"),
         {{QStringLiteral("Switch"), Route(cmd(cmdIEQ, Ec_parameter, Ea_master_switch_2))},
          {QStringLiteral("Gain"), Route(cmd(cmdIEQ, Ec_parameter, Ea_output_gain_2))}}}};
    const QStringList parts = objectName.split(QLatin1Char('@'));
    // A name without '@' is a whole-EQ setting and goes to the table.
    if (parts.size() == 1) {
        sendFromTable(routes, objectName, attribute, value);
        return;
    }
    QChar channel;
    // Input 1 uses the *_1 band registers and input 2 the *_2 ones, through the "L" and "R"
    // letters of bandRegister.
    if (parts.at(0) == QLatin1String("EQ_IN1")) {
        channel = QLatin1Char('L');
    } else if (parts.at(0) == QLatin1String("EQ_IN2")) {
        channel = QLatin1Char('R');
    } else {
        return;
    }
    // For "EQ_IN2@3" with attribute "Gain", the group comes from toBand("3") and the register is
    // Ea_gain_2. The value goes through the conversion bandConversion picks for "Gain".
    send(cmd(cmdIEQ, FrameValue::toBand(parts.at(1)), bandRegister(channel, attribute)),
         FrameValue::bandConversion(attribute)(value));
}

// Builds a table with two objects, each holding the eight dynamics attributes, in the group passed
// with it. Only Ratio uses a conversion other than toInt, namely times10.
DeviceZQ40::RouteTable DeviceZQ40::dynamicsRoutes(const char* channel1, int group1, const char* channel2, int group2)
{
    // Compressor and expander dialogs share their register layout.
    const std::pair<const char*, std::pair<int, Convert>> registers[] = {
        {"Switch", {Ea_comp_switch, FrameValue::toInt}},      {"Threshold", {Ea_comp_threshold, FrameValue::toInt}},
        {"Ratio", {Ea_comp_ratio, FrameValue::times10}},      {"Attack", {Ea_comp_attack, FrameValue::toInt}},
        {"Release", {Ea_comp_release, FrameValue::toInt}},    {"Gain", {Ea_comp_gain, FrameValue::toInt}},
        {"GainAuto", {Ea_comp_auto_gain, FrameValue::toInt}}, {"Mix", {Ea_comp_deywet, FrameValue::toInt}}};
    RouteTable table;
    // Both channels get identical rows and differ only in group.
    for (const auto& [name, group] : {std::pair(channel1, group1), std::pair(channel2, group2)}) {
        QHash<QString, Route>& rows = table[QString::fromLatin1(name)];
        for (const auto& [attribute, row] : registers) {
            rows.insert(QString::fromLatin1(attribute), Route(cmd(cmdE, group, row.first), row.second));
        }
    }
    return table;
}

void DeviceZQ40::in_Compressor_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Built on the first call and kept for every later call.
    static const RouteTable routes = dynamicsRoutes("Compressor_IN1", Ec_comp_ch1, "Compressor_IN2", Ec_comp_ch2);
    sendFromTable(routes, objectName, attribute, value);
}

void DeviceZQ40::in_Expander_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Same layout as the compressor, but with the expander groups.
    static const RouteTable routes = dynamicsRoutes("Expander_IN1", Ec_exp_ch1, "Expander_IN2", Ec_exp_ch2);
    sendFromTable(routes, objectName, attribute, value);
}

void DeviceZQ40::in_Denoise_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Each input's denoiser has its own group with an enable switch and a reduction level.
    static const RouteTable routes = {{QStringLiteral("Denoise_IN1"),
                                       {{QStringLiteral("Switch"), Route(cmd(cmdE, Ec_nc_ch1, Ea_nc_Enable))},
                                        {QStringLiteral("NoiseReduction"), Route(cmd(cmdE, Ec_nc_ch1, Ea_nc_level))}}},
                                      {QStringLiteral("Denoise_IN2"),
                                       {{QStringLiteral("Switch"), Route(cmd(cmdE, Ec_nc_ch2, Ea_nc_Enable))},
                                        {QStringLiteral("NoiseReduction"), Route(cmd(cmdE, Ec_nc_ch2, Ea_nc_level))}}}};
    sendFromTable(routes, objectName, attribute, value);
}

void DeviceZQ40::in_Ducking_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Only the switch and the send quantity exist per input; the rest is shared.
    static const RouteTable routes = {
        {QStringLiteral("Ducking"),
         {{QStringLiteral("Threshold"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_threshold))},
          {QStringLiteral("Attack"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_attack))},
          {QStringLiteral("Reduction"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_reduction))},
          {QStringLiteral("Release"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_release))},
          {QStringLiteral("MapIN1"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_map_in1))},
          {QStringLiteral("MapIN2"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_map_in2))},
          {QStringLiteral("DuckingSwitchIN1"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_DuckingSwitch))},
          {QStringLiteral("DuckingSwitchIN2"), Route(cmd(cmdE, Ec_ducking_in2, Ea_ducking_DuckingSwitch))},
          {QStringLiteral("SendQuantity1"), Route(cmd(cmdE, Ec_ducking_in1, Ea_ducking_send_quantity))},
          {QStringLiteral("SendQuantity2"), Route(cmd(cmdE, Ec_ducking_in2, Ea_ducking_send_quantity))}}}};
    // Object names other than "Ducking" send nothing.
    sendFromTable(routes, objectName, attribute, value);
}

// The four Custom rows set the boost curve's three bands and a gain. AudioBoost's Type is handled
// in code because it chooses the group.
void DeviceZQ40::in_AudioBoost_Custom_attributeChanged(QString objectName, QString attribute, QString value)
{
    static const RouteTable routes = {
        {QStringLiteral("Custom"),
         {{QStringLiteral("Low"), Route(cmd(cmdOEQ, Ec_segment_4, Ea_Output_EQ_Low))},
          {QStringLiteral("Mid"), Route(cmd(cmdOEQ, Ec_segment_4, Ea_Output_EQ_Mid))},
          {QStringLiteral("High"), Route(cmd(cmdOEQ, Ec_segment_4, Ea_Output_EQ_High))},
          {QStringLiteral("Gain"), Route(cmd(cmdE, Ec_comp_ch1, Ea_comp_origin_in_vu))}}}};
    if (objectName == QLatin1String("AudioBoost") && attribute == QLatin1String("Type")) {
        // Types 0 to 3 switch one of four boost curves on, type 4 switches the first off.
        const qint32 type = FrameValue::toInt(value);
        // Type 2, for example, writes 1 to Ec_segment_1 + 2. Types outside 0 to 4, or text that
        // toInt turns into such a number, send nothing.
        if (type >= 0 && type <= 3) {
            send(cmd(cmdOEQ, Ec_segment_1 + type, Ea_enable_state_1), 1);
        } else if (type == 4) {
            send(cmd(cmdOEQ, Ec_segment_1, Ea_enable_state_1), 0);
        }
        // Type is the only attribute of "AudioBoost" handled; the table has no such object, so
        // other AudioBoost attributes send nothing.
        return;
    }
    sendFromTable(routes, objectName, attribute, value);
}

// Sends one parameter of one HiFi EQ band from a value of the form "<band>@<value>". The attribute
// picks the left or right side and the parameter, and the band moves the command id in steps of
// 16.
void DeviceZQ40::sendHifiEqData(const QString& attribute, const QString& value)
{
    static const QHash<QString, quint16> bases = {
        {QStringLiteral("EqDataTypeL"), cmd(cmdS, Sa_hifi_new_data_EQ_L, new_filter_type)},
        {QStringLiteral("EqDataFreqL"), cmd(cmdS, Sa_hifi_new_data_EQ_L, new_frequency)},
        {QStringLiteral("EqDataGainL"), cmd(cmdS, Sa_hifi_new_data_EQ_L, new_gain_data)},
        {QStringLiteral("EqDataQL"), cmd(cmdS, Sa_hifi_new_data_EQ_L, new_Q_data)},
        {QStringLiteral("EqDataBypassL"), cmd(cmdS, Sa_hifi_new_data_EQ_L, new_channel_state)},
        {QStringLiteral("EqDataTypeR"), cmd(cmdS, Sa_hifi_new_data_EQ_R, new_filter_type)},
        {QStringLiteral("EqDataFreqR"), cmd(cmdS, Sa_hifi_new_data_EQ_R, new_frequency)},
        {QStringLiteral("EqDataGainR"), cmd(cmdS, Sa_hifi_new_data_EQ_R, new_gain_data)},
        {QStringLiteral("EqDataQR"), cmd(cmdS, Sa_hifi_new_data_EQ_R, new_Q_data)},
        {QStringLiteral("EqDataBypassR"), cmd(cmdS, Sa_hifi_new_data_EQ_R, new_channel_state)}};
    // The HiFi page's bands 0 to 10 are the EQ channels 1 to 11.
    constexpr int kLastBand = data_new_channel_11 - data_new_channel_1;
    // Attributes outside the ten listed send nothing.
    const auto base = bases.constFind(attribute);
    if (base == bases.constEnd()) {
        return;
    }
    // Parts after the second are ignored, so "2@5@x" is read as band 2, value 5.
    const QStringList parts = value.split(QLatin1Char('@'));
    if (parts.size() < 2) {
        return;
    }
    // Text that is not a number gives what FrameValue::toInt returns for it, and that result is
    // then range-checked like any band.
    const int band = FrameValue::toInt(parts.at(0));
    if (band < 0 || band > kLastBand) {
        // Another band number would reach the register of another parameter or group.
        qWarning() << "DeviceZQ40::in_HIFIMenu_attributeChanged // EQ band out of range:" << parts.at(0);
        return;
    }
    // For "EqDataGainL" with "4@-30", the command is the EqDataGainL base plus (4 +
    // data_new_channel_1) * 16, and the frame carries -30.
    send(static_cast<quint16>(*base + (band + data_new_channel_1) * 16), FrameValue::toInt(parts.at(1)));
}

void DeviceZQ40::in_HIFIMenu_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The same settings rows serve both "SettingsDevice" and "HIFI_Widget", so both panels drive
    // the same HiFi registers.
    static const RouteTable routes = [] {
        const QHash<QString, Route> settings = {
            {QStringLiteral("Luminance"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Display_Brightness))},
            {QStringLiteral("VUStyle"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Display_VU_Style))},
            {QStringLiteral("IconStyle"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Display_ICON_Style))},
            {QStringLiteral("InputSelection"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Input_Select))},
            {QStringLiteral("OutputSelect"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_Select))},
            {QStringLiteral("OutRange"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_Option))},
            {QStringLiteral("PCMFilter"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_PCM))},
            {QStringLiteral("Gain"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_HP_Gain))},
            {QStringLiteral("Balance"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_Balance))},
            {QStringLiteral("VolumeStep"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_Vol_Step))},
            {QStringLiteral("Polarity"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Output_Polority))},
            {QStringLiteral("PEQ"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_PEQ_Enable))},
            {QStringLiteral("PEQSelection"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_PEQ_Select))},
            {QStringLiteral("AutoOff"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Auto))},
            {QStringLiteral("VolumeMemory"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Vol_mem))},
            {QStringLiteral("PEQMemory"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_PEQ_mem))},
            {QStringLiteral("KnobButton"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Knob_key))},
            {QStringLiteral("LongPressUp"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Long_Up_key))},
            {QStringLiteral("PressDown"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Short_Up_key))},
            {QStringLiteral("LongPressDown"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_Menu_Advance_Long_Down_key))},
            // The device language and factory reset of the HiFi mode have no register name.
            {QStringLiteral("DeviceLang"), Route(cmd(cmdS, Sc_hifi_infomation, 0x57))},
            {QStringLiteral("ModeSelect"), Route(cmd(cmdS, Sc_running, Sa_Firmware))},
            {QStringLiteral("factoryReset"), Route(cmd(cmdS, Sc_hifi_infomation, 0x58))},
            {QStringLiteral("Mute"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_new_data_mute))},
            {QStringLiteral("ChannelMode"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_new_eq_ui))},
            {QStringLiteral("Volume"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_new_hp_volume))},
            {QStringLiteral("EqCount"), Route(cmd(cmdS, Sc_hifi_infomation, Sa_hifi_eq_count), FrameValue::toUInt)},
            {QStringLiteral("preampL"), Route(cmd(cmdS, Sa_hifi_new_data_EQ_L, new_gain * 16 + new_global_gain))},
            {QStringLiteral("preampR"), Route(cmd(cmdS, Sa_hifi_new_data_EQ_R, new_gain * 16 + new_global_gain))}};
        // The HiFi firmware update travels on an unnamed register of its own.
        return RouteTable{
            {QStringLiteral("Workspace"),
             {{QStringLiteral("LoadSettings"), Route(cmd(cmdS, Sc_running, Sa_Connect_SE_Signal))}}},
            {QStringLiteral("SettingsAbout"), {{QStringLiteral("UpdateFirmware"), Route(cmd(cmdS, Sc_running, 38))}}},
            {QStringLiteral("SettingsDevice"), settings},
            {QStringLiteral("HIFI_Widget"), settings}};
    }();
    // Bookkeeping attributes are filtered before either the table or the EqData parsing.
    if (isWorkspaceBookkeeping(attribute)) {
        return;
    }
    // A table hit ends here. Only a miss on the two settings objects goes on to the parsed EqData
    // names.
    if (sendFromTable(routes, objectName, attribute, value)) {
        return;
    }
    // Only names that start with "EqData" are parsed; sendHifiEqData itself drops any that are not
    // among its ten.
    if ((objectName == QLatin1String("SettingsDevice") || objectName == QLatin1String("HIFI_Widget")) &&
        attribute.startsWith(QLatin1String("EqData"))) {
        sendHifiEqData(attribute, value);
    }
}
