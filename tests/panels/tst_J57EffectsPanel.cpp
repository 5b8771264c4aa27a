// The J57's input and effects panel: level texts and faders, MUTE FX, the
// noise-reduction and reverb selections and knobs, the workspace load (first
// load, stored types, values out of range), the compressor, the languages,
// and the panel wired to the J57's device object over the simulated unit.
#include "app/GlobalFont.h"
#include "device/DeviceJ57.h"
#include "effects/panels/CompressorSection.h"
#include "panels/J57_PrivateWidget3.h"
#include "panels/PanelTestSupport.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QScatterSeries>
#include <QXYSeries>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using PanelTest::Triples;

namespace {

// Used as the panel's name, as the workspace group that holds its values, as the first word of
// every triple it sends, and as a key inside that group. That key holds true after a first load,
// and a prefill writes it true before its stored values.
const QString kName = QStringLiteral("Effect_Integration");

// What the first load of a new group sends, in order.
const QStringList kFirstLoad{"Effect_Integration Input1Level 0",     "Effect_Integration Input2Level 0",
                             "Effect_Integration AuxLevel -90",      "Effect_Integration BluetoothLevel -90",
                             "Effect_Integration OtgLevel -90",      "Effect_Integration NoiseReductionType Bypass",
                             "Effect_Integration NoiseReduction 15", "Effect_Integration ReverbType Bypass",
                             "Effect_Integration DryWet 30",         "Effect_Integration Room 4",
                             "Effect_Integration Decay 11",          "Effect_Integration Width 0.7",
                             "Effect_Integration MuteFX 0"};

} // namespace

// Drives J57_PrivateWidget3 through its child widgets, found by object name, and through its
// public setters. It then checks the triples it emits (captured by PanelTest::Triples, where
// take() returns what came since the last take), the values PanelTest::stored reads back from the
// workspace, and what the widgets show.
class tst_J57EffectsPanel : public QObject
{
    Q_OBJECT

    // A named panel registered with the workspace, shown; loaded by opening a
    // workspace file that prefill may write first.
    struct Fixture
    {
        // Order matters: the workspace is reset first, and the panel is added as an observer
        // before openWorkspace, because opening the file is what runs the panel's load. A Triples
        // made after the Fixture therefore misses that load, so tests that need its triples call
        // PanelTest::reload().
        explicit Fixture(const std::function<void(QSettings&)>& prefill = {})
        {
            PanelTest::resetWorkspace();
            panel.setName(kName);
            panel.setFont(GlobalFont::font());
            panel.resize(900, 500);
            panel.show();
            WorkspaceSubject::instance().addObserver(&panel);
            PanelTest::openWorkspace(QStringLiteral("j57panel"), prefill);
        }
        // Resets the workspace again so the file this fixture opened is not left open for the next
        // test.
        ~Fixture() { PanelTest::resetWorkspace(); }

        // Searches all descendants by object name and returns null when no widget of type T has
        // that name.
        template <typename T = QWidget> T* child(const char* name) const
        {
            return panel.findChild<T*>(QLatin1String(name));
        }
        QVariant stored(const char* key) const { return PanelTest::stored(panel, QLatin1String(key)); }

        J57_PrivateWidget3 panel;
    };

    // The MUTE FX widget's style sheet tells which background image it shows: PBG2_1.png when on
    // and PBG2_0.png when off.
    static QString sheetOf(QWidget* widget) { return widget->styleSheet(); }

    // A double-click as the fader's filter sees it, without the presses before it.
    static void doubleClick(QWidget* widget)
    {
        // Aims at the widget's centre; the global position is derived from that point with
        // mapToGlobal.
        const QPointF at = QRectF(widget->rect()).center();
        QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // One wheel notch up on a knob.
    static void wheelUp(QWidget* widget)
    {
        const QPointF at = QRectF(widget->rect()).center();
        // An angle delta of 120 on the y axis is one standard wheel step; the pixel delta is left
        // empty and the direction is not inverted.
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

private slots:
    // -90 is the floor and reads -∞. Values above zero get a plus sign, while zero and negatives
    // show as plain numbers.
    void levelTexts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("-90") << -90 << "-∞";
        QTest::newRow("-12") << -12 << "-12";
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("5") << 5 << "+5";
        QTest::newRow("12") << 12 << "+12";
    }

    void levelTexts()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        // levelText is static, so no panel is built for these rows.
        QCOMPARE(J57_PrivateWidget3::levelText(level), text);
    }

