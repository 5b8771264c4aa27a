// The compressor panel: every user change goes out at once, the mirror
// setters send only when told, the bypass picture, the curve picture fed
// from the compressor dialog's signal, and the texts in both languages.

#include "panels/PanelTestSupport.h"
#include "support/TestMain.h"

#include "app/GlobalFont.h"
#include "effects/panels/CompressorSection.h"
#include "effects/panels/EffectS1M5.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QXYSeries>
#include <QtTest>

namespace {

// kName is both the panel's name and the first word of every triple the panel emits.
const QString kName = QStringLiteral("Effect_Compressor");

// Builds the expected triples by putting kName and a space in front of each pair, so "Gain 12.5"
// becomes "Effect_Compressor Gain 12.5".
QStringList sent(std::initializer_list<const char*> pairs)
{
    QStringList out;
    for (const char* pair : pairs) {
        out << kName + QLatin1Char(' ') + QLatin1String(pair);
    }
    return out;
}

} // namespace

class tst_EffectS1M5 : public QObject
{
    Q_OBJECT

private slots:
    // The same threshold reported twice yields two triples, because user changes are never
    // compared with what was already sent.
    void userChangesGoOutAtOnceAndUncompared()
    {
        EffectS1M5 panel(nullptr, kName);
        // take returns what has been collected since its previous call, which is why the second
        // take holds only the flag.
        PanelTest::Triples triples(&panel);
        CompressorSection& section = panel.section();
        QCOMPARE(section.thresholdDial()->value(), -30.0f);
        QCOMPARE(section.gainDial()->value(), 0.0f);
        emit section.thresholdDial()->valueChanged(-30.0f);
        emit section.thresholdDial()->valueChanged(-30.0f);
        emit section.gainDial()->valueChanged(12.5f);
        // One click on the first button turns bypass on, which sends "Bypass 1" and switches the
        // picture to PBG3_1.
        section.bypassSelector().button(0)->click();
        QCOMPARE(section.bypassSelector().url(), QStringLiteral(":/Image/PushButtonGroup/PBG3_1.png"));
        // The more button sends "Show 1" along with the knob and bypass values.
        section.moreButton()->click();
        QCOMPARE(triples.take(), sent({"Threshold -30", "Threshold -30", "Gain 12.5", "Bypass 1", "Show 1"}));
        // The panel has nothing to commit: enabling it only echoes the flag.
        panel.setSaveEchoEnabled(true).setCommitEnabled(true);
        panel.setEnable(false);
        QCOMPARE(triples.take(), sent({"Save_Enable 0"}));
    }

    // The second argument of each setter decides whether the value is sent; with false the knob or
    // picture moves silently.
    void settersSendOnlyWhenTold()
    {
        EffectS1M5 panel(nullptr, kName);
        PanelTest::Triples triples(&panel);
        CompressorSection& section = panel.section();
        // Outside the knob's range: the knob stays, the value still goes out.
        panel.setThreshold(-40, true);
        QCOMPARE(section.thresholdDial()->value(), -30.0f);
        // The setters return the panel, so they chain: -12 moves the knob without sending, and
        // Gain 6 moves the knob and is sent.
        panel.setThreshold(-12, false).setGain(6, true);
        QCOMPARE(section.thresholdDial()->value(), -12.0f);
        QCOMPARE(section.gainDial()->value(), 6.0f);
        // A mirrored bypass sets both the state and the picture without sending anything.
        panel.setBypass(true, false);
        QVERIFY(section.isBypassed());
        QCOMPARE(section.bypassSelector().url(), QStringLiteral(":/Image/PushButtonGroup/PBG3_1.png"));
        QCOMPARE(triples.take(), sent({"Threshold -40", "Gain 6"}));
        // A click after a mirrored bypass takes it off.
        section.bypassSelector().button(0)->click();
        QCOMPARE(triples.take(), sent({"Bypass 0"}));
        QCOMPARE(section.bypassSelector().url(), QStringLiteral(":/Image/PushButtonGroup/PBG3_0.png"));
        // The same setter with true does send, even though the state it sets is already on.
        panel.setBypass(true, true);
        QCOMPARE(triples.take(), sent({"Bypass 1"}));
    }

