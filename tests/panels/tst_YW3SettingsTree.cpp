// The YW3's device-settings tree: the user's picks and the silent setters,
// the blank rows before the first language notification, the texts of both
// languages, the sizes at the design size, and the tree wired to the YW3's
// device object over the simulated unit.
#include "device/DeviceYW3.h"
#include "panels/YW3_PrivateWidget_SettingDevice.h"
#include "settings/SettingsTreeProbe.h"
#include "support/ModelFrameRecorder.h"
#include "support/TestMain.h"

#include <QScrollBar>
#include <QtTest>

using namespace SettingsTreeProbe;

// Each slot builds its own tree on the stack, so the only state shared between slots is the
// AppSettingsSubject singleton. The two slots that register the tree through setUpTree call
// removeObserver before the tree goes out of scope.
class tst_YW3SettingsTree : public QObject
{
    Q_OBJECT

    static QStringList entries(const QComboBox* combo)
    {
        // Gathers the combo's item texts in index order, so a comparison checks both the texts and
        // their order; an empty combo gives an empty list.
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) {
            list << combo->itemText(i);
        }
        return list;
    }

    static QStringList titles(const QTreeWidget& tree)
    {
        // Only column 0 of the top-level rows is read; child rows are left out.
        QStringList list;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            list << tree.topLevelItem(i)->text(0);
        }
        return list;
    }

    // Shown at the design size, named and registered as its owner would.
    static void setUpTree(YW3_PrivateWidget_SettingDevice& tree)
    {
        tree.setObjectName(QStringLiteral("SettingsDevice"));
        // The 440 x 244 size is the design size, the first row of theSizesFollowTheTree_data, so
        // tests using this helper see the unscaled sizes.
        tree.resize(440, 244);
        tree.show();
        // The window must be exposed before the language is set, so the language pass runs on a
        // shown tree at its final size.
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The tree is registered before modifyLanguage so that it receives the English
        // notification that fills its blank texts.
        AppSettingsSubject::instance().addObserver(&tree);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
    }

