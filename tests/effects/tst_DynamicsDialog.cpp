// The compressor and expander dialogs: the workspace group and what a load
// sends, the Auto interplay, the unlimited ratio, the limits on loaded
// values, size, language and the handle that marks the ceiling.
#include "DynamicsFixture.h"
#include "support/TestMain.h"

#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/DynamicsTool.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M5.h"

#include <QGraphicsLayout>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace DynamicsFixture;

namespace {

// The base type is returned so that each test drives either dialog the same way. The name set here
// becomes the object name, which the tests use as the workspace group and as the sender of the
// triples.
std::unique_ptr<DynamicsDialog> makeDialog(bool expander)
{
    std::unique_ptr<DynamicsDialog> dialog;
    if (expander) {
        dialog = std::make_unique<ExpanderS1M1>();
        dialog->setName(QStringLiteral("Expander_IN1"));
    } else {
        dialog = std::make_unique<CompressorS1M1>();
        dialog->setName(QStringLiteral("Compressor_IN1"));
    }
    return dialog;
}

// Knobs and buttons are looked up by object name, so names such as "Gain", "Ratio", "Threshold",
// "GainAuto", "Switch" and "buttonClose" must stay the children's names.
DialS1M5* dial(DynamicsDialog& dialog, const char* name)
{
    return dialog.findChild<DialS1M5*>(QString::fromLatin1(name));
}

QPushButton* button(DynamicsDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// One arrow key on a knob, as a user turns it.
void turn(DialS1M5* knob, int notches)
{
    // Each notch is one key click: Up for a positive count, Down for a negative one, and no keys
    // for zero. For example, -6 gives six Key_Down clicks.
    for (int i = 0; i < std::abs(notches); ++i) {
        QTest::keyClick(knob, notches > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
}

QVariant stored(DynamicsDialog& dialog, const QString& key)
{
    // The qualified call reads through WorkspaceObserver's value(). The key "Switch" reads within
    // the dialog's group, and the group's own name reads its flag.
    return dialog.WorkspaceObserver::value(key);
}

// The send order of a load with Auto off, expected for both dialogs. Gain goes out twice with the
// same value, once before Switch and again after Threshold.
const QStringList kNewWorkspaceTriples = {"Gain=0",   "Switch=0", "GainAuto=0",  "Threshold=-30", "Gain=0",
                                          "Attack=5", "Ratio=4",  "Release=200", "Mix=100"};

} // namespace

class tst_DynamicsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The fixture's reset runs before every test and once more after the last one.
    void init() { reset(); }
    void cleanupTestCase() { reset(); }

    void bothDialogs_data()
    {
        // Tests whose _data slot calls this run once for the compressor and once for the expander.
        QTest::addColumn<bool>("expander");
        QTest::newRow("compressor") << false;
        QTest::newRow("expander") << true;
    }

    void aNewWorkspaceGetsTheDefaultsAndSendsThem_data() { bothDialogs_data(); }
    void aNewWorkspaceGetsTheDefaultsAndSendsThem()
    {
        QFETCH(bool, expander);
        auto dialog = makeDialog(expander);
        Triples triples(*dialog);
        loadWorkspace(*dialog);
        QCOMPARE(triples.take(), kNewWorkspaceTriples);
        // The sender name is kept apart from the entries, so each entry reads "attribute=value".
        QCOMPARE(triples.object(), dialog->objectName());

        const QString group = dialog->objectName();
        QCOMPARE(stored(*dialog, group), QVariant(true));
        QCOMPARE(stored(*dialog, "Switch"), QVariant(false));
        QCOMPARE(stored(*dialog, "GainAuto"), QVariant(false));
        // What a reload reads back from the file.
        dialog->settings()->sync();
        // sync writes the dialog's pending values out before a second QSettings opens the same
        // file. Otherwise those values might not be in the file yet.
        QSettings file(dialog->settings()->fileName(), QSettings::IniFormat);
        const std::pair<const char*, double> defaults[] = {{"Threshold", -30}, {"Attack", 5},    {"Gain", 0},
                                                           {"Ratio", 4},       {"Release", 200}, {"Mix", 100}};
        for (auto [key, value] : defaults) {
            QCOMPARE(file.value(group + '/' + key).toDouble(), value);
        }
        // The load also sets the tool model: threshold -30, first ratio 4 and mix 100.
        QCOMPARE(dialog->tool().mThreshold, -30.0);
        QCOMPARE(dialog->tool().mRatioA, 4.0);
        QCOMPARE(dialog->tool().mMix, 100.0);

        // Loading again sends the same, the group being there already.
        loadWorkspace(*dialog);
        QCOMPARE(triples.take(), kNewWorkspaceTriples);
    }

    // With Auto on before the load and stored on: the gain is cleared,
    // then derived again, and the threshold derives it once more.
    void aLoadWithAutoOnSendsInOrder()
    {
        auto dialog = makeDialog(false);
        loadWorkspace(*dialog);
        // setGainAuto with send false turns Auto on without sending anything. The reload then
        // sends eleven triples, with the derived gain 14 appearing before GainAuto=0, before
        // GainAuto=1 and after Threshold=-30. The gain knob ends dimmed because Auto ends on.
        dialog->setGainAuto(true, false);
        Triples triples(*dialog);
        loadWorkspace(*dialog);
        QCOMPARE(triples.take(),
                 (QStringList{"Gain=14", "GainAuto=0", "Switch=0", "Gain=14", "GainAuto=1", "Threshold=-30", "Gain=14",
                              "Attack=5", "Ratio=4", "Release=200", "Mix=100"}));
        QVERIFY(dial(*dialog, "Gain")->isDimmed());
    }

    void autoOnSendsTheGainFirst()
    {
        auto dialog = makeDialog(false);
        loadWorkspace(*dialog);
        Triples triples(*dialog);
        DialS1M5* gain = dial(*dialog, "Gain");
        QPushButton* autoButton = button(*dialog, "GainAuto");
        // Clicking Auto sends the derived gain before GainAuto=1. At threshold -30 and ratio 4
        // that gain is 14, which is shown on the dimmed knob and stored.
        QTest::mouseClick(autoButton, Qt::LeftButton);
        QCOMPARE(triples.take(), (QStringList{"Gain=14", "GainAuto=1"}));
        QVERIFY(gain->isDimmed());
        QCOMPARE(gain->value(), 14.f);
        QCOMPARE(stored(*dialog, "Gain").toFloat(), 14.f);

        // A threshold or ratio change re-derives the gain and sends it first.
        turn(dial(*dialog, "Threshold"), -6);
        // The gain before each new threshold is the one derived from that threshold, and it does
        // not grow by one per step. For example, -34 and -35 both give 17, and -36 gives 18.
        QCOMPARE(triples.take(),
                 (QStringList{"Gain=14", "Threshold=-31", "Gain=15", "Threshold=-32", "Gain=16", "Threshold=-33",
                              "Gain=17", "Threshold=-34", "Gain=17", "Threshold=-35", "Gain=18", "Threshold=-36"}));
        turn(dial(*dialog, "Ratio"), 1);
        // One ratio notch goes from 4 to 4.4 and raises the derived gain from 18 to 19.
        QCOMPARE(triples.take(), (QStringList{"Gain=19", "Ratio=4.4"}));

        // Moving the gain switches Auto off first.
        turn(gain, 1);
        // Turning the knob sends GainAuto=0 before the new gain, 19 + 1 = 20. The button, the
        // model and the workspace all drop Auto.
        QCOMPARE(triples.take(), (QStringList{"GainAuto=0", "Gain=20"}));
        QVERIFY(!gain->isDimmed());
        QVERIFY(!autoButton->isChecked());
        QVERIFY(!dialog->tool().mAutoMakeup);
        QCOMPARE(dialog->tool().mMakeupGain, 20.0);
        QCOMPARE(stored(*dialog, "GainAuto"), QVariant(false));
        // Auto off: the threshold goes alone.
        turn(dial(*dialog, "Threshold"), 1);
        QCOMPARE(triples.take(), QStringList{"Threshold=-35"});
    }

    // A loaded gain (send true) switches Auto off; a reported one does not.
    void aSentGainSwitchesAutoOff()
    {
        auto dialog = makeDialog(true);
        loadWorkspace(*dialog);
        dialog->setGainAuto(true, false);
        Triples triples(*dialog);
        // On the expander with Auto on, a reported gain of 3 leaves Auto checked and sends
        // nothing.
        dialog->setGain(false, 3);
        QVERIFY(button(*dialog, "GainAuto")->isChecked());
        QCOMPARE(triples.take(), QStringList());
        dialog->setGain(true, 3);
        // With send true, Gain=3 goes out before GainAuto=0. This is the reverse of a knob turn,
        // where Auto goes off first.
        QCOMPARE(triples.take(), (QStringList{"Gain=3", "GainAuto=0"}));
        QVERIFY(!dial(*dialog, "Gain")->isDimmed());
    }

    void aThresholdReportSendsOnlyTheDerivedGain()
    {
        auto dialog = makeDialog(false);
        loadWorkspace(*dialog);
        Triples triples(*dialog);
        // With Auto off, a threshold report is stored but not sent.
        dialog->setThreshold(false, -20);
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(stored(*dialog, "Threshold").toDouble(), -20.0);
        dialog->setGainAuto(true, false);
        // With Auto on, a report of -36 at ratio 4 sends only the gain derived from it, 18, never
        // the threshold itself, and the knob moves to -36.
        dialog->setThreshold(false, -36);
        QCOMPARE(triples.take(), QStringList{"Gain=18"});
        QCOMPARE(dial(*dialog, "Threshold")->value(), -36.f);
    }

    void theRatioKnobsLastEntryIsUnlimited_data() { bothDialogs_data(); }
    void theRatioKnobsLastEntryIsUnlimited()
    {
        QFETCH(bool, expander);
        auto dialog = makeDialog(expander);
        loadWorkspace(*dialog);
        DialS1M5* ratio = dial(*dialog, "Ratio");
        // One notch up from 46.9 reaches the knob's top entry. That entry goes out, into the model
        // and into the workspace as 1000000 (printed 1e+06) and is shown as ∞. One notch down
        // returns to 46.9.
        dialog->setRatio(false, 46.9);
        Triples triples(*dialog);
        turn(ratio, 1);
        QCOMPARE(triples.take(), QStringList{"Ratio=1e+06"});
        QCOMPARE(dialog->tool().mRatioA, 1000000.0);
        QCOMPARE(stored(*dialog, "Ratio").toDouble(), 1000000.0);
        QVERIFY(ratio->text().contains(QStringLiteral("∞")));
        turn(ratio, -1);
        QCOMPARE(triples.take(), QStringList{"Ratio=46.9"});
    }

    // A reported unlimited ratio stays unlimited: the knob stands at its
    // end, the model and the workspace keep 1000000, and the next load
    // sends it as such.
    void aReportedUnlimitedRatioIsKept()
    {
        auto dialog = makeDialog(false);
        loadWorkspace(*dialog);
        Triples triples(*dialog);
        // The reported 1000000 is above the knob's maximum of 51, yet it is neither sent nor cut
        // to 51. The knob stands at its maximum.
        dialog->setRatio(false, 1000000);
        QCOMPARE(triples.take(), QStringList());
        DialS1M5* ratio = dial(*dialog, "Ratio");
        QCOMPARE(ratio->value(), ratio->maximum());
        QVERIFY(ratio->text().contains(QStringLiteral("∞")));
        QCOMPARE(dialog->tool().mRatioA, 1000000.0);
        QCOMPARE(stored(*dialog, "Ratio").toDouble(), 1000000.0);
        loadWorkspace(*dialog);
        QVERIFY(triples.take().contains("Ratio=1e+06"));
        QCOMPARE(dialog->tool().mRatioA, 1000000.0);
    }

    // Stored values are limited to their knobs; text that is no number takes
    // the knob's default.
    void loadedValuesAreLimited_data()
    {
        // The columns are: the key, the stored value, the triple the reload must send, and whether
        // the load must warn. The rows contrast cases: a missing ratio goes out as 1 while "inf"
        // takes the default 4, 80 is cut to 51, and only 1000000 loads without a warning.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("warns");
        QTest::newRow("threshold below") << "Threshold" << QVariant(-50.0) << "Threshold=-36" << true;
        QTest::newRow("threshold above") << "Threshold" << QVariant(6.0) << "Threshold=0" << true;
        QTest::newRow("threshold nan") << "Threshold" << QVariant("nan") << "Threshold=-30" << true;
        QTest::newRow("attack") << "Attack" << QVariant(0.0) << "Attack=1" << true;
        QTest::newRow("release") << "Release" << QVariant(5000.0) << "Release=2000" << true;
        QTest::newRow("gain") << "Gain" << QVariant(40.0) << "Gain=36" << true;
        QTest::newRow("mix") << "Mix" << QVariant(-5.0) << "Mix=0" << true;
        QTest::newRow("mix text") << "Mix" << QVariant("loud") << "Mix=100" << true;
        QTest::newRow("ratio above") << "Ratio" << QVariant(80.0) << "Ratio=51" << true;
        QTest::newRow("ratio zero") << "Ratio" << QVariant(0.0) << "Ratio=1" << true;
        QTest::newRow("ratio missing") << "Ratio" << QVariant() << "Ratio=1" << true;
        QTest::newRow("ratio infinite") << "Ratio" << QVariant("inf") << "Ratio=4" << true;
        QTest::newRow("ratio unlimited") << "Ratio" << QVariant(1000000.0) << "Ratio=1e+06" << false;
    }

    void loadedValuesAreLimited()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, sent);
        QFETCH(bool, warns);
        auto dialog = makeDialog(false);
        loadWorkspace(*dialog);
        // An invalid QVariant marks the missing row, so the key is removed from the group instead
        // of being written.
        if (value.isValid()) {
            dialog->WorkspaceObserver::setValue(key, value);
        } else {
            QSettings* file = dialog->settings();
            file->beginGroup(dialog->objectName());
            file->remove(key);
            file->endGroup();
        }
        Triples triples(*dialog);
        if (warns) {
            // Each row marked warns expects a warning that starts "DynamicsDialog::loadSettings //
            // ". QtTest fails the row if that warning does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DynamicsDialog::loadSettings // .*"));
        }
        loadWorkspace(*dialog);
        const QStringList all = triples.take();
        QVERIFY2(all.contains(sent), qPrintable(all.join(' ')));
        // The number after '=' must also be what the workspace holds after the load, so limited
        // values are written back. "1e+06" converts to 1000000.
        const QString number = sent.section('=', 1);
        QCOMPARE(stored(*dialog, key).toDouble(), number.toDouble());
    }

