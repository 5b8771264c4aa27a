/*
 * Turns the class, group and register codes of a command id into the names that the lists in
 * ZQ40Command.h give them. Each table here is one of those lists expanded with ZQ40_NAME_ENTRY
 * into pairs of code and stringized name, so a table always matches its enumeration. className
 * looks only at the class. groupName picks a group table by class. registerName picks a register
 * table by class and, for the system, dynamics and effect classes, by group as well; the HiFi EQ
 * registers are split into two codes. Any code that no table holds comes back as a fallback text
 * carrying the number.
 */
#include "device/ZQ40Command.h"

#include "device/CommandId.h"

namespace ZQ40 {
namespace {

// One code and its name, where the name is the enumerator's spelling as text, e.g. {2, "cmdI"}.
struct NameEntry
{
    int code;
    const char* name;
};

// #name stringizes the enumerator, so the text is exactly its identifier; value comes first to fit
// the field order of NameEntry.
#define ZQ40_NAME_ENTRY(name, value) {value, #name},

const NameEntry kClasses[] = {ZQ40_CLASSES(ZQ40_NAME_ENTRY)};
const NameEntry kSGroups[] = {ZQ40_S_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kSRunning[] = {ZQ40_S_RUNNING_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kSInformation[] = {ZQ40_S_INFORMATION_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kSHifi[] = {ZQ40_S_HIFI_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kHifiChannels[] = {ZQ40_HIFI_EQ_CHANNELS(ZQ40_NAME_ENTRY)};
const NameEntry kHifiBandParameters[] = {ZQ40_HIFI_BAND_PARAMETERS(ZQ40_NAME_ENTRY)};
const NameEntry kHifiGainParameters[] = {ZQ40_HIFI_GAIN_PARAMETERS(ZQ40_NAME_ENTRY)};
const NameEntry kIGroups[] = {ZQ40_I_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kIRegisters[] = {ZQ40_I_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kOGroups[] = {ZQ40_O_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kORegisters[] = {ZQ40_O_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kMGroups[] = {ZQ40_M_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kMRegisters[] = {ZQ40_M_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kEqGroups[] = {ZQ40_EQ_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kEqRegisters[] = {ZQ40_EQ_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kEGroups[] = {ZQ40_E_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kENoise[] = {ZQ40_E_NC_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kECompressor[] = {ZQ40_E_COMP_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kEExpander[] = {ZQ40_E_EXP_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kEDucking[] = {ZQ40_E_DUCKING_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kFxGroups[] = {ZQ40_FX_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kFxChannel[] = {ZQ40_FX_CHANNEL_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kFxDelay[] = {ZQ40_FX_DELAY_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kFxReverb[] = {ZQ40_FX_REVERB_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kLGroups[] = {ZQ40_L_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kLRegisters[] = {ZQ40_L_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kPGroups[] = {ZQ40_P_GROUPS(ZQ40_NAME_ENTRY)};
const NameEntry kPRegisters[] = {ZQ40_P_REGISTERS(ZQ40_NAME_ENTRY)};
const NameEntry kTGroups[] = {ZQ40_T_GROUPS(ZQ40_NAME_ENTRY)};

#undef ZQ40_NAME_ENTRY

// Scans the table in list order, so with a duplicate code the first entry wins. On a miss, the
// code fills %1 of the fallback: code 11 in kClasses gives "Unknown_L1(11)".
template <std::size_t N> QString lookup(const NameEntry (&table)[N], int code, const char* fallback)
{
    for (const NameEntry& entry : table) {
        if (entry.code == code) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QString::fromLatin1(fallback).arg(code);
}

// The bits above the low four are the EQ channel and the low four are the parameter. 0x23 gives
// "data_new_channel_2|new_gain_data", and 0xC1 gives channel 12, so "new_gain|new_global_gain".
// Channel and parameter fall back separately: 0xD3 gives
// "Unknown_S_hifi_channel(13)|new_gain_data".
QString hifiEqName(int reg)
{
    const int channel = reg >> 4;
    const int parameter = reg & 0xF;
    // Only channel new_gain (12) reads its parameter from the gain table; every other channel, the
    // unnamed ones included, uses the band table.
    const QString parameterName = channel == new_gain
                                      ? lookup(kHifiGainParameters, parameter, "Unknown_S_hifi_gain_parameter(%1)")
                                      : lookup(kHifiBandParameters, parameter, "Unknown_S_hifi_band_parameter(%1)");
    return QStringLiteral("%1|%2").arg(lookup(kHifiChannels, channel, "Unknown_S_hifi_channel(%1)"), parameterName);
}

// Groups 1 to 3 each have their own register table and groups 4 and 5 go to hifiEqName; S_none or
// an unlisted group gives "Unknown_S_L3".
QString systemRegisterName(int group, int reg)
{
    switch (group) {
    case Sc_running:
        return lookup(kSRunning, reg, "Unknown_S_running_L3(%1)");
    case Sc_infomation:
        return lookup(kSInformation, reg, "Unknown_S_infomation_L3(%1)");
    case Sc_hifi_infomation:
        return lookup(kSHifi, reg, "Unknown_S_hifi_L3(%1)");
    case Sa_hifi_new_data_EQ_R:
    case Sa_hifi_new_data_EQ_L:
        return hifiEqName(reg);
    default:
        return QStringLiteral("Unknown_S_L3(%1)").arg(reg);
    }
}

// The channel 1 and channel 2 groups of each stage share one register table, so the register name
// alone does not tell the channels apart.
QString dynamicsRegisterName(int group, int reg)
{
    switch (group) {
    case Ec_nc_ch1:
    case Ec_nc_ch2:
        return lookup(kENoise, reg, "Unknown_E_nc_L3(%1)");
    case Ec_comp_ch1:
    case Ec_comp_ch2:
        return lookup(kECompressor, reg, "Unknown_E_comp_L3(%1)");
    case Ec_exp_ch1:
    case Ec_exp_ch2:
        return lookup(kEExpander, reg, "Unknown_E_exp_L3(%1)");
    case Ec_ducking_in1:
    case Ec_ducking_in2:
        return lookup(kEDucking, reg, "Unknown_E_ducking_L3(%1)");
    default:
        return QStringLiteral("Unknown_E_L3(%1)").arg(reg);
    }
}

// Both input groups and both output groups share the channel register table; only delay and reverb
// have their own tables.
QString effectRegisterName(int group, int reg)
{
    switch (group) {
    case Fc_ch1:
    case Fc_ch2:
    case Fc_out_L:
    case Fc_out_R:
        return lookup(kFxChannel, reg, "Unknown_FX_L3(%1)");
    case Fc_delay:
        return lookup(kFxDelay, reg, "Unknown_FX_delay_L3(%1)");
    case Fc_reverb:
        return lookup(kFxReverb, reg, "Unknown_FX_reverb_L3(%1)");
    default:
        return QStringLiteral("Unknown_FX_L3(%1)").arg(reg);
    }
}

} // namespace

// Looks only at the class that CommandId::classOf extracts; classes 11 to 14 have no name and come
// back as fallbacks.
QString className(quint16 id)
{
    return lookup(kClasses, CommandId::classOf(id), "Unknown_L1(%1)");
}

QString groupName(quint16 id)
{
    const int group = CommandId::groupOf(id);
    // The input and output EQ classes share one group table; cmdN and unlisted classes fall to the
    // default.
    switch (CommandId::classOf(id)) {
    case cmdS:
        return lookup(kSGroups, group, "Unknown_S_L2(%1)");
    case cmdI:
        return lookup(kIGroups, group, "Unknown_I_L2(%1)");
    case cmdO:
        return lookup(kOGroups, group, "Unknown_O_L2(%1)");
    case cmdM:
        return lookup(kMGroups, group, "Unknown_M_L2(%1)");
    case cmdIEQ:
    case cmdOEQ:
        return lookup(kEqGroups, group, "Unknown_EQ_L2(%1)");
    case cmdE:
        return lookup(kEGroups, group, "Unknown_E_L2(%1)");
    case cmdFX:
        return lookup(kFxGroups, group, "Unknown_FX_L2(%1)");
    case cmdL:
        return lookup(kLGroups, group, "Unknown_L_L2(%1)");
    case cmdP:
        return lookup(kPGroups, group, "Unknown_P_L2(%1)");
    case cmdT:
        return lookup(kTGroups, group, "Unknown_T_L2(%1)");
    default:
        return QStringLiteral("Unknown_L2(%1)").arg(group);
    }
}

QString registerName(quint16 id)
{
    const int group = CommandId::groupOf(id);
    const int reg = CommandId::registerOf(id);
    // Unlike groupName, this switch has no case for cmdT or cmdN, so their registers always get
    // the plain "Unknown_L3" text.
    switch (CommandId::classOf(id)) {
    case cmdS:
        return systemRegisterName(group, reg);
    case cmdI:
        return lookup(kIRegisters, reg, "Unknown_I_L3(%1)");
    case cmdO:
        return lookup(kORegisters, reg, "Unknown_O_L3(%1)");
    case cmdM:
        return lookup(kMRegisters, reg, "Unknown_M_L3(%1)");
    case cmdIEQ:
    case cmdOEQ:
        return lookup(kEqRegisters, reg, "Unknown_EQ_L3(%1)");
    case cmdE:
        return dynamicsRegisterName(group, reg);
    case cmdFX:
        return effectRegisterName(group, reg);
    case cmdL:
        return lookup(kLRegisters, reg, "Unknown_L_L3(%1)");
    case cmdP:
        return lookup(kPRegisters, reg, "Unknown_P_L3(%1)");
    default:
        return QStringLiteral("Unknown_L3(%1)").arg(reg);
    }
}

} // namespace ZQ40
