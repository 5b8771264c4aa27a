#include "fields/columns/FieldInputS1M1.h"
#include "support/TestMain.h"
#include "support/TestStrips.h"

#include <QSignalSpy>
#include <QtTest>

// The solo-in-place rule on test strips held by the input column, which
// counts: MUTE clicks in solo mode, loads against the count, enabling and
// disabling a soloed strip, and strips no column holds.
namespace {

struct Column
{
    FieldInputS1M1 field;
    TestInputStrip* a = new TestInputStrip("IN 1");
    TestInputStrip* b = new TestInputStrip("IN 2");
    Column()
    {
        field.setAdditionVisible(false);
        field.setWidgetList({a, b});
        field.setVisibleList({"IN 1", "IN 2"});
    }
};

} // namespace

class tst_SoloRule : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestStrips::journal().clear(); }

    void muteClicksInSoloMode()
    {
        Column column;
        column.a->clickSolo();
        QVERIFY(column.b->mute);
        QVERIFY(!column.b->storedMute); // the rule's mute is not stored
        // Unmuting a solo-muted strip solos it.
        column.b->clickMute();
        QVERIFY(column.b->solo);
        QCOMPARE(column.field.soloCount(), 2);
        QVERIFY(!column.b->storedMute);
        // Muting a soloed strip releases its solo; the last release restores every mute.
        column.a->clickMute();
        QVERIFY(!column.a->solo);
        QVERIFY(column.a->storedMute);
        QCOMPARE(column.field.soloCount(), 1);
        column.b->clickMute();
        QCOMPARE(column.field.soloCount(), 0);
        QVERIFY(column.a->mute); // remembered from its click
        QVERIFY(column.b->mute);
    }

    void loadAgainstTheCount()
    {
        Column column;
        column.a->clickSolo();
        column.b->loadSoloState(true, false, false, false, false, false, false);
        QVERIFY(column.b->mute);
        column.a->clickSolo();
        column.b->loadSoloState(true, false, false, false, false, false, false);
        QVERIFY(!column.b->mute);
    }

    // Every announcement keeps its withdrawal: a disabled strip is not counted.
    void disabledStripIsNotCounted()
    {
        Column column;
        QSignalSpy spy(column.a, &StripBase::attributeChanged);
        column.a->clickSolo();
        column.b->clickSolo();
        QCOMPARE(column.field.soloCount(), 2);
        column.b->clickClose(); // hidden: withdraws its solo
        QCOMPARE(column.field.soloCount(), 1);
        column.b->clickMute(); // a device MUTE breaking the relation while hidden
        QCOMPARE(column.field.soloCount(), 1);
        column.a->clickSolo();
        QCOMPARE(column.field.soloCount(), 0);
        column.b->setEnable(true); // no longer soloed: nothing to announce
        QCOMPARE(column.field.soloCount(), 0);
        QCOMPARE(spy.first(), (QList<QVariant>{"IN 1", "Solo", "1"}));
    }

    void unboundStripReadsZero()
    {
        TestInputStrip strip("IN 1");
        strip.setEnableSilent(true);
        QSignalSpy spy(&strip, &StripBase::attributeChanged);
        strip.clickSolo();
        QCOMPARE(spy.size(), 1);
        QVERIFY(!strip.mute); // count 0: normal mode
        strip.updateSoloMode();
        QVERIFY(!strip.mute);
    }

    void enableEchoes()
    {
        TestInputStrip input("IN 1");
        TestMixerStrip mixer("IN");
        QString mix = "MixB";
        mixer.bindCurrentMix(&mix);
        QSignalSpy inputSpy(&input, &StripBase::attributeChanged);
        QSignalSpy mixerSpy(&mixer, &StripBase::attributeChanged);
        input.setSaveEchoEnabled(true).setEnable(true);
        mixer.setSaveEchoEnabled(true).setEnable(true);
        QCOMPARE(inputSpy.first(), (QList<QVariant>{"IN 1", "Save_Enable", "1"}));
        QCOMPARE(mixerSpy.first(), (QList<QVariant>{"IN", "Save_MixB_Enable", "1"}));
        QCOMPARE(TestStrips::journal(), (QStringList{"IN 1 commit enable=1", "IN commit enable=1"}));
    }
};

ZQ_TEST_MAIN(tst_SoloRule)
#include "tst_SoloRule.moc"