    void scaleFactorFixesTheSize()
    {
        auto dialog = makeDialog(false);
        // The scale starts at 1, which gives 532 by 356. A scale of 1.5 multiplies both sides,
        // giving 798 by 534.
        QCOMPARE(dialog->scaleFactor(), 1.0);
        dialog->setScaleFactor(1);
        QCOMPARE(dialog->size(), QSize(532, 356));
        dialog->setScaleFactor(1.5);
        QCOMPARE(dialog->size(), QSize(798, 534));
        QCOMPARE(dialog->scaleFactor(), 1.5);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // While shown, the top bar is int(0.1197 × mWidget height) tall, so an mWidget 500 px tall
        // gives 59 px. It shrinks again when the scale returns to 1.
        const int top = dialog->findChild<QWidget*>("widgetTop")->height();
        QCOMPARE(top, int(dialog->findChild<QWidget*>("mWidget")->height() * 0.1197));
        dialog->setScaleFactor(1);
        QCOMPARE(dialog->findChild<QWidget*>("widgetTop")->height(),
                 int(dialog->findChild<QWidget*>("mWidget")->height() * 0.1197));
        QVERIFY(dialog->findChild<QWidget*>("widgetTop")->height() < top);
    }

    void languages()
    {
        auto compressor = makeDialog(false);
        auto expander = makeDialog(true);
        auto title = [](DynamicsDialog& dialog) { return dialog.findChild<QLabel*>("labelTitle")->text(); };
        // The starting titles are COMP and EXP, but switching back to English gives "Expander". A
        // ScaleFactor setting leaves the texts alone, and an unknown language leaves the title
        // empty.
        QCOMPARE(title(*compressor), QString("COMP"));
        QCOMPARE(title(*expander), QString("EXP"));
        QCOMPARE(compressor->findChild<QLabel*>("labelMix")->text(), QString("Mix"));
        for (DynamicsDialog* dialog : {compressor.get(), expander.get()}) {
            dialog->appSettingsChanged(QString(), "Language", "Chinese");
        }
        QCOMPARE(title(*compressor), QString("压缩器"));
        QCOMPARE(title(*expander), QString("扩展器"));
        QCOMPARE(expander->findChild<QLabel*>("labelRatio")->text(), QString("压缩比"));
        QCOMPARE(compressor->findChild<QLabel*>("labelAttack")->text(), QString("启动时间"));
        QCOMPARE(button(*compressor, "GainAuto")->text(), QString("自动"));
        expander->appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(title(*expander), QString("Expander"));
        QCOMPARE(button(*expander, "GainAuto")->text(), QString("Auto"));
        expander->appSettingsChanged(QString(), "ScaleFactor", "2");
        QCOMPARE(title(*expander), QString("Expander"));
        expander->appSettingsChanged(QString(), "Language", "Klingon");
        QVERIFY(title(*expander).isEmpty());
    }

