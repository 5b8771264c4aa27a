/*
 * Defines every ZQ40 code list once as an X-macro and expands each list twice. Here
 * ZQ40_ENUM_ENTRY turns each list into an enumeration, and in ZQ40Command.cpp ZQ40_NAME_ENTRY
 * turns it into a table of codes and names, so adding, renaming or renumbering an entry changes
 * both together. Each X(name, value) gives one enumerator, and the spelling of its name is also
 * the text that the name functions return. All the enumerations are unscoped and share namespace
 * ZQ40, so an identifier may appear in only one list, while codes repeat freely across lists.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The ZQ40's names for the classes, groups and registers of a command id
// (CommandId.h). Each table is listed once and yields both the enumeration and
// the names of the frame formatter.
namespace ZQ40 {

// clang-format off

#define ZQ40_CLASSES(X) \
    X(cmdN, 0) \
    X(cmdS, 1) \
    X(cmdI, 2) \
    X(cmdO, 3) \
    X(cmdM, 4) \
    X(cmdIEQ, 5) \
    X(cmdOEQ, 6) \
    X(cmdE, 7) \
    X(cmdFX, 8) \
    X(cmdL, 9) \
    X(cmdP, 10) \
    X(cmdT, 15)

// System groups: registers of groups 1 to 3 are named from the three register lists that follow,
// and those of groups 4 and 5 from the HiFi EQ lists.
#define ZQ40_S_GROUPS(X) \
    X(S_none, 0) \
    X(Sc_running, 1) \
    X(Sc_infomation, 2) \
    X(Sc_hifi_infomation, 3) \
    X(Sa_hifi_new_data_EQ_R, 4) \
    X(Sa_hifi_new_data_EQ_L, 5)

// Registers of group Sc_running; codes 20 and 21 have no entry and get the fallback text.
#define ZQ40_S_RUNNING_REGISTERS(X) \
    X(Sa_connect_state, 1) \
    X(Sa_brightness, 2) \
    X(Sa_vu_style, 3) \
    X(Sa_auto_power, 4) \
    X(Sa_download, 5) \
    X(Sa_otg_state, 6) \
    X(Sa_Firmware, 7) \
    X(Sa_Connect_SE_Signal, 8) \
    X(Sa_Need_Sync, 9) \
    X(Sa_SyncOK, 10) \
    X(Sa_PC_Wake_Up, 11) \
    X(Sa_Reset_Default, 12) \
    X(Sa_DFU_Start, 13) \
    X(Sa_volume_memory, 14) \
    X(Sa_PEQ_memory, 15) \
    X(Sa_double_click, 16) \
    X(Sa_long_press_top_button, 17) \
    X(Sa_long_press_bottom_button, 18) \
    X(Sa_device_language, 19) \
    X(Sa_crossfeed_type, 22)

// Registers of group Sc_infomation.
#define ZQ40_S_INFORMATION_REGISTERS(X) \
    X(Sa_hardware_version, 1) \
    X(Sa_software_version, 2) \
    X(Sa_otg_version, 3) \
    X(Sa_hifi_version, 4) \
    X(Sa_profression_version, 5) \
    X(Sa_esports_version, 6)

// Registers of group Sc_hifi_infomation; any code missing between these hex values falls back to
// "Unknown_S_hifi_L3".
#define ZQ40_S_HIFI_REGISTERS(X) \
    X(Sa_hifi_Menu_Display_Brightness, 0x10) \
    X(Sa_hifi_Menu_Display_VU_Style, 0x11) \
    X(Sa_hifi_Menu_Display_ICON_Style, 0x12) \
    X(Sa_hifi_Menu_Input_Select, 0x20) \
    X(Sa_hifi_Menu_Output_Select, 0x30) \
    X(Sa_hifi_Menu_Output_Option, 0x31) \
    X(Sa_hifi_Menu_Output_PCM, 0x32) \
    X(Sa_hifi_Menu_Output_HP_Gain, 0x33) \
    X(Sa_hifi_Menu_Output_Balance, 0x34) \
    X(Sa_hifi_Menu_Output_Vol_Step, 0x35) \
    X(Sa_hifi_Menu_Output_Polority, 0x36) \
    X(Sa_hifi_Menu_PEQ_Enable, 0x40) \
    X(Sa_hifi_Menu_PEQ_Select, 0x41) \
    X(Sa_hifi_Menu_PEQ_Name, 0x42) \
    X(Sa_hifi_Menu_Advance_Auto, 0x50) \
    X(Sa_hifi_Menu_Advance_Vol_mem, 0x51) \
    X(Sa_hifi_Menu_Advance_PEQ_mem, 0x52) \
    X(Sa_hifi_Menu_Advance_Knob_key, 0x53) \
    X(Sa_hifi_Menu_Advance_Long_Up_key, 0x54) \
    X(Sa_hifi_Menu_Advance_Short_Up_key, 0x55) \
    X(Sa_hifi_Menu_Advance_Long_Down_key, 0x56) \
    X(Sa_hifi_new_upload, 0x66) \
    X(Sa_hifi_new_data_mute, 0x69) \
    X(Sa_hifi_new_eq_ui, 0x72) \
    X(Sa_hifi_new_vu_l, 0x82) \
    X(Sa_hifi_new_vu_r, 0x83) \
    X(Sa_hifi_new_Sync, 0x87) \
    X(Sa_hifi_new_upload_done, 0x88) \
    X(Sa_hifi_new_hp_volume, 0x89) \
    X(Sa_hifi_eq_count, 0x8B)

// HiFi EQ data (class 1, groups 4 and 5): register = EQ channel x 16 + parameter.
#define ZQ40_HIFI_EQ_CHANNELS(X) \
    X(data_new_None, 0) \
    X(data_new_channel_1, 1) \
    X(data_new_channel_2, 2) \
    X(data_new_channel_3, 3) \
    X(data_new_channel_4, 4) \
    X(data_new_channel_5, 5) \
    X(data_new_channel_6, 6) \
    X(data_new_channel_7, 7) \
    X(data_new_channel_8, 8) \
    X(data_new_channel_9, 9) \
    X(data_new_channel_10, 10) \
    X(data_new_channel_11, 11) \
    X(new_gain, 12)

// Low-nibble parameters for every channel except new_gain; code 0 has no entry.
#define ZQ40_HIFI_BAND_PARAMETERS(X) \
    X(new_filter_type, 1) \
    X(new_frequency, 2) \
    X(new_gain_data, 3) \
    X(new_Q_data, 4) \
    X(new_channel_state, 5)

// Low-nibble parameters used only when the channel is new_gain (12).
#define ZQ40_HIFI_GAIN_PARAMETERS(X) \
    X(new_global_gain, 1) \
    X(new_gain_state, 2)

// Input channel groups; the single input register list applies to each group alike.
#define ZQ40_I_GROUPS(X) \
    X(I_none, 0) \
    X(Ic_ch_1, 1) \
    X(Ic_ch_2, 2) \
    X(Ic_ch_3, 3) \
    X(Ic_ch_4, 4)

// Input registers, the same for each input channel group.
#define ZQ40_I_REGISTERS(X) \
    X(Ia_mute, 1) \
    X(Ia_48v, 2) \
    X(Ia_inst, 3) \
    X(Ia_vu, 4) \
    X(Ia_gain, 5) \
    X(Ia_mic, 6) \
    X(Ia_gears, 7) \
    X(Ia_insert, 8) \
    X(Ia_anti, 9)

// Output groups; Oc_ch_param uses the same register list as the channel groups.
#define ZQ40_O_GROUPS(X) \
    X(O_none, 0) \
    X(Oc_ch_1, 1) \
    X(Oc_ch_2, 2) \
    X(Oc_ch_3, 3) \
    X(Oc_ch_4, 4) \
    X(Oc_ch_param, 5)

#define ZQ40_O_REGISTERS(X) \
    X(Oa_vu, 1) \
    X(Oa_audio_source, 2) \
    X(Oa_gain, 3) \
    X(Oa_mute, 4) \
    X(Oa_insert, 5) \
    X(Oa_choose, 6) \
    X(Oa_option, 7) \
    X(Oa_hpgain, 8)

// Mixer groups, one for each left or right bus plus a VU group; all of them share the register
// list below.
#define ZQ40_M_GROUPS(X) \
    X(M_none, 0) \
    X(Mc_mixer_al, 1) \
    X(Mc_mixer_ar, 2) \
    X(Mc_mixer_bl, 3) \
    X(Mc_mixer_br, 4) \
    X(Mc_mixer_cl, 5) \
    X(Mc_mixer_cr, 6) \
    X(Mc_mixer_dl, 7) \
    X(Mc_mixer_dr, 8) \
    X(Mc_vu, 9)

// Registers 3 and 4 have no name, so the names run two behind from register 5 on.
#define ZQ40_M_REGISTERS(X) \
    X(Ma_ch_1, 1) \
    X(Ma_ch_2, 2) \
    X(Ma_ch_3, 5) \
    X(Ma_ch_4, 6) \
    X(Ma_ch_5, 7) \
    X(Ma_ch_6, 8) \
    X(Ma_ch_7, 9) \
    X(Ma_ch_8, 10) \
    X(Ma_ch_9, 11) \
    X(Ma_ch_10, 12) \
    X(Ma_ch_11, 13) \
    X(Ma_ch_12, 14) \
    X(Ma_ch_13, 15) \
    X(Ma_ch_14, 16) \
    X(Ma_mixer_vu, 17)

// Input and output equalizers (classes 5 and 6); suffix 1 is the left channel, 2 the right.
#define ZQ40_EQ_GROUPS(X) \
    X(Ec_segment_1, 1) \
    X(Ec_segment_2, 2) \
    X(Ec_segment_3, 3) \
    X(Ec_segment_4, 4) \
    X(Ec_segment_5, 5) \
    X(Ec_segment_6, 6) \
    X(Ec_segment_7, 7) \
    X(Ec_segment_8, 8) \
    X(Ec_segment_9, 9) \
    X(Ec_segment_10, 10) \
    X(Ec_parameter, 11)

// Each EQ group of both EQ classes names its registers from this one list.
#define ZQ40_EQ_REGISTERS(X) \
    X(Ea_enable_state_1, 1) \
    X(Ea_filter_type_1, 2) \
    X(Ea_gain_1, 3) \
    X(Ea_frequency_1, 4) \
    X(Ea_quality_value_1, 5) \
    X(Ea_output_gain_1, 6) \
    X(Ea_master_switch_1, 7) \
    X(Ea_outvu_channel_1, 8) \
    X(Ea_enable_state_2, 9) \
    X(Ea_filter_type_2, 10) \
    X(Ea_gain_2, 11) \
    X(Ea_frequency_2, 12) \
    X(Ea_quality_value_2, 13) \
    X(Ea_output_gain_2, 14) \
    X(Ea_master_switch_2, 15) \
    X(Ea_outvu_channel_2, 16) \
    X(Ea_OutputHP_gain_1, 17) \
    X(Ea_Output_EQ_Selcet, 18) \
    X(Ea_Output_EQ_Low, 19) \
    X(Ea_Output_EQ_Mid, 20) \
    X(Ea_Output_EQ_High, 21)

// Dynamics groups come in a pair for each stage, and each pair shares one of the four register
// lists below.
#define ZQ40_E_GROUPS(X) \
    X(E_none, 0) \
    X(Ec_nc_ch1, 1) \
    X(Ec_nc_ch2, 2) \
    X(Ec_comp_ch1, 3) \
    X(Ec_comp_ch2, 4) \
    X(Ec_exp_ch1, 5) \
    X(Ec_exp_ch2, 6) \
    X(Ec_ducking_in1, 7) \
    X(Ec_ducking_in2, 8)

// Registers of Ec_nc_ch1 and Ec_nc_ch2.
#define ZQ40_E_NC_REGISTERS(X) \
    X(Ea_nc_out_vu, 1) \
    X(Ea_nc_level, 2) \
    X(Ea_nc_Enable, 3)

// Registers of Ec_comp_ch1 and Ec_comp_ch2.
#define ZQ40_E_COMP_REGISTERS(X) \
    X(Ea_comp_switch, 1) \
    X(Ea_comp_threshold, 2) \
    X(Ea_comp_ratio, 3) \
    X(Ea_comp_attack, 4) \
    X(Ea_comp_release, 5) \
    X(Ea_comp_gain, 6) \
    X(Ea_comp_auto_gain, 7) \
    X(Ea_comp_deywet, 8) \
    X(Ea_comp_compress_value, 9) \
    X(Ea_comp_in_rms_vu, 10) \
    X(Ea_comp_out_vu, 11) \
    X(Ea_comp_origin_in_vu, 12)

// Registers of Ec_exp_ch1 and Ec_exp_ch2, with the same codes 1 to 12 as the compressor list.
#define ZQ40_E_EXP_REGISTERS(X) \
    X(Ea_exp_switch, 1) \
    X(Ea_exp_threshold, 2) \
    X(Ea_exp_ratio, 3) \
    X(Ea_exp_attack, 4) \
    X(Ea_exp_release, 5) \
    X(Ea_exp_gain, 6) \
    X(Ea_exp_auto_gain, 7) \
    X(Ea_exp_deywet, 8) \
    X(Ea_exp_compress_value, 9) \
    X(Ea_exp_in_rms_vu, 10) \
    X(Ea_exp_out_vu, 11) \
    X(Ea_exp_origin_in_vu, 12)

// Registers of Ec_ducking_in1 and Ec_ducking_in2.
#define ZQ40_E_DUCKING_REGISTERS(X) \
    X(Ea_ducking_threshold, 1) \
    X(Ea_ducking_attack, 2) \
    X(Ea_ducking_reduction, 3) \
    X(Ea_ducking_release, 4) \
    X(Ea_ducking_map_in1, 5) \
    X(Ea_ducking_map_in2, 6) \
    X(Ea_ducking_DuckingSwitch, 7) \
    X(Ea_ducking_send_quantity, 8)

// Effect groups: groups 1 to 4 share the channel register list, and delay and reverb each have
// their own.
#define ZQ40_FX_GROUPS(X) \
    X(Fx_none, 0) \
    X(Fc_ch1, 1) \
    X(Fc_ch2, 2) \
    X(Fc_out_L, 3) \
    X(Fc_out_R, 4) \
    X(Fc_delay, 5) \
    X(Fc_reverb, 6)

#define ZQ40_FX_CHANNEL_REGISTERS(X) \
    X(Fa_gain, 1) \
    X(Fa_vu, 2) \
    X(Fa_mute, 3) \
    X(Fa_pallserial, 4) \
    X(Fa_balance, 5) \
    X(Fa_balance_1, 6) \
    X(Fa_balance_2, 7)

#define ZQ40_FX_DELAY_REGISTERS(X) \
    X(Fa_delay_type, 1) \
    X(Fa_delay_drywet, 2) \
    X(Fa_delay_time_unit, 3) \
    X(Fa_delay_timeMS, 4) \
    X(Fa_delay_BPM_T, 5) \
    X(Fa_delay_BPM_BPM, 6) \
    X(Fa_delay_feedback, 7) \
    X(Fa_left_right, 8) \
    X(Fa_delay_gain, 9) \
    X(Fa_delay_bypass, 10)

#define ZQ40_FX_REVERB_REGISTERS(X) \
    X(Fa_reverb_type, 1) \
    X(Fa_reverb_roomsize, 2) \
    X(Fa_reverb_drywet, 3) \
    X(Fa_reverb_decay, 4) \
    X(Fa_reverb_width, 5)

// Groups 1 to 8 all share the register list below.
#define ZQ40_L_GROUPS(X) \
    X(L_none, 0) \
    X(Lc_ch_1, 1) \
    X(Lc_ch_2, 2) \
    X(Lc_ch_3, 3) \
    X(Lc_ch_4, 4) \
    X(Lc_ch_5, 5) \
    X(Lc_ch_6, 6) \
    X(Lc_ch_7, 7) \
    X(Lc_ch_8, 8)

#define ZQ40_L_REGISTERS(X) \
    X(La_vu, 1) \
    X(La_audio_source, 2) \
    X(La_gain, 3) \
    X(La_mute, 4)

// Groups 1 to 6 all share the register list below.
#define ZQ40_P_GROUPS(X) \
    X(P_none, 0) \
    X(Pc_ch_1, 1) \
    X(Pc_ch_2, 2) \
    X(Pc_ch_3, 3) \
    X(Pc_ch_4, 4) \
    X(Pc_ch_5, 5) \
    X(Pc_ch_6, 6)

#define ZQ40_P_REGISTERS(X) \
    X(Pa_vu, 1) \
    X(Pa_gain, 2) \
    X(Pa_mute, 3)

// Class 15 has only T_none and no register list, so every cmdT register name is a fallback.
#define ZQ40_T_GROUPS(X) \
    X(T_none, 0)

// clang-format on

#define ZQ40_ENUM_ENTRY(name, value) name = value,

// The values are the class codes that the switches in ZQ40Command.cpp compare with
// CommandId::classOf; codes 11 to 14 have no enumerator.
enum CommandClass
{
    ZQ40_CLASSES(ZQ40_ENUM_ENTRY)
};
enum SGroup
{
    ZQ40_S_GROUPS(ZQ40_ENUM_ENTRY)
};
enum SRunningRegister
{
    ZQ40_S_RUNNING_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum SInformationRegister
{
    ZQ40_S_INFORMATION_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum SHifiRegister
{
    ZQ40_S_HIFI_REGISTERS(ZQ40_ENUM_ENTRY)
};
// new_gain (12) is the only channel whose parameters come from HifiGainParameter.
enum HifiEqChannel
{
    ZQ40_HIFI_EQ_CHANNELS(ZQ40_ENUM_ENTRY)
};
enum HifiBandParameter
{
    ZQ40_HIFI_BAND_PARAMETERS(ZQ40_ENUM_ENTRY)
};
enum HifiGainParameter
{
    ZQ40_HIFI_GAIN_PARAMETERS(ZQ40_ENUM_ENTRY)
};
enum IGroup
{
    ZQ40_I_GROUPS(ZQ40_ENUM_ENTRY)
};
enum IRegister
{
    ZQ40_I_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum OGroup
{
    ZQ40_O_GROUPS(ZQ40_ENUM_ENTRY)
};
enum ORegister
{
    ZQ40_O_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum MGroup
{
    ZQ40_M_GROUPS(ZQ40_ENUM_ENTRY)
};
// From Ma_ch_3 = 5 on, the number in an enumerator's name is not its value.
enum MRegister
{
    ZQ40_M_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum EqGroup
{
    ZQ40_EQ_GROUPS(ZQ40_ENUM_ENTRY)
};
enum EqRegister
{
    ZQ40_EQ_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum EGroup
{
    ZQ40_E_GROUPS(ZQ40_ENUM_ENTRY)
};
enum ENoiseRegister
{
    ZQ40_E_NC_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum ECompressorRegister
{
    ZQ40_E_COMP_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum EExpanderRegister
{
    ZQ40_E_EXP_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum EDuckingRegister
{
    ZQ40_E_DUCKING_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum FxGroup
{
    ZQ40_FX_GROUPS(ZQ40_ENUM_ENTRY)
};
enum FxChannelRegister
{
    ZQ40_FX_CHANNEL_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum FxDelayRegister
{
    ZQ40_FX_DELAY_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum FxReverbRegister
{
    ZQ40_FX_REVERB_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum LGroup
{
    ZQ40_L_GROUPS(ZQ40_ENUM_ENTRY)
};
enum LRegister
{
    ZQ40_L_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum PGroup
{
    ZQ40_P_GROUPS(ZQ40_ENUM_ENTRY)
};
enum PRegister
{
    ZQ40_P_REGISTERS(ZQ40_ENUM_ENTRY)
};
enum TGroup
{
    ZQ40_T_GROUPS(ZQ40_ENUM_ENTRY)
};

#undef ZQ40_ENUM_ENTRY

// Names of a command id's parts as the tables above give them, or a fallback
// text that carries the unnamed code ("Unknown_L1(11)").
QString className(quint16 id);
// Picks the group list by class; a class without a group list, such as cmdN or an unnamed class,
// gives "Unknown_L2(group)".
QString groupName(quint16 id);
// The register list depends on the class, and for cmdS, cmdE and cmdFX on the group as well.
QString registerName(quint16 id);

} // namespace ZQ40
