// The output equalizer windows (main outputs and the S1M4 variant) over a
// real workspace file: first loads, stored values, the switch, the curve
// copies, the one input gain, layout and language.

#include "panels/PanelTestSupport.h"

#include "app/AppSettingsSubject.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/EqualizerTool.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M4.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QXYSeries>
#include <QtTest>

namespace {

// EQ_HP as the main window sets it up.
struct MainOutput
{
    // The window comes before triples so that the recorder is built after it and destroyed first.
    EqualizerS1M1 window;
    PanelTest::Triples triples{&window};

    MainOutput()
    {
        window.setName("EQ_HP");
        window.setFont(QFont());
        window.setBandCount(10);
        // This output gain range is why a stored -150 is held to -99 and the slider's minimum
        // sends -99.
        window.setGainOutputRange(0, -10, -99, -99);
        WorkspaceSubject::instance().addObserver(&window);
    }
};

// A missing key gives an empty string.
QString stored(const EqualizerWindow& window, const QString& key)
{
    return PanelTest::stored(window, key).toString();
}

// The points of the Combined series, used to tell whether a change redrew the curve.
QList<QPointF> combined(const EqualizerWindow& window)
{
    return window.panel()->chart()->splineSeries().series("Combined")->points();
}

// qFatal stops the run on a failed open or short write, so no test goes on with a missing file.
QString writeFile(const QString& name, const QByteArray& content)
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that will not open reads as "<missing>", which fails comparisons against real content
    // with a visible value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Index 0 imports a target curve and index 2 imports a filter file.
QAction* menuAction(const EqualizerWindow& window, int index)
{
    return window.panel()->menuActions()[index];
}

// A CSV with a header line and three points; its first y value, 6, is checked after loading the
// copy.
const QByteArray kTarget = "fre(Hz),raw(dB)\n20,6\n1000,0\n20000,-6\n";

} // namespace