    void theRedHandleMarksTheCeiling_data() { bothDialogs_data(); }
    void theRedHandleMarksTheCeiling()
    {
        QFETCH(bool, expander);
        auto dialog = makeDialog(expander);
        // The green handle carries the prefix and the red one carries the prefix plus "1". A gain
        // of 20, threshold -10, ratio 2 and an input of -50 give a red curve, with only the red
        // handle shown, at (-5, 0).
        const QString prefix = expander ? "ExpanderS1M1Default" : "CompressorS1M1Default";
        dialog->show();
        Chart* chart = dialog->findChild<Chart*>("compressorChart");
        QScatterSeries* green = chart->handleMarker(prefix);
        QScatterSeries* red = chart->handleMarker(prefix + "1");
        QVERIFY(green && red);
        QSignalSpy updates(dialog.get(), &DynamicsDialog::updateChart);
        dialog->setGain(false, 20);
        dialog->setThreshold(false, -10);
        dialog->setRatio(false, 2);
        dialog->setInputLevelLeft(-50);
        QVERIFY(!dialog->tool().mCurveRed.isEmpty());
        QVERIFY(red->isVisible() && !green->isVisible());
        QCOMPARE(red->at(0), QPointF(-5, 0));
        QCOMPARE(chart->lineSeries().series("Red")->points(), dialog->tool().mCurveRed);
        // The fifth argument of updateChart names the handle being shown.
        QCOMPARE(updates.last().at(4).toString(), prefix + "1");
        // An input of -400 empties the red curve and shows the green handle at the model's handle
        // point. The sixth argument then carries the red handle's name.
        dialog->setInputLevelLeft(-400);
        QVERIFY(dialog->tool().mCurveRed.isEmpty());
        QVERIFY(green->isVisible() && !red->isVisible());
        QCOMPARE(green->at(0), dialog->tool().mHandle);
        QCOMPARE(chart->lineSeries().series("Gray")->points(), dialog->tool().mCurveGray);
        QCOMPARE(updates.last().at(4).toString(), prefix);
        QCOMPARE(updates.last().at(5).toString(), prefix + "1");
        // The handles are locked and without guides.
        QCOMPARE(green->property("LockX").toBool(), true);
        QVERIFY(!chart->handleGuide(prefix, Qt::Horizontal)->isVisible());
    }