    void theCurveFollowsTheDialogsSignal()
    {
        EffectS1M5 panel(nullptr, kName);
        Chart* chart = panel.section().chart();
        QList<QPointF> green{{-48, -48}, {-30, -30}};
        QList<QPointF> red{{-30, -30}, {0, -20}};
        QList<QPointF> gray;
        QPointF handle(-30, -30);
        // The three lists fill the Green, Red and Gray series, and the last two arguments name the
        // handle marker to show and the one to hide.
        panel.setCompressCurve(green, red, gray, handle, CompressorSection::kHandleOnCeiling,
                               CompressorSection::kHandle);
        QCOMPARE(chart->lineSeries().series(QStringLiteral("Green"))->points(), green);
        QCOMPARE(chart->lineSeries().series(QStringLiteral("Red"))->points(), red);
        QVERIFY(chart->lineSeries().series(QStringLiteral("Gray"))->points().isEmpty());
        QVERIFY(chart->handleMarker(CompressorSection::kHandleOnCeiling)->isVisible());
        QVERIFY(!chart->handleMarker(CompressorSection::kHandle)->isVisible());
        // The shown marker holds the handle point as its first point.
        QCOMPARE(chart->handleMarker(CompressorSection::kHandleOnCeiling)->points().value(0), handle);
        // Empty lists clear every series; the other handle takes its turn.
        QList<QPointF> none;
        // Swapping the two handle identifiers swaps which marker is visible.
        panel.setCompressCurve(none, none, none, handle, CompressorSection::kHandle,
                               CompressorSection::kHandleOnCeiling);
        QVERIFY(chart->lineSeries().series(QStringLiteral("Green"))->points().isEmpty());
        QVERIFY(chart->handleMarker(CompressorSection::kHandle)->isVisible());
        QVERIFY(!chart->handleMarker(CompressorSection::kHandleOnCeiling)->isVisible());
    }

    void textsFollowTheLanguage()
    {
        EffectS1M5 panel(nullptr, kName);
        panel.setFont(GlobalFont::font());
        // Only the key and the value are used here; the first argument is left empty.
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(panel.section().title()->text(), QStringLiteral("压缩"));
        QCOMPARE(panel.section().moreButton()->text(), QStringLiteral("更多设置"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("labelThreshold"))->text(), QStringLiteral("压缩阈值"));
        // An unknown language leaves the previous texts in place, so the Chinese caption survives.
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Klingon"));
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("labelGainMax"))->text(), QStringLiteral("大"));
        panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(panel.section().title()->text(), QStringLiteral("Compressor"));
        QCOMPARE(panel.section().moreButton()->text(), QStringLiteral("MORE"));
    }

    // "MORE" keeps its size; its caption is never wider than the button.
    void theMoreCaptionFitsItsButton()
    {
        EffectS1M5 panel(nullptr, kName);
        panel.setFont(GlobalFont::font());
        // The panel is given a real size and shown, so the button's size comes from the actual
        // layout.
        panel.resize(311, 644);
        panel.show();
        for (const char* language : {"English", "Chinese"}) {
            panel.appSettingsChanged(QString(), QStringLiteral("Language"), QLatin1String(language));
            QPushButton* more = panel.section().moreButton();
            QCOMPARE(more->size(), QSize(75, 23));
            // The failure message appends the caption and the font's pixel size, to show which
            // language overflowed.
            QVERIFY2(QFontMetrics(more->font()).horizontalAdvance(more->text()) <= more->width(),
                     qPrintable(more->text() + QString::number(more->font().pixelSize())));
        }
    }

    // The J57 column shows each knob's value under it, in step with the knob.
    void valueLabelsFollowTheKnobs()
    {
        QWidget host;
        // With true the section builds the value labels that the J57 column shows; a default
        // EffectS1M5 has none, as the last check shows.
        CompressorSection section(&host, true);
        auto* threshold = host.findChild<QLabel*>(QStringLiteral("labelThresholdValue"));
        QVERIFY(threshold);
        QCOMPARE(threshold->text(), QStringLiteral("-30"));
        emit section.thresholdDial()->valueChanged(-18.5f);
        // A fractional value keeps its decimals, while 40 below shows with none.
        QCOMPARE(threshold->text(), QStringLiteral("-18.5"));
        // A setter that does not send still updates the label under the knob.
        section.setGain(40, false);
        QCOMPARE(host.findChild<QLabel*>(QStringLiteral("labelGainValue"))->text(), QStringLiteral("40"));
        QVERIFY(!EffectS1M5().findChild<QLabel*>(QStringLiteral("labelGainValue")));
    }
};

ZQ_TEST_MAIN(tst_EffectS1M5)
#include "tst_EffectS1M5.moc"
