// The Audio page in both forms: the selections that the host-audio poll
// fills, the user's choice set on the host before it is reported (and taken
// back when the host refuses it), the selection that cannot be set on this
// system, captions and theme; then the page over the Linux host-audio layer,
// fed by the poll as the main window feeds it.

#include "settings/WidgetAudio1.h"
#include "settings/WidgetAudio2.h"

#include "connect/USBAudioManager.h"
#include "platform/PipeWireSoundServer.h"
#include "support/PlatformTree.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"

#include "SettingsTreeProbe.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsTreeProbe;

namespace {

using Triple = QList<QVariant>;

// The three values QSignalSpy records for one attributeChanged emission of a page named
// SettingsAudio.
Triple audio(const char* attribute, const QString& value)
{
    return {QStringLiteral("SettingsAudio"), QString::fromLatin1(attribute), value};
}

// Collects each entry's item data, the value stored behind the shown text; " Hz" therefore never
// appears here.
QStringList data(const QComboBox* combo)
{
    QStringList values;
    for (int i = 0; i < combo->count(); ++i) {
        values << combo->itemData(i).toString();
    }
    return values;
}

// The pages as the main window relays the host-audio poll to them.
template <typename Page> void relayPoll(Page& page)
{
    // The signal's value is ignored; the page reads fresh values from the API. A rate change
    // refills the buffer sizes too. Using the page as context removes the connection when the page
    // is destroyed.
    QObject::connect(&USBAudioManager::instance(), &USBAudioManager::attributeChanged, &page,
                     [&page](const QString& attribute, const QString&) {
                         USBAudioAPI& api = USBAudioAPI::instance();
                         const auto unsignedList = [](const QList<int>& values) {
                             QList<unsigned> result;
                             for (int value : values) {
                                 result << unsigned(value);
                             }
                             return result;
                         };
                         const auto bufferSizes = [&] {
                             page.setBufferSizes(unsignedList(api.getBufferSizeOfActiveDeviceSupported()),
                                                 unsigned(api.getBufferSizeOfActiveDevice()));
                         };
                         if (attribute == QLatin1String("SampleRate")) {
                             page.setSampleRates(unsignedList(api.getSampleRateOfActiveDeviceSupported()),
                                                 unsigned(api.getSampleRateOfActiveDevice()));
                             bufferSizes();
                         } else if (attribute == QLatin1String("BufferSize")) {
                             bufferSizes();
                         } else if (attribute == QLatin1String("SafeMode")) {
                             page.setSafeMode(api.getSafeModeOfActiveDevice());
                         }
                     });
}

} // namespace

class tst_WidgetAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillingSelections_data();
    void fillingSelections();
    void choosingSetsTheHostFirst();
    void refusedChoiceComesBack();
    void selectionThatCannotBeSet();
    void safeModeSwitch();
    void captionsAndTheme();
    void sizesAtTheDesignSize();
    void formPageDifferences();
    void pollOverPipeWire();

private:
    // All three are rebuilt in init, so every test starts on a new host tree and a new
    // sound-server state.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    // Shared with the installed sound server. Tests read the rates it was asked to set and flip
    // its accept and running flags.
    std::shared_ptr<FakeSoundServer::State> mSound;
};

void tst_WidgetAudio::initTestCase() {}

