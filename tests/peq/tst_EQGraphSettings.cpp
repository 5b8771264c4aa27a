// The EQ graph's groups of the HiFi page's settings file: what a load reads
// and announces, what a save writes and removes.
#include "EQGraphWidgetProbe.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Calc = EQCurveCalculator;

// Writes the given text as software_eq.ini in the scratch folder and returns its path, so every
// load case reads the same file name from a folder it owns.
QString writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    return writeScratchFile(dir.path(), QStringLiteral("software_eq.ini"), text);
}

} // namespace

class tst_EQGraphSettings : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

private slots:
    // Values are bounded and mapped; the older preamp key is the fallback
    // of both preamps.
    void load_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("range");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // With only the older key, both preamps take its -4 dB, and with no axis key the range is
        // 12 dB, the same range a new graph saves as axis mode 1.
        QTest::newRow("older preamp only") << QByteArray("[View]\npreampSliderDb=-4\n") << 12.0 << 0 << -4.0 << -4.0;
        // Axis 7 and channel mode 5 are above the largest accepted values, so the expected results
        // are the top ones: 30 dB and channel mode 2.
        QTest::newRow("axis 7, mode 5") << QByteArray("[View]\naxisScaleMode=7\nchannelMode=5\n") << 30.0 << 2 << 0.0
                                        << 0.0;
        // Below the lowest mode, -1 expects the smallest range, 6 dB; a value that is not a number
        // expects the same 6 dB.
        QTest::newRow("axis -1") << QByteArray("[View]\naxisScaleMode=-1\n") << 6.0 << 0 << 0.0 << 0.0;
        QTest::newRow("garbled axis") << QByteArray("[View]\naxisScaleMode=wide\n") << 6.0 << 0 << 0.0 << 0.0;
        // The [Preamp] keys win over the older key: 20 dB is bounded to 12, while -3.5 lies inside
        // the bounds and is kept.
        QTest::newRow("preamps bounded") << QByteArray("[View]\npreampSliderDb=-4\n[Preamp]\nleftDb=20\nrightDb=-3.5\n")
                                         << 12.0 << 0 << 12.0 << -3.5;
    }
    void load()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, range);
        QFETCH(int, mode);
        QFETCH(double, left);
        QFETCH(double, right);
        QTemporaryDir dir;
        RecordingGraph graph;
        // The load must report success before any value is checked, so a file the graph could not
        // read fails here rather than at a comparison.
        QVERIFY(graph.loadSettings(writeIni(dir, text)));
        QCOMPARE(graph.gainRange(), range);
        QCOMPARE(int(graph.currentChannelMode()), mode);
        QCOMPARE(graph.softwareEqData().preampLeft, left);
        QCOMPARE(graph.softwareEqData().preampRight, right);
    }

    // One softwareEqDataChanged at the end, also when nothing changed; the
    // view signals come as they happen.
    void loadAnnouncesOnce()
    {
        QTemporaryDir dir;
        RecordingGraph graph;
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        QSignalSpy target(&graph, &EQGraphWidget::targetVisibilityChanged);
        QSignalSpy preamp(&graph, &EQGraphWidget::preampChanged);
        // The first file only names a view flag that is already on, yet it still counts one
        // softwareEqDataChanged.
        QVERIFY(graph.loadSettings(writeIni(dir, "[View]\nsourceVisible=true\n")));
        QCOMPARE(software.size(), 1);
        QVERIFY(graph.loadSettings(writeIni(dir, "[View]\ntargetVisible=false\ncompensationMode=2\n")));
        QCOMPARE(software.size(), 2);
        QCOMPARE(target.size(), 1);
        // preampChanged is counted on each load, so two loads give 2, while
        // targetVisibilityChanged comes only from the load that switched the target off.
        QCOMPARE(preamp.size(), 2);
        // The probe's second view flag is expected to hold the targetVisible=false just read.
        QCOMPARE(EQGraphWidgetProbe::viewFlags(graph)[1], false);

        // A missing file changes and says nothing.
        QVERIFY(!graph.loadSettings(dir.filePath("missing.ini")));
        QCOMPARE(software.size(), 2);
    }

    void saveAndReload()
    {
        QTemporaryDir dir;
        // The two folders in this path do not exist yet, so a save that returns true must have
        // made them.
        const QString path = dir.filePath("Hifi/deeper/software_eq.ini");
        RecordingGraph graph;
        Calc::EqSet set;
        set.preampLeft = -3.5;
        set.preampRight = 2;
        graph.setSoftwareEqData(set);
        graph.setChannelMode(Calc::Left, false);
        graph.setGainRange(30);
        graph.setCombinedFilterVisible(true);
        graph.setCompensationMode(1);
        {
            QSettings old(path, QSettings::IniFormat);
            old.setValue("SoftwareEq/bands", 3);
            old.setValue("View/preampSliderDb", -4);
            old.setValue("View/gainRangeDb", 12);
            old.setValue("Selection/preset", "Default"); // the page's own group stays
        }
        QVERIFY(graph.saveSettings(path));
        QSettings saved(path, QSettings::IniFormat);
        // The save drops the SoftwareEq group and the older View keys preampSliderDb and
        // gainRangeDb, but keeps groups it does not own.
        QVERIFY(!saved.contains("SoftwareEq/bands"));
        QVERIFY(!saved.contains("View/preampSliderDb"));
        QVERIFY(!saved.contains("View/gainRangeDb"));
        QCOMPARE(saved.value("Selection/preset").toString(), QStringLiteral("Default"));
        // A 30 dB range is written as axis mode 2 and the left channel mode as 1.
        QCOMPARE(saved.value("View/axisScaleMode").toInt(), 2);
        QCOMPARE(saved.value("View/channelMode").toInt(), 1);
        QCOMPARE(saved.value("View/compensationMode").toInt(), 1);
        QCOMPARE(saved.value("Preamp/leftDb").toDouble(), -3.5);

        RecordingGraph reloaded;
        QVERIFY(reloaded.loadSettings(path));
        QCOMPARE(reloaded.gainRange(), 30.0);
        QCOMPARE(int(reloaded.currentChannelMode()), 1);
        // A fresh graph that loads the file must end with the same view flags as the one that
        // saved it, the combined filter switched on included.
        QCOMPARE(EQGraphWidgetProbe::viewFlags(reloaded), EQGraphWidgetProbe::viewFlags(graph));
        QCOMPARE(reloaded.softwareEqData().preampRight, 2.0);

        // A device set shown: no channel mode is written, an old one goes;
        // a range other than exactly 6 or 30 is written as 12.
        graph.setEqSetCount(1);
        graph.showEqSet(0);
        graph.setGainRange(12.5);
        QVERIFY(graph.saveSettings(path));
        QSettings again(path, QSettings::IniFormat);
        QVERIFY(!again.contains("View/channelMode"));
        // 12.5 dB is neither 6 nor 30, so axis mode 1 is written, the mode that reads back as 12
        // dB.
        QCOMPARE(again.value("View/axisScaleMode").toInt(), 1);
    }

    // A new graph writes the example file; odd values are written back
    // in their bounds; a missing file changes nothing.
    void defaultsAndOddValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("software_eq.ini");
        RecordingGraph graph;
        QVERIFY(graph.saveSettings(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The expected lines are sorted by group and key, [Preamp] before [View] and the flags
        // alphabetically; SkipEmptyParts drops the blank line between the groups.
        QCOMPARE(QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"[Preamp]", "leftDb=0", "rightDb=0", "[View]", "axisScaleMode=1", "channelMode=0",
                              "combinedFilterVisible=false", "compensationMode=0", "eachFilterVisible=true",
                              "filteredFrAffectedByPreamp=true", "filteredFrVisible=true", "sourceVisible=true",
                              "targetVisible=true"}));

        QVERIFY(graph.loadSettings(writeIni(dir, "[View]\ncompensationMode=2\n")));
        QVERIFY(graph.saveSettings(path));
        // compensationMode=2 read from the file comes back as 1 on the next save.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("View/compensationMode").toInt(), 1);

        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        graph.setGainRange(30);
        // Clearing after the range change leaves the spy counting only the failed load that
        // follows.
        software.clear();
        QVERIFY(!graph.loadSettings(dir.filePath("missing.ini")));
        // The range set before the failed load survives it.
        QCOMPARE(graph.gainRange(), 30.0);
        QCOMPARE(software.size(), 0);
    }

    void folderThatCannotBeMade()
    {
        QTemporaryDir dir;
        // A plain file named "file" stands where the save needs a folder, so the folder cannot be
        // made and saveSettings must return false.
        const QString blocker = writeScratchFile(dir.path(), "file", "x");
        RecordingGraph graph;
        QVERIFY(!graph.saveSettings(blocker + "/software_eq.ini"));
    }
};

ZQ_TEST_MAIN(tst_EQGraphSettings)

#include "tst_EQGraphSettings.moc"
