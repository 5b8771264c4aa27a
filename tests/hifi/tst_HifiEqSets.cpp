// The HiFi page's EQ sets with the device: the band, preamp, count and
// channel-mode attributes and their frames on a started ZQ40, whole sets,
// the setters the main window calls, and the slot chooser.
#include "HifiPageFixture.h"

#include "device/DeviceZQ40.h"
#include "hifi/HifiEqWire.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "support/QuietZQ40.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

using Calc = EQCurveCalculator;

// Builds a band from the given fields, with the type defaulting to a peak; any other Band fields
// keep their defaults.
Calc::Band band(double freq, double gain, double q = 1.0, Calc::BandType type = Calc::Peak)
{
    Calc::Band b;
    b.type = type;
    b.freq = freq;
    b.gain = gain;
    b.q = q;
    return b;
}

// Left bands sit at 100, 200, 300 Hz and so on with +gain, and right bands at 150, 300, 450 Hz and
// so on with -gain. Both preamps share one value, so setOf(2, 3, 1.0, -1.0) has a third right band
// at 450 Hz and -1 dB.
Calc::EqSet setOf(int left, int right, double gain, double preamp = 0.0)
{
    Calc::EqSet set;
    for (int i = 0; i < left; ++i) {
        set.left << band(100.0 * (i + 1), gain);
    }
    for (int i = 0; i < right; ++i) {
        set.right << band(150.0 * (i + 1), -gain);
    }
    set.preampLeft = preamp;
    set.preampRight = preamp;
    return set;
}

// A page with the device's three set names, device set 0 shown.
struct DevicePage : HifiPageFixture
{
    // Clearing sent after the names arrive means each test's record holds only what that test
    // causes.
    DevicePage()
    {
        page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        sent.clear();
    }
    EQGraphWidget* graph() const { return page->graph(); }
    // Gives one "attribute value" string per send, in order, so a whole sequence can be compared
    // as one joined line.
    QStringList lines() const
    {
        QStringList texts;
        for (const Sent& s : sent) {
            texts << s.attribute + QLatin1Char(' ') + s.value;
        }
        return texts;
    }
    // Gives the attribute names alone, for order checks where the values vary.
    QStringList attributes() const
    {
        QStringList names;
        for (const Sent& s : sent) {
            names << s.attribute;
        }
        return names;
    }
};

// The cast assumes the widget named topbar.channel.selector is a TopbarChannelSelector; a widget
// of another type would not be caught here.
TopbarChannelSelector* selectorOf(const HifiPageFixture& f)
{
    return static_cast<TopbarChannelSelector*>(f.child("topbar.channel.selector"));
}

// Clicks the channel selector's segment of a mode (0 L+R, 1 L, 2 R).
void pickChannel(TopbarChannelSelector* selector, int mode)
{
    // Scans the pixels row by row and clicks the first one whose segment is the wanted mode, so
    // the test does not depend on the selector's layout.
    for (int y = 0; y < selector->height(); ++y) {
        for (int x = 0; x < selector->width(); ++x) {
            if (selector->segmentAt(QPointF(x, y)) == mode) {
                const QPointF at(x, y);
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent event(type, at, selector->mapToGlobal(at), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(selector, &event);
                }
                return;
            }
        }
    }
    // QFAIL records the failure and returns from this helper; the calling test goes on.
    QFAIL("no segment for the mode");
}

// Answers the graph's channel question (a box of its own) with a button.
void answerNextBox(const QString& buttonText)
{
    // The box is modal and blocks inside the click that opens it, so the answer must be queued
    // before that click. The zero-delay timer then fires from the box's own event loop.
    QTimer::singleShot(0, [buttonText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (QAbstractButton* button : box->buttons()) {
                // Clicking the button with the given text answers the box. If no box is open or no
                // text matches, nothing happens.
                if (button->text() == buttonText) {
                    button->click();
                }
            }
        }
    });
}