void tst_WidgetAudio::init()
{
    // Builds the host tree in a fresh folder, installs the sound-server state with an empty volume
    // list and plugs one unit. It then makes that unit the active device, failing the test if it
    // is not found.
    mDir = std::make_unique<QTemporaryDir>();
    mTree = std::make_unique<PlatformTree>(mDir->path());
    mSound = std::make_shared<FakeSoundServer::State>();
    mTree->install(mSound, std::make_shared<QList<FakeVolumeSource::Volume>>());
    mTree->plugUnit(0);
    QVERIFY(USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40")));
}

void tst_WidgetAudio::cleanup()
{
    // disconnect() drops every connection from the manager's signals, including relayPoll's, so no
    // later test's page is fed by an earlier poll.
    USBAudioManager::instance().stop();
    USBAudioManager::instance().disconnect();
    USBAudioAPI::instance().resetActiveDevice();
}

void tst_WidgetAudio::fillingSelections_data()
{
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QList<unsigned>>("values");
    QTest::addColumn<unsigned>("current");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values_");
    QTest::addColumn<int>("currentIndex");

    // A repeated rate is listed once. Rates carry " Hz" in their text, while their data holds the
    // bare number.
    QTest::newRow("rates with a repeat") << true << QList<unsigned>{44100, 48000, 48000, 96000} << 48000u
                                         << QStringList{"44100 Hz", "48000 Hz", "96000 Hz"}
                                         << QStringList{"44100", "48000", "96000"} << 1;
    QTest::newRow("no rates") << true << QList<unsigned>{} << 48000u << QStringList{} << QStringList{} << -1;
    // A current value of 0, or one the list lacks, leaves nothing selected (index -1).
    QTest::newRow("current 0") << true << QList<unsigned>{44100, 48000} << 0u << QStringList{"44100 Hz", "48000 Hz"}
                               << QStringList{"44100", "48000"} << -1;
    QTest::newRow("current unlisted") << true << QList<unsigned>{44100, 48000} << 32000u
                                      << QStringList{"44100 Hz", "48000 Hz"} << QStringList{"44100", "48000"} << -1;
    QTest::newRow("buffer sizes") << false << QList<unsigned>{64, 128, 256} << 128u << QStringList{"64", "128", "256"}
                                  << QStringList{"64", "128", "256"} << 1;
}

void tst_WidgetAudio::fillingSelections()
{
    QFETCH(bool, rates);
    QFETCH(QList<unsigned>, values);
    QFETCH(unsigned, current);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values_);
    QFETCH(int, currentIndex);

    WidgetAudio2 page;
    ComboBoxS1M3* combo = control(page, rates ? "SampleRate" : "BufferSize");
    // An earlier fill is replaced whole.
    const auto fill = rates ? &WidgetAudio2::setSampleRates : &WidgetAudio2::setBufferSizes;
    (page.*fill)(QList<unsigned>{8000, 192000}, 8000);
    // The spies start after the first fill, so only the fill under test is counted.
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    QSignalSpy sent(&page, &WidgetAudio2::attributeChanged);
    (page.*fill)(values, current);
    QCOMPARE(entries(combo), texts);
    QCOMPARE(data(combo), values_);
    QCOMPARE(combo->currentIndex(), currentIndex);
    // In every row that selects an entry, the current value is the second listed one; for example,
    // "rates with a repeat" expects values[1] = 48000. With nothing selected the page reports 0.
    QCOMPARE(rates ? page.sampleRate() : page.bufferSize(), currentIndex < 0 ? 0 : int(values.value(1)));
    // Filling moves the selection silently and reports nothing.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(sent.size(), 0);
}

void tst_WidgetAudio::choosingSetsTheHostFirst()
{
    WidgetAudio2 page;
    page.setName(QStringLiteral("SettingsAudio"));
    page.resize(440, 244);
    page.show();
    page.setSampleRates({44100, 48000, 96000}, 48000);
    ComboBoxS1M3* combo = control(page, "SampleRate");
    QVERIFY(combo->isEnabled());
    // An empty tooltip shows the server is running and the rate can be set.
    QVERIFY(combo->toolTip().isEmpty());
    // The host holds the rate when the page reports it.
    QList<quint32> ratesWhenSent;
    // Records the rates the server holds at the moment of emission, proving the host was set
    // before the report went out.
    connect(&page, &WidgetAudio2::attributeChanged, this, [&] { ratesWhenSent = mSound->rates; });
    QSignalSpy sent(&page, &WidgetAudio2::attributeChanged);
    pick(combo, QStringLiteral("96000 Hz"));
    // The state keeps one entry for each rate it was asked to set; the repeat below makes it two.
    QCOMPARE(mSound->rates, QList<quint32>{96000});
    QCOMPARE(ratesWhenSent, QList<quint32>{96000});
    QCOMPARE(sent.takeFirst(), audio("SampleRate", "96000"));
    // The entry already current, chosen again, is set and reported again.
    pick(combo, QStringLiteral("96000 Hz"));
    QCOMPARE(mSound->rates, (QList<quint32>{96000, 96000}));
    QCOMPARE(sent.takeFirst(), audio("SampleRate", "96000"));
}

