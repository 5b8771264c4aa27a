// The Prof output panel ("Output_HP") and its EQ dialog ("EQ_HP") kept in
// step by the console on the Prof page: the panel's pre-gain, gain, EQ switch
// and bands move the dialog, the dialog's edits reach the panel's current
// configuration (and through it the device), except while a workspace loads.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "support/TestMain.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Returns the index shown by the tree's "OutputSelect" list. The tests use it to see which
// configuration the Prof settings tree picked.
int outputEntry(const ZQ40_PrivateWidget4& tree)
{
    return tree.findChild<QComboBox*>(QStringLiteral("OutputSelect"))->currentIndex();
}

} // namespace

class tst_MainWindowZQ40OutputEq : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a console store reset at scale 1, so no value left by an earlier test
    // reaches the panel or the dialog.
    void init() { resetConsoleStoreAtScaleOne(); }

    void panelPreGainMovesTheDialogInput_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("shown");
        // The dialog's input fader holds whole dB (towards 0); read as an
        // integer the text would be no number, and 0 dB.
        QTest::newRow("half a dB") << "Output_HP@EQ"
                                   << "-2.5" << -2.0;
        // A whole-dB value passes through unchanged: "-12" shows as -12 on the fader.
        QTest::newRow("whole dB") << "Output_HP@EQ"
                                  << "-12" << -12.0;
        QTest::newRow("no number") << "Output_HP@EQ"
                                   << "low" << -7.0;
        // With a slot after "EQ" the name belongs to one configuration, not to the panel, so the
        // fader keeps the -7 set at the start of the test.
        QTest::newRow("a configuration's slot") << "Output_HP@EQ@3"
                                                << "-20" << -7.0;
    }

    void panelPreGainMovesTheDialogInput()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, value);
        QFETCH(double, shown);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // Every test here switches to mode 2 before sending any signal, and the panel and dialog
        // are read from the window only after that switch.
        window.switchMode(2);
        // A known start of -7 lets a refused row show up as the fader staying at -7 rather than as
        // an unchanged default.
        emit window.mOutputHP->attributeChanged(QStringLiteral("Output_HP@EQ"), QStringLiteral("EQPreGain"),
                                                QStringLiteral("-7"));
        QCOMPARE(window.mEqHP->inputFader()->value(), -7.0f);
        emit window.mOutputHP->attributeChanged(objectName, QStringLiteral("EQPreGain"), value);
        QCOMPARE(window.mEqHP->inputFader()->value(), float(shown));
    }

    void panelChannelSteersTheDialogAndTheTree()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        ZQ40_PrivateWidget3& panel = *window.mOutputHP;
        EqualizerS1M1& dialog = *window.mEqHP;
        const QString channel = QStringLiteral("Output_HP@CH");

        // "Show" toggles the dialog: the first message opens it, and the same message sent again
        // closes it.
        emit panel.attributeChanged(channel, QStringLiteral("EQ"), QStringLiteral("Show"));
        QVERIFY(dialog.isVisible());
        emit panel.attributeChanged(channel, QStringLiteral("EQ"), QStringLiteral("Show"));
        QVERIFY(!dialog.isVisible());

        // Configurations count from 1 on the panel, from 0 on the tree; 0 is no entry.
        emit panel.attributeChanged(channel, QStringLiteral("CurrentConfig"), QStringLiteral("3"));
        // The tree is built only after the choice was sent. Entry 2 here shows that a choice made
        // before the settings existed is kept for them.
        window.ensureProfSettings();
        QCOMPARE(outputEntry(*window.mProfDevicePage), 2);
        // Both 0 and 9 are refused, and entry 2 stays as it was.
        emit panel.attributeChanged(channel, QStringLiteral("CurrentConfig"), QStringLiteral("0"));
        QCOMPARE(outputEntry(*window.mProfDevicePage), 2);
        emit panel.attributeChanged(channel, QStringLiteral("CurrentConfig"), QStringLiteral("9"));
        QCOMPARE(outputEntry(*window.mProfDevicePage), 2);

        // A channel name with a configuration suffix still sets the dialog's output fader, here to
        // -12.
        emit panel.attributeChanged(channel + QStringLiteral("@3"), QStringLiteral("GAINLeft"), QStringLiteral("-12"));
        QCOMPARE(dialog.outputFader()->value(), -12.0f);
        emit panel.attributeChanged(channel, QStringLiteral("GAINLeft"), QStringLiteral("-20"));
        QCOMPARE(dialog.outputFader()->value(), -20.0f);
        // Two parts other than the channel are no gain.
        emit panel.attributeChanged(QStringLiteral("Output_HP@EQ"), QStringLiteral("GAINLeft"), QStringLiteral("-3"));
        QCOMPARE(dialog.outputFader()->value(), -20.0f);

        // The spy is set before the switch messages, so any echo from the dialog back towards the
        // panel would be counted.
        QSignalSpy dialogMessages(&dialog, &EqualizerBase::attributeChanged);
        // Both "On" and "1" check the switch. "Off" clears it.
        emit panel.attributeChanged(channel, QStringLiteral("EqSwitch"), QStringLiteral("On"));
        QVERIFY(dialog.switchButton()->isChecked());
        emit panel.attributeChanged(channel, QStringLiteral("EqSwitch"), QStringLiteral("1"));
        QVERIFY(dialog.switchButton()->isChecked());
        emit panel.attributeChanged(channel, QStringLiteral("EqSwitch"), QStringLiteral("Off"));
        QVERIFY(!dialog.switchButton()->isChecked());
        // Values that came from the panel do not go back to it.
        QVERIFY(dialogMessages.isEmpty());
    }

    void panelBandsReachTheDialog_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<float>("gain");
        // Band names count from 1 and the dialog's items from 0, so "@2" lands in item 1 with the
        // sent 3.5.
        QTest::newRow("band 2") << "Output_HP@EQ@2"
                                << "Gain" << 3.5f;
        // A band name with a configuration in front ("@3@2") is not taken, and item 1 keeps its
        // gain of 0.
        QTest::newRow("a configuration's band") << "Output_HP@EQ@3@2"
                                                << "Gain" << 0.0f;
        // A band name with an attribute other than "Gain" leaves the band alone.
        QTest::newRow("a pre-gain is no band") << "Output_HP@EQ@2"
                                               << "EQPreGain" << 0.0f;
    }

    void panelBandsReachTheDialog()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, attribute);
        QFETCH(float, gain);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        // Every row sends 3.5. Only the first row's name and attribute let it through to item 1.
        emit window.mOutputHP->attributeChanged(objectName, attribute, QStringLiteral("3.5"));
        QCOMPARE(window.mEqHP->panel()->itemDatas().at(1).gain, gain);
    }

    void dialogEditsReachThePanel()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        ZQ40_PrivateWidget3& panel = *window.mOutputHP;
        EqualizerS1M1& dialog = *window.mEqHP;
        // The slot indexes are read once. The dialog's edits go to whichever configuration slots
        // the panel reports as current.
        const int eqSlot = panel.eqConfigIndex();
        const int volumeSlot = panel.volumeConfigIndex();
        // Drains the writes made so far, so the later check sees only writes caused by the
        // dialog's edits.
        console.written();

        // The dialog's output fader feeds the gain of the panel's volume slot, not of the EQ slot.
        emit dialog.attributeChanged(dialog.objectName(), QStringLiteral("GainOutputLeft"), QStringLiteral("-15"));
        QCOMPARE(panel.store().slot(volumeSlot).gain, -15.0f);
        emit dialog.attributeChanged(dialog.objectName(), QStringLiteral("Switch"), QStringLiteral("1"));
        QVERIFY(panel.store().slot(eqSlot).eqSwitch);
        // "@4" names band 4, which the panel stores at index 3.
        emit dialog.attributeChanged(dialog.objectName() + QStringLiteral("@4"), QStringLiteral("Gain"),
                                     QStringLiteral("2"));
        QCOMPARE(panel.store().slot(eqSlot).bands.at(3).gain, 2.0f);
        // The dialog's input fader sets the EQ slot's pre-gain, read back through eqPreGain.
        emit dialog.attributeChanged(dialog.objectName(), QStringLiteral("GainInputLeft"), QStringLiteral("-6"));
        QCOMPARE(panel.eqPreGain(eqSlot), -6.0f);
        // The panel sends what it took.
        QVERIFY(!console.written().isEmpty());

        // Other names of the dialog are no band.
        emit dialog.attributeChanged(dialog.objectName() + QStringLiteral("@4@1"), QStringLiteral("Gain"),
                                     QStringLiteral("5"));
        QCOMPARE(panel.store().slot(eqSlot).bands.at(3).gain, 2.0f);
    }

    void dialogEditsWhileAWorkspaceLoadsStayInTheDialog()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        ZQ40_PrivateWidget3& panel = *window.mOutputHP;
        EqualizerS1M1& dialog = *window.mEqHP;
        const int eqSlot = panel.eqConfigIndex();
        WorkspaceSubject& workspace = WorkspaceSubject::instance();
        // "LoadSettings" 1 marks a workspace load. Until 0 arrives, the dialog's edits are kept
        // out of the panel.
        emit workspace.attributeChanged(QStringLiteral("Workspace"), QStringLiteral("LoadSettings"),
                                        QStringLiteral("1"));
        emit dialog.attributeChanged(dialog.objectName() + QStringLiteral("@4"), QStringLiteral("Gain"),
                                     QStringLiteral("6"));
        emit dialog.attributeChanged(dialog.objectName(), QStringLiteral("Switch"), QStringLiteral("1"));
        // Both the band gain and the switch keep their defaults (0 and off) while the load is
        // running.
        QCOMPARE(panel.store().slot(eqSlot).bands.at(3).gain, 0.0f);
        QVERIFY(!panel.store().slot(eqSlot).eqSwitch);
        emit workspace.attributeChanged(QStringLiteral("Workspace"), QStringLiteral("LoadSettings"),
                                        QStringLiteral("0"));
        // Once the load has ended, the same edit reaches band index 3.
        emit dialog.attributeChanged(dialog.objectName() + QStringLiteral("@4"), QStringLiteral("Gain"),
                                     QStringLiteral("6"));
        QCOMPARE(panel.store().slot(eqSlot).bands.at(3).gain, 6.0f);
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40OutputEq)
#include "tst_MainWindowZQ40OutputEq.moc"