// These are channel bases of the command word, with a band parameter's register OR-ed in. For
// example, kLeft | reg(2, 3) is 0x1500 | 51 = 0x1533, the left gain of band 2.
constexpr quint16 kLeft = 0x1500;
constexpr quint16 kRight = 0x1400;
// Band parameters: type 1, frequency 2, gain 3, Q 4, state 5, at (band + 1) x 16.
constexpr quint16 reg(int band, int parameter)
{
    // For band 2's gain, parameter 3: (2 + 1) * 16 + 3 = 51.
    return quint16((band + 1) * 16 + parameter);
}

} // namespace

// Registers Calc::Band as a metatype so it can travel in a QTest data column; addColumn and QFETCH
// need this.
Q_DECLARE_METATYPE(EQCurveCalculator::Band)

class TestHifiEqSets : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts without files stored under hifiFolder by an earlier test.
    void init() { QDir(HIFI_Widget::hifiFolder()).removeRecursively(); }

    void linkedGainReachesBothChannelsOnTheDevice()
    {
        QuietZQ40 link;
        QVERIFY(link.isOpen());
        DevicePage f;
        f.page->setDeviceEqSet(0, setOf(3, 3, 1.0));
        // The link is connected after the set is loaded, so it sees only the attributes the edit
        // sends.
        QObject::connect(f.page.get(), &HIFI_Widget::attributeChanged, &link.device(),
                         &DeviceZQ40::in_HIFIMenu_attributeChanged);
        f.sent.clear();
        // Reading written() here drops the frames collected so far, so the comparison below sees
        // only the edit's frames.
        link.written();
        Calc::Band edited = *f.graph()->bandAt(2);
        // 3.46 dB goes out in tenths, rounded to 35. In the default linked mode both channels
        // receive it, and each value is written as band@value.
        edited.gain = 3.46;
        f.graph()->applyBandEdit(2, edited);
        // The graph announces the band's state with every change.
        QCOMPARE(f.lines().join(QLatin1Char('|')),
                 QStringLiteral("EqDataGainL 2@35|EqDataGainR 2@35|EqDataBypassL 2@1|EqDataBypassR 2@1"));
        // Each attribute becomes one frame, in the same order, whose command is the channel base
        // OR-ed with the band register.
        QCOMPARE(
            link.written(),
            QuietZQ40::frames(
                {{kLeft | reg(2, 3), 35}, {kRight | reg(2, 3), 35}, {kLeft | reg(2, 5), 1}, {kRight | reg(2, 5), 1}}));
    }

    // Values go out scaled. Q is in ten-thousandths (0.7071 becomes 7071), frequency in whole
    // hertz (999.5 rounds to 1000) and gain in tenths (-0.05 rounds away from zero to -1). A
    // bypassed band sends state 0, and the types Low Cut and High Shelf send codes 3 and 5.
    void bandValuesOnTheWire_data()
    {
        QTest::addColumn<Calc::Band>("edit");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint16>("command");
        QTest::addColumn<int>("frameValue");
        const Calc::Band base = band(1000.0, 2.0, 1.0);
        Calc::Band q = base;
        q.q = 0.7071;
        Calc::Band freq = base;
        freq.freq = 999.5;
        Calc::Band gain = base;
        gain.gain = -0.05;
        Calc::Band bypassed = base;
        bypassed.bypass = true;
        Calc::Band lowCut = base;
        lowCut.type = Calc::LowCut;
        Calc::Band highShelf = base;
        highShelf.type = Calc::HighShelf;
        QTest::newRow("Q 0.7071") << q << "EqDataQL"
                                  << "1@7071" << quint16(kLeft | reg(1, 4)) << 7071;
        QTest::newRow("999.5 Hz") << freq << "EqDataFreqL"
                                  << "1@1000" << quint16(kLeft | reg(1, 2)) << 1000;
        QTest::newRow("-0.05 dB") << gain << "EqDataGainL"
                                  << "1@-1" << quint16(kLeft | reg(1, 3)) << -1;
        QTest::newRow("bypassed") << bypassed << "EqDataBypassL"
                                  << "1@0" << quint16(kLeft | reg(1, 5)) << 0;
        QTest::newRow("Low Cut") << lowCut << "EqDataTypeL"
                                 << "1@3" << quint16(kLeft | reg(1, 1)) << 3;
        QTest::newRow("High Shelf") << highShelf << "EqDataTypeL"
                                    << "1@5" << quint16(kLeft | reg(1, 1)) << 5;
    }
    void bandValuesOnTheWire()
    {
        QFETCH(Calc::Band, edit);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(quint16, command);
        QFETCH(int, frameValue);
        QuietZQ40 link;
        QVERIFY(link.isOpen());
        DevicePage f;
        Calc::EqSet set = setOf(2, 2, 2.0);
        set.left[1] = band(1000.0, 2.0, 1.0);
        f.page->setDeviceEqSet(0, set);
        // In mode L only the left channel's attributes are sent.
        f.page->setChannelMode(Calc::Left);
        QObject::connect(f.page.get(), &HIFI_Widget::attributeChanged, &link.device(),
                         &DeviceZQ40::in_HIFIMenu_attributeChanged);
        f.sent.clear();
        link.written();
        f.graph()->applyBandEdit(1, edit);
        // Every change also announces the band's state: only the left channel in mode L.
        const bool state = attribute == QLatin1String("EqDataBypassL");
        QCOMPARE(f.lines().join(QLatin1Char('|')),
                 attribute + QLatin1Char(' ') + value + (state ? QString() : QStringLiteral("|EqDataBypassL 1@1")));
        if (state) {
            QCOMPARE(link.written(), QuietZQ40::frames({{command, frameValue}}));
        } else {
            QCOMPARE(link.written(), QuietZQ40::frames({{command, frameValue}, {kLeft | reg(1, 5), 1}}));
        }
    }

    // A preamp of -2.25 dB is -22.5 tenths and rounds away from zero to -23, while 0.04 is 0.4
    // tenths and goes to 0. An unknown type falls back to code 1. The count value packs the left
    // count, plus the right count times 256, plus the set index plus one times 65536.
    void roundingIsHalfAwayFromZero()
    {
        QCOMPARE(HifiEqWire::preampValue(-2.25), QStringLiteral("-23"));
        QCOMPARE(HifiEqWire::preampValue(2.25), QStringLiteral("23"));
        QCOMPARE(HifiEqWire::preampValue(0.04), QStringLiteral("0"));
        QCOMPARE(HifiEqWire::gainValue(3, -4.5), QStringLiteral("3@-45"));
        QCOMPARE(HifiEqWire::typeCode(Calc::BandType(17)), 1);
        QCOMPARE(HifiEqWire::eqCountValue(2, 10, 10), QString::number(10 + 10 * 256 + 3 * 65536));
    }

    // Removing band 3 drops the left count from 4 to 3 while the right stays 2. The page sends
    // EqCount, then ChannelMode 1 for mode L, then both preamps, then five attributes for each
    // remaining band: three left and two right.
    void removingADeviceBandSendsCountsThenTheSet()
    {
        QuietZQ40 link;
        QVERIFY(link.isOpen());
        DevicePage f;
        f.page->setDeviceEqSet(1, setOf(4, 4, 1.5, -2.25));
        f.page->setEqSetBandCounts(1, 4, 2); // as the device reports them
        f.page->setPeqSelection(1);
        f.page->setChannelMode(Calc::Left);
        QObject::connect(f.page.get(), &HIFI_Widget::attributeChanged, &link.device(),
                         &DeviceZQ40::in_HIFIMenu_attributeChanged);
        f.sent.clear();
        link.written();
        f.graph()->removeBand(3);
        QStringList expected{"EqCount", "ChannelMode", "preampL", "preampR"};
        for (const char* letter : {"L", "L", "L", "R", "R"}) {
            for (const char* name : {"EqDataGain", "EqDataQ", "EqDataFreq", "EqDataType", "EqDataBypass"}) {
                expected << QString::fromLatin1(name) + QLatin1String(letter);
            }
        }
        QCOMPARE(f.attributes().join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        // 131587 = 3 + 2 * 256 + (1 + 1) * 65536, that is, three left bands and two right bands in
        // set 1.
        QCOMPARE(f.sent.at(0).value, QStringLiteral("131587"));
        QCOMPARE(f.sent.at(1).value, QStringLiteral("1"));
        QCOMPARE(f.sent.at(2).value, QStringLiteral("-23"));
        QCOMPARE(f.page->leftBandCounts().at(1), 3);
        QCOMPARE(f.page->rightBandCounts().at(1), 2);
        // There is one frame per attribute, 4 + 5 * 5 = 29 in all.
        const QList<QByteArray> frames = link.written();
        QCOMPARE(frames.size(), expected.size());
        QCOMPARE(frames.mid(0, 4), QuietZQ40::frames({{0x138B, 131587}, {0x1372, 1}, {0x15C1, -23}, {0x14C1, -23}}));

        // The software set has no count on the device.
        f.graph()->showSoftwareEq();
        f.graph()->setSoftwareEqData(setOf(2, 2, 1.0));
        f.sent.clear();
        // With the software set shown, the removal's first attribute is ChannelMode rather than
        // EqCount.
        f.graph()->removeBand(0);
        QVERIFY(!f.attributes().contains(QStringLiteral("EqCount")));
        QCOMPARE(f.attributes().first(), QStringLiteral("ChannelMode"));
    }

    // The fader works in tenths of a dB. In mode R, -35 sets the right preamp to -3.5 and sends
    // only preampR; in linked mode, 12 goes to both channels.
    void preampFaderSendsByChannel()
    {
        DevicePage f;
        auto* fader = f.child<PreFaderSlider>("topbar.pre.slider");
        f.page->setChannelMode(Calc::Right);
        f.sent.clear();
        fader->setValue(-35);
        QCOMPARE(f.sent, (QList<Sent>{{"preampR", "-35"}}));
        QCOMPARE(f.graph()->currentEqData().preampRight, -3.5);
        f.page->setChannelMode(Calc::Linked);
        f.sent.clear();
        fader->setValue(12);
        QCOMPARE(f.sent, (QList<Sent>{{"preampL", "12"}, {"preampR", "12"}}));

        // Set back from the graph, the fader sends nothing.
        f.sent.clear();
        // A set with a -2.25 dB preamp moves the fader to -23 tenths. setPreampTenths(40) moves it
        // to 40, which the graph reads as 4.0 dB.
        f.page->setDeviceEqSet(0, setOf(1, 1, 1.0, -2.25));
        QCOMPARE(fader->value(), -23);
        f.page->setPreampTenths(40);
        QCOMPARE(fader->value(), 40);
        QCOMPARE(f.graph()->currentPreamp(), 4.0);
        QVERIFY(f.sent.isEmpty());
    }

    void settersStoreAndSendNothing()
    {
        DevicePage f;
        // Counts are clamped to 0..10, so 12 is kept as 10 and -3 as 0.
        f.page->setEqSetBandCounts(0, 12, -3);
        QCOMPARE(f.page->leftBandCounts().at(0), 10);
        QCOMPARE(f.page->rightBandCounts().at(0), 0);
        f.page->setEqSetBandCounts(3, 2, 2); // no such set
        // Set 3 does not exist among the three sets and is ignored; sets never given counts read
        // -1.
        QCOMPARE(f.page->leftBandCounts(), (QList<int>{10, -1, -1}));

        // A set that arrives after its counts takes them.
        f.page->setEqSetBandCounts(2, 2, 1);
        // The five-band set is cut to the stored counts, 2 left and 1 right, when it arrives.
        f.page->setDeviceEqSet(2, setOf(5, 5, 1.0));
        f.page->setPeqSelection(2);
        QCOMPARE(f.graph()->currentEqData().left.size(), 2);
        QCOMPARE(f.graph()->currentEqData().right.size(), 1);

        // The ini is read before the out-of-range selection so the file can be compared byte for
        // byte afterwards.
        const QByteArray iniBefore = [] {
            QFile file(HIFI_Widget::softwareEqIniPath());
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        // Selection 5 lies outside the three sets, so the page keeps set 2 and leaves the software
        // EQ ini as it was.
        f.page->setPeqSelection(5);
        QCOMPARE(f.page->currentDeviceEqSet(), 2);
        QCOMPARE(f.graph()->activeEqSetIndex(), 2);
        QFile ini(HIFI_Widget::softwareEqIniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), iniBefore);

        f.page->setDeviceEqSet(2, setOf(3, 3, 2.0));
        f.page->setChannelMode(Calc::Left);
        // Mode Left shows on the selector as segment 1.
        QCOMPARE(selectorOf(f)->mode(), 1);
        QVERIFY(f.sent.isEmpty());
    }

    void deviceDrivenCallsWithSignalsBlockedSendNothing()
    {
        DevicePage f;
        {
            // Blocking the page's signals while the device's state is applied keeps every
            // attribute from going out.
            const QSignalBlocker blocker(f.page.get());
            for (int set = 0; set < 3; ++set) {
                f.page->setDeviceEqSet(set, setOf(3, 3, 1.0 + set));
            }
            f.page->setPeqSelection(1);
            f.page->setChannelMode(1);
            f.page->selectSoftwareEq();
        }
        QVERIFY(f.sent.isEmpty());
        // After selectSoftwareEq no device set is active, which the graph reports as index -1.
        QCOMPARE(f.graph()->activeEqSetIndex(), -1);
    }

    void channelModeChanges()
    {
        DevicePage f;
        f.page->setDeviceEqSet(0, setOf(2, 2, 1.0));
        auto* selector = selectorOf(f);
        // Going from linked to L sends only ChannelMode 1, without a question.
        pickChannel(selector, 1);
        QCOMPARE(f.sent, (QList<Sent>{{"ChannelMode", "1"}}));
        QCOMPARE(selector->mode(), 1);

        f.sent.clear();
        // Going back to L+R asks first, so the answer is queued before the click. Cancel keeps
        // mode 1 and sends nothing.
        answerNextBox(QStringLiteral("Cancel"));
        pickChannel(selector, 0);
        QVERIFY(f.sent.isEmpty());
        QCOMPARE(selector->mode(), 1);

        answerNextBox(QStringLiteral("OK"));
        pickChannel(selector, 0);
        QCOMPARE(selector->mode(), 0);
        QCOMPARE(f.sent.at(0), (Sent{"ChannelMode", "0"}));
        // After OK the mode is sent, then the whole set: ChannelMode again, both preamps, and five
        // attributes for each of two left and two right bands.
        QStringList expected{"ChannelMode", "ChannelMode", "preampL", "preampR"};
        for (int i = 0; i < 4; ++i) {
            expected << QStringLiteral("EqDataGain%1").arg(i < 2 ? 'L' : 'R')
                     << QStringLiteral("EqDataQ%1").arg(i < 2 ? 'L' : 'R')
                     << QStringLiteral("EqDataFreq%1").arg(i < 2 ? 'L' : 'R')
                     << QStringLiteral("EqDataType%1").arg(i < 2 ? 'L' : 'R')
                     << QStringLiteral("EqDataBypass%1").arg(i < 2 ? 'L' : 'R');
        }
        QCOMPARE(f.attributes(), expected);
        // The second ChannelMode, which is part of the whole set, also carries 0.
        QCOMPARE(f.sent.at(1).value, QStringLiteral("0"));
    }

    void slotChooser()
    {
        DevicePage f;
        f.page->setDeviceEqSet(1, setOf(2, 3, 1.0, -1.0));
        f.page->setChannelMode(Calc::Left);
        // boxes records one entry per box with its title, text and icon, and whileOpen receives
        // each box to answer it.
        AnsweredBoxes boxes;
        QStringList buttons;
        QString answer = QStringLiteral("Escape");
        boxes.whileOpen = [&](QMessageBox& box) {
            // Only the first box's buttons are recorded and answered; later boxes, such as the
            // closing report, are passed over.
            if (!buttons.isEmpty()) {
                return;
            }
            for (QAbstractButton* button : box.buttons()) {
                buttons << button->text();
            }
            if (answer == QLatin1String("Escape")) {
                // Escape is pressed on the shown box, which answers the question with no slot
                // chosen.
                box.show();
                QTest::keyClick(&box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == answer) {
                    button->click();
                }
            }
        };
        const Calc::EqSet data = setOf(4, 4, 5.0, 3.0);
        f.page->askDeviceSlotAndTransfer(data, QStringLiteral("Room.txt"), true);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Import EQ to Device"));
        buttons.sort();
        // Sorted, the button texts are one empty text followed by the three set names.
        QCOMPARE(buttons, (QStringList{"", "EQ1", "EQ2", "EQ3"}));
        QVERIFY(f.sent.isEmpty());
        // Escape transfers nothing and leaves device set 0 active.
        QCOMPARE(f.graph()->activeEqSetIndex(), 0);

        buttons.clear();
        answer = QStringLiteral("EQ2");
        f.page->askDeviceSlotAndTransfer(data, QStringLiteral("Room.txt"), true);
        // Choosing EQ2 selects set index 1 and loads the imported left channel into it: four bands
        // at 5 dB with a 3 dB preamp.
        QCOMPARE(f.graph()->activeEqSetIndex(), 1);
        const Calc::EqSet now = f.graph()->currentEqData();
        QCOMPARE(now.left.size(), 4);
        QCOMPARE(now.left.at(0).gain, 5.0);
        QCOMPARE(now.preampLeft, 3.0);
        // The device set's own right channel (padded to the left's length, as
        // the graph keeps every set).
        QCOMPARE(now.right.mid(0, 3), f.graph()->currentEqData().right.mid(0, 3));
        // This is the set's own third right band from setOf(2, 3, 1.0, -1.0): 3 * 150 = 450 Hz at
        // -1 dB, with its -1 preamp kept.
        QCOMPARE(now.right.at(2).gain, -1.0);
        QCOMPARE(now.right.at(2).freq, 450.0);
        QCOMPARE(now.preampRight, -1.0);
        QCOMPARE(f.sent.at(0), (Sent{"PEQSelection", "1"}));
        QCOMPARE(f.sent.at(1), (Sent{"ChannelMode", "1"}));
        // The sends are PEQSelection, ChannelMode and both preamps, then five attributes for each
        // of four left and four right bands: 4 + 40 = 44.
        QCOMPARE(f.sent.size(), 4 + 5 * (4 + 4));
        QCOMPARE(boxes.boxes.last().title, QStringLiteral("Import EQ to Device"));
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Imported from Room.txt to EQ2."));
        QCOMPARE(boxes.boxes.last().icon, QMessageBox::Information);

        // Without device sets there is no question at all.
        HifiPageFixture bare;
        AnsweredBoxes none;
        // A page that never received device set names shows no box at all.
        bare.page->askDeviceSlotAndTransfer(data, QStringLiteral("x"), false);
        QVERIFY(none.boxes.isEmpty());
    }
};

ZQ_TEST_MAIN(TestHifiEqSets)
#include "tst_HifiEqSets.moc"