    // Builds its own panel instead of a Fixture, so the Triples spy is attached before
    // openWorkspace and catches the first load itself.
    void theFirstLoadWritesAndSendsTheDefaults()
    {
        PanelTest::resetWorkspace();
        J57_PrivateWidget3 panel(nullptr, kName);
        QCOMPARE(panel.objectName(), kName);
        Triples triples(&panel);
        panel.resize(900, 500);
        WorkspaceSubject::instance().addObserver(&panel);
        PanelTest::openWorkspace(QStringLiteral("j57first"));
        QCOMPARE(triples.take(), kFirstLoad);
        // The group's own key is true after the first load. Per-type keys are written too, among
        // them WidthHall while the reverb type is still Bypass.
        QCOMPARE(PanelTest::stored(panel, kName).toBool(), true);
        QCOMPARE(PanelTest::stored(panel, "NoiseReductionBypass").toInt(), 15);
        QCOMPARE(PanelTest::stored(panel, "WidthHall").toDouble(), 0.7);
        QCOMPARE(PanelTest::stored(panel, "DecayBypass").toInt(), 0);
        // Both selections are Bypass, so all five effect knobs start disabled.
        for (const char* knob : {"dialNoiseReduction", "dialDryWet", "dialRoom", "dialDecay", "dialWidth"}) {
            QVERIFY2(!panel.findChild<QWidget*>(QLatin1String(knob))->isEnabled(), knob);
        }
        QVERIFY(panel.findChild<QPushButton*>("pushButtonBypassNoise")->isChecked());
        QVERIFY(panel.findChild<QPushButton*>("pushButtonBypassReverb")->isChecked());
        QCOMPARE(panel.findChild<DialS1M5*>("dialNoiseReduction")->value(), 15.0f);
        QCOMPARE(panel.findChild<DialS1M5*>("dialDryWet")->value(), 30.0f);
        QCOMPARE(panel.findChild<DialS1M1*>("dialRoom")->value(), 4.0f);
        QCOMPARE(panel.findChild<DialS1M1*>("dialDecay")->value(), 11.0f);
        QCOMPARE(panel.findChild<DialS1M1*>("dialWidth")->value(), 0.7f);
        QCOMPARE(panel.findChild<QLabel*>("labelAuxLevel")->text(), QStringLiteral("-∞"));
        // A second load sends the same, reading what the first wrote.
        PanelTest::reload();
        QCOMPARE(triples.take(), kFirstLoad);
        PanelTest::resetWorkspace();
    }

