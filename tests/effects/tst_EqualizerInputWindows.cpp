// The input equalizer windows wired to the ZQ40's device object as the main
// window wires them, over the simulated unit; and the panel-only window.

#include "panels/PanelTestSupport.h"

#include "app/AppSettingsSubject.h"
#include "device/DeviceZQ40.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/EqualizerTool.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "effects/equalizer/windows/EqualizerS1M3.h"
#include "support/FileDialogAnswers.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

// Encodes one command and value as an output report in the same form that written() returns, so
// the expected lists can be compared frame for frame.
void append(Frames& frames, quint16 command, qint32 value)
{
    frames << SimulatedZQ40::outputReport(command, value);
}

// An input window as the main window sets it up and wires it.
struct Input
{
    // The window comes before triples so that triples is built after the window it watches and is
    // destroyed before it.
    EqualizerS1M2 window;
    PanelTest::Triples triples{&window};

    // The device connection and the workspace observer must both be in place before
    // PanelTest::openWorkspace, because the first load is what sends every band to the device.
    Input(const QString& name, DeviceZQ40& device)
    {
        window.setName(name);
        window.setFont(QFont());
        window.setBandCount(4);
        QObject::connect(&window, &EqualizerBase::attributeChanged, &device,
                         &DeviceZQ40::in_Equalizer_attributeChanged);
        WorkspaceSubject::instance().addObserver(&window);
    }

    // A device report of this input's equalizer, turned into a setter call by
    // the main window's rules: band registers 1 switch, 2 type (+1), 3 gain
    // (tenths of a dB), 4 frequency, 5 Q (ten-thousandths); the shared group
    // 0xB holds the output gain and the master switch.
    void report(int group, int reg, qint32 value)
    {
        // In group 0xB the register pairs 6/0xE and 7/0xF are IN1/IN2 alike: 0x5B06 and 0x5B07
        // serve EQ_IN1 and 0x5B0F serves EQ_IN2, and any other register there is ignored.
        if (group == 0xB) {
            if (reg == 6 || reg == 0xE)
                window.setGainOutputLeft(float(value));
            else if (reg == 7 || reg == 0xF)
                window.setSwitch(value != 0, false);
            return;
        }
        // Each band holds eight registers per input, 1 to 8 for IN1 and 9 to 16 for IN2, so
        // register 0x0B (11) gives (11 - 1) % 8 = 2, the gain; fields 5 to 7 fall out of the
        // switch with no call.
        const int field = (reg - 1) % 8;
        // The group is the band number; a group past the window's four bands (such as 7) changes
        // nothing.
        const QString band = QString::number(group);
        switch (field) {
        case 0:
            return window.setBandValue(band, "Switch", QString::number(value));
        case 1:
            // The device counts types from 1, so a reported 4 becomes type "3".
            return window.setBandValue(band, "Type", QString::number(value - 1));
        case 2:
            // A gain of -35 tenths becomes "-3.5".
            return window.setBandValue(band, "Gain", QString::number(value / 10.0, 'g', 6));
        case 3:
            return window.setBandValue(band, "Freq", QString::number(value));
        case 4:
            // A Q of 14552 ten-thousandths becomes "1.4552".
            return window.setBandValue(band, "Q", QString::number(value / 10000.0, 'g', 6));
        }
    }
};

// A missing key gives an empty string, because an invalid QVariant converts to one.
QString stored(const EqualizerWindow& window, const QString& key)
{
    return PanelTest::stored(window, key).toString();
}

} // namespace

// Every test builds its own window over the single QuietZQ40 that initTestCase opens; init clears
// frames left over from earlier tests.
class tst_EqualizerInputWindows : public QObject
{
    Q_OBJECT

    // The frames written since the last call; a mark ends them, so frames of
    // earlier steps still on their way are never lost or split.
    Frames written() { return mZQ40->written(); }

private slots:
    void initTestCase()
    {
        mZQ40 = std::make_unique<QuietZQ40>();
        QVERIFY(mZQ40->isOpen());
    }
    // The workspace is reset before the unit is released, so the unit is still there while the
    // reset runs.
    void cleanupTestCase()
    {
        PanelTest::resetWorkspace();
        mZQ40.reset();
    }
    void init()
    {
        PanelTest::resetWorkspace();
        // The returned frames are thrown away, so the first written() call in a test sees only
        // that test's own frames.
        written();
    }