    // Reports keep coming while the dialog is hidden: it has no chart until
    // it is first shown, which draws the model as it is by then, while the
    // curve still goes out at once.
    void aHiddenDialogDrawsItsChartWhenShown()
    {
        auto dialog = makeDialog(false);
        QSignalSpy updates(dialog.get(), &DynamicsDialog::updateChart);
        // Both reports emit updateChart, yet no Chart child exists until the first show.
        dialog->setThreshold(false, -30);
        dialog->setRatio(false, 4);
        QCOMPARE(updates.size(), 2);
        QVERIFY(dialog->findChild<Chart*>() == nullptr);
        dialog->show();
        Chart* chart = dialog->findChild<Chart*>("compressorChart");
        QVERIFY(chart && chart->isVisible());
        // At the first show the chart draws the model's gray curve with margins of 0, 6, 0 and 8.
        // While the dialog is shown, a report redraws the curve at once.
        QCOMPARE(chart->lineSeries().series("Gray")->points(), dialog->tool().mCurveGray);
        qreal left = 0, top = 0, right = 0, bottom = 0;
        chart->chart()->layout()->getContentsMargins(&left, &top, &right, &bottom);
        QCOMPARE(QMarginsF(left, top, right, bottom), QMarginsF(0, 6, 0, 8));
        dialog->setRatio(false, 2);
        QCOMPARE(chart->lineSeries().series("Gray")->points(), dialog->tool().mCurveGray);

        // Hidden again, reports wait for the next show.
        dialog->hide();
        const QList<QPointF> shown = chart->lineSeries().series("Gray")->points();
        dialog->setThreshold(false, -12);
        QCOMPARE(chart->lineSeries().series("Gray")->points(), shown);
        QVERIFY(dialog->tool().mCurveGray != shown);
        dialog->show();
        QCOMPARE(chart->lineSeries().series("Gray")->points(), dialog->tool().mCurveGray);
    }

