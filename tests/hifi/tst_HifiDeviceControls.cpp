// The HiFi page's device controls: the setters the main window calls, the
// attributes the sidebar sends, the output and EQ-in-effect rules, the
// filter button and the choice pop-ups of the PEQ and filter buttons.
#include "HifiPageFixture.h"
#include "support/TestMain.h"

#include "hifi/sidebar/SidebarChoicePopup.h"
#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

namespace {

struct Outputs
{
    bool jack35;
    bool jack635;
    bool speaker;
};

// Reads each output button's checked state from the page's widgets, so the result reflects what is
// shown rather than what was sent.
Outputs outputsOf(const HifiPageFixture& f)
{
    return {f.child<QPushButton>("sidebar.output.jack35")->isChecked(),
            f.child<QPushButton>("sidebar.output.jack635")->isChecked(),
            f.child<QPushButton>("sidebar.output.speaker")->isChecked()};
}

// Sends one upward wheel notch at the widget's centre, straight to the widget. An angle delta of
// 120 is one notch in Qt's units, and the volume tests read the step this produces.
void wheelUp(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    // The pixel delta is left empty, so the receiver sees only the angle delta. NoScrollPhase and
    // a non-inverted direction describe a plain mouse wheel.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A click on a button's drop-down part, delivered to the button itself (not
// through the open pop-up's mouse grab, which the offscreen platform does not
// replay as a screen would).
SidebarChoicePopup* openPopup(HifiPageFixture& f, const char* button)
{
    auto* split = f.child<SidebarSplitDropdownButton>(button);
    // Five pixels in from the right edge lands on the drop-down part of the split button. The
    // tests' clicks at (10, 18) hit the main part instead.
    const QPointF at(split->width() - 5, split->height() / 2);
    // A press and a matching release make a whole click; the release carries no held buttons.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, split->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(split, &event);
    }
    // The cast yields null when the button has no pop-up or has a pop-up of another type; the
    // callers check this with QVERIFY.
    return dynamic_cast<SidebarChoicePopup*>(split->popup());
}

} // namespace

class TestHifiDeviceControls : public QObject
{
    Q_OBJECT

    std::unique_ptr<HifiPageFixture> mTablePage;

private slots:
    // The page shared by the output-code rows lives until every test in the class has run, and is
    // released here.
    void cleanupTestCase() { mTablePage.reset(); }

