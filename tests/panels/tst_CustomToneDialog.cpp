/*
 * Tests a dialog of four knobs (Low, Mid, High, Gain) named "Custom": which attribute triples it
 * sends, what it stores in its workspace group, how loads resend and clamp, and how scale factor,
 * language, theme and body size shape the window. Tests that use the workspace build the dialog
 * with makeDialog, which registers it as an observer, so opening a workspace loads it. Triples
 * records what it emits and PanelTest::stored reads the open file back. Opening a workspace sends
 * all four knobs, so tests that check a later send call take() first to drop them.
 */
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/ZQ40_PrivateWidget6.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"

#include <QLabel>
#include <QtTest>

#include <cmath>

using Dialog = ZQ40_PrivateWidget6;
using PanelTest::Triples;

class tst_CustomToneDialog : public QObject
{
    Q_OBJECT

    // The dialog as the main window sets it up, registered with the workspace.
    std::unique_ptr<Dialog> makeDialog()
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->setName("Custom");
        // The Gain range 0..36 is what the clamp test relies on: a stored Gain of 50 comes back as
        // 36.
        dialog->setGainRange(0, 36);
        // Registered before any workspace opens, so the load done by openWorkspace or reload
        // reaches this dialog.
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    // Resetting before and after each test keeps a workspace file, an observer or a setting from
    // one test out of the next.
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void aKnobSendsItsOwnAttributeOnly()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        // Before anything is known, only the knob turned goes out.
        dialog->dial(Dialog::Mid)->setValue(30, true);
        QCOMPARE(sent.take(), QStringList{"Custom Mid 30"});