void tst_WidgetAudio::refusedChoiceComesBack()
{
    WidgetAudio2 page;
    page.setName(QStringLiteral("SettingsAudio"));
    page.resize(440, 244);
    page.show();
    // 32000 is offered but the device does not list it; then the server refuses 96000.
    page.setSampleRates({32000, 48000, 96000}, 48000);
    ComboBoxS1M3* combo = control(page, "SampleRate");
    QSignalSpy sent(&page, &WidgetAudio2::attributeChanged);
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    // 32000 fails on the device's own list before reaching the server, and the page warns that the
    // host refused it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Sample rate 32000 is not supported"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the host refused"));
    pick(combo, QStringLiteral("32000 Hz"));
    QCOMPARE(combo->currentText(), QStringLiteral("48000 Hz"));
    // From here the server refuses whatever it is asked to set.
    mSound->accept = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to set sample rate"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the host refused"));
    pick(combo, QStringLiteral("96000 Hz"));
    QCOMPARE(combo->currentText(), QStringLiteral("48000 Hz"));
    QCOMPARE(page.sampleRate(), 48000);
    QCOMPARE(sent.size(), 0);
    // Only the user's own picks moved the selection; the way back was silent.
    QCOMPARE(changed.size(), 2);

    // A refused buffer size comes back the same way.
    page.setBufferSizes({64, 128, 256}, 128);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("设置BufferSize失败"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the host refused"));
    ComboBoxS1M3* sizes = control(page, "BufferSize");
    // setCurrentIndex does not emit activated, and the page acts on activated, so the test emits
    // it as a user's pick would.
    sizes->setCurrentIndex(2);
    emit sizes->activated(2);
    // The buffer size falls back to 128, and nothing is reported.
    QCOMPARE(sizes->currentText(), QStringLiteral("128"));
    QCOMPARE(sent.size(), 0);
}

void tst_WidgetAudio::selectionThatCannotBeSet()
{
    // With the server down, both selections are disabled and carry a reason in their tooltips.
    mSound->running = false;
    WidgetAudio2 page;
    page.setSampleRates({44100, 48000}, 48000);
    // Even with no sizes to list, the buffer size selection still explains why it is disabled.
    page.setBufferSizes({}, 256);
    ComboBoxS1M3* rates = control(page, "SampleRate");
    ComboBoxS1M3* sizes = control(page, "BufferSize");
    QVERIFY(!rates->isEnabled());
    QCOMPARE(rates->currentText(), QStringLiteral("48000 Hz"));
    QCOMPARE(rates->toolTip(), QStringLiteral("The sample rate cannot be set on this system."));
    QCOMPARE(sizes->toolTip(), QStringLiteral("The buffer size cannot be set on this system."));
    // The tooltips follow the language like every other text.
    page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
    QCOMPARE(rates->toolTip(), QStringLiteral("此系统无法设置采样率"));
    QCOMPARE(sizes->toolTip(), QStringLiteral("此系统无法设置缓冲区大小"));

    // The server comes up: the next fill enables the selection.
    mSound->running = true;
    // The fill rechecks the server, so the selection comes back enabled with no tooltip.
    page.setSampleRates({44100, 48000}, 48000);
    QVERIFY(rates->isEnabled());
    QVERIFY(rates->toolTip().isEmpty());
}

