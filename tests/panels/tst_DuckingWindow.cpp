// The ZQ40's ducking window: what loads, setters, clicks and the map cells
// store and send, the dial blocks' placement, the scale and the texts.
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/DuckingFrame.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/MeterModel.h"
#include "widgets/meters/VolumeMeterS1M8.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Window = ZQ40_PrivateWidget2;
using PanelTest::Triples;

// The window is held to the same first-load triples as the dialog.
const QStringList kFirstLoad = PanelTest::duckingLoad();

// Drives the ZQ40_PrivateWidget2 ducking window through the shared workspace, which init and
// cleanup reset around each test, recording what it stores and sends.
class tst_DuckingWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> makeWindow()
    {
        // Named "Ducking" and registered before any open, the window receives each workspace load.
        auto window = std::make_unique<Window>();
        window->setName("Ducking");
        WorkspaceSubject::instance().addObserver(window.get());
        return window;
    }

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void aNewWorkspaceWritesTheDefaultsInOrderAndSendsEight()
    {
        auto window = makeWindow();
        // The recorder exists before the open, so the load's triples are caught.
        Triples sent(window.get());
        QStringList keys;
        // The listener owns the connection, so it ends with the test. Only the first 18 keys
        // written for "Ducking" are kept, in the order they were written.
        QObject listener;
        connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, &listener,
                [&](const QString& observer, QAnyStringView key, const QVariant&) {
                    if (observer == "Ducking" && keys.size() < 18) {
                        keys << key.toString();
                    }
                });
        PanelTest::openWorkspace("ducking-window-new");
        // The order runs: the on switch, the name, both input switches, the four parameters, then
        // the ten cells alternating IN1 and IN2.
        QCOMPARE(keys, QStringList({"Ducking", "ChannelName", "DuckingSwitchIN1", "DuckingSwitchIN2", "Threshold",
                                    "Attack", "Reduction", "Release", "IN1OTGIN", "IN2OTGIN", "IN1Playback1_2",
                                    "IN2Playback1_2", "IN1Playback3_4", "IN2Playback3_4", "IN1Playback5_6",
                                    "IN2Playback5_6", "IN1Playback7_8", "IN2Playback7_8"}));
        QCOMPARE(sent.take(), kFirstLoad);
        QCOMPARE(window->header()->nameBox()->text(), QString("IN 1+2"));
        QCOMPARE(PanelTest::stored(*window, "Threshold").toString(), QString("-30"));
        QCOMPARE(PanelTest::stored(*window, "IN2Playback7_8").toString(), QString("true"));
        // 31 means all five IN2 bits are on.
        QCOMPARE(window->mapMask(2), 31u);
        PanelTest::reload();
        QCOMPARE(sent.take(), kFirstLoad);
    }

    void aDeviceMapChecksTheCellsAndSendsNothing()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-map");
        Triples sent(window.get());
        // 0x25 sets bits 0, 2 and 5. Bit 5 has no cell, so OTGIN and Playback 3/4 are checked and
        // stored, the rest are off, and the mask is 5. False sends nothing.
        window->setMapIN1(0x25, false);
        QCOMPARE(sent.take(), QStringList());
        const bool expected[] = {true, false, true, false, false};
        const Window::Toggle cells[] = {Window::IN1OTGIN, Window::IN1Playback1_2, Window::IN1Playback3_4,
                                        Window::IN1Playback5_6, Window::IN1Playback7_8};
        for (int bit = 0; bit < 5; ++bit) {
            QCOMPARE(window->button(cells[bit])->isChecked(), expected[bit]);
            QCOMPARE(PanelTest::stored(*window, Window::toggleKey(cells[bit])).toString(),
                     QString(expected[bit] ? "true" : "false"));
        }
        QCOMPARE(window->mapMask(1), 5u);
        // IN2's cells keep their loaded state.
        QVERIFY(window->button(Window::IN2Playback7_8)->isChecked());
    }

    void aCellClickSendsItsInputsMask()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-cell");
        // IN2 is left with OTGIN alone; the click adds bit 2, giving 1 + 4 = 5.
        window->setMapIN2(0x01, false);
        Triples sent(window.get());
        window->button(Window::IN2Playback3_4)->click();
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN2 5"}));
        QCOMPARE(PanelTest::stored(*window, "IN2Playback3_4").toString(), QString("true"));
    }

    // Without a workspace file the mask still follows the cells.
    void withoutAWorkspaceTheMaskFollowsTheCells()
    {
        Window window;
        window.setName("Ducking");
        // All five on is 31; clearing bit 0 by the click gives 30.
        window.setMapIN1(0x1F, false);
        Triples sent(&window);
        window.button(Window::IN1OTGIN)->click();
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN1 30"}));
    }

    void aSwitchClickStoresTrueAndSendsOne()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-switch");
        Triples sent(window.get());
        window->button(Window::DuckingSwitchIN1)->click();
        // The click sends 1 but stores "true".
        QCOMPARE(sent.take(), QStringList({"Ducking DuckingSwitchIN1 1"}));
        QCOMPARE(PanelTest::stored(*window, "DuckingSwitchIN1").toString(), QString("true"));
        window->setDuckingSwitchIN2(true, false);
        QVERIFY(window->button(Window::DuckingSwitchIN2)->isChecked());
        QCOMPARE(sent.take(), QStringList());
    }

    void aReportOutsideTheRangeIsShownLimitedAndStoredAsReceived()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-report");
        Triples sent(window.get());
        // Here the send flag comes first. -70 is shown as the lowest value, -60, stored as
        // received and not sent.
        window->setThreshold(false, -70);
        QCOMPARE(window->dial(Window::Threshold)->value(), -60.0f);
        QCOMPARE(PanelTest::stored(*window, "Threshold").toString(), QString("-70"));
        QCOMPARE(sent.take(), QStringList());
        // 2500 is sent as given.
        window->setRelease(true, 2500);
        QCOMPARE(sent.take(), QStringList({"Ducking Release 2500"}));
    }

    // The store-and-send rule: only "true" and "false" are turned into
    // numbers, and an empty value is sent but not stored.
    void theStoreAndSendRule()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-rule");
        Triples sent(window.get());
        // "True" is neither exact text, so it goes out unchanged.
        window->in_mWidgetListAll_attributeChanged(QString(), "DuckingSwitchIN2", "True", true);
        window->in_mWidgetListAll_attributeChanged(QString(), "Threshold", "", true);
        QCOMPARE(sent.take(), QStringList({"Ducking DuckingSwitchIN2 True", "Ducking Threshold "}));
        // The empty Threshold was sent but the loaded -30 stays stored.
        QCOMPARE(PanelTest::stored(*window, "Threshold").toString(), QString("-30"));
    }

    void storedValuesAreLimitedOnLoad()
    {
        auto window = makeWindow();
        Triples sent(window.get());
        PanelTest::openWorkspace("ducking-window-limits", [](QSettings& file) {
            file.setValue("Ducking/Ducking", true);
            file.setValue("Ducking/Threshold", "-90");
            file.setValue("Ducking/Attack", "nan");
            file.setValue("Ducking/Reduction", "lots");
            file.setValue("Ducking/Release", "5");
        });
        const QStringList triples = sent.take();
        // -90 is raised to -60 and Release 5 to 10. The unreadable Attack and Reduction fall back
        // to 200 and 16.
        QCOMPARE(triples.mid(2, 4), QStringList({"Ducking Threshold -60", "Ducking Attack 200", "Ducking Reduction 16",
                                                 "Ducking Release 10"}));
        // Cells the file lacks read as off.
        QCOMPARE(triples.mid(6), QStringList({"Ducking MapIN1 0", "Ducking MapIN2 0"}));
    }

    void theDialStepsAreSent()
    {
        auto window = makeWindow();
        PanelTest::openWorkspace("ducking-window-dial");
        Triples sent(window.get());
        // One Up step raises Attack from its 200 default to 201, which is both stored and sent.
        QTest::keyClick(window->dial(Window::Attack), Qt::Key_Up);
        QCOMPARE(sent.take(), QStringList({"Ducking Attack 201"}));
        QCOMPARE(PanelTest::stored(*window, "Attack").toString(), QString("201"));
    }

    void theLanguageSetsTheSixTexts()
    {
        Window window;
        window.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(window.titleLabel()->text(), QString("闪避"));
        QCOMPARE(window.mapTitleLabel()->text(), QString("闪避映射"));
        QCOMPARE(window.dialTitle(Window::Reduction)->text(), QString("闪避量"));
        // The input and playback labels keep the same text in every language.
        QCOMPARE(window.findChild<QLabel*>("labelIN1")->text(), QString("IN1"));
        QCOMPARE(window.findChild<QLabel*>("labelpb12")->text(), QString("Playback 1/2"));
        // An unsupported language leaves the Chinese texts as they are.
        window.appSettingsChanged(QString(), "Language", "French");
        QCOMPARE(window.titleLabel()->text(), QString("闪避"));
        window.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(window.dialTitle(Window::Attack)->text(), QString("Attack"));
    }

    void theScaleSetsTheMinimumSize()
    {
        Window window;
        window.setScaleFactor(1.5);
        // Here the scale sets the size and the minimum size to the same value.
        QCOMPARE(window.size(), QSize(796, 624));
        QCOMPARE(window.minimumSize(), QSize(796, 624));
    }

    void aDialBlockIsPlacedByItsShape()
    {
        QWidget block;
        block.resize(100, 120);
        QLabel title(&block);
        DialS1M5 dial(&block);
        QLabel minimum(&block);
        QLabel maximum(&block);
        // The shape decides the sizes: a 100 x 120 block gives a title of int(17.73% of 120) = 21
        // and an 80 px knob at x 10, with the two range labels as halves at y 101.
        DuckingFrame::placeDialBlock({&block, &title, &dial, &minimum, &maximum}, DuckingFrame::kZQ40Blocks);
        QCOMPARE(title.geometry(), QRect(0, 0, 100, 21));
        QCOMPARE(dial.geometry(), QRect(10, 28, 80, 80));
        QCOMPARE(minimum.geometry(), QRect(0, 101, 50, 16));
        QCOMPARE(maximum.geometry(), QRect(50, 101, 50, 16));
        // The J57 shape widens the knob to 90 and moves the labels to y 111, 35 px wide.
        DuckingFrame::placeDialBlock({&block, &title, &dial, &minimum, &maximum}, DuckingFrame::kJ57Blocks);
        QCOMPARE(dial.geometry(), QRect(5, 28, 90, 90));
        QCOMPARE(minimum.geometry(), QRect(0, 111, 35, 16));
    }

    // Shown, the window lays out from its dial area: the blocks, the cells
    // and the header's levels.
    void theShownWindowLaysOutItsParts()
    {
        Window window;
        window.setScaleFactor(1.5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* block = window.dialBlock(Window::Release);
        QCOMPARE(window.dialTitle(Window::Release)->geometry(),
                 QRect(0, 0, block->width(), int(17.73f * float(block->height()) / 100)));
        // A cell is a tenth of the dial area's width, and a switch is 0.8 of a cell.
        const int cell = int(window.findChild<QWidget*>("widgetDials")->width() * 0.1);
        QCOMPARE(window.button(Window::IN1OTGIN)->size(), QSize(cell, cell));
        QCOMPARE(window.button(Window::DuckingSwitchIN1)->width(), int(0.8 * cell));
        // -120 is shown as its tenth, -12. A report of 1 is shown as 0 with the right lamp lit.
        window.setVolumeMeterIN1(-120);
        window.setVolumeMeterIN2(1);
        QCOMPARE(window.header()->meter()->model().shown(0), -12);
        QCOMPARE(window.header()->meter()->model().shown(1), 0);
        QVERIFY(window.header()->meter()->model().lampLit(1));
        // The header's close button hides the whole window.
        window.closeButton()->click();
        QVERIFY(!window.isVisible());
    }
};

ZQ_TEST_MAIN(tst_DuckingWindow)
#include "tst_DuckingWindow.moc"