private slots:
    void picksReportTheIndex()
    {
        YW3_PrivateWidget_SettingDevice tree;
        setUpTree(tree);
        QSignalSpy spy(&tree, &YW3_PrivateWidget_SettingDevice::attributeChanged);
        // pick selects by visible text, so these calls depend on the English texts set in
        // setUpTree; Bright is the third Luminance entry.
        pick(control(tree, "Luminance"), QStringLiteral("Bright"));
        pick(control(tree, "ModeSelect"), QStringLiteral("Effect mode"));
        pick(control(tree, "Luminance"), QStringLiteral("Dim"));
        // The reports arrive in pick order and carry the entry index: Bright, the third Luminance
        // entry, gives 2; Effect mode, the second ModeSelect entry, gives 1; Dim, the first, gives
        // 0.
        QCOMPARE(spy, (QList<Triple>{triple("Luminance", "2"), triple("ModeSelect", "1"), triple("Luminance", "0")}));
        AppSettingsSubject::instance().removeObserver(&tree);
    }

    void theSettersSendNothing()
    {
        YW3_PrivateWidget_SettingDevice tree;
        tree.setObjectName(QStringLiteral("SettingsDevice"));
        // The tree here is neither shown nor registered; this direct call supplies the English
        // texts that the currentText checks below need. The spy starts after it, so the language
        // pass is not counted.
        tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QSignalSpy spy(&tree, &YW3_PrivateWidget_SettingDevice::attributeChanged);
        tree.setLuminance(1);
        tree.setModeSelect(1);
        // setLuminance(1) selects the middle entry, Normal, without a report.
        QCOMPARE(control(tree, "Luminance")->currentText(), QStringLiteral("Normal"));
        QCOMPARE(control(tree, "ModeSelect")->currentText(), QStringLiteral("Effect mode"));
        QCOMPARE(spy.size(), 0);
        // The tree's own blocking is put back as it was.
        tree.blockSignals(true);
        // The setter must restore blocking that was set from outside, not end with signals
        // unblocked, or the next check fails.
        tree.setLuminance(2);
        QVERIFY(tree.signalsBlocked());
        tree.blockSignals(false);
        // A direct index change on the combo after unblocking still reports, so the setters
        // silence only their own changes.
        control(tree, "Luminance")->setCurrentIndex(0);
        QCOMPARE(spy, QList<Triple>{triple("Luminance", "0")});
    }

    void theTextsFollowTheLanguage()
    {
        YW3_PrivateWidget_SettingDevice tree;
        // Blank until the first notification.
        QCOMPARE(titles(tree), QStringList({"", ""}));
        QCOMPARE(entries(control(tree, "Luminance")), QStringList({"", "", ""}));
        QCOMPARE(entries(control(tree, "ModeSelect")), QStringList({"", ""}));

        tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(titles(tree), QStringList({"亮度", "模式选择"}));
        QCOMPARE(entries(control(tree, "Luminance")), QStringList({"暗", "正常", "亮"}));
        QCOMPARE(entries(control(tree, "ModeSelect")), QStringList({"原声模式", "效果模式"}));

        tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(titles(tree), QStringList({"Brightness", "Mode Select"}));
        QCOMPARE(entries(control(tree, "ModeSelect")), QStringList({"Original Sound mode", "Effect mode"}));

        // Another language keeps the texts; another setting does nothing.
        tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Klingon"));
        // Only the Language key is acted on, so a Chinese value under Theme changes nothing.
        tree.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("Chinese"));
        QCOMPARE(titles(tree), QStringList({"Brightness", "Mode Select"}));
    }

    void theSizesFollowTheTree_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("indentation");
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("icon");
        // Every expected value scales with the tree's size: at twice the design size, 32 becomes
        // 64, 9 becomes 18, 40 becomes 80, 26 becomes 52 and 14 becomes 28.
        QTest::newRow("design size") << QSize(440, 244) << 32 << 9 << 40 << 26 << 14;
        QTest::newRow("twice") << QSize(880, 488) << 64 << 18 << 80 << 52 << 28;
    }

    void theSizesFollowTheTree()
    {
        QFETCH(QSize, size);
        QFETCH(int, row);
        QFETCH(int, font);
        QFETCH(int, indentation);
        QFETCH(int, combo);
        QFETCH(int, icon);
        YW3_PrivateWidget_SettingDevice tree;
        tree.resize(size);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // A language notification runs the same pass at the same size.
        tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Latin"));
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            QCOMPARE(tree.topLevelItem(i)->sizeHint(0).height(), row);
            QCOMPARE(tree.topLevelItem(i)->font(0).pixelSize(), font);
        }
        QCOMPARE(tree.indentation(), indentation);
        QCOMPARE(tree.iconSize(), QSize(icon, icon));
        QCOMPARE(control(tree, "Luminance")->height(), combo);
        QCOMPARE(control(tree, "ModeSelect")->height(), combo);
        SettingsTreeProbe::checkSpacing(tree, font, indentation);
        // The scrollbar's style sheet width is half the combo height: 13 px at the design size, 26
        // px at twice.
        QVERIFY(tree.verticalScrollBar()->styleSheet().contains(QStringLiteral("width: %1px").arg(combo / 2)));
    }

    // Wired to the YW3's device object as its owner would: each pick writes
    // its frame, the setters and the language write nothing.
    void onTheDevice()
    {
        DeviceYW3* device = nullptr;
        // create is given the address of device, which the connect below then uses, after create
        // and start have run.
        const std::unique_ptr<ModelFrameRecorder> recorder = ModelFrameRecorder::create(&device);
        QVERIFY(recorder->start());
        YW3_PrivateWidget_SettingDevice tree;
        setUpTree(tree);
        connect(&tree, &YW3_PrivateWidget_SettingDevice::attributeChanged, device,
                &DeviceYW3::in_fieldHead_attributeChanged);
        // This read discards the frames caused by setup and the English notification, so each
        // comparison below sees only its own pick's frames.
        recorder->framesAfter();

        pick(control(tree, "Luminance"), QStringLiteral("Bright"));
        // Bright, index 2 in the tree's report, reaches the unit as 1104=2.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("1104=2"));
        pick(control(tree, "ModeSelect"), QStringLiteral("Effect mode"));
        // Effect mode, index 1 in the tree's report, is written as 1109=2, and Original Sound
        // mode, index 0, as 1109=1, so ModeSelect goes to the unit one above the tree's index.
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("1109=2"));
        pick(control(tree, "ModeSelect"), QStringLiteral("Original Sound mode"));
        QCOMPARE(recorder->framesAfter(), ModelFrameRecorder::reports("1109=1"));
        tree.setLuminance(0);
        tree.setModeSelect(1);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        // Neither the silent setters nor the Chinese notification add a frame, so only picks reach
        // the device.
        QCOMPARE(recorder->framesAfter(), QList<QByteArray>());
        AppSettingsSubject::instance().removeObserver(&tree);
    }
};

ZQ_TEST_MAIN(tst_YW3SettingsTree)
#include "tst_YW3SettingsTree.moc"