void tst_WidgetAudio::safeModeSwitch()
{
    WidgetAudio2 page;
    page.setName(QStringLiteral("SettingsAudio"));
    auto* button = control<QPushButton>(page, "SafeMode");
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy toggled(button, &QPushButton::toggled);
    QSignalSpy sent(&page, &WidgetAudio2::attributeChanged);
    // Setting the switch from the poll emits nothing: no clicked, no toggled, no report.
    page.setSafeMode(true);
    QVERIFY(page.safeMode());
    QCOMPARE(clicked.size() + toggled.size() + sent.size(), 0);
    page.setSafeMode(false);
    button->click();
    // A click on the switch turns safe mode on and reports it as "1".
    QCOMPARE(sent.takeFirst(), audio("SafeMode", "1"));
    // Only the rate row shows; the hidden rows still take their values.
    QCOMPARE(page.topLevelItem(0)->isHidden(), false);
    QCOMPARE(page.topLevelItem(1)->isHidden(), true);
    QCOMPARE(page.topLevelItem(2)->isHidden(), true);
}

void tst_WidgetAudio::captionsAndTheme()
{
    WidgetAudio2 page;
    const auto captions = [&page] {
        return QStringList{page.topLevelItem(0)->text(0), page.topLevelItem(1)->text(0), page.topLevelItem(2)->text(0)};
    };
    QCOMPARE(captions(), (QStringList{"Sample Rate", "Buffer Size", "Safe mode"}));
    AppSettingsSubject::instance().addObserver(&page);
    AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
    QCOMPARE(captions(), (QStringList{"采样率", "缓冲区大小", "安全模式"}));
    page.setLanguage(QStringLiteral("German"));
    // Unlike the About form page, the captions go blank for a language with no table.
    QCOMPARE(captions(), (QStringList{"", "", ""}));

    auto* button = control<QPushButton>(page, "SafeMode");
    QCOMPARE(WidgetPicture::url(*button), QStringLiteral(":/Icon/switchOff.svg"));
    // Once a theme is set, the switch's picture and style sheet are cleared, and its icon is drawn
    // in the theme colour.
    AppSettingsSubject::instance().modifyTheme(QStringLiteral("#ff0000"));
    QVERIFY(button->styleSheet().isEmpty());
    QVERIFY(WidgetPicture::url(*button).isEmpty());
    QCOMPARE(iconColours(button->icon(), QIcon::On), QSet<QRgb>{0xff0000});
    AppSettingsSubject::instance().modifyTheme(QStringLiteral("#0000ff"));
    // The Off state follows the theme as well.
    QCOMPARE(iconColours(button->icon(), QIcon::Off), QSet<QRgb>{0x0000ff});
    // A theme text that names no colour changes nothing.
    AppSettingsSubject::instance().modifyTheme(QStringLiteral("no colour"));
    QCOMPARE(iconColours(button->icon(), QIcon::On), QSet<QRgb>{0x0000ff});
    // The stack page is removed from the subject before it is destroyed.
    AppSettingsSubject::instance().removeObserver(&page);
}

void tst_WidgetAudio::sizesAtTheDesignSize()
{
    WidgetAudio2 page;
    page.setFont(GlobalFont::font());
    page.resize(440, 244);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    checkSpacing(page, 9, 40);
    QCOMPARE(page.topLevelItem(0)->sizeHint(0), QSize(0, 36));
    QCOMPARE(page.topLevelItem(0)->font(0).pixelSize(), 9);
    QCOMPARE(page.indentation(), 40);
    QCOMPARE(page.iconSize(), QSize(14, 14));
    // At the design size the switch is 36 by 18 and the selection 26 high.
    QCOMPARE(control<QPushButton>(page, "SafeMode")->size(), QSize(36, 18));
    QCOMPARE(control(page, "SampleRate")->height(), 26);
    const QString bar = page.verticalScrollBar()->styleSheet();
    for (const char* part : {"width: 13px;", "padding-right: 6px;", "border-radius: 3px;", "min-height: 26px;"}) {
        QVERIFY2(bar.contains(QLatin1String(part)), part);
    }
}

