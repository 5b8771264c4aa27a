// The device-settings trees wired to the simulated ZQ40 as the main window
// wires them: the Prof and Game trees to the device object's settings slot,
// the HiFi tree to its HiFi slot. Each user action writes its one frame;
// setters, language and theme write nothing.

#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "resources/ResourceBundle.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"

#include "SettingsTreeProbe.h"

#include <QRawFont>
#include <QSlider>
#include <QtTest>

#include <memory>

using namespace SettingsTreeProbe;

namespace {

using Reports = QList<QByteArray>;

// Wraps the one output report the simulator builds for the command and value into a list, to
// compare with written().
Reports frame(quint16 command, qint32 value)
{
    return {SimulatedZQ40::outputReport(command, value)};
}

// Returns the first row, at any depth, whose caption matches exactly, or null.
QTreeWidgetItem* row(const QTreeWidget& tree, const char* caption)
{
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Expands each top-level row; rows deeper down keep their own state.
void expandAll(QTreeWidget& tree)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        tree.topLevelItem(i)->setExpanded(true);
    }
}

} // namespace

class tst_SettingsTreesOnDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mSim = std::make_unique<SimulatedZQ40>();
        mSim->setAnswersAuthentication(false);
        mSim->setAnswersHeartbeat(false);
        mDevice = std::make_unique<DeviceZQ40>();
        // The HID connection is opened with the device object's vendor and product ids before the
        // device object starts.
        QVERIFY(USBHidDevice::instance().open(mDevice->vendorId(), mDevice->productId()));
        mDevice->start();

        // mConsoleTrees gets the plain tree at index 0 and the themed one at 1;
        // consoleTreesWriteTheirCommands picks them by that index.
        for (bool themed : {false, true}) {
            auto tree = std::make_unique<ZQ40_PrivateWidget4>(themed);
            // Both console trees feed the same device slot; the HiFi tree has its own.
            connect(tree.get(), &ZQ40_PrivateWidget4::attributeChanged, mDevice.get(),
                    &DeviceZQ40::in_fieldHead_attributeChanged);
            setUp(*tree);
            expandAll(*tree);
            mConsoleTrees.push_back(std::move(tree));
        }
        mHifi = std::make_unique<ZQ40_PrivateWidget7>();
        connect(mHifi.get(), &ZQ40_PrivateWidget7::attributeChanged, mDevice.get(),
                &DeviceZQ40::in_HIFIMenu_attributeChanged);
        setUp(*mHifi);
        expandAll(*mHifi);
        // Set through the subject so the lookups by English caption find their rows.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        // Drains the frames written during start-up and set-up, so the first test sees only its
        // own.
        mSim->reportsBeforeMark(*mDevice);
    }

    void cleanupTestCase()
    {
        // Observers are cleared before the trees are destroyed, so the subject keeps no pointer to
        // them.
        AppSettingsSubject::instance().clearObservers();
        mConsoleTrees.clear();
        mHifi.reset();
        mDevice.reset();
        mSim.reset();
    }

    void consoleTreesWriteTheirCommands_data()
    {
        QTest::addColumn<int>("tree");
        for (int tree : {0, 1}) {
            QTest::addRow("%s", tree ? "themed" : "plain") << tree;
        }
    }
    void consoleTreesWriteTheirCommands()
    {
        QFETCH(int, tree);
        ZQ40_PrivateWidget4& t = *mConsoleTrees.at(tree);
        const bool themed = tree == 1;

        pick(control(t, "Luminance"), QStringLiteral("Bright"));
        // Each action must write exactly one frame; written() returns only what came since its
        // previous call.
        QCOMPARE(written(), frame(0x1102, 2));
        // The same row shows "Dim screen" in the themed tree and "Screen Off" in the plain one;
        // both write the same frame.
        pick(control(t, "RotateDbClick"), themed ? QStringLiteral("Dim screen") : QStringLiteral("Screen Off"));
        QCOMPARE(written(), frame(0x1110, 15));
        click(control<QPushButton>(t, "AutoOff"));
        QCOMPARE(written(), frame(0x1104, 1));
        click(t.rowControl<QPushButton>(row(t, "Reset to factory default")));
        QCOMPARE(written(), frame(0x110C, 1));
        pick(control(t, "ModeSelect"), QStringLiteral("Pro audio mode"));
        QCOMPARE(written(), frame(0x1107, 2));
        pick(control(t, "DeviceLang"), QStringLiteral("Chinese(simplified)"));
        QCOMPARE(written(), frame(0x1113, 1));

        // The output rows reach the device through the output panel, not here.
        pick(control(t, "OutputSelect"), QStringLiteral("HP 3.5mm"));
        QCOMPARE(written(), Reports());
        if (!themed) {
            // The range menu is opened without its own event loop, so the test can click entry 3
            // and close it again.
            openWithoutLoop(rangeMenu(t), t.rowControl<QPushButton>(row(t, "Output Option")));
            clickEntry(rangeMenu(t), 3);
            QCOMPARE(written(), Reports());
            rangeMenu(t)->close();
        }
    }

    void hifiTreeWritesItsCommands()
    {
        pick(control(*mHifi, "Luminance"), QStringLiteral("Bright"));
        // The HiFi tree's luminance reaches the device through its own slot with command 0x1310,
        // not 0x1102.
        QCOMPARE(written(), frame(0x1310, 2));
    }

    void settersLanguageAndThemeWriteNothing()
    {
        // Every setter of every tree, then language and theme broadcasts, with one check at the
        // end that no frame was written.
        for (const auto& tree : mConsoleTrees) {
            tree->setLuminance(1);
            tree->setVUStyle(1);
            tree->setOutputSelect(2);
            tree->setOutRange(7);
            tree->setAutoOff(false);
            tree->setVolumeMemory(1);
            tree->setPEQMemory(0);
            tree->setRotateDbClick(5);
            tree->setLongPressUp(6);
            tree->setLongPressDown(7);
            tree->setModeSelect(1);
            tree->setDeviceLang(0);
        }
        mHifi->setLuminance(0);
        mHifi->setBalance(4);
        mHifi->setPEQ(1);
        mHifi->setPEQList({QStringLiteral("Rock")});
        mHifi->setPEQSelection(0);
        mHifi->setOutRange(3);
        mHifi->setKnobButton(2);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("#ff0000"));
        // Ends in English so later lookups by English caption still work.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        QCOMPARE(written(), Reports());
    }

    // Language and theme come through the subject's broadcast.
    void broadcastsReachEveryTree()
    {
        auto& subject = AppSettingsSubject::instance();
        subject.modifyLanguage(QStringLiteral("Chinese"));
        for (const auto& tree : mConsoleTrees) {
            // The first top-level row reads in Chinese in all three trees.
            QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("显示"));
        }
        QCOMPARE(mHifi->topLevelItem(0)->text(0), QStringLiteral("显示"));
        subject.modifyTheme(QStringLiteral("#00ff00"));
        const QSet<QRgb> green{0x00FF00};
        for (const auto& tree : mConsoleTrees) {
            QCOMPARE(iconColours(control<QPushButton>(*tree, "AutoOff")->icon(), QIcon::On), green);
        }
        // The theme also tints the HiFi PEQ switch's off icon; it stays green for the tests that
        // follow.
        QCOMPARE(iconColours(control<QPushButton>(*mHifi, "PEQ")->icon(), QIcon::Off), green);
        subject.modifyLanguage(QStringLiteral("English"));
        QCOMPARE(written(), Reports());
    }

    // Every Chinese text of the trees has its glyph in the application font.
    void chineseTextsHaveTheirGlyphs()
    {
        // The first application font is loaded as a 12-pixel raw font, only to ask which
        // characters it has glyphs for.
        QFile file(ResourceBundle::applicationFonts().first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont raw(file.readAll(), 12);
        QVERIFY(raw.isValid());
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        mHifi->setPEQSelection(-1);
        QStringList texts = allTexts(*mHifi);
        for (const auto& tree : mConsoleTrees) {
            texts << allTexts(*tree);
        }
        // Makes sure the gathered texts really are Chinese before glyphs are checked.
        QVERIFY(texts.contains(QStringLiteral("恢复出厂设置")));
        QVERIFY(texts.contains(QStringLiteral("本地配置")));
        QString missing;
        // Every character without a glyph is collected, so a failure names all of them at once.
        for (const QString& text : texts) {
            for (char32_t c : text.toUcs4()) {
                if (!raw.supportsCharacter(uint(c))) {
                    missing += QString::fromUcs4(&c, 1);
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no glyph for " + missing));
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
    }

private:
    // Returns the frames the device wrote since the previous call; each test compares it against
    // exactly the frames it expects.
    Reports written() { return mSim->reportsBeforeMark(*mDevice); }

    std::unique_ptr<SimulatedZQ40> mSim;
    std::unique_ptr<DeviceZQ40> mDevice;
    // Index 0 holds the plain tree and index 1 the themed one.
    std::vector<std::unique_ptr<ZQ40_PrivateWidget4>> mConsoleTrees;
    std::unique_ptr<ZQ40_PrivateWidget7> mHifi;
};

ZQ_TEST_MAIN(tst_SettingsTreesOnDevice)
#include "tst_SettingsTreesOnDevice.moc"