    // A load shows and sends the stored type's own values; what no control
    // can show is brought into range first.
    void aLoadSendsTheStoredTypesValues()
    {
        // The prefill writes the group's own key as true, then NC2 and LIVE types with their
        // per-type keys, an input level of 50, an unreadable aux level and MUTE FX on. Keys left
        // out, such as Input2Level, load at their first-load defaults.
        Fixture f([](QSettings& file) {
            file.beginGroup(kName);
            file.setValue(kName, true);
            file.setValue("NoiseReductionType", "NC2");
            file.setValue("NoiseReductionNC2", 40);
            file.setValue("ReverbType", "LIVE");
            file.setValue("DryWetLive", 55);
            file.setValue("ReverbLive", 9); // above the room knob's 6
            file.setValue("DecayLive", 3);
            file.setValue("WidthLive", 0.25);
            file.setValue("Input1Level", 50);
            file.setValue("AuxLevel", "x");
            file.setValue("MuteFX", true);
            file.endGroup();
        });
        Triples triples(&f.panel);
        PanelTest::reload();
        // Worked through: Input1Level 50 is sent as 12, the fader's top; AuxLevel "x" is sent as
        // -90; ReverbLive 9 is sent as Room 6. A type's room value is kept under Reverb plus the
        // type, here Live for LIVE.
        QCOMPARE(triples.take(),
                 QStringList({"Effect_Integration Input1Level 12", "Effect_Integration Input2Level 0",
                              "Effect_Integration AuxLevel -90", "Effect_Integration BluetoothLevel -90",
                              "Effect_Integration OtgLevel -90", "Effect_Integration NoiseReductionType NC2",
                              "Effect_Integration NoiseReduction 40", "Effect_Integration ReverbType LIVE",
                              "Effect_Integration DryWet 55", "Effect_Integration Room 6", "Effect_Integration Decay 3",
                              "Effect_Integration Width 0.25", "Effect_Integration MuteFX 1"}));
        // The clamped values are written back to the file as well as sent.
        QCOMPARE(f.stored("ReverbLive").toInt(), 6);
        QCOMPARE(f.stored("Input1Level").toInt(), 12);
        QCOMPARE(f.child<DialS1M5>("dialNoiseReduction")->value(), 40.0f);
        QVERIFY(f.child<DialS1M5>("dialNoiseReduction")->isEnabled());
        QCOMPARE(f.child<DialS1M1>("dialRoom")->value(), 6.0f);
        QCOMPARE(f.child<QSlider>("sliderInput1")->value(), 12);
        QVERIFY(f.child<QPushButton>("pushButtonMuteFx")->isChecked());

        // Un-bypassing returns to the stored noise type but to STUDIO for the reverb.
        f.child<QPushButton>("pushButtonBypassNoise")->click();
        f.child<QPushButton>("pushButtonBypassNoise")->click();
        f.child<QPushButton>("pushButtonBypassReverb")->click();
        f.child<QPushButton>("pushButtonBypassReverb")->click();
        // Each Bypass click sends only the type, with no level or knob values.
        QCOMPARE(
            triples.take(),
            QStringList({"Effect_Integration NoiseReductionType Bypass", "Effect_Integration NoiseReductionType NC2",
                         "Effect_Integration ReverbType Bypass", "Effect_Integration ReverbType STUDIO"}));
    }

    // A type the panel does not know, such as lowercase nc1 or Cave, is read as Bypass, and Bypass
    // is written back as the stored type.
    void anUnknownTypeLoadsAsBypass()
    {
        Fixture f([](QSettings& file) {
            file.beginGroup(kName);
            file.setValue(kName, true);
            file.setValue("NoiseReductionType", "nc1");
            file.setValue("NoiseReductionNC1", 500);
            file.setValue("ReverbType", "Cave");
            file.endGroup();
        });
        Triples triples(&f.panel);
        PanelTest::reload();
        // Only these triples are checked, with contains, so neither their order nor the rest of
        // the load is compared.
        const QStringList sent = triples.take();
        QVERIFY(sent.contains("Effect_Integration NoiseReductionType Bypass"));
        // The noise level goes out as 70, the top of the noise knob's range.
        QVERIFY(sent.contains("Effect_Integration NoiseReduction 70"));
        QVERIFY(sent.contains("Effect_Integration ReverbType Bypass"));
        QCOMPARE(f.stored("NoiseReductionType").toString(), QStringLiteral("Bypass"));
    }

    // NC1 and NC2 each send only their type. The knob level is kept per type, under NoiseReduction
    // plus the type name.
    void theNoiseReductionSelections()
    {
        Fixture f;
        Triples triples(&f.panel);
        f.child<QPushButton>("pushButtonNC1")->click();
        f.child<QPushButton>("pushButtonNC2")->click();
        QCOMPARE(triples.take(), QStringList({"Effect_Integration NoiseReductionType NC1",
                                              "Effect_Integration NoiseReductionType NC2"}));
        // The knob keeps its place; its next move is NC2's.
        auto* dial = f.child<DialS1M5>("dialNoiseReduction");
        QVERIFY(dial->isEnabled());
        QCOMPARE(dial->value(), 15.0f);
        // One Up key step moves the knob from 15 to 16. The new value is sent at once and stored
        // only under the current type, NC2.
        QTest::keyClick(dial, Qt::Key_Up);
        QCOMPARE(triples.take(), QStringList{"Effect_Integration NoiseReduction 16"});
        QCOMPARE(f.stored("NoiseReductionNC2").toFloat(), 16.0f);
        QCOMPARE(f.stored("NoiseReductionNC1").toInt(), 15);
        // Bypass keeps the level of the type it switched off.
        f.child<QPushButton>("pushButtonBypassNoise")->click();
        QCOMPARE(f.stored("NoiseReductionBypass").toInt(), 16);
        QVERIFY(!dial->isEnabled());
        QVERIFY(f.child<QPushButton>("pushButtonBypassNoise")->isChecked());
        f.child<QPushButton>("pushButtonBypassNoise")->click();
        QCOMPARE(triples.take(), QStringList({"Effect_Integration NoiseReductionType Bypass",
                                              "Effect_Integration NoiseReductionType NC2"}));
        QVERIFY(!f.child<QPushButton>("pushButtonBypassNoise")->isChecked());
    }

