// The DSP panels (summary and effects): the knobs' bands and rounding, the
// pending values and what a commit sends, the switches' colours, the bypass,
// the settings requests, the range checks of a load, the close button and
// the settings buttons that follow their captions in both languages.

#include "EffectPanelFixture.h"
#include "support/TestMain.h"

#include "effects/panels/EffectS1M6.h"
#include "effects/panels/EffectS1M7.h"
#include "strips/base/StripNameBar.h"
#include "widgets/dials/DialS1M10.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using EffectPanelTest::Owned;
using EffectPanelTest::sent;

// Sets all three mixed values to one value, then emits valueChanged, as a move of the knob would.
void turn(DialS1M10* dial, float value)
{
    dial->setMixedValues(value, value, value);
    emit dial->valueChanged(value);
}

// Takes the first '#' in the style sheet and the six characters after it, e.g. "color:#43cf7c;"
// gives "#43cf7c"; gives an empty string when there is none.
QString colour(QLabel* label)
{
    const QString sheet = label->styleSheet();
    const qsizetype start = sheet.indexOf(QLatin1Char('#'));
    return start < 0 ? QString() : sheet.mid(start, 7);
}

// Passed as the configure hook, so it runs before the load; with it on, each stored value is also
// sent as a "Save_" triple.
void echo(DspPanel& panel)
{
    panel.setSaveEchoEnabled(true);
}

} // namespace