void tst_WidgetAudio::formPageDifferences()
{
    WidgetAudio1 page;
    page.setObjectName(QStringLiteral("SettingsAudio"));
    page.resize(565, 311);
    page.show();
    auto* label = page.findChild<QLabel*>(QStringLiteral("label1"));
    // The form page's caption text as it stands; an unknown language keeps it.
    QCOMPARE(label->text(), QStringLiteral("BrightnesSample Rates"));
    page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("German"));
    QCOMPARE(label->text(), QStringLiteral("BrightnesSample Rates"));
    page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
    QCOMPARE(label->text(), QStringLiteral("采样率"));

    auto* rates = page.findChild<ComboBoxS1M3*>(QStringLiteral("comboBox1"));
    QSignalSpy changed(rates, &QComboBox::currentIndexChanged);
    // Unlike the tree page, the form page selects the first entry when the current value is not
    // listed, and that move emits currentIndexChanged.
    page.setSampleRates({44100, 48000}, 32000);
    QCOMPARE(rates->currentText(), QStringLiteral("44100 Hz"));
    QVERIFY(changed.size() > 0);
    page.setBufferSizes({64, 64, 128}, 128);
    auto* sizes = page.findChild<ComboBoxS1M3*>(QStringLiteral("comboBox2"));
    // The form page drops repeated sizes too.
    QCOMPARE(entries(sizes), (QStringList{"64", "128"}));
    QCOMPARE(page.bufferSize(), 128);

    auto* button = page.findChild<QPushButton*>(QStringLiteral("button3"));
    QSignalSpy toggled(button, &QPushButton::toggled);
    QSignalSpy sent(&page, &WidgetAudio1::attributeChanged);
    page.setSafeMode(true);
    // Here setSafeMode toggles the button once, unlike the tree page's switch, but still reports
    // nothing.
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(sent.size(), 0);

    // The same device action: set on the host, then reported; refused, taken back.
    pick(rates, QStringLiteral("48000 Hz"));
    QCOMPARE(mSound->rates, QList<quint32>{48000});
    QCOMPARE(sent.takeFirst(), audio("SampleRate", "48000"));
    mSound->accept = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to set sample rate"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the host refused"));
    pick(rates, QStringLiteral("44100 Hz"));
    // The refused pick goes back to the rate set before.
    QCOMPARE(rates->currentText(), QStringLiteral("48000 Hz"));
    QCOMPARE(sent.size(), 0);

    // Only the rate row shows, laid out in its row: icon, caption, selection.
    QVERIFY(!page.findChild<QWidget*>(QStringLiteral("widget2"))->isVisible());
    QVERIFY(!page.findChild<QWidget*>(QStringLiteral("widget3"))->isVisible());
    auto* row = page.findChild<QWidget*>(QStringLiteral("widget1"));
    // A box sizing itself to its new entries (a moment after they change)
    // keeps the width the page gave it.
    rates->adjustSize();
    // The box ends on the row's last pixel and takes a fifth of its width: a 500-pixel row gives
    // 100.
    QCOMPARE(rates->geometry().right(), row->width() - 1);
    QCOMPARE(rates->width(), int(0.2 * row->width()));
    QVERIFY(label->geometry().right() < rates->geometry().left());
}