        PanelTest::openWorkspace("custom-knob");
        // Drops the four triples the workspace's load sent, so the compare sees only the turn
        // below.
        sent.take();
        dialog->dial(Dialog::Mid)->setValue(44, true);
        QCOMPARE(sent.take(), QStringList{"Custom Mid 44"});
        QCOMPARE(PanelTest::stored(*dialog, "Mid").toDouble(), 44.0);
        // The send also records the value as the one last sent for Mid.
        QCOMPARE(dialog->lastSent(Dialog::Mid), 44.0f);
    }

    void aDeviceReportIsShownAndStoredButNotEchoed()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("custom-report");
        Triples sent(dialog.get());
        // With false, the value is shown on the dial and stored, but no triple is emitted, not
        // even by the commit below.
        dialog->setLow(60, false);
        QCOMPARE(dialog->dial(Dialog::Low)->value(), 60.0);
        QCOMPARE(PanelTest::stored(*dialog, "Low").toDouble(), 60.0);
        dialog->commitChanges();
        QCOMPARE(sent.take(), QStringList());
        // With send the value goes out at once, and only once.
        dialog->setHigh(12, true);
        dialog->commitChanges();
        QCOMPARE(sent.take(), QStringList{"Custom High 12"});
    }

    void aFirstLoadWritesItsGroupAndSendsAllFour()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        PanelTest::openWorkspace("custom-first");
        // The file has no Custom group yet, so the load writes the group's flag and a zero for
        // each knob, and sends all four in the order Low, Mid, High, Gain.
        QCOMPARE(sent.take(), (QStringList{"Custom Low 0", "Custom Mid 0", "Custom High 0", "Custom Gain 0"}));
        QCOMPARE(PanelTest::stored(*dialog, "Custom").toBool(), true);
        for (Dialog::Knob knob : {Dialog::Low, Dialog::Mid, Dialog::High, Dialog::Gain}) {
            QCOMPARE(PanelTest::stored(*dialog, Dialog::key(knob)).toInt(), 0);
            QCOMPARE(dialog->dial(knob)->value(), 0.0);
        }
    }

    // IN 1's compressor input turns the Gain knob as often as the unit
    // reports its levels: the workspace takes the first report at once and
    // the last of the period after; a user's turn or a load is stored at once
    // and no waiting report overwrites it.
    void reportsAreStoredOnceAPeriod()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("custom-burst");
        for (int value = 1; value <= 30; ++value) {
            // Thirty reports in a row: the dial follows each one, but only the first (1) reaches
            // the workspace at once.
            dialog->setGain(value, false);
        }
        QCOMPARE(dialog->dial(Dialog::Gain)->value(), 30.0);
        QCOMPARE(PanelTest::stored(*dialog, "Gain").toDouble(), 1.0);
        // Calling the store timer's slot directly stands for the end of the period; the last
        // report, 30, is stored then.
        dialog->in_mStoreTimer_timeout();
        QCOMPARE(PanelTest::stored(*dialog, "Gain").toDouble(), 30.0);

        dialog->setGain(7, false);
        // A report of 7 is still waiting when the user turns the knob to 12; the turn is stored at
        // once and the timer does not put 7 back.
        dialog->dial(Dialog::Gain)->setValue(12, true);
        dialog->in_mStoreTimer_timeout();
        QCOMPARE(PanelTest::stored(*dialog, "Gain").toDouble(), 12.0);

        dialog->setLow(9, false);
        // The waiting Low of 9 must not outlive the load: after the timer both the file and the
        // knob keep the loaded value.
        PanelTest::reload();
        const double loaded = PanelTest::stored(*dialog, "Low").toDouble();
        dialog->in_mStoreTimer_timeout();
        QCOMPARE(PanelTest::stored(*dialog, "Low").toDouble(), loaded);
        QCOMPARE(dialog->knobValue(Dialog::Low), float(loaded));
    }

    void aLoadSendsAllFourEvenWhenNothingChanged()
    {
        auto dialog = makeDialog();
        // The prefill writes a complete group, so opening the file loads these values; the reload
        // below loads the same values again.
        PanelTest::openWorkspace("custom-again", [](QSettings& file) {
            file.setValue("Custom/Custom", true);
            file.setValue("Custom/Low", 10);
            file.setValue("Custom/Mid", 0);
            file.setValue("Custom/High", 88);
            file.setValue("Custom/Gain", 36);
        });
        Triples sent(dialog.get());
        PanelTest::reload();
        // Nothing changed since the first load, yet the reload still sends all four.
        QCOMPARE(sent.take(), (QStringList{"Custom Low 10", "Custom Mid 0", "Custom High 88", "Custom Gain 36"}));
        QCOMPARE(dialog->dial(Dialog::High)->value(), 88.0);
    }

    // An edited file cannot drive the device past the knobs' ranges.
    void aLoadClampsStoredValuesToTheKnobs()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        // Low 200 comes back as 88, Mid -5 as 0, the text "loud" as 0 and Gain 50 as 36. Both the
        // triples sent and the stored values are the clamped ones.
        PanelTest::openWorkspace("custom-clamp", [](QSettings& file) {
            file.setValue("Custom/Custom", true);
            file.setValue("Custom/Low", 200);
            file.setValue("Custom/Mid", -5);
            file.setValue("Custom/High", "loud");
            file.setValue("Custom/Gain", 50);
        });
        QCOMPARE(sent.take(), (QStringList{"Custom Low 88", "Custom Mid 0", "Custom High 0", "Custom Gain 36"}));
        QCOMPARE(PanelTest::stored(*dialog, "Low").toInt(), 88);
        QCOMPARE(PanelTest::stored(*dialog, "Gain").toInt(), 36);
        QCOMPARE(dialog->dial(Dialog::Low)->value(), 88.0);
    }

    void sendAllSendsOnlyKnownValues()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        // With no value known yet, sendAll emits nothing; after setMid with false, only Mid is
        // known and only Mid goes out.
        dialog->sendAll();
        QCOMPARE(sent.take(), QStringList());
        dialog->setMid(20, false);
        dialog->sendAll();
        QCOMPARE(sent.take(), QStringList{"Custom Mid 20"});

        PanelTest::openWorkspace("custom-all");
        sent.take();
        dialog->sendAll();
        // After the load all four are known, and two calls send 8 triples: sendAll repeats values
        // already sent.
        dialog->sendAll();
        QCOMPARE(sent.take().size(), 8);
        QCOMPARE(dialog->lastSent(Dialog::Low), 0.0f);
    }

    void theOwnersKnobSettersTouchOnlyWhatTheyName()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("custom-setters");
        Triples sent(dialog.get());
        // setLowDial only moves the dial, so the knob's value stays 0; saveHigh stores 17 and sets
        // the knob's value without moving the dial or sending.
        dialog->setLowDial(33);
        QCOMPARE(dialog->dial(Dialog::Low)->value(), 33.0);
        QCOMPARE(dialog->knobValue(Dialog::Low), 0.0f);
        dialog->saveHigh(17);
        QCOMPARE(dialog->knobValue(Dialog::High), 17.0f);
        QCOMPARE(PanelTest::stored(*dialog, "High").toInt(), 17);
        QCOMPARE(dialog->dial(Dialog::High)->value(), 0.0);
        QCOMPARE(sent.take(), QStringList());
        // The range, step and default setters return the dialog, so they chain; these change only
        // the Mid dial.
        dialog->setMidDefault(44).setMidStep(2).setMidRange(0, 50);
        QCOMPARE(dialog->dial(Dialog::Mid)->defaultValue(), 44.0);
        QCOMPARE(dialog->dial(Dialog::Mid)->maximum(), 50.0);
        // The next commit sends what was saved but not yet sent.
        dialog->commitChanges();
        QCOMPARE(sent.take(), QStringList{"Custom High 17"});
    }

    void theScaleFactorSizesTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.0") << 1.0 << QSize(325, 110);
        // 325 by 110 times 1.5 is 487.5 by 165; the width truncates to 487.
        QTest::newRow("1.5") << 1.5 << QSize(487, 165);
    }

    void theScaleFactorSizesTheWindow()
    {
        QFETCH(double, factor);
        QFETCH(QSize, size);
        Dialog dialog;
        dialog.setScaleFactor(factor);
        QCOMPARE(dialog.minimumSize(), size);
        QCOMPARE(dialog.size(), size);
        // A corrupt setting leaves the window as it is.
        for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
            dialog.setScaleFactor(bad);
            QCOMPARE(dialog.size(), size);
            QCOMPARE(dialog.scaleFactor(), factor);
        }
    }

    void theLanguageRetitlesTheDialog()
    {
        Dialog dialog;
        QCOMPARE(dialog.titleLabel()->text(), QString("CUSTOM"));
        QCOMPARE(dialog.dial(Dialog::Gain)->caption(), QString("增强"));
        dialog.appSettingsChanged("", "Language", "English");
        QCOMPARE(dialog.titleLabel()->text(), QString("CUSTOM"));
        QCOMPARE(dialog.dial(Dialog::Low)->caption(), QString("Low"));
        QCOMPARE(dialog.dial(Dialog::Gain)->caption(), QString("Gain"));
        dialog.appSettingsChanged("", "Language", "Chinese");
        QCOMPARE(dialog.titleLabel()->text(), QString("自定义"));
        QCOMPARE(dialog.dial(Dialog::High)->caption(), QString("高频"));
        // An unknown language ("French"), and below it a key of the wrong case ("language"), leave
        // the texts of the last valid language.
        dialog.appSettingsChanged("", "Language", "French");
        QCOMPARE(dialog.titleLabel()->text(), QString("自定义"));
        QCOMPARE(dialog.dial(Dialog::Mid)->caption(), QString("中频"));
        dialog.appSettingsChanged("", "language", "English");
        QCOMPARE(dialog.titleLabel()->text(), QString("自定义"));
    }

    void theThemeTintsTitleKnobsAndFrame()
    {
        Dialog dialog;
        const QColor start = dialog.themeColor();
        const QString startStyle = dialog.titleLabel()->styleSheet();
        QCOMPARE(startStyle, QString("color:#fff1a2;"));
        // Neither a theme value that is not a colour nor an invalid QColor changes the colour or
        // the title's style.
        dialog.appSettingsChanged("", "Theme", "not a colour");
        dialog.setThemeColor(QColor());
        QCOMPARE(dialog.themeColor(), start);
        QCOMPARE(dialog.titleLabel()->styleSheet(), startStyle);

        dialog.appSettingsChanged("", "Theme", "#ff0000");
        QCOMPARE(dialog.themeColor(), QColor("#ff0000"));
        QCOMPARE(dialog.titleLabel()->styleSheet(), QString("color:#ff0000;"));
    }

    void theCloseButtonHidesTheDialog()
    {
        Dialog dialog;
        dialog.setScaleFactor(1.0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.closeButton()->click();
        QVERIFY(dialog.isHidden());
    }

    void theTopRowAndKnobsFollowTheBody()
    {
        Dialog dialog;
        dialog.setScaleFactor(1.5);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize body = dialog.body()->size();
        // The knob side is the smaller of a sixth of the body's width and 55% of its height; the
        // close button is an eighth of the body's height wide.
        const int knob = std::min(body.width() / 6, int(body.height() * 0.55));
        QCOMPARE(dialog.dial(Dialog::Low)->size(), QSize(knob, knob));
        QCOMPARE(dialog.closeButton()->width(), int(0.5 * body.height() * 0.25));
        // Every knob lies inside the window.
        for (Dialog::Knob k : {Dialog::Low, Dialog::Mid, Dialog::High, Dialog::Gain}) {
            // Each knob's rectangle is mapped into the dialog's coordinates before the containment
            // check.
            const QRect area(dialog.dial(k)->mapTo(&dialog, QPoint(0, 0)), dialog.dial(k)->size());
            QVERIFY2(dialog.rect().contains(area), qPrintable(Dialog::key(k)));
        }
    }
};

ZQ_TEST_MAIN(tst_CustomToneDialog)
#include "tst_CustomToneDialog.moc"