class tst_DspPanels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so every panel loads from an empty workspace file.
    void init() { PanelTest::resetWorkspace(); }

    void effectsLoadSendsTheNoiseReductionAlone()
    {
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Expand"));
        // On load only the noise reduction is sent; the other values are stored at their defaults,
        // e.g. Ducking at -30.
        QCOMPARE(dsp.take(), dsp.expect({"NoiseReduction 15"}));
        dsp.panel.commitChanges();
        QVERIFY(dsp.take().isEmpty());
        QCOMPARE(dsp.stored("Ducking").toFloat(), -30.0f);
        QCOMPARE(dsp.stored("SwitchEQLow"), QVariant(false));
        const QStringList on{"labelDucking", "labelNoiseReduction", "labelEcho"};
        const QStringList off{"labelEQ", "labelComp", "labelRever"};
        for (const QString& name : on) {
            QCOMPARE(colour(dsp.panel.findChild<QLabel*>(name)), QStringLiteral("#43cf7c"));
        }
        for (const QString& name : off) {
            QCOMPARE(colour(dsp.panel.findChild<QLabel*>(name)), QStringLiteral("#545754"));
        }
        QVERIFY(!dsp.part<DialS1M10>("dialEQ")->switchA());
    }

    void effectsBandsRoundingAndPendingValues()
    {
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Expand"));
        dsp.take();
        auto* eq = dsp.part<DialS1M10>("dialEQ");
        dsp.panel.setEQHighShelf(4, false).setEQLowShelf(2.26f, true);
        QCOMPARE(eq->mixLow(), 2.3f);
        QCOMPARE(eq->mixHigh(), 4.0f);
        // The dial shows one decimal: the low shelf 2.26 becomes 2.3, and the value 3.15 is the
        // mean of 2.3 and 4.0. The commit sends the mean of the stored values, (2.26 + 4) / 2 =
        // 3.13.
        QCOMPARE(eq->value(), 3.15f);
        QCOMPARE(dsp.stored("EQLowShelf").toFloat(), 2.26f);
        // The pending shelf goes out with the next commit, as the unrounded mean.
        dsp.panel.commitChanges();
        QCOMPARE(dsp.take(), dsp.expect({"EQ 3.13"}));
        dsp.panel.setComp(-12.5f, false);
        // The comp dial shows whole numbers, so -12.5 is shown as -13 while -12.5 is stored.
        QCOMPARE(dsp.part<DialS1M10>("dialComp")->value(), -13.0f);
        QCOMPARE(dsp.stored("Comp").toFloat(), -12.5f);
        // The value held already: nothing stored or shown again.
        dsp.panel.setComp(-12.5f, true);
        dsp.panel.commitChanges();
        QVERIFY(dsp.take().isEmpty());
        // The ducking knob ends at -1.
        QCOMPARE(dsp.part<DialS1M10>("dialDucking")->maximum(), -1.0f);
    }

    void effectsUserMovesBypassAndSettings()
    {
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Expand"), &echo);
        dsp.take();
        turn(dsp.part<DialS1M10>("dialEQ"), 2.5f);
        // One turn of the EQ dial sets both shelves to the dial value, stores and echoes each,
        // then sends EQ itself.
        QCOMPARE(dsp.take(), dsp.expect({"Save_EQLowShelf 2.5", "Save_EQHighShelf 2.5", "EQ 2.5"}));
        QCOMPARE(dsp.stored("EQHighShelf").toFloat(), 2.5f);
        // Bypass set from code changes the button and its image but sends nothing, as the empty
        // commit below shows.
        dsp.panel.setBypass(true);
        QVERIFY(dsp.panel.bypassButton()->isChecked());
        QVERIFY(dsp.panel.bypassButton()->styleSheet().contains(QLatin1String("PBG25_1.png")));
        dsp.panel.commitChanges();
        QVERIFY(dsp.take().isEmpty());
        dsp.panel.bypassButton()->click();
        QCOMPARE(dsp.take(), dsp.expect({"Save_Bypass 0", "Bypass 0"}));
        for (const char* button : {"pushButtonDuckingSetting", "pushButtonEQSetting", "pushButtonCompSetting",
                                   "pushButtonEchoSetting", "pushButtonReverSetting"}) {
            dsp.part<QPushButton>(button)->click();
        }
        // The settings buttons send "<effect> Show 1" without the panel name in front, in the
        // order they were clicked.
        QCOMPARE(dsp.take(),
                 (QStringList{"Ducking Show 1", "EQ Show 1", "Compressor Show 1", "Echo Show 1", "Rever Show 1"}));
        QVERIFY(!dsp.panel.findChild<QPushButton*>("pushButtonNoiseReductionSetting"));
        // With only the low shelf on, the label takes a third colour, between full on (#43cf7c)
        // and off (#545754); the switch is stored but not sent.
        dsp.panel.setSwitchEQ(true, false);
        QCOMPARE(colour(dsp.part<QLabel>("labelEQ")), QStringLiteral("#619875"));
        QCOMPARE(dsp.stored("SwitchEQLow"), QVariant(true));
        QVERIFY(dsp.take().isEmpty());
    }

    void effectsLoadBringsValuesIntoRange()
    {
        // The prefill writes values outside the ranges; the load clamps NoiseReduction 500 to 100,
        // Ducking 0 to -1, and turns "nan" for Comp into -36.
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Expand"), {}, [](QSettings& file) {
            file.setValue("Effect_DSP_Expand/Effect_DSP_Expand", true);
            file.setValue("Effect_DSP_Expand/Comp", "nan");
            file.setValue("Effect_DSP_Expand/NoiseReduction", 500);
            file.setValue("Effect_DSP_Expand/Ducking", 0);
        });
        QCOMPARE(dsp.take(), dsp.expect({"NoiseReduction 100"}));
        QCOMPARE(dsp.stored("Comp").toFloat(), -36.0f);
        QCOMPARE(dsp.stored("Ducking").toFloat(), -1.0f);
        QCOMPARE(dsp.part<DialS1M10>("dialComp")->value(), -36.0f);
        QCOMPARE(dsp.panel.effectValue(0), -1.0f);
    }

    void summaryBandsSwitchesAndTonalTexture()
    {
        Owned<EffectS1M6> dsp(QStringLiteral("Effect_DSP_Summary"), &echo);
        QCOMPARE(dsp.take(), dsp.expect({"NoiseReduction 15"}));
        // The tonal dial's low end is the low shelf (10) and its high end the comp (60). Its value
        // of 40 matches the mean of the EQ mean, (10 + 30) / 2 = 20, and the comp 60.
        dsp.panel.setEQLowShelf(10, false).setEQHighShelf(30, false).setComp(60, false);
        auto* tonal = dsp.part<DialS1M10>("dialTonalTexture");
        QCOMPARE(tonal->mixLow(), 10.0f);
        QCOMPARE(tonal->mixHigh(), 60.0f);
        QCOMPARE(tonal->value(), 40.0f);
        turn(tonal, 20);
        QCOMPARE(dsp.take(),
                 dsp.expect({"Save_EQLowShelf 20", "Save_EQHighShelf 20", "Save_Comp 20", "TonalTexture 20"}));
        // Turning the comp off while EQ stays on gives the partial colour; turning EQ off as well
        // gives grey.
        dsp.panel.setSwitchComp(false);
        QCOMPARE(colour(dsp.part<QLabel>("labelTonalTexture")), QStringLiteral("#619875"));
        dsp.panel.setSwitchEQ(false);
        QCOMPARE(colour(dsp.part<QLabel>("labelTonalTexture")), QStringLiteral("#545754"));
        // The reverb/echo dial sets and echoes both effects before sending ReverEcho.
        turn(dsp.part<DialS1M10>("dialReverEcho"), 30);
        QCOMPARE(dsp.take(), dsp.expect({"Save_Echo 30", "Save_Rever 30", "ReverEcho 30"}));
        // With commit off the moves are stored and echoed, and go out with the next commit.
        dsp.panel.setCommitEnabled(false);
        turn(dsp.part<DialS1M10>("dialNoiseReduction"), 44);
        // While commit is off, only the echoed store goes out.
        QCOMPARE(dsp.take(), dsp.expect({"Save_NoiseReduction 44"}));
        dsp.panel.setCommitEnabled(true);
        dsp.panel.commitChanges();
        QCOMPARE(dsp.take(), dsp.expect({"NoiseReduction 44"}));
    }

    void closeButtonHidesFirstAndNamesThePanel()
    {
        Owned<EffectS1M7> dsp(QStringLiteral("Effect_DSP_Close"));
        dsp.panel.setHideable(true);
        dsp.take();
        auto* bar = dsp.panel.findChild<StripNameBar*>();
        QEvent enter(QEvent::HoverEnter);
        // Hovering the name edit starts the close timer; calling its timeout slot directly shows
        // the close button without waiting.
        QCoreApplication::sendEvent(bar->edit(), &enter);
        QVERIFY(bar->closeTimer().isActive());
        bar->in_mTimer_timeout();
        QVERIFY(!bar->closeButton()->isHidden());
        bool hiddenWhenSent = false;
        // Records the close button's visibility at the moment the triple is emitted, to prove the
        // button is hidden before "Hide 1" goes out.
        connect(&dsp.panel, &EffectBase::attributeChanged, this,
                [&] { hiddenWhenSent = bar->closeButton()->isHidden(); });
        bar->closeButton()->click();
        QVERIFY(hiddenWhenSent);
        QCOMPARE(dsp.take(), dsp.expect({"Hide 1"}));
        QVERIFY(bar->edit()->isReadOnly());
    }

    void titleCaptionsAndSettingsButtonsFollowTheLanguage()
    {
        EffectS1M7 dsp(nullptr, QStringLiteral("Effect_DSP_Expand"));
        dsp.setFont(GlobalFont::font());
        dsp.resize(204, 415);
        auto* eq = dsp.findChild<QPushButton*>("pushButtonEQSetting");
        // With no language set, the title is empty and the captions are the Chinese ones.
        QVERIFY(dsp.findChild<QLineEdit*>("lineEdit")->text().isEmpty());
        QCOMPARE(dsp.findChild<QLabel*>("labelEQ")->text(), QStringLiteral("均衡"));
        const int chinese = eq->x();
        dsp.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(dsp.findChild<QLineEdit*>("lineEdit")->text(), QStringLiteral("DSP Effects"));
        QCOMPARE(dsp.findChild<QLabel*>("labelEQ")->text(), QStringLiteral("Equalizer"));
        // The English caption is wider, so the settings button after it moves right.
        QVERIFY(eq->x() > chinese);
        dsp.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Elvish"));
        // An unknown language leaves the captions in English, as last set.
        QCOMPARE(dsp.findChild<QLabel*>("labelEQ")->text(), QStringLiteral("Equalizer"));
        EffectS1M6 summary(nullptr, QStringLiteral("Effect_DSP_Summary"));
        summary.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(summary.findChild<QLineEdit*>("lineEdit")->text(), QStringLiteral("DSP效果"));
        QCOMPARE(summary.findChild<QLabel*>("labelTonalTexture")->text(), QStringLiteral("音色质感"));
    }
};

ZQ_TEST_MAIN(tst_DspPanels)
#include "tst_DspPanels.moc"