void tst_WidgetAudio::pollOverPipeWire()
{
    // A pw-metadata that records its arguments and, like the server, reopens
    // the stream at the forced rate; exit 3 when the run folder says so.
    QTemporaryDir run;
    const QString log = run.filePath(QStringLiteral("args.txt"));
    // The script writes the forced rate here, and the next poll reads it back as the stream's new
    // rate.
    const QString hwParams = mTree->procfsRoot() + QStringLiteral("/asound/card1/pcm0p/sub0/hw_params");
    const QString tool = run.filePath(QStringLiteral("pw-metadata"));
    PlatformTree::writeFile(
        tool, QStringLiteral("#!/bin/sh\n[ -e '%1/fail' ] && exit 3\necho \"$*\" >> '%2'\n"
                             "[ \"$4\" = clock.force-rate ] && printf 'rate: %s (%s/1)\\nperiod_size: 256\\n' \"$5\" "
                             "\"$5\" > '%3'\nexit 0\n")
                  .arg(run.path(), log, hwParams));
    // Only the owner gets execute permission, which is enough for the test run to start the
    // script.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The server counts as running while this socket file exists; removing it below makes the
    // selection unusable.
    PlatformTree::writeFile(run.filePath(QStringLiteral("pipewire-0")), QString());
    // Swaps only the host-audio layer: procfs comes from the host tree, and the sound server is
    // driven through the script and run folder. The other two slots are passed as null.
    USBAudioAPI::instance().setPlatform(
        nullptr,
        std::make_unique<AlsaHostAudio>(mTree->procfsRoot(), std::make_unique<PipeWireSoundServer>(tool, run.path())),
        nullptr);

    // Both pages are fed by the poll, but only prof is shown. game still takes every value.
    WidgetAudio2 prof;
    WidgetAudio2 game;
    for (WidgetAudio2* page : {&prof, &game}) {
        page->setName(QStringLiteral("SettingsAudio"));
        page->resize(440, 244);
        relayPoll(*page);
    }
    prof.show();
    // Starting the poll fills both pages before it returns, as the checks right after it show.
    USBAudioManager::instance().start();
    ComboBoxS1M3* rates = control(prof, "SampleRate");
    QCOMPARE(entries(rates), (QStringList{"44100 Hz", "48000 Hz", "88200 Hz", "96000 Hz"}));
    QCOMPARE(game.sampleRate(), 48000);
    QCOMPARE(prof.bufferSize(), 256);

    QSignalSpy sent(&prof, &WidgetAudio2::attributeChanged);
    pick(rates, QStringLiteral("96000 Hz"));
    QFile args(log);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The script saw clock.force-rate as its fourth argument, so it rewrote hw_params with 96000
    // and period size 256.
    QCOMPARE(QString::fromUtf8(args.readAll()).trimmed(), QStringLiteral("-n settings 0 clock.force-rate 96000"));
    QCOMPARE(sent.takeFirst(), audio("SampleRate", "96000"));
    // Calls the poll's timer slot by name to run one poll without waiting. Both pages then show
    // the rate read back from hw_params.
    QVERIFY(QMetaObject::invokeMethod(&USBAudioManager::instance(), "in_mTimer_timeout"));
    QCOMPARE(rates->currentText(), QStringLiteral("96000 Hz"));
    QCOMPARE(game.sampleRate(), 96000);

    // A failing tool: the entry before comes back and nothing is reported.
    PlatformTree::writeFile(run.filePath(QStringLiteral("fail")), QString());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pw-metadata failed"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to set sample rate"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the host refused"));
    pick(rates, QStringLiteral("48000 Hz"));
    QCOMPARE(rates->currentText(), QStringLiteral("96000 Hz"));
    QCOMPARE(sent.size(), 0);

    // Without the server's socket the selection shows the rate, disabled.
    QFile::remove(run.filePath(QStringLiteral("pipewire-0")));
    // Restarting the poll makes it notice the missing socket.
    USBAudioManager::instance().stop();
    USBAudioManager::instance().start();
    QVERIFY(!rates->isEnabled());
    // The selection still shows the last rate read, but it is disabled and explains why.
    QCOMPARE(rates->currentText(), QStringLiteral("96000 Hz"));
    QCOMPARE(rates->toolTip(), QStringLiteral("The sample rate cannot be set on this system."));
}

ZQ_TEST_MAIN(tst_WidgetAudio)
#include "tst_WidgetAudio.moc"
