// The YW3's echo dialog: what a load writes and sends, tap tempo through a
// set clock, the direction button, the chart it feeds, values an edited file
// holds, texts and size.
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/YW3_PrivateWidget_Echo.h"
#include "panels/YW3_PrivateWidget_Echo_Chart.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Dialog = YW3_PrivateWidget_Echo;
using PanelTest::Triples;

class tst_YW3EchoDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dialog> makeDialog()
    {
        // "Echo_FX" is both the observer name and the prefix of every sent triple. Registering the
        // dialog lets loads reach it.
        auto dialog = std::make_unique<Dialog>(nullptr, "Echo_FX");
        dialog->setName("Echo_FX");
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void theFirstLoadWritesAndSendsTheSeven()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-echo-first");
        // The first load sends the seven values in this order and stores them. A feedback of 5
        // gives the chart a factor of 0.8.
        const QStringList firstLoad{"Echo_FX DirectionLeft 1", "Echo_FX Delay 230", "Echo_FX Feedback 5",
                                    "Echo_FX Output 120",      "Echo_FX Mix 25",    "Echo_FX PingPong 0",
                                    "Echo_FX Channel 0"};
        QCOMPARE(sent.take(), firstLoad);
        QCOMPARE(PanelTest::stored(*dialog, "Delay").toString(), QString("230"));
        QCOMPARE(dialog->chart()->feedbackFactor(), 0.8);
        dialog->setOutput(200, true);
        sent.take();
        PanelTest::reload();
        // Output is the fourth send, so after reload index 3 carries the stored 200 rather than
        // the default 120.
        QCOMPARE(sent.take().at(3), QString("Echo_FX Output 200"));
    }

    void tapTempoThroughTheClock()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-echo-tap");
        qint64 now = 10000;
        // The tap tempo reads the injected clock, which the test advances by hand, so every
        // interval is exact.
        dialog->tapTempo().setClock([&now] { return now; });
        Triples sent(dialog.get());
        QPushButton* tap = dialog->tapButton();
        tap->click();
        now += 400;
        tap->click();
        // Two taps 400 apart send Delay 400 and move the time dial to 400.
        QCOMPARE(sent.take(), QStringList({"Echo_FX Delay 400"}));
        QCOMPARE(dialog->timeDial()->value(), 400.0f);
        // The third tap starts anew; the fourth ends that measurement.
        now += 300;
        tap->click();
        // A measurement ends with its send, so this tap, 300 after the last, begins a new one and
        // sends nothing.
        QCOMPARE(sent.take(), QStringList());
        now += 300;
        tap->click();
        QCOMPARE(sent.take(), QStringList({"Echo_FX Delay 300"}));
        // A tap after the window ran out starts anew.
        tap->click();
        now += 1500;
        // A gap of 1500 exceeds the window and restarts the measurement. The next gap of 1499
        // still counts and is sent.
        tap->click();
        QCOMPARE(sent.take(), QStringList());
        now += 1499;
        tap->click();
        QCOMPARE(sent.take(), QStringList({"Echo_FX Delay 1499"}));
    }

    void theDirectionButton()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-echo-direction");
        Triples sent(dialog.get());
        QPushButton* direction = dialog->directionButton();
        QCOMPARE(direction->text(), QString("L"));
        // Each click flips the button between L and R. DirectionLeft is sent as 0 for R and 1 for
        // L.
        direction->click();
        QCOMPARE(direction->text(), QString("R"));
        direction->click();
        QCOMPARE(sent.take(), QStringList({"Echo_FX DirectionLeft 0", "Echo_FX DirectionLeft 1"}));
        QCOMPARE(direction->text(), QString("L"));
        QVERIFY(direction->styleSheet().contains("#3FBC72"));
        dialog->pingPongButton()->click();
        QCOMPARE(sent.take(), QStringList({"Echo_FX PingPong 1"}));
        QCOMPARE(PanelTest::stored(*dialog, "PingPong").toString(), QString("1"));
    }

    void knobsSendRoundedValues()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-echo-knobs");
        Triples sent(dialog.get());
        // The dials' signals are emitted directly. 2.5 rounds up to 3 and 40.4 down to 40, and a
        // repeated 40 is sent again.
        emit dialog->feedbackDial()->valueChanged(2.5f);
        emit dialog->mixDial()->valueChanged(40.4f);
        emit dialog->mixDial()->valueChanged(40.4f);
        QCOMPARE(sent.take(), QStringList({"Echo_FX Feedback 3", "Echo_FX Mix 40", "Echo_FX Mix 40"}));
        // An empty value goes out and is not stored.
        dialog->in_attributeChanged(QString(), "Mix", "");
        QCOMPARE(sent.take(), QStringList({"Echo_FX Mix "}));
        QCOMPARE(PanelTest::stored(*dialog, "Mix").toString(), QString("40"));
    }

    void anEditedFileIsBroughtIntoRange()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-echo-range", [](QSettings& file) {
            file.setValue("Echo_FX/Echo_FX", true);
            file.setValue("Echo_FX/Delay", "99999");
            file.setValue("Echo_FX/Feedback", "nan");
            file.setValue("Echo_FX/Output", "-5");
            file.setValue("Echo_FX/Mix", "77.9");
        });
        // The comparison skips the DirectionLeft send at index 0. 99999 is held at 1500, "nan"
        // becomes 1, -5 is raised to 40, and 77.9 is cut to 77 where the knobs above round.
        QCOMPARE(sent.take().mid(1, 4),
                 QStringList({"Echo_FX Delay 1500", "Echo_FX Feedback 1", "Echo_FX Output 40", "Echo_FX Mix 77"}));
        // A non-finite feedback is the minimum: no taps.
        QCOMPARE(dialog->chart()->feedbackFactor(), 0.0);
        // A second file shows the fractional delay 230.9 cut to 230.
        PanelTest::openWorkspace("yw3-echo-fraction", [](QSettings& file) {
            file.setValue("Echo_FX/Echo_FX", true);
            file.setValue("Echo_FX/Delay", "230.9");
        });
        QCOMPARE(sent.take().at(1), QString("Echo_FX Delay 230"));
    }

    void theLanguageAndTheSize()
    {
        // The language set in the settings applies at construction, and appSettingsChanged
        // switches it afterwards.
        QSettings().setValue("Language", "Chinese");
        Dialog dialog;
        QCOMPARE(dialog.findChild<QLabel*>("labelTitle")->text(), QString("回声"));
        QCOMPARE(dialog.findChild<QLabel*>("labelMix")->text(), QString("干湿比"));
        dialog.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(dialog.findChild<QLabel*>("labelMix")->text(), QString("Dry/Wet Ratio"));
        QCOMPARE(dialog.timeDial()->objectName(), QString("dialTimeOrBPM"));
        dialog.setScaleFactor(2.0);
        // At scale 2.0 the minimum size is 1062 by 832. The chart's plot area leaves 6 pixels at
        // the right and 8 at the bottom.
        QCOMPARE(dialog.minimumSize(), QSize(1062, 832));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.chart()->plotRect().right(), dialog.chart()->width() - 1 - 6);
        QCOMPARE(dialog.chart()->plotRect().bottom(), dialog.chart()->height() - 1 - 8);
    }
};

ZQ_TEST_MAIN(tst_YW3EchoDialog)
#include "tst_YW3EchoDialog.moc"