    // Each row pairs a device output code with the flag bits the page keeps for it. From the
    // single-output rows, 4 is jack35, 2 is jack635 and 1 is the speaker, so code 5 (both jacks)
    // gives 4 + 2 = 6. Codes 0 and 8 lie outside 1 to 7 and turn every output off.
    void outputCodesBothWays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("jack35");
        QTest::addColumn<bool>("jack635");
        QTest::addColumn<bool>("speaker");
        QTest::newRow("1") << 1 << 7 << true << true << true;
        QTest::newRow("2") << 2 << 1 << false << false << true;
        QTest::newRow("3") << 3 << 2 << false << true << false;
        QTest::newRow("4") << 4 << 4 << true << false << false;
        QTest::newRow("5") << 5 << 6 << true << true << false;
        QTest::newRow("6") << 6 << 5 << true << false << true;
        QTest::newRow("7") << 7 << 3 << false << true << true;
        QTest::newRow("0: all off") << 0 << 0 << false << false << false;
        QTest::newRow("8: all off") << 8 << 0 << false << false << false;
    }
    void outputCodesBothWays()
    {
        QFETCH(int, code);
        QFETCH(int, flags);
        QFETCH(bool, jack35);
        QFETCH(bool, jack635);
        QFETCH(bool, speaker);
        QCOMPARE(HIFI_Widget::outputFlagsForCode(code), flags);
        // Both 0 and 8 map to flags 0, so flags 0 has no single code of its own. The reverse
        // mapping is therefore checked only for codes 1 to 7.
        if (flags != 0) {
            QCOMPARE(HIFI_Widget::outputCodeForFlags(flags), code);
        }
        // Reusing one page keeps the table from building a page per row. The rows then share
        // output state, which the calls below reset.
        if (!mTablePage) { // one page for the table
            mTablePage = std::make_unique<HifiPageFixture>();
        }
        HifiPageFixture& f = *mTablePage;
        // Setting code 3 first makes each row start from a known selection rather than the
        // previous row's. For the row of code 3 itself, the second call changes nothing.
        f.page->setOutputSelection(3); // something else first
        f.page->setOutputSelection(code);
        const Outputs shown = outputsOf(f);
        QCOMPARE(shown.jack35, jack35);
        QCOMPARE(shown.jack635, jack635);
        QCOMPARE(shown.speaker, speaker);
        QCOMPARE(f.page->outputFlags(), flags);
        // Setters the main window calls only reflect the device's state, so they must not echo an
        // attribute back.
        QVERIFY(f.sent.isEmpty());
    }

    // Clicking the only checked output would leave nothing on, so the page keeps it checked and
    // sends nothing. Clicks that leave at least one output on send the new code.
    void theLastOutputStaysOn()
    {
        HifiPageFixture f;
        f.page->setOutputSelection(4); // 3.5 alone
        HifiPageFixture::click(f.child("sidebar.output.jack35"));
        QVERIFY(outputsOf(f).jack35);
        f.page->setOutputSelection(2); // speaker alone
        HifiPageFixture::click(f.child("sidebar.output.speaker"));
        QVERIFY(outputsOf(f).speaker);
        // Flags 1 is the speaker alone, unchanged by the refused click.
        QCOMPARE(f.page->outputFlags(), 1);
        QVERIFY(f.sent.isEmpty());

        f.page->setOutputSelection(4);
        // From jack35 alone (flags 4), adding jack635 gives 4 + 2 = 6, which is sent as code 5.
        HifiPageFixture::click(f.child("sidebar.output.jack635"));
        f.page->setOutputSelection(1);
        // From all three (code 1, flags 7), turning the speaker off gives flags 6, code 5 again.
        // Turning jack635 off then leaves flags 4, code 4.
        HifiPageFixture::click(f.child("sidebar.output.speaker"));
        HifiPageFixture::click(f.child("sidebar.output.jack635"));
        QCOMPARE(f.sent, (QList<Sent>{{"OutputSelect", "5"}, {"OutputSelect", "5"}, {"OutputSelect", "4"}}));
        // Each of the three sends is recorded against the object name HIFI_Widget.
        QVERIFY(f.objectNames.count(QStringLiteral("HIFI_Widget")) == f.sent.size());
    }

    // Input 0 is OTG and 1 is USB. The EQ takes effect when the PEQ is on and either the stream is
    // PCM or the input is OTG. USB with DSD and the PEQ on is the one case where the PEQ button
    // blinks a warning border instead.
    void eqInEffectRule_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("pcm");
        QTest::addColumn<bool>("peq");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("blinking");
        QTest::newRow("USB, PCM, PEQ on") << 1 << true << true << true << false;
        QTest::newRow("USB, DSD, PEQ on: warn") << 1 << false << true << false << true;
        QTest::newRow("OTG, DSD, PEQ on") << 0 << false << true << true << false;
        QTest::newRow("USB, PCM, PEQ off") << 1 << true << false << false << false;
        QTest::newRow("USB, DSD, PEQ off") << 1 << false << false << false << false;
        QTest::newRow("OTG, PCM, PEQ off") << 0 << true << false << false << false;
    }
    void eqInEffectRule()
    {
        QFETCH(int, input);
        QFETCH(bool, pcm);
        QFETCH(bool, peq);
        QFETCH(bool, active);
        QFETCH(bool, blinking);
        HifiPageFixture f;
        auto* peqButton = f.child<SidebarSplitDropdownButton>("sidebar.mode.eq");
        f.page->setInputSource(input);
        // The rate text goes to the label unchanged for either flag; only the second argument
        // tells PCM from DSD.
        f.page->setSampleRate(QStringLiteral("DSD64"), pcm);
        f.page->setPeqEnabled(peq);
        QCOMPARE(f.page->graph()->isEqActive(), active);
        QCOMPARE(peqButton->blinkTimer().isActive(), blinking);
        QCOMPARE(peqButton->warningBorderOn(), blinking);
        QCOMPARE(f.child<QLabel>("sidebar.device.pcm")->text(), QStringLiteral("DSD64"));
        QVERIFY(f.sent.isEmpty());
    }

    // The page starts on USB with the PEQ on, since a DSD rate alone starts the blink. Switching
    // to OTG lets the EQ act on DSD and ends the warning, and a click back on USB brings it back.
    void otgStopsTheBlinkAndUsbClickRestartsIt()
    {
        HifiPageFixture f;
        auto* peqButton = f.child<SidebarSplitDropdownButton>("sidebar.mode.eq");
        f.page->setSampleRate(QStringLiteral("DSD128"), false);
        QVERIFY(peqButton->blinkTimer().isActive());
        f.page->setInputSource(0);
        QVERIFY(!peqButton->blinkTimer().isActive());
        QVERIFY(!peqButton->warningBorderOn());
        QVERIFY(f.page->graph()->isEqActive());
        HifiPageFixture::click(f.child("sidebar.device.usb"));
        QVERIFY(peqButton->blinkTimer().isActive());
        QVERIFY(!f.page->graph()->isEqActive());
        // The point lies in the button's main part, so the click toggles the PEQ rather than
        // opening its pop-up.
        HifiPageFixture::click(peqButton, QPoint(10, 18)); // PEQ off: dimmed, no blink
        QVERIFY(!peqButton->blinkTimer().isActive());
        QCOMPARE(f.sent, (QList<Sent>{{"InputSelection", "1"}, {"PEQ", "0"}}));
        f.page->setInputSource(7); // no such input: no button changes
        QVERIFY(f.child<QPushButton>("sidebar.device.usb")->isChecked());
    }

    // Device positions map to the dial at 0.5 dB a position, with 198 as 0.0 dB. So 178 is 20
    // positions down, -10.0 dB, and 138 is 60 down, -30.0 dB. A device value of 250 is clamped to
    // 198.
    void volumeDialFromDeviceAndUser()
    {
        HifiPageFixture f;
        auto* dial = f.child<SidebarVolumeDial>("sidebar.volumedial");
        f.page->setDeviceVolume(250);
        QCOMPARE(dial->value(), 198.0);
        QCOMPARE(dial->text(), QStringLiteral("0.0dB"));
        f.page->setDeviceVolume(178);
        QCOMPARE(dial->text(), QStringLiteral("-10.0dB"));
        f.page->setDeviceVolume(197);
        QCOMPARE(dial->text(), QStringLiteral("-0.5dB"));
        QVERIFY(f.sent.isEmpty());

        // A 10-pixel upward drag from 138 sends a single Volume of 141.
        f.page->setDeviceVolume(138);
        const QPoint press(54, 54);
        QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, press);
        // The move is built by hand so that its held buttons include LeftButton.
        QMouseEvent drag(QEvent::MouseMove, QPointF(press + QPoint(0, -10)),
                         dial->mapToGlobal(QPointF(press + QPoint(0, -10))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dial, &drag);
        QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, press);
        QCOMPARE(f.sent, (QList<Sent>{{"Volume", "141"}}));

        f.sent.clear();
        // A double-click returns the dial to 138, the value the device set before the drag, and
        // sends it.
        QTest::mouseDClick(dial, Qt::LeftButton);
        QCOMPARE(f.sent, (QList<Sent>{{"Volume", "138"}}));
        QCOMPARE(dial->text(), QStringLiteral("-30.0dB"));
    }

    // While muted, turning the dial clears the mute button on the page without sending Mute; only
    // the Volume goes out. The mute click afterwards sends Mute 1.
    void turningWhileMutedUnmutesLocally()
    {
        HifiPageFixture f;
        f.page->setMuteChecked(true);
        f.page->setDeviceVolume(100);
        wheelUp(f.child("sidebar.volumedial"));
        QVERIFY(!f.child<QPushButton>("sidebar.output.mute")->isChecked());
        QCOMPARE(f.sent, (QList<Sent>{{"Volume", "101"}}));
        HifiPageFixture::click(f.child("sidebar.output.mute"));
        QCOMPARE(f.sent.last(), (Sent{"Mute", "1"}));

        // The device's volume step of 1 makes a wheel step 2 positions.
        f.page->setDeviceVolumeStep(1);
        // From 101, a two-position step reaches 103, which the even grid moves to 104.
        wheelUp(f.child("sidebar.volumedial"));
        QCOMPARE(f.sent.last(), (Sent{"Volume", "104"})); // 103 snaps to the even grid
        // With step 0, the wheel moves one position again, from 104 to 105.
        f.page->setDeviceVolumeStep(0);
        wheelUp(f.child("sidebar.volumedial"));
        QCOMPARE(f.sent.last(), (Sent{"Volume", "105"}));
    }

    // Each click on the main part steps the filter index by one, wrapping after the last name.
    // Each click sends the new index and leaves the button checked.
    void filterButtonStepsThroughTheNames()
    {
        HifiPageFixture f;
        auto* filter = f.child<SidebarSplitDropdownButton>("sidebar.mode.filter");
        f.page->setPcmFilterNames({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
        QCOMPARE(filter->text(), QStringLiteral("F1"));
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            HifiPageFixture::click(filter, QPoint(10, 18));
            shown << filter->text();
            QVERIFY(filter->isChecked());
        }
        QCOMPARE(shown, (QStringList{"F2", "F3", "F1"}));
        QCOMPARE(f.sent, (QList<Sent>{{"PCMFilter", "1"}, {"PCMFilter", "2"}, {"PCMFilter", "0"}}));
        f.page->setPcmFilterIndex(-1); // wraps into the list
        QCOMPARE(f.page->pcmFilterIndex(), 2);
        QCOMPARE(filter->text(), QStringLiteral("F3"));
        // Index 4 in a list of three wraps to 4 - 3 = 1, shown as F2, just as -1 above became 2.
        f.page->setPcmFilterIndex(4);
        QCOMPARE(filter->text(), QStringLiteral("F2"));
    }

    // Before the filter names arrive (or with none) nothing divides by the
    // empty list: the index stays 0, the button shows no name, and neither
    // a click nor the pop-up sends anything.
    void filterWithoutNames()
    {
        HifiPageFixture f;
        auto* filter = f.child<SidebarSplitDropdownButton>("sidebar.mode.filter");
        // With no names, the requested 2 is not kept and the index is 0.
        f.page->setPcmFilterIndex(2);
        QCOMPARE(f.page->pcmFilterIndex(), 0);
        QCOMPARE(filter->text(), QString());
        HifiPageFixture::click(filter, QPoint(10, 18));
        QVERIFY(filter->isChecked());
        QPointer<SidebarChoicePopup> popup = openPopup(f, "sidebar.mode.filter");
        QVERIFY(popup);
        // Rows are 28 pixels each plus 2, as the three-name pop-up's height of 28 * 3 + 2 shows.
        // An empty list therefore leaves only the 2.
        QCOMPARE(popup->height(), 2);
        // Choosing a row that does not exist sends nothing, and neither does clearing the names or
        // the later click.
        popup->choose(0);
        f.page->setPcmFilterNames({});
        HifiPageFixture::click(filter, QPoint(10, 18));
        QVERIFY(f.sent.isEmpty());
    }

    // Only one pop-up is open at a time: opening the PEQ pop-up closes the filter pop-up and
    // clears the filter button's link to it. Choosing a set sends PEQSelection and updates the PEQ
    // button, the top bar preset and the graph.
    void popupsOpenOneAtATimeAndReportTheirChoice()
    {
        HifiPageFixture f;
        f.page->setPcmFilterNames({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
        f.page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        QVERIFY(f.sent.isEmpty());
        auto* filter = f.child<SidebarSplitDropdownButton>("sidebar.mode.filter");
        auto* peq = f.child<SidebarSplitDropdownButton>("sidebar.mode.eq");
        QCOMPARE(peq->text(), QStringLiteral("EQ1"));

        QPointer<SidebarChoicePopup> filterPopup = openPopup(f, "sidebar.mode.filter");
        QVERIFY(filterPopup && filterPopup->isVisible());
        // The size is a width of 47 and three 28-pixel rows plus 2. The pop-up sits 40 pixels
        // below the button's top-left corner.
        QCOMPARE(filterPopup->size(), QSize(47, 28 * 3 + 2));
        QCOMPARE(filterPopup->pos(), filter->mapToGlobal(QPoint(0, 36 + 4)));
        QCOMPARE(filterPopup->list()->count(), 3);

        // Checked before the event loop turns: offscreen, the window
        // activation that the closed pop-up leaves behind closes every
        // pop-up, which a screen does not.
        QPointer<SidebarChoicePopup> peqPopup = openPopup(f, "sidebar.mode.eq");
        QVERIFY(!filterPopup->isVisible());
        QVERIFY(filter->popup() == nullptr);
        QVERIFY(peqPopup && peqPopup->isVisible());
        QCOMPARE(peq->popup(), peqPopup.data());
        QCOMPARE(peqPopup->list()->item(1)->text(), QStringLiteral("EQ2"));
        peqPopup->choose(1);
        // The chosen pop-up is gone once the event loop has turned, which QTRY_VERIFY waits for.
        // By then the closed filter pop-up is gone too.
        QTRY_VERIFY(peqPopup.isNull());
        QVERIFY(filterPopup.isNull());
        QCOMPARE(f.sent, (QList<Sent>{{"PEQSelection", "1"}}));
        QCOMPARE(peq->text(), QStringLiteral("EQ2"));
        QCOMPARE(f.child<QToolButton>("topbar.preset")->text(), QStringLiteral("EQ2"));
        QCOMPARE(f.page->graph()->activeEqSetIndex(), 1);

        filterPopup = openPopup(f, "sidebar.mode.filter");
        // choose takes the row index, so row 2 sends PCMFilter 2 and shows F3.
        filterPopup->choose(2);
        QCOMPARE(f.sent.last(), (Sent{"PCMFilter", "2"}));
        QCOMPARE(filter->text(), QStringLiteral("F3"));
    }

    // The meter input is clamped to 0..1400 and cut to a whole number: -5.7 gives 0, 99999 gives
    // 1400 and 512.9 gives 512.
    void plainSettersAndAttributes()
    {
        HifiPageFixture f;
        auto* meter = f.child<SidebarMeterWidget>("sidebar.device.meter");
        f.page->setMeterLevelLeft(-5.7);
        f.page->setMeterLevelRight(99999);
        QCOMPARE(meter->left().input, 0);
        QCOMPARE(meter->right().input, 1400);
        f.page->setMeterLevelLeft(512.9);
        QCOMPARE(meter->left().input, 512);

        f.page->setGainChecked(true);
        QVERIFY(f.child<QPushButton>("sidebar.mode.gain")->isChecked());
        f.page->setJack635Checked(true);
        f.page->setJack35Checked(true);
        // jack35 (4) plus jack635 (2) makes 6; unchecking jack35 leaves 2.
        QCOMPARE(f.page->outputFlags(), 6);
        f.page->setJack35Checked(false);
        QCOMPARE(f.page->outputFlags(), 2);
        f.page->setFilteredFrAffectedByPreamp(false);
        QVERIFY(!f.page->filteredFrAffectedByPreamp());
        QVERIFY(f.sent.isEmpty());

        // Clicks do send. Gain, checked by the setter above, toggles off to Gain 0. OTG sends
        // InputSelection 0 and unchecks USB. The settings button sends its attribute with an empty
        // value.
        HifiPageFixture::click(f.child("sidebar.mode.gain"));
        HifiPageFixture::click(f.child("sidebar.device.otg"));
        HifiPageFixture::click(f.child("topbar.settings"));
        QCOMPARE(f.sent, (QList<Sent>{{"Gain", "0"}, {"InputSelection", "0"}, {"settings", ""}}));
        QVERIFY(!f.child<QPushButton>("sidebar.device.usb")->isChecked());
    }
};

ZQ_TEST_MAIN(TestHifiDeviceControls)
#include "tst_HifiDeviceControls.moc"