    void theReductionBarTakesOnlyItsRange()
    {
        auto dialog = makeDialog(false);
        auto* bar = dialog->findChild<QProgressBar*>("compressMeter");
        // The bar starts at 360 and is inverted. 120 is taken, and the model stores a tenth of it,
        // 12.
        QCOMPARE(bar->value(), 360);
        QVERIFY(bar->invertedAppearance());
        dialog->setGainReduction(120);
        QCOMPARE(bar->value(), 120);
        QCOMPARE(dialog->tool().mReductionLevel, 12.0);
        // 500 and -10 leave the bar at 120, while 500 still sets the model level to 50.
        dialog->setGainReduction(500);
        QCOMPARE(bar->value(), 120);
        QCOMPARE(dialog->tool().mReductionLevel, 50.0);
        dialog->setGainReduction(-10);
        QCOMPARE(bar->value(), 120);
    }

    void knobsAndButtons_data() { bothDialogs_data(); }
    void knobsAndButtons()
    {
        QFETCH(bool, expander);
        auto dialog = makeDialog(expander);
        DialS1M5* ratio = dial(*dialog, "Ratio");
        // The ratio knob runs from 1 to 51 with default 4. The threshold starts at -30, shown as
        // "-30dB", above its minimum of -36.
        QCOMPARE(ratio->minimum(), 1.f);
        QCOMPARE(ratio->maximum(), 51.f);
        QCOMPARE(ratio->value(), 4.f);
        QCOMPARE(dial(*dialog, "Attack")->maximum(), 500.f);
        QCOMPARE(dial(*dialog, "Release")->maximum(), 2000.f);
        QCOMPARE(dial(*dialog, "Threshold")->minimum(), -36.f);
        QCOMPARE(dial(*dialog, "Threshold")->text(), QString("-30dB"));
        // Switch, GainAuto and the close button take keyboard focus only on the expander.
        const Qt::FocusPolicy focus = expander ? Qt::StrongFocus : Qt::NoFocus;
        for (const char* name : {"Switch", "GainAuto", "buttonClose"}) {
            QCOMPARE(button(*dialog, name)->focusPolicy(), focus);
        }
        // The switch sends at once; the close button only hides.
        dialog->show();
        Triples triples(*dialog);
        QTest::mouseClick(button(*dialog, "Switch"), Qt::LeftButton);
        QCOMPARE(triples.take(), QStringList{"Switch=1"});
        QTest::mouseClick(button(*dialog, "buttonClose"), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
    }
};

ZQ_TEST_MAIN(tst_DynamicsDialog)
#include "tst_DynamicsDialog.moc"