    void theReverbSelectionsAndKnobs()
    {
        Fixture f;
        Triples triples(&f.panel);
        // Selecting LIVE enables all four reverb knobs, with the room knob at its default of 4.
        f.child<QPushButton>("pushButtonReverbLive")->click();
        QCOMPARE(triples.take(), QStringList{"Effect_Integration ReverbType LIVE"});
        for (const char* knob : {"dialDryWet", "dialRoom", "dialDecay", "dialWidth"}) {
            QVERIFY2(f.child(knob)->isEnabled(), knob);
        }
        QCOMPARE(f.child<DialS1M1>("dialRoom")->value(), 4.0f);
        f.child<QPushButton>("pushButtonReverbHall")->click();
        // Discards the triples of the HALL click, so the checks below see only what follows it.
        triples.take();
        // setWidth stores the value under the current type's key and sends nothing.
        f.panel.setWidth(0.3f);
        QCOMPARE(f.stored("WidthHall").toFloat(), 0.3f);
        QCOMPARE(triples.take(), QStringList());
        // One wheel step moves the width from 0.3 to 0.35, a step of 0.05, and both sends and
        // stores it.
        wheelUp(f.child<DialS1M1>("dialWidth"));
        QCOMPARE(triples.take(), QStringList{"Effect_Integration Width 0.35"});
        QCOMPARE(f.stored("WidthHall").toFloat(), 0.35f);
        // The Up key moves the room from 4 to 5. Only the HALL room key changes; the LIVE one
        // keeps 4.
        QTest::keyClick(f.child<DialS1M1>("dialRoom"), Qt::Key_Up);
        QCOMPARE(triples.take(), QStringList{"Effect_Integration Room 5"});
        QCOMPARE(f.stored("ReverbHall").toInt(), 5);
        QCOMPARE(f.stored("ReverbLive").toInt(), 4);
    }

    // Every setter here stores and shows its value without emitting a triple; only the later click
    // sends.
    void theSettersSendNothing()
    {
        Fixture f;
        Triples triples(&f.panel);
        f.panel.setBluetoothLevel(-30);
        QCOMPARE(f.stored("BluetoothLevel").toInt(), -30);
        QCOMPARE(f.child<QLabel>("labelBluetoothLevel")->text(), QStringLiteral("-30"));
        QCOMPARE(f.child<QSlider>("sliderBluetooth")->value(), -30);
        // Stored and shown as given; the fader clamps.
        f.panel.setInput1Level(20);
        QCOMPARE(f.stored("Input1Level").toInt(), 20);
        QCOMPARE(f.child<QLabel>("labelInputLevel1")->text(), QStringLiteral("+20"));
        QCOMPARE(f.child<QSlider>("sliderInput1")->value(), 12);
        f.panel.setNoiseReductionType(QStringLiteral("NC1"), true);
        f.panel.setNoiseReductionLevel(40);
        QCOMPARE(f.stored("NoiseReductionNC1").toInt(), 40);
        // 90 is stored as given, although the noise knob only reaches 70.
        f.panel.setNoiseReductionLevel(90);
        QCOMPARE(f.stored("NoiseReductionNC1").toInt(), 90);
        QCOMPARE(f.child<DialS1M5>("dialNoiseReduction")->value(), 70.0f);
        f.panel.setMuteFX(true);
        QCOMPARE(f.stored("MuteFX").toBool(), true);
        QVERIFY(f.child<QPushButton>("pushButtonMuteFx")->isChecked());
        QVERIFY(sheetOf(f.child("mutefxWidget")).contains(QStringLiteral("PBG2_1.png")));
        // The compressor setters return the panel, so they chain. With false as their second
        // argument they send nothing.
        f.panel.setThreshold(-20, false).setGain(6, false).setCompressorBypass(true, false);
        QCOMPARE(triples.take(), QStringList());
        // A click then switches MUTE FX off.
        f.child<QPushButton>("pushButtonMuteFx")->click();
        QCOMPARE(triples.take(), QStringList{"Effect_Integration MuteFX 0"});
        QVERIFY(sheetOf(f.child("mutefxWidget")).contains(QStringLiteral("PBG2_0.png")));
        QCOMPARE(f.stored("MuteFX").toBool(), false);
    }