class tst_EqualizerOutputWindows : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a reset workspace, since every window registers with the shared
    // WorkspaceSubject.
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void firstLoadWritesTheDefaultsAndSendsEverything()
    {
        MainOutput host;
        QStringList keys;
        QObject recording;
        // The recording object owns the connection, so it is dropped with the object when the test
        // ends.
        connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, &recording,
                [&keys](const QString&, QAnyStringView key) { keys << key.toString(); });
        const QString workspace = PanelTest::openWorkspace("eq-first");

        // The first load writes the window's own key first, then the curve states, switch, gains
        // and Expanded, and then the band records in order.
        QStringList expectedKeys{"EQ_HP",           "EQStateTarget",   "EQStateSource",  "EQStateEachFilter",
                                 "EQStateCombined", "EQStateFiltered", "EQFilteredType", "Switch",
                                 "GainInput",       "GainOutput",      "Expanded"};
        for (int band = 1; band <= 10; ++band)
            expectedKeys << "Eq@" + QString::number(band);
        QCOMPARE(keys, expectedKeys);
        for (int band = 1; band <= 10; ++band)
            QCOMPARE(stored(host.window, "Eq@" + QString::number(band)), QString("|0|632|0.7|0"));
        const QString folder = QFileInfo(workspace).absolutePath();
        // Both curve copies are created empty beside the workspace file.
        for (const char* copy : {"/EQ_HP_EQTargetFile.csv", "/EQ_HP_EQSourceFile.csv"}) {
            QVERIFY(QFileInfo::exists(folder + copy));
            QCOMPARE(QFileInfo(folder + copy).size(), 0);
        }

        EqualizerPanelS1M1& panel = *host.window.panel();
        QStringList checked;
        for (const char* name : {"Target", "Source", "Each Filter", "Combined", "Filtered", "Compensated"}) {
            if (panel.curveButton(name)->isChecked())
                checked << name;
        }
        QCOMPARE(checked, QStringList{"Combined"});
        QVERIFY(!panel.curveButtonRow()->isHidden());
        QCOMPARE(host.window.inputFader()->value(), 0.0f);
        // The output fader's first-load default is -30 and the input fader's is 0.
        QCOMPARE(host.window.outputFader()->value(), -30.0f);
        QVERIFY(!host.window.switchButton()->isChecked());

        const QStringList triples = host.triples.take();
        // 55 = 10 bands × 5 fields + the switch + two input and two output gain triples. The empty
        // stored type goes out as an empty value, and each band's switch comes last, so index 49
        // is band 10's switch.
        QCOMPARE(triples.size(), 55);
        QCOMPARE(triples.first(), QString("EQ_HP@1 Type "));
        QCOMPARE(triples[49], QString("EQ_HP@10 Switch 0"));
        QCOMPARE(triples.mid(50), (QStringList{"EQ_HP Switch 0", "EQ_HP GainInputLeft 0", "EQ_HP GainInputRight 0",
                                               "EQ_HP GainOutputLeft -30", "EQ_HP GainOutputRight -30"}));
    }

    // Stored gains reach the faders, the curves and the triples as one value,
    // held to the fader's range.
    void storedGains_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<float>("inputShown");
        QTest::addColumn<QString>("inputSent");
        QTest::addColumn<float>("outputShown");
        QTest::addColumn<QString>("outputSent");
        // The preGain column repeats inputShown because the input gain also sets the tool's
        // pre-gain.
        QTest::newRow("as stored") << "-20"
                                   << "-3.5" << -20.0f << "-20" << -3.5f << "-3.5";
        // -15.5 shows as -15 on the output fader but is sent unchanged.
        QTest::newRow("reported half dB") << "0"
                                          << "-15.5" << 0.0f << "0" << -15.0f << "-15.5";
        // 6 is held to the input top of 0, and -150 is held to the output bottom of -99.
        QTest::newRow("out of range") << "6"
                                      << "-150" << 0.0f << "0" << -99.0f << "-99";
        // -75 is held to the input bottom of -60, and 3 is held to the output top of 0.
        QTest::newRow("below the input range") << "-75"
                                               << "3" << -60.0f << "-60" << 0.0f << "0";
        // Unreadable numbers fall back to the first-load defaults of 0 and -30.
        QTest::newRow("no numbers") << "abc"
                                    << "nan" << 0.0f << "0" << -30.0f << "-30";
    }

    void storedGains()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        MainOutput host;
        PanelTest::openWorkspace("eq-gains", [&](QSettings& file) {
            file.setValue("EQ_HP/EQ_HP", true);
            file.setValue("EQ_HP/GainInput", input);
            file.setValue("EQ_HP/GainOutput", output);
        });
        QTEST(host.window.inputFader()->value(), "inputShown");
        QTEST(host.window.outputFader()->value(), "outputShown");
        QTEST(float(host.window.panel()->tool().preGain()), "inputShown");
        const QStringList gains = host.triples.take().filter("EQ_HP Gain");
        QFETCH(QString, inputSent);
        QFETCH(QString, outputSent);
        QCOMPARE(gains, (QStringList{"EQ_HP GainInputLeft " + inputSent, "EQ_HP GainInputRight " + inputSent,
                                     "EQ_HP GainOutputLeft " + outputSent, "EQ_HP GainOutputRight " + outputSent}));
    }

    // Records are read only in their five-field form; their numbers are held
    // to what a band row can set, and a record with a bad type or a number
    // that is no finite number is skipped.
    void bandRecords()
    {
        // Eq@2 has too few fields and Eq@3 too many. Type 7 is out of range, and nan, inf and x
        // are not finite numbers. Eq@11 lies past the ten bands. Eq@4 is kept but held: gain 30
        // becomes 12, frequency 5 becomes 20, and Q 0.01 becomes 0.1.
        MainOutput host;
        PanelTest::openWorkspace("eq-records", [](QSettings& file) {
            file.setValue("EQ_HP/EQ_HP", true);
            file.setValue("EQ_HP/Eq@1", "2|3.5|1000|0.7|1");
            file.setValue("EQ_HP/Eq@2", "3|3.5|1000|0.7");
            file.setValue("EQ_HP/Eq@3", "3|3.5|1000|0.7|1|1");
            file.setValue("EQ_HP/Eq@4", "0|30|5|0.01|1");
            file.setValue("EQ_HP/Eq@5", "7|1|1000|1|1");
            file.setValue("EQ_HP/Eq@6", "0|nan|1000|1|1");
            file.setValue("EQ_HP/Eq@7", "0|1|inf|1|1");
            file.setValue("EQ_HP/Eq@8", "0|x|1000|1|1");
            file.setValue("EQ_HP/Eq@11", "4|5|5000|2|1");
        });
        const QList<EqWidgetItemData> bands = host.window.panel()->itemDatas();
        QCOMPARE(bands[0], EqWidgetItemData(1, "2", 3.5f, 1000, 0.7f, true));
        const EqWidgetItemData untouched(0, "0", 0, 1000, 0.7f, true); // a new row
        for (int p : {1, 2, 4, 5, 6, 7})
            QVERIFY2(bands[p] == untouched, qPrintable(QString::number(p + 1)));
        QCOMPARE(bands[3], EqWidgetItemData(4, "0", 12, 20, 0.1f, true));
        // What goes out is what the rows hold.
        const QStringList triples = host.triples.take();
        QVERIFY(triples.contains("EQ_HP@4 Gain 12"));
        QVERIFY(triples.contains("EQ_HP@4 Freq 20"));
        QVERIFY(triples.filter("EQ_HP@11").isEmpty());
    }

    void switchStoresAndRedraws()
    {
        MainOutput host;
        PanelTest::openWorkspace("eq-switch");
        host.triples.take();
        const QList<QPointF> flat = combined(host.window);
        // Band values alone change the record but not the drawn curve.
        host.window.setBandValue("3", "Switch", "1");
        host.window.setBandValue("3", "Gain", "6");
        QCOMPARE(combined(host.window), flat); // a band value alone draws nothing

        // setSwitch stores the switch and redraws the curve with the band values set so far, but
        // with false it emits nothing.
        host.window.setSwitch(true, false);
        QVERIFY(host.window.switchButton()->isChecked());
        QCOMPARE(stored(host.window, "Switch"), QString("1"));
        QVERIFY(host.triples.take().isEmpty());
        const QList<QPointF> boosted = combined(host.window);
        QVERIFY(boosted != flat);

        host.window.setBandValue("3", "Gain", "-6");
        // A click stores and sends the switch, but the redraw does not take the new -6 gain, so
        // the curve stays as it was.
        host.window.switchButton()->click();
        QCOMPARE(stored(host.window, "Switch"), QString("0"));
        QCOMPARE(host.triples.take(), QStringList{"EQ_HP Switch 0"});
        QCOMPARE(combined(host.window), boosted);

        // With true as the second argument, the same setter does emit the switch triple.
        host.window.setSwitch(true, true);
        QCOMPARE(host.triples.take(), QStringList{"EQ_HP Switch 1"});
    }

    void curveStatesAreKept()
    {
        MainOutput host;
        PanelTest::openWorkspace("eq-states");
        host.window.panel()->curveButton("Target")->click();
        host.window.panel()->curveButton("Compensated")->click();
        host.window.panel()->headToggle()->click();
        QCOMPARE(stored(host.window, "EQStateTarget"), QString("1"));
        // Checking Compensated is stored as EQFilteredType 1, and the head toggle collapses the
        // panel, stored as Expanded 0.
        QCOMPARE(stored(host.window, "EQFilteredType"), QString("1"));
        QCOMPARE(stored(host.window, "Expanded"), QString("0"));

        // The second window must exist before reload so that, as an observer, it receives the
        // stored states.
        MainOutput again;
        PanelTest::reload();
        QVERIFY(again.window.panel()->curveButton("Target")->isChecked());
        QVERIFY(again.window.panel()->curveButton("Compensated")->isChecked());
        QVERIFY(again.window.panel()->curveButtonRow()->isHidden());
    }

    // An imported target is copied beside the workspace and comes back with
    // the next load; choosing the copy itself, or a copy that fails, keeps it.
    void curveCopies()
    {
        MainOutput host;
        const QString workspace = PanelTest::openWorkspace("eq-copies");
        const QString copy = QFileInfo(workspace).absolutePath() + "/EQ_HP_EQTargetFile.csv";
        {
            FileDialogAnswers answers;
            answers.answer(writeFile("measured-target.txt", kTarget));
            menuAction(host.window, 0)->trigger();
        }
        QCOMPARE(readFile(copy), kTarget);

        MainOutput other;
        PanelTest::openWorkspace("eq-copies-other");
        // A window of the same name in the second workspace loads the copy, whose first point has
        // y 6.
        QCOMPARE(other.window.panel()->tool().curve("TargetRaw")->first().y(), 6.0);

        {
            FileDialogAnswers answers;
            answers.answer(copy);
            // Choosing the copy itself leaves its content unchanged.
            menuAction(host.window, 0)->trigger();
        }
        QCOMPARE(readFile(copy), kTarget);
        // A target path that does not exist leaves the existing copy unchanged.
        emit host.window.panel()->attributeChanged("EQ_HP", "TargetFile", QDir::tempPath() + "/no-such-file.csv");
        QCOMPARE(readFile(copy), kTarget);
    }

    // The input gain is one value, whoever sets it.
    void inputGainIsOneValue()
    {
        MainOutput host;
        PanelTest::openWorkspace("eq-pregain");
        host.triples.take();
        const EqualizerTool& tool = host.window.panel()->tool();

        // A gain set from outside moves the fader, the pre-gain and the curve, but it is neither
        // stored nor sent.
        host.window.setGainInputLeft(-12);
        QCOMPARE(host.window.inputFader()->value(), -12.0f);
        QCOMPARE(tool.preGain(), -12.0);
        QCOMPARE(combined(host.window).first().y(), -12.0);
        QCOMPARE(stored(host.window, "GainInput"), QString("0"));
        QVERIFY(host.triples.take().isEmpty());

        const auto importFilters = [&](const QByteArray& preamp) {
            FileDialogAnswers answers;
            answers.answer(
                writeFile("filters.txt", "Preamp: " + preamp + " dB\nFilter 1: ON PK Fc 1000 Hz Gain 2 dB Q 1\n"));
            menuAction(host.window, 2)->trigger();
        };
        importFilters("-4.5");
        // An imported preamp of -4.5 becomes whole dB -4 and is stored and sent on both sides; the
        // filter line sets band 1.
        QCOMPARE(host.window.inputFader()->value(), -4.0f);
        QCOMPARE(tool.preGain(), -4.0);
        QCOMPARE(stored(host.window, "GainInput"), QString("-4"));
        const QStringList triples = host.triples.take();
        QCOMPARE(triples.filter("GainInput"), (QStringList{"EQ_HP GainInputLeft -4", "EQ_HP GainInputRight -4"}));
        QVERIFY(triples.contains("EQ_HP@1 Gain 2"));
        QCOMPARE(stored(host.window, "Eq@1"), QString("0|2|1000|1|1"));

        importFilters("-80");
        // An imported preamp of -80 is held to -60, and 6 is held to 0.
        QCOMPARE(host.window.inputFader()->value(), -60.0f);
        QCOMPARE(tool.preGain(), -60.0);
        importFilters("6");
        QCOMPARE(tool.preGain(), 0.0);
        QCOMPARE(stored(host.window, "GainInput"), QString("0"));

        // The user's fader: whole dB, stored, drawn and sent.
        QSlider* slider = host.window.inputFader()->findChild<QSlider*>();
        host.triples.take();
        // The slider moves in half-dB steps, so 14 steps down from 0 gives -7.
        slider->setValue(slider->value() - 2 * 7);
        QCOMPARE(stored(host.window, "GainInput"), QString("-7"));
        QCOMPARE(tool.preGain(), -7.0);
        QCOMPARE(host.triples.take(), (QStringList{"EQ_HP GainInputLeft -7", "EQ_HP GainInputRight -7"}));
    }

    void outputGainFromTheDevice()
    {
        MainOutput host;
        PanelTest::openWorkspace("eq-output");
        host.triples.take();
        // A gain reported by the device is shown and stored at its exact value but is not sent
        // back.
        host.window.setGainOutputLeft(-7.5f);
        QCOMPARE(host.window.outputFader()->value(), -7.5f);
        QCOMPARE(stored(host.window, "GainOutput"), QString("-7.5"));
        QVERIFY(host.triples.take().isEmpty());
        // The slider's half-dB scale makes 2 × -99 its bottom, which is shown as -∞ and sent as
        // -99.
        host.window.outputFader()->findChild<QSlider*>()->setValue(2 * -99);
        QCOMPARE(host.window.outputFader()->findChild<QLineEdit*>()->text(), QString("-∞"));
        QCOMPARE(host.triples.take(), (QStringList{"EQ_HP GainOutputLeft -99", "EQ_HP GainOutputRight -99"}));
    }

    void scaleAndShow()
    {
        MainOutput host;
        host.window.setScaleFactor(1.25);
        QCOMPARE(host.window.minimumSize(), QSize(665, 556));
        QCOMPARE(host.window.size(), QSize(665, 556));
        // A NaN scale factor leaves the size unchanged.
        host.window.setScaleFactor(std::nan(""));
        QCOMPARE(host.window.minimumSize(), QSize(665, 556));

        host.window.show();
        QVERIFY(host.window.titleLabel()->height() > 0);
        // Showing the window fixes the title's height to its laid-out height.
        QCOMPARE(host.window.titleLabel()->maximumHeight(), host.window.titleLabel()->height());
        host.window.titleLabel()->setFixedHeight(3);
        host.window.hide();
        // Layout happens only on the first show, so a later show keeps the height set by hand.
        host.window.show(); // no second layout pass
        QCOMPARE(host.window.titleLabel()->maximumHeight(), 3);
    }

    void language()
    {
        MainOutput host;
        const auto texts = [&host] {
            return QStringList{host.window.titleLabel()->text(), host.window.inputLabel()->text(),
                               host.window.outputLabel()->text()};
        };
        QCOMPARE(texts(), (QStringList{"EQ", "INPUT", "OUTPUT"}));
        emit AppSettingsSubject::instance().attributeChanged("AppSettings", "ModifyLanguage", "Chinese");
        QCOMPARE(texts(), (QStringList{"均衡器", "输入", "输出"}));
        QCOMPARE(host.window.panel()->curveButton("Target")->text(), QString("目标"));
        // An unknown language leaves every label empty.
        emit AppSettingsSubject::instance().attributeChanged("AppSettings", "ModifyLanguage", "Klingon");
        QCOMPARE(texts(), (QStringList{"", "", ""}));
    }

    void variantS1M4()
    {
        EqualizerS1M4 window;
        window.setName("EQ_X");
        window.setBandCount(2);
        PanelTest::Triples triples(&window);
        WorkspaceSubject::instance().addObserver(&window);
        PanelTest::openWorkspace("eq-s1m4");
        // This variant's gains both load as 0 by default.
        QCOMPARE(PanelTest::stored(window, "GainInput").toFloat(), 0.0f);
        QCOMPARE(PanelTest::stored(window, "GainOutput").toFloat(), 0.0f);
        QCOMPARE(triples.take().filter("EQ_X Gain"), (QStringList{"EQ_X GainInputLeft 0", "EQ_X GainInputRight 0",
                                                                  "EQ_X GainOutputLeft 0", "EQ_X GainOutputRight 0"}));
        QSlider* output = window.outputFader()->findChild<QSlider*>();
        output->setValue(output->minimum());
        QCOMPARE(window.outputFader()->findChild<QLineEdit*>()->text(), QString("-∞"));
        // The output slider's bottom shows -∞ and is stored and sent as -80.
        QCOMPARE(stored(window, "GainOutput"), QString("-80"));
        QCOMPARE(triples.take(), (QStringList{"EQ_X GainOutputLeft -80", "EQ_X GainOutputRight -80"}));
        QSlider* input = window.inputFader()->findChild<QSlider*>();
        input->setValue(input->maximum());
        // The input slider's top shows +12.
        QCOMPARE(window.inputFader()->findChild<QLineEdit*>()->text(), QString("+12"));
    }
};

ZQ_TEST_MAIN(tst_EqualizerOutputWindows)
#include "tst_EqualizerOutputWindows.moc"
