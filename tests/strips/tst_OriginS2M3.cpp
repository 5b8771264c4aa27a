// The Game source-select unit: what a new group writes and sends, loads that
// send only differences, the zoned gain, fractional and unmatched values.

#include "app/WorkspaceSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/origin/OriginS2M3.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/indicators/FrameViewS1M1.h"
#include "widgets/selectors/ComboBoxS2M1.h"

#include <QtTest>

namespace {

// A unit as its creator sets it up: named, enabled and registered, with two
// groups of sources.
struct Unit
{
    explicit Unit(const QString& defaultSource = QString())
    {
        unit.setName("Source_A");
        unit.setDefaultChannelName("SOURCE");
        unit.setDefaultAudioSource(defaultSource);
        unit.addAudioSourceGroup("Inputs", {"Mic 1", "Mic 2"}, {":/Icon/GameBtnMicNormal.png"});
        unit.addAudioSourceGroup("Playback", {"PB 1/2"});
        unit.setEnableSilent(true);
        WorkspaceSubject::instance().addObserver(&unit);
    }
    ~Unit() { WorkspaceSubject::instance().removeObserver(&unit); }

    OriginS2M3 unit;
    PanelTest::Triples triples{&unit};
};

} // namespace

class tst_OriginS2M3 : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PanelTest::resetWorkspace(); }

    void newGroupWritesItsDefaults_data()
    {
        QTest::addColumn<QString>("defaultSource");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no default source") << QString() << QStringList{"Source_A GAIN 0"};
        QTest::newRow("a default source") << "Mic 2" << QStringList{"Source_A AudioSource Mic 2", "Source_A GAIN 0"};
    }
    void newGroupWritesItsDefaults()
    {
        QFETCH(QString, defaultSource);
        QFETCH(QStringList, sent);
        Unit u(defaultSource);
        PanelTest::openWorkspace("source-new");
        QCOMPARE(u.triples.take(), sent);
        QCOMPARE(PanelTest::stored(u.unit, "Source_A").toBool(), true);
        QCOMPARE(PanelTest::stored(u.unit, "ChannelName").toString(), QString("SOURCE"));
        QCOMPARE(PanelTest::stored(u.unit, "AudioSource").toString(), defaultSource);
        QCOMPARE(PanelTest::stored(u.unit, "Gain").toDouble(), 0.0);
        QCOMPARE(PanelTest::stored(u.unit, "Mute").toBool(), false);
        QCOMPARE(u.unit.background()->caption(), QString("SOURCE"));
        QCOMPARE(u.unit.sourceSelector()->currentText(), defaultSource);

        // A reload sends only what differs from what went out last.
        PanelTest::reload();
        QCOMPARE(u.triples.take(), QStringList());
        u.unit.storeMute(true);
        u.unit.storeAudioSource("PB 1/2");
        PanelTest::reload();
        QCOMPARE(u.triples.take(), QStringList({"Source_A AudioSource PB 1/2", "Source_A MUTE 1"}));
        QVERIFY(u.unit.muteButton()->isChecked());
        QCOMPARE(u.unit.sourceSelector()->currentText(), QString("PB 1/2"));
    }

    // Stored values that come back: a fraction, a source no entry has, a gain
    // out of the knob's reach.
    void storedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("fractional gain") << "Gain" << QVariant(-9.5) << "Source_A GAIN -19";
        QTest::newRow("unmatched source") << "AudioSource" << QVariant("Line 9") << "Source_A AudioSource Line 9";
        QTest::newRow("gain below the knob") << "Gain" << QVariant(-300) << "Source_A GAIN -198";
        QTest::newRow("gain not a number") << "Gain" << QVariant("x") << "Source_A GAIN -60";
    }
    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, sent);
        Unit u;
        u.unit.setGainRange(0, -10, -99, -99);
        u.unit.setGainDefault(-30);
        PanelTest::openWorkspace("source-stored", [&](QSettings& file) {
            file.setValue("Source_A/Source_A", true);
            file.setValue("Source_A/" + key, stored);
        });
        const QStringList triples = u.triples.take();
        QVERIFY2(triples.contains(sent), qPrintable(triples.join(", ")));
        if (key == "Gain" && stored.toDouble() == -9.5) {
            QCOMPARE(u.unit.gainValue(), -9.5f);
            PanelTest::reload();
            QCOMPARE(PanelTest::stored(u.unit, "Gain").toFloat(), -9.5f);
            QCOMPARE(u.unit.gainKnob()->value(), -9.5);
        }
        if (key == "AudioSource") {
            // The selector keeps its face; the source is the stored text.
            QCOMPARE(u.unit.audioSource(), QString("Line 9"));
            QCOMPARE(u.unit.sourceSelector()->currentText(), QString());
        }
    }

    void controlsAndSetters()
    {
        Unit u;
        PanelTest::openWorkspace("source-controls");
        u.triples.take();

        // Zoned knob: the knob's -3.5 goes out doubled; a plain one would send -3.5.
        u.unit.setGainRange(0, -10, -99, -99);
        u.unit.gainKnob()->setValue(-3.5, true);
        QCOMPARE(u.triples.take(), QStringList{"Source_A GAIN -7"});

        // A chosen entry is stored and sent; a set one waits for the next commit.
        emit u.unit.sourceSelector()->actionChanged("Mic 1");
        QCOMPARE(u.triples.take(), QStringList{"Source_A AudioSource Mic 1"});
        QCOMPARE(PanelTest::stored(u.unit, "AudioSource").toString(), QString("Mic 1"));
        u.unit.setAudioSource("Playback", "PB 1/2");
        QCOMPARE(u.unit.sourceSelector()->currentText(), QString("PB 1/2"));
        QCOMPARE(u.triples.take(), QStringList());
        u.unit.commitChanges();
        QCOMPARE(u.triples.take(), QStringList{"Source_A AudioSource PB 1/2"});

        // A device report is taken as sent; clicks while disabled do not alternate.
        u.unit.setGain(-20, false);
        u.unit.commitChanges();
        QCOMPARE(u.triples.take(), QStringList());
        u.unit.setEnableSilent(false);
        u.unit.muteButton()->click();
        u.unit.muteButton()->click();
        QVERIFY(u.unit.muteButton()->isChecked());
        QCOMPARE(u.triples.take(), QStringList());
        u.unit.setEnable(true);
        QCOMPARE(u.triples.take(), QStringList{"Source_A MUTE 1"});
    }

    void themeAndLevels()
    {
        Unit u;
        u.unit.appSettingsChanged(QString(), "Language", "Chinese");
        QVERIFY(!u.unit.themeColor().isValid());
        u.unit.appSettingsChanged(QString(), "Theme", "not a colour");
        QVERIFY(!u.unit.themeColor().isValid());
        u.unit.appSettingsChanged(QString(), "Theme", "#ff0000");
        QCOMPARE(u.unit.themeColor(), QColor("#ff0000"));
        QCOMPARE(u.unit.muteButton()->tintColor(), QColor("#ff0000"));

        // Each pair feeds the ring with its mean.
        u.unit.setMeterLevelLeftB(-100).setMeterLevelRightB(-300);
        QCOMPARE(u.unit.meterLevel(), -200.0f);
        u.unit.setMeterLevelLeftC(-40);
        QCOMPARE(u.unit.meterLevel(), -20.0f);
    }

    void rowsFollowTheHeight()
    {
        OriginS2M3 unit;
        unit.resize(197, 407);
        unit.show();
        const QRect source = unit.findChild<QWidget*>("widget_btnGroup1")->geometry();
        // u = 407 / 206; the source row at 44 u, 19 u tall, inside the margin of 9.
        QCOMPARE(source, QRect(QPoint(9, 86), QPoint(187, 123)));
        QCOMPARE(unit.sourceSelector()->size(), QSize(179 / 5 * 4, 38));
    }
};

ZQ_TEST_MAIN(tst_OriginS2M3)
#include "tst_OriginS2M3.moc"
