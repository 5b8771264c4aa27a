/*
 * Tests the 16-bit ZQ40 command ids: how CommandId packs and unpacks the class, group and register
 * fields, how ZQ40 names each field, and how DeviceZQ40::formatFrame prints a frame. Ids with no
 * known name for a field are given a generic name carrying the field's number in decimal.
 */
#include "device/CommandId.h"
#include "device/DeviceZQ40.h"
#include "device/ZQ40Command.h"
#include "support/TestMain.h"

#include <QtTest>

class tst_ZQ40Command : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        // make puts the class in bits 12–15, the group in bits 8–11 and the register in bits 0–7.
        // In the call below, 0x15 is cut to 5 and 0x1FF to 0xFF, giving 0x1000 | 0x0500 | 0x00FF =
        // 0x15FF.
        QCOMPARE(CommandId::make(ZQ40::cmdOEQ, ZQ40::Ec_parameter, ZQ40::Ea_Output_EQ_Selcet), quint16(0x6B12));
        // 0x6B12 splits into top nibble 6, next nibble 0xB = 11 and low byte 0x12.
        QCOMPARE(CommandId::classOf(0x6B12), 6);
        QCOMPARE(CommandId::groupOf(0x6B12), 11);
        QCOMPARE(CommandId::registerOf(0x6B12), 0x12);
        // Parts wider than their field are cut, never carried into the next field.
        QCOMPARE(CommandId::make(1, 0x15, 0x1FF), quint16(0x15FF));
    }

    void names_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("names");
        // Each row is named by its id as four upper-case hex digits, e.g. "6B12".
        const auto row = [](int id, const char* names) {
            QTest::addRow("%04X", id) << id << QString::fromLatin1(names);
        };
        row(0x1101, "cmdS | Sc_running | Sa_connect_state");
        row(0x1116, "cmdS | Sc_running | Sa_crossfeed_type");
        // Generic names carry the field number in decimal: register 0x14 becomes 20, 0x26 becomes
        // 38.
        row(0x1114, "cmdS | Sc_running | Unknown_S_running_L3(20)");
        row(0x1126, "cmdS | Sc_running | Unknown_S_running_L3(38)");
        row(0x1206, "cmdS | Sc_infomation | Sa_esports_version");
        row(0x1357, "cmdS | Sc_hifi_infomation | Unknown_S_hifi_L3(87)");
        row(0x1358, "cmdS | Sc_hifi_infomation | Unknown_S_hifi_L3(88)");
        row(0x138B, "cmdS | Sc_hifi_infomation | Sa_hifi_eq_count");
        // In these rows the register byte names two parts joined by '|'. The high nibble gives the
        // channel (0x13 → channel 1, 0xB5 → channel 11), or new_gain when it is 0xC; the low
        // nibble gives the second name.
        row(0x1513, "cmdS | Sa_hifi_new_data_EQ_L | data_new_channel_1|new_gain_data");
        row(0x14B5, "cmdS | Sa_hifi_new_data_EQ_R | data_new_channel_11|new_channel_state");
        row(0x15C1, "cmdS | Sa_hifi_new_data_EQ_L | new_gain|new_global_gain");
        row(0x14C2, "cmdS | Sa_hifi_new_data_EQ_R | new_gain|new_gain_state");
        row(0x1600, "cmdS | Unknown_S_L2(6) | Unknown_S_L3(0)");
        row(0x2409, "cmdI | Ic_ch_4 | Ia_anti");
        // An unnamed group still leaves the register named, as with 0x6015 below.
        row(0x2509, "cmdI | Unknown_I_L2(5) | Ia_anti");
        row(0x3508, "cmdO | Oc_ch_param | Oa_hpgain");
        row(0x4402, "cmdM | Mc_mixer_br | Ma_ch_2");
        row(0x4403, "cmdM | Mc_mixer_br | Unknown_M_L3(3)");
        row(0x4405, "cmdM | Mc_mixer_br | Ma_ch_3");
        row(0x4911, "cmdM | Mc_vu | Ma_mixer_vu");
        row(0x5A0D, "cmdIEQ | Ec_segment_10 | Ea_quality_value_2");
        row(0x6B12, "cmdOEQ | Ec_parameter | Ea_Output_EQ_Selcet");
        row(0x6015, "cmdOEQ | Unknown_EQ_L2(0) | Ea_Output_EQ_High");
        row(0x7103, "cmdE | Ec_nc_ch1 | Ea_nc_Enable");
        row(0x7104, "cmdE | Ec_nc_ch1 | Unknown_E_nc_L3(4)");
        row(0x7309, "cmdE | Ec_comp_ch1 | Ea_comp_compress_value");
        row(0x730D, "cmdE | Ec_comp_ch1 | Unknown_E_comp_L3(13)");
        row(0x760C, "cmdE | Ec_exp_ch2 | Ea_exp_origin_in_vu");
        row(0x7808, "cmdE | Ec_ducking_in2 | Ea_ducking_send_quantity");
        row(0x8407, "cmdFX | Fc_out_R | Fa_balance_2");
        row(0x850A, "cmdFX | Fc_delay | Fa_delay_bypass");
        row(0x8605, "cmdFX | Fc_reverb | Fa_reverb_width");
        row(0x9804, "cmdL | Lc_ch_8 | La_mute");
        row(0xA603, "cmdP | Pc_ch_6 | Pa_mute");
        // Class 0xB = 11 has no name, so all three fields fall back to generic names without a
        // class letter.
        row(0xB101, "Unknown_L1(11) | Unknown_L2(1) | Unknown_L3(1)");
        row(0xF000, "cmdT | T_none | Unknown_L3(0)");
    }
    void names()
    {
        QFETCH(int, id);
        QFETCH(QString, names);
        const auto command = quint16(id);
        // The three lookups are joined with " | " to match the expected string.
        QCOMPARE(QStringLiteral("%1 | %2 | %3")
                     .arg(ZQ40::className(command), ZQ40::groupName(command), ZQ40::registerName(command)),
                 names);
    }

    void formatter_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The text shows each field masked in place (0x1101 → 0X1000, 0X0100, 0X01), then the
        // signed value and the three names.
        QTest::newRow("authentication") << 0x1101 << 1
                                        << "0X1000 0X0100 0X01 data: 1 => cmdS | Sc_running | Sa_connect_state";
        QTest::newRow("negative value") << 0x9103 << -5 << "0X9000 0X0100 0X03 data: -5 => cmdL | Lc_ch_1 | La_gain";
        // 0xAB0C checks that the hex digits are upper case and that class P gets generic names for
        // group 11 and register 12.
        QTest::newRow("hex digits upper case")
            << 0xAB0C << 0 << "0XA000 0X0B00 0X0C data: 0 => cmdP | Unknown_P_L2(11) | Unknown_P_L3(12)";
    }
    void formatter()
    {
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QString, text);
        DeviceZQ40 device;
        DeviceType1::FrameInfo frame;
        frame.command = quint16(id);
        frame.value = value;
        QCOMPARE(device.formatFrame(frame), text);
    }
};

ZQ_TEST_MAIN(tst_ZQ40Command)
#include "tst_ZQ40Command.moc"