    void theFadersSendAndDoubleClicksRestore()
    {
        Fixture f;
        Triples triples(&f.panel);
        // Each setValue on a fader sends its level at once; -90 is sent as a number but labelled
        // -∞.
        auto* aux = f.child<QSlider>("sliderAux");
        aux->setValue(-12);
        aux->setValue(-90);
        QCOMPARE(triples.take(), QStringList({"Effect_Integration AuxLevel -12", "Effect_Integration AuxLevel -90"}));
        QCOMPARE(f.child<QLabel>("labelAuxLevel")->text(), QStringLiteral("-∞"));
        auto* in2 = f.child<QSlider>("sliderInput2");
        in2->setValue(-20);
        triples.take();
        // A double-click puts a fader back to its first-load default, 0 for the inputs and -90 for
        // OTG, and sends that value. For Input2 the stored value is 0 again.
        doubleClick(in2);
        QCOMPARE(in2->value(), 0);
        QCOMPARE(triples.take(), QStringList{"Effect_Integration Input2Level 0"});
        QCOMPARE(f.stored("Input2Level").toInt(), 0);
        auto* otg = f.child<QSlider>("sliderOtg");
        otg->setValue(3);
        triples.take();
        doubleClick(otg);
        QCOMPARE(otg->value(), -90);
        QCOMPARE(triples.take(), QStringList{"Effect_Integration OtgLevel -90"});
        // At the default already: nothing.
        doubleClick(otg);
        doubleClick(in2);
        QCOMPARE(triples.take(), QStringList());
    }

    void theCompressor()
    {
        Fixture f;
        Triples triples(&f.panel);
        // With true as the second argument the compressor setters send, and the label shows the
        // threshold as a whole number.
        f.panel.setThreshold(-40, true);
        QCOMPARE(f.child<QLabel>("labelThresholdValue")->text(), QStringLiteral("-40"));
        f.panel.setGain(12.5f, true);
        f.panel.setCompressorBypass(true, false);
        // The bypass was set to true without sending, so this click turns it off and sends Bypass
        // 0; buttonMore then sends Show 1.
        f.child<QPushButton>("compressBypass")->click();
        f.child<QPushButton>("buttonMore")->click();
        QTest::keyClick(f.child<DialS1M1>("dialThreshold"), Qt::Key_Up);
        QCOMPARE(triples.take(), QStringList({"Effect_Integration Threshold -40", "Effect_Integration Gain 12.5",
                                              "Effect_Integration Bypass 0", "Effect_Integration Show 1",
                                              "Effect_Integration Threshold -29"}));
        // Nothing of it is stored, and a load sends none of it.
        QVERIFY(!f.stored("Threshold").isValid());
        PanelTest::reload();
        QCOMPARE(triples.take(), kFirstLoad);

        auto* chart = f.child<Chart>("widgetCompress");
        QList<QPointF> green{{-48, -48}, {-30, -30}};
        QList<QPointF> red{{-30, -30}, {0, -20}};
        QList<QPointF> gray;
        QPointF handle(-30, -30);
        // The curve goes to the Chart: the red points land in its series named Red. Of the two
        // handle markers passed, kHandle is shown and kHandleOnCeiling is hidden.
        f.panel.setCompressCurve(green, red, gray, handle, CompressorSection::kHandle,
                                 CompressorSection::kHandleOnCeiling);
        QCOMPARE(chart->lineSeries().series(QStringLiteral("Red"))->points(), red);
        QVERIFY(chart->handleMarker(CompressorSection::kHandle)->isVisible());
        QVERIFY(!chart->handleMarker(CompressorSection::kHandleOnCeiling)->isVisible());
    }

