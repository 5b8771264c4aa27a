// The noise-reduction dialog: what a workspace load, the knob, the switch and
// device reports store and send, its size for a scale, and its texts.
#include "../panels/PanelTestSupport.h"
#include "support/FileBytes.h"
#include "support/TestMain.h"

#include "app/WorkspaceConfigSession.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using PanelTest::Triples;

class tst_DenoiseS1M1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<DenoiseS1M1> makeDialog(const QString& name = "Denoise_IN1")
    {
        // Each test builds its own dialog. The name set here is the group that the dialog's values
        // are stored under, and it is the first word of every sent triple, as in "Denoise_IN1
        // Switch 0".
        auto dialog = std::make_unique<DenoiseS1M1>();
        dialog->setName(name);
        // Registering the dialog with the workspace subject is what lets openWorkspace below load
        // the dialog's group into it. The returned unique_ptr keeps ownership of the dialog.
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    // Every test starts from a reset workspace. Cleanup first closes any configuration opened
    // through the session singleton and then resets again, so state held in these singletons does
    // not carry into the next test.
    void init() { PanelTest::resetWorkspace(); }
    void cleanup()
    {
        WorkspaceConfigSession::instance().closeConfig();
        PanelTest::resetWorkspace();
    }

    // A workspace with no Denoise_IN1 group gets the defaults written: the group flag true, Switch
    // 0 and NoiseReduction 25. Both values are sent, switch first, and the switch button stays
    // unchecked.
    void aNewWorkspaceWritesTheDefaultsAndSendsThem()
    {
        auto dialog = makeDialog();
        // Triples collects the dialog's sends as "name attribute value" strings. take() returns
        // the sends recorded since the last take.
        Triples sent(dialog.get());
        PanelTest::openWorkspace("denoise-new");
        QCOMPARE(sent.take(), QStringList({"Denoise_IN1 Switch 0", "Denoise_IN1 NoiseReduction 25"}));
        QCOMPARE(PanelTest::stored(*dialog, "Denoise_IN1").toBool(), true);
        QCOMPARE(PanelTest::stored(*dialog, "Switch").toInt(), 0);
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toDouble(), 25.0);
        QVERIFY(!dialog->switchButton()->isChecked());
    }

    // A stored switch goes out as stored and shows on the switch button.
    void aStoredSwitchIsSentAndShown_data()
    {
        // The switch may be stored as text, integer or bool, but it always goes out as "0" or "1".
        // For example, bool true is sent as "1".
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("text 1") << QVariant("1") << "1";
        QTest::newRow("text 0") << QVariant("0") << "0";
        QTest::newRow("integer 0") << QVariant(0) << "0";
        QTest::newRow("bool true") << QVariant(true) << "1";
    }

    void aStoredSwitchIsSentAndShown()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, sent);
        auto dialog = makeDialog();
        Triples triples(dialog.get());
        // The level is fixed at 40 so that only the switch varies. The button's checked state must
        // follow the value that was sent.
        PanelTest::openWorkspace("denoise-switch", [&](QSettings& file) {
            file.setValue("Denoise_IN1/Denoise_IN1", true);
            file.setValue("Denoise_IN1/Switch", stored);
            file.setValue("Denoise_IN1/NoiseReduction", 40);
        });
        QCOMPARE(triples.take(), QStringList({"Denoise_IN1 Switch " + sent, "Denoise_IN1 NoiseReduction 40"}));
        QCOMPARE(dialog->switchButton()->isChecked(), sent == "1");
    }

    // Stored levels reach the device within the knob's range; what is no
    // finite number takes the knob's default.
    void aStoredLevelIsLimitedOnLoad_data()
    {
        // The rows show a knob range of 1 to 70 with default 25. 500 goes out as 70, -3 as 1, and
        // "loud", "inf" and "nan" as 25, while 12.5 keeps its fraction.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("in range") << QVariant(12.5) << "12.5";
        QTest::newRow("above") << QVariant(500) << "70";
        QTest::newRow("below") << QVariant(-3) << "1";
        QTest::newRow("not a number") << QVariant("loud") << "25";
        QTest::newRow("infinite") << QVariant("inf") << "25";
        QTest::newRow("nan") << QVariant("nan") << "25";
    }

    void aStoredLevelIsLimitedOnLoad()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, sent);
        auto dialog = makeDialog();
        Triples triples(dialog.get());
        PanelTest::openWorkspace("denoise-level", [&](QSettings& file) {
            file.setValue("Denoise_IN1/Denoise_IN1", true);
            file.setValue("Denoise_IN1/Switch", 0);
            file.setValue("Denoise_IN1/NoiseReduction", stored);
        });
        // Only the last triple is checked, because the switch is sent first. Reading the stored
        // level back as text shows that the limited value is also written back to the workspace,
        // so a stored 500 becomes 70.
        QCOMPARE(triples.take().constLast(), "Denoise_IN1 NoiseReduction " + sent);
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toString(), sent);
    }

    void aDeviceReportIsShownLimitedAndStoredAsReceived()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("denoise-report");
        Triples sent(dialog.get());
        // A device report (send false) moves the knob only within its range, so 80 shows as 70.
        // The workspace still keeps 80 as received, and nothing is sent.
        dialog->setNoiseReduction(false, 80);
        QCOMPARE(dialog->dial()->value(), 70.0f);
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toDouble(), 80.0);
        QCOMPARE(sent.take(), QStringList());
        // With send true the same setter sends the value as given.
        dialog->setNoiseReduction(true, 12.5);
        QCOMPARE(sent.take(), QStringList({"Denoise_IN1 NoiseReduction 12.5"}));
    }

    // A configuration kept outside the workspace folder takes every value the
    // dialog stores while auto-saving: one that drifted from the workspace
    // (changed in manual-save mode, saved to the workspace only) comes back
    // in step with a report of the level the workspace holds already.
    void aReportTheWorkspaceHoldsReachesTheOpenConfiguration()
    {
        auto dialog = makeDialog();
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        WorkspaceConfigSession& session = WorkspaceConfigSession::instance();
        session.connectSubject();
        // The workspace lives under ./Workspace/ZQ40/Prof, while the configuration file below is
        // written to the temp folder with a header naming ZQ40_Prof.
        subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                                 QStringLiteral("ZQ40_Prof_"));
        const QString config = QDir::tempPath() + QStringLiteral("/denoise-config.ini");
        FileBytes::writeBytes(config, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n"
                                      "[Denoise_IN1]\nDenoise_IN1=true\nSwitch=0\nNoiseReduction=30\n");
        session.openConfig(config);
        QVERIFY(session.isConfigOpen());
        // Loading the opened configuration into the workspace is what gives the dialog its level
        // of 30.
        subject.modifyWorkspace(session.configName(), 1);
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toDouble(), 30.0);

        // One Up key raises the level to 31. After the preprocessing call sets edit mode 0, the
        // file still reads 30 even once pending events have run, so the change reached only the
        // workspace.
        QTest::keyClick(dialog->dial(), Qt::Key_Up);
        subject.modifyWorkspacePreprocessing(0);
        QCOMPARE(subject.editMode(), 0);
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toDouble(), 31.0);
        // processEvents lets any queued file write finish before the file is read.
        QCoreApplication::processEvents();
        QVERIFY(FileBytes::readBytes(config).contains("\nNoiseReduction=30\n"));

        Triples sent(dialog.get());
        // A report of 31, the level the workspace already holds, sends nothing but still brings
        // the configuration file to 31.
        dialog->setNoiseReduction(false, 31);
        QCoreApplication::processEvents();
        const QByteArray bytes = FileBytes::readBytes(config);
        QVERIFY2(bytes.contains("\nNoiseReduction=31\n"), bytes.constData());
        QCOMPARE(sent.take(), QStringList());
        session.closeConfig();
    }

    void oneKnobStepIsSentAtOnce()
    {
        // One Up key changes the level by one step, from 25 to 26, and it is sent and stored at
        // once.
        auto dialog = makeDialog();
        PanelTest::openWorkspace("denoise-knob");
        Triples sent(dialog.get());
        QTest::keyClick(dialog->dial(), Qt::Key_Up);
        QCOMPARE(sent.take(), QStringList({"Denoise_IN1 NoiseReduction 26"}));
        QCOMPARE(PanelTest::stored(*dialog, "NoiseReduction").toDouble(), 26.0);
    }

    // setSwitch sends before it stores, and the button shows the switch;
    // a click on the button is setSwitch(checked, true).
    void theSwitchSendsThenStoresAndShows()
    {
        // The name Denoise_IN2 shows that the sender name in the triples comes from setName. The
        // slot reads the stored Switch while the signal is firing, which is how the test sees the
        // order of send and store.
        auto dialog = makeDialog("Denoise_IN2");
        PanelTest::openWorkspace("denoise-switch-order");
        QStringList order;
        connect(dialog.get(), &DenoiseS1M1::attributeChanged, this, [&](QString, QString, QString value) {
            order << "sent " + value + " stored " + PanelTest::stored(*dialog, "Switch").toString();
        });
        dialog->setSwitch(true, true);
        QCOMPARE(order, QStringList({"sent 1 stored 0"}));
        QCOMPARE(PanelTest::stored(*dialog, "Switch").toString(), QString("1"));
        QVERIFY(dialog->switchButton()->isChecked());

        order.clear();
        // With send false the button follows the value, but no signal is emitted.
        dialog->setSwitch(false, false);
        QVERIFY(order.isEmpty());
        QVERIFY(!dialog->switchButton()->isChecked());

        Triples sent(dialog.get());
        // The button is unchecked here, so the click checks it, sends Switch 1 and stores it.
        dialog->switchButton()->click();
        QCOMPARE(sent.take(), QStringList({"Denoise_IN2 Switch 1"}));
        QCOMPARE(PanelTest::stored(*dialog, "Switch").toString(), QString("1"));
    }

    void theScaleFixesTheSize()
    {
        // The size is 151 by 147 times the scale, so 2 gives 302 by 294. A scale of 0, set after
        // 1, leaves the size at 151 by 147 rather than shrinking it.
        DenoiseS1M1 dialog;
        dialog.setScaleFactor(2);
        QCOMPARE(dialog.size(), QSize(302, 294));
        dialog.setScaleFactor(1);
        QCOMPARE(dialog.size(), QSize(151, 147));
        dialog.setScaleFactor(0);
        QCOMPARE(dialog.size(), QSize(151, 147));
    }

    void theLanguageSetsTheLabels()
    {
        // Texts start in English. Only the Language key changes them, so Theme set to "Chinese"
        // leaves "NC" in place. The title label is empty at the end.
        DenoiseS1M1 dialog;
        QCOMPARE(dialog.levelLabel()->text(), QString("NC Level"));
        dialog.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(dialog.ncLabel()->text(), QString("降噪"));
        QCOMPARE(dialog.levelLabel()->text(), QString("降噪量"));
        dialog.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(dialog.ncLabel()->text(), QString("NC"));
        QCOMPARE(dialog.levelLabel()->text(), QString("NC Level"));
        dialog.appSettingsChanged(QString(), "Theme", "Chinese");
        QCOMPARE(dialog.ncLabel()->text(), QString("NC"));
        QVERIFY(dialog.titleLabel()->text().isEmpty());
    }

    // The shown dialog lays out its top row and texts from its size.
    void theShownDialogLaysOutItsTopRow()
    {
        DenoiseS1M1 dialog;
        dialog.setScaleFactor(2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The top row is sized from e, which is 30% of the body height. For example, a body 200 px
        // tall gives e = 60: a 24 px square switch, a 21 px close button and a 30 px title.
        const int e = int(dialog.body()->height() * 0.3);
        QCOMPARE(dialog.switchButton()->size(), QSize(int(0.4 * e), int(0.4 * e)));
        QCOMPARE(dialog.closeButton()->size(), QSize(int(0.35 * e), int(0.35 * e)));
        QCOMPARE(dialog.titleLabel()->height(), int(0.5 * e));
        QVERIFY(dialog.body()->styleSheet().contains("border-radius:"));
        // The close button hides the dialog.
        dialog.closeButton()->click();
        QVERIFY(!dialog.isVisible());
    }
};

ZQ_TEST_MAIN(tst_DenoiseS1M1)
#include "tst_DenoiseS1M1.moc"