    void firstLoadSendsEveryBand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firstRegister");
        QTest::addColumn<int>("switchRegister");
        // EQ_IN1's band registers start at 1 and its master switch is 0x07; EQ_IN2's start at 9
        // and its switch is 0x0F.
        QTest::newRow("EQ_IN1") << "EQ_IN1" << 1 << 0x07;
        QTest::newRow("EQ_IN2") << "EQ_IN2" << 9 << 0x0F;
    }

    void firstLoadSendsEveryBand()
    {
        QFETCH(QString, name);
        QFETCH(int, firstRegister);
        QFETCH(int, switchRegister);
        Input input(name, mZQ40->device());
        PanelTest::openWorkspace("in-first");
        Frames expected;
        for (int band = 1; band <= 4; ++band) {
            // For band 2 of EQ_IN1, base = 0x5000 + 0x200 + 1 = 0x5201. Type, gain, frequency and
            // Q go to 0x5202 to 0x5205, and the switch goes last at 0x5201. The stored empty type
            // goes out as 1, and Q 0.7 goes out as 7000.
            const int base = 0x5000 + band * 0x100 + firstRegister;
            append(expected, quint16(base + 1), 1);
            append(expected, quint16(base + 2), 0);
            append(expected, quint16(base + 3), 632);
            append(expected, quint16(base + 4), 7000);
            append(expected, quint16(base), 0);
        }
        // After the bands, the master switch is sent and then the output gain at the register just
        // below it.
        append(expected, quint16(0x5B00 + switchRegister), 0);
        append(expected, quint16(0x5B00 + switchRegister - 1), 0);
        QCOMPARE(written(), expected);

        const QStringList defaults{stored(input.window, "EQStateCombined"), stored(input.window, "EQStateTarget"),
                                   stored(input.window, "Switch"),          stored(input.window, "GainOutput"),
                                   stored(input.window, "Expanded"),        stored(input.window, "Eq@4")};
        // A band record holds type|gain|freq|Q|switch; its type is empty until a type is set.
        QCOMPARE(defaults, (QStringList{"1", "0", "0", "0", "0", "|0|632|0.7|0"}));
        QVERIFY(input.window.panel()->curveButtonRow()->isHidden());
        // The first 20 triples are the four bands' five fields each, so only the name-level switch
        // and gain come after them.
        QCOMPARE(input.triples.take().mid(20), (QStringList{name + " Switch 0", name + " Gain 0"}));
    }

    void userEditsReachTheDevice()
    {
        Input input("EQ_IN1", mZQ40->device());
        PanelTest::openWorkspace("in-edit");
        written();
        // Setting the value from outside sends nothing. Only the dial's key step sends a frame,
        // with the value it moved to, and that value is also stored.
        input.window.setBandValue("2", "Freq", "957");
        DialS1M5* freq = input.window.panel()->controller()->items()[1]->freqDial();
        QTest::keyClick(freq, Qt::Key_Up);
        Frames expected;
        append(expected, 0x5204, 1026);
        QCOMPARE(written(), expected);
        QCOMPARE(stored(input.window, "Eq@2"), QString("|0|1026|0.7|0"));

        QSlider* slider = input.window.fader()->findChild<QSlider*>();
        // The slider's minimum is shown as -∞ but is sent and stored as -90.
        slider->setValue(slider->minimum());
        QCOMPARE(input.window.fader()->findChild<QLineEdit*>()->text(), QString("-∞"));
        expected.clear();
        append(expected, 0x5B06, -90);
        QCOMPARE(written(), expected);
        QCOMPARE(stored(input.window, "GainOutput"), QString("-90"));

        input.window.switchButton()->click();
        expected.clear();
        append(expected, 0x5B07, 1);
        QCOMPARE(written(), expected);
    }

    void deviceReportsWriteNothing()
    {
        Input input("EQ_IN2", mZQ40->device());
        PanelTest::openWorkspace("in-reports");
        written();
        input.triples.take();
        // Band 3 of EQ_IN2 uses registers 0x09 to 0x0D.
        input.report(3, 0x09, 1);     // switch on
        input.report(3, 0x0A, 4);     // lowshelf
        input.report(3, 0x0B, -35);   // -3.5 dB
        input.report(3, 0x0C, 5024);  // Hz
        input.report(3, 0x0D, 14552); // Q
        input.report(7, 0x0B, 20);    // no such band
        input.report(0xB, 0x0F, 1);
        QCOMPARE(input.window.panel()->itemDatas()[2], EqWidgetItemData(3, "3", -3.5f, 5024, 1.4552f, true));
        QVERIFY(input.window.switchButton()->isChecked());
        // Device reports only update the window: they write no frame and emit no EQ_IN2 triple.
        QCOMPARE(written(), Frames());
        QVERIFY(input.triples.take().filter("EQ_IN2").isEmpty());

        // The fader shows whole dB toward zero, so 7.9 shows 7 and -0.5 shows 0. Either side's
        // setter stores the gain, and none of them writes to the device.
        input.window.setGainOutputLeft(7.9f);
        QCOMPARE(input.window.fader()->value(), 7);
        input.window.setGainOutputRight(-0.5f);
        QCOMPARE(input.window.fader()->value(), 0);
        QCOMPARE(stored(input.window, "GainOutput"), QString("0"));
        QCOMPARE(written(), Frames());
        // The input gain setter emits no triple on this window.
        input.window.setGainInputLeft(-20);
        QVERIFY(input.triples.take().isEmpty());
    }

    // A stored gain is held to the fader and sent as shown; band records as
    // the output windows read them.
    void storedValuesAreHeld()
    {
        Input input("EQ_IN1", mZQ40->device());
        // A gain of "abc" reads as 0. Band 2's gain of -40 and frequency of 50000 are held to -12
        // dB (sent as -120 tenths) and 22000. Expanded 1 shows the curve button row.
        PanelTest::openWorkspace("in-held", [](QSettings& file) {
            file.setValue("EQ_IN1/EQ_IN1", true);
            file.setValue("EQ_IN1/GainOutput", "abc");
            file.setValue("EQ_IN1/Eq@1", "2|3.5|1000|0.7|1");
            file.setValue("EQ_IN1/Eq@2", "0|-40|50000|1|1");
            file.setValue("EQ_IN1/Expanded", 1);
        });
        Frames frames = written();
        QCOMPARE(frames.last(), SimulatedZQ40::outputReport(0x5B06, 0));
        QVERIFY(frames.contains(SimulatedZQ40::outputReport(0x5203, -120)));
        QVERIFY(frames.contains(SimulatedZQ40::outputReport(0x5204, 22000)));
        QCOMPARE(input.window.panel()->itemDatas()[0], EqWidgetItemData(1, "2", 3.5f, 1000, 0.7f, true));
        QVERIFY(!input.window.panel()->curveButtonRow()->isHidden());

        PanelTest::openWorkspace("in-held-high", [](QSettings& file) {
            file.setValue("EQ_IN1/EQ_IN1", true);
            file.setValue("EQ_IN1/GainOutput", "40");
        });
        // A stored output gain of 40 is held to the fader's top value of 12, both on the fader and
        // in what is sent.
        QCOMPARE(written().last(), SimulatedZQ40::outputReport(0x5B06, 12));
        QCOMPARE(input.window.fader()->value(), 12);
    }

    // An imported filter file rewrites and sends every band; its pre-gain is
    // not drawn, since the device applies none.
    void importedFilters()
    {
        Input input("EQ_IN1", mZQ40->device());
        PanelTest::openWorkspace("in-import");
        written();
        input.triples.take();
        // Only band 2 is named in the file, and it becomes lowshelf type 3. Every band still takes
        // Q 0.707, and all 4 × 5 registers are resent. The Preamp line leaves preGain at 0.
        QFile file(QDir::tempPath() + "/in-filters.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Preamp: -6 dB\nFilter 2: ON LSC Fc 80 Hz Gain 4 dB Q 0.707\n");
        file.close();
        FileDialogAnswers answers;
        answers.answer(file.fileName());
        // Menu action 2 imports a filter file; FileDialogAnswers supplies the path to the dialog
        // it opens.
        input.window.panel()->menuActions()[2]->trigger();
        QCOMPARE(stored(input.window, "Eq@2"), QString("3|4|80|0.707|1"));
        QCOMPARE(stored(input.window, "Eq@1"), QString("0|0|632|0.707|0"));
        QCOMPARE(written().size(), 20);
        QCOMPARE(input.window.panel()->tool().preGain(), 0.0);
        const QStringList triples = input.triples.take();
        QCOMPARE(triples.size(), 20);
        // Index 5 is band 2's first triple, which shows that each band sends its type first.
        QCOMPARE(triples[5], QString("EQ_IN1@2 Type 3"));
    }

    void levelsAndLanguage()
    {
        Input input("EQ_IN1", mZQ40->device());
        // Levels come in tenths, so -120 shows as -12 and -300 shows as -30.
        input.window.setInputLevelRight(-120);
        QCOMPARE(input.window.inputMeter()->model().shown(0), -12);
        input.window.setOutputLevelRight(-300);
        QCOMPARE(input.window.outputMeter()->model().shown(0), -30);
        // Sending ModifyLanguage through AppSettingsSubject relabels the window.
        emit AppSettingsSubject::instance().attributeChanged("AppSettings", "ModifyLanguage", "Chinese");
        QCOMPARE(input.window.inputLabel()->text(), QString("输入"));
        QCOMPARE(input.window.titleLabel()->text(), QString("均衡器"));
    }

    // The panel-only window keeps a band's record in step with the values set
    // from outside.
    void panelOnlyWindow()
    {
        // The panel-only window has three bands and no device connection, so triples are its only
        // output.
        EqualizerS1M3 window;
        window.setName("EQ_P");
        window.setBandCount(3);
        PanelTest::Triples triples(&window);
        WorkspaceSubject::instance().addObserver(&window);
        PanelTest::openWorkspace("panel-only", [](QSettings& file) {
            file.setValue("EQ_P/EQ_P", true);
            file.setValue("EQ_P/Eq@2", "0|1|1000|1|1");
            file.setValue("EQ_P/Switch", 1);
        });
        const QStringList loaded = triples.take();
        // 16 = 3 bands × 5 fields + the master switch; it sends no gain triples.
        QCOMPARE(loaded.size(), 16);
        QCOMPARE(loaded.last(), QString("EQ_P Switch 1"));
        QVERIFY(loaded.filter(QRegularExpression("^EQ_P ")).size() == 1);

        // The last argument decides whether a triple is emitted; the record and the panel are
        // updated either way.
        window.setBandValue("2", "Gain", "-4", true);
        QCOMPARE(stored(window, "Eq@2"), QString("0|-4|1000|1|1"));
        QCOMPARE(triples.take(), QStringList{"EQ_P@2 Gain -4"});
        QCOMPARE(window.panel()->itemDatas()[1].gain, -4.0f);
        window.setBandValue("2", "Q", "2", false);
        QCOMPARE(stored(window, "Eq@2"), QString("0|-4|1000|2|1"));
        QVERIFY(triples.take().isEmpty());

        // A band with no stored record still shows the value, but no record is created for it.
        window.setBandValue("1", "Gain", "5", true); // no record stored
        QCOMPARE(PanelTest::stored(window, "Eq@1"), QVariant());
        // An unknown field such as "Level" leaves the record as it was.
        window.setBandValue("2", "Level", "5", false);
        QCOMPARE(stored(window, "Eq@2"), QString("0|-4|1000|2|1"));
        QCOMPARE(window.panel()->itemDatas()[0].gain, 5.0f);

        // Gain and level setters emit nothing, so only the band 1 triple remains queued.
        for (auto setter : {&EqualizerS1M3::setGainInputLeft, &EqualizerS1M3::setGainOutputRight})
            (window.*setter)(-10);
        window.setInputLevelLeft(-100);
        QVERIFY(triples.take() == QStringList{"EQ_P@1 Gain 5"});
    }

private:
    // Created once in initTestCase and shared by every test; its written() drains the frames sent
    // since the last call.
    std::unique_ptr<QuietZQ40> mZQ40;
};

ZQ_TEST_MAIN(tst_EqualizerInputWindows)
#include "tst_EqualizerInputWindows.moc"