    // Only the Language key with Chinese or English changes texts; German and the Theme key leave
    // the Chinese texts in place. The English FX IN text after a switch has a line break, while
    // the text at construction has none.
    void theLanguages()
    {
        J57_PrivateWidget3 panel(nullptr, kName);
        auto* fxIn = panel.findChild<QLabel*>("labelFxIn");
        QCOMPARE(fxIn->text(), QStringLiteral("FX IN"));
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(fxIn->text(), QStringLiteral("效果\n输入"));
        // IN1 stays the same in Chinese.
        QCOMPARE(panel.findChild<QLabel*>("labelInput1")->text(), QStringLiteral("IN1"));
        QCOMPARE(panel.findChild<QLabel*>("labelBluetooth")->text(), QStringLiteral("蓝牙"));
        QCOMPARE(panel.findChild<QLineEdit*>("lineEditCompress")->text(), QStringLiteral("压缩"));
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("German"));
        panel.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("English"));
        QCOMPARE(fxIn->text(), QStringLiteral("效果\n输入"));
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(fxIn->text(), QStringLiteral("FX\nIN"));
        QCOMPARE(panel.findChild<QLabel*>("labelDry")->text(), QStringLiteral("Dry"));
    }

    // Worked numbers for a column 500 high: the fader starts at y 40 and is 435 high, so it ends
    // at 475. The level label starts there, in the last 25 pixels.
    void theFadersFollowTheColumnHeight()
    {
        J57_PrivateWidget3 panel(nullptr, kName);
        panel.resize(900, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* column = panel.findChild<QWidget*>("widget1");
        QCOMPARE(column->height(), 500);
        auto* fader = panel.findChild<QSlider*>("sliderInput1");
        QCOMPARE(fader->y(), 40);
        QCOMPARE(fader->height(), 435);
        QCOMPARE(panel.findChild<QLabel*>("labelInputLevel1")->y(), 475);
    }

    // Wired to the J57's device object as its owner would: the first load's
    // thirteen triples become their frames; the compressor writes none.
    void onTheDevice()
    {
        DeviceJ57* device = nullptr;
        // create fills device through the pointer given to it, which is why device can be used in
        // connect below.
        const std::unique_ptr<ModelFrameRecorder> recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        PanelTest::resetWorkspace();
        J57_PrivateWidget3 panel(nullptr, kName);
        // Every attributeChanged from the panel reaches the device's field-effect slot.
        connect(&panel, &EffectBase::attributeChanged, device, &DeviceJ57::in_fieldEffect_attributeChanged);
        WorkspaceSubject::instance().addObserver(&panel);
        // Discards the frames written so far, so the next call returns only those caused by the
        // workspace load.
        recorder->framesAfter();
        PanelTest::openWorkspace(QStringLiteral("j57device"));
        // Thirteen frames, one per first-load triple, in the same order as kFirstLoad.
        QCOMPARE(recorder->framesAfter(),
                 ModelFrameRecorder::reports(
                     "4401=0 4402=0 4403=-90 4404=-90 4405=-90 4407=0 4406=15 440B=1 4408=30 4409=4 440A=11 "
                     "440F=70 440C=0"));
        panel.setThreshold(-20, true);
        panel.setGain(3, true);
        panel.setCompressorBypass(true, true);
        panel.findChild<QPushButton*>("buttonMore")->click();
        // Even with true passed, the compressor setters and buttonMore write no frame to the
        // device.
        QCOMPARE(recorder->framesAfter(), QList<QByteArray>());
        panel.findChild<QPushButton*>("pushButtonMuteFx")->click();
        // The MUTE FX click turns it on and writes a single frame.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("440C=1"));
        PanelTest::resetWorkspace();
    }
};

ZQ_TEST_MAIN(tst_J57EffectsPanel)
#include "tst_J57EffectsPanel.moc"
