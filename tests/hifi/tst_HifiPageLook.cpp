// The HiFi page's look and language: the language switch with every text and
// tool tip in English and Chinese, the curve placeholders, the settings
// broadcast (language now, scale factor on the next loop turn, theme never)
// and the tool-tip colour of the colour scheme.
#include "HifiPageFixture.h"

#include "app/AppSettingsSubject.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "support/ClippedTexts.h"
#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

namespace {

// Every text of the page by language: object name (or "import:N",
// "export:N", "header:N"), English, Chinese.
struct Row
{
    // Looked up by textAt or toolTipAt: either a plain object name found with findChild, or a
    // prefix and an index after a colon that picks a menu action, the preset list's header row or
    // a channel-selector segment.
    const char* where;
    // The literals become QString through fromUtf8 when compared, so the Chinese columns must stay
    // UTF-8.
    const char* english;
    const char* chinese;
};

// Each row is checked after every language switch in everyTextAndToolTipByLanguage. The two curve
// buttons read None or 未选择 because a fresh fixture has no curve loaded.
const Row kTexts[] = {
    {"header:0", "Local Presets", "本地配置"},
    {"sidebar.card.device.title", "Device Volume", "设备音量"},
    {"sidebar.card.mode.title", "Function and Mode", "功能模式"},
    {"sidebar.card.output.title", "Output Switch", "输出切换"},
    {"topbar.import", "Import", "导入"},
    {"topbar.export", "Export", "导出"},
    {"topbar.preset.title", "Preset", "预设"},
    {"topbar.source.title", "Source FR", "源频响"},
    {"topbar.target.title", "Target Curve", "目标曲线"},
    {"import:0", "Import Source", "导入源频响曲线"},
    {"import:1", "Import Target", "导入目标曲线"},
    {"import:2", "Import EQ Locally", "导入滤波参数到本地"},
    {"import:3", "Import EQ to Device", "导入滤波参数到设备"},
    {"export:0", "Export Frequency Response", "导出频响曲线"},
    {"export:1", "Export EQ", "导出滤波参数"},
    {"export:2", "Export EQ to Device", "导出滤波参数到设备"},
    {"topbar.source", "None", "未选择"},
    {"topbar.target", "None", "未选择"},
};

// Tool tips use the same three columns. selector:N rows name a segment of the channel selector,
// which has no widget of its own and answers through segmentToolTip.
const Row kToolTips[] = {
    {"topbar.pre.slider",
     "Adjusts the preamp gain before the EQ stage. Lower PRE to leave headroom and prevent output clipping.",
     "控制进入EQ 前的前级增益；衰减PRE可预留电平余量，避免输出削波"},
    {"import:0", "Imports the TXT/CSV source frequency-response curve as the starting point for PEQ.",
     "导入 TXT/CSV 源频响曲线，作为PEQ的前提条件"},
    {"import:1", "Imports the TXT/CSV target curve that defines the desired frequency response.",
     "导入 TXT/CSV 目标曲线，定义希望达到的频响目标"},
    {"import:2", "Loads an EQ filter-parameter file into the software for review, adjustment, and listening.",
     "将 EQ 滤波参数文件加载到软件里，便于查看、调整和试听"},
    {"import:3", "Writes an EQ filter-parameter file to the device and stores the settings in hardware.",
     "将 EQ 滤波参数文件写入设备 EQ，把已有参数储存在硬件上"},
    {"export:0", "Exports the current frequency-response data for backup and sharing.",
     "导出当前频响曲线数据文件，以便后续备份与分享"},
    {"export:1", "Exports the current EQ filter-parameter file for backup and sharing.",
     "导出当前 EQ 滤波参数文件，以便后续备份与分享"},
    {"export:2", "Sends the current EQ parameters to the device and stores them in hardware.",
     "把当前 EQ 参数发送到设备，储存在硬件上"},
    {"topbar.preset",
     "Switches between local software EQ presets and device EQ slots to compare different options quickly.",
     "切换本地软件 EQ 预设和设备 EQ 槽位，快速比较不同方案"},
    {"topbar.source", "The original measurement before device calibration.", "设备校准前的原始测量结果"},
    {"topbar.target", "The desired frequency-response target.", "希望达到的频响目标"},
    {"selector:0", "Edits the left and right channels together; changes apply to both L and R.",
     "联动编辑左右声道；改动同时作用于 L、R"},
    {"selector:1", "Edits only the left-channel EQ; the right channel is unaffected.",
     "仅编辑左声道 EQ；右声道不受影响"},
    {"selector:2", "Edits only the right-channel EQ; the left channel is unaffected.",
     "仅编辑右声道 EQ；左声道不受影响"},
    {"topbar.settings", "Opens the HIFI settings panel for system, device, and HIFI options.",
     "打开 HIFI 设置面板，管理系统、设备和 HIFI 相关选项"},
};

// Splits a key such as export:1 into the menu "export" and index 1, then returns that action of
// the matching tool button's menu. Any prefix other than import picks the export button, so
// callers must route header: and selector: keys elsewhere first.
QAction* menuAction(const HifiPageFixture& f, const QString& where)
{
    const QString menu = where.section(QLatin1Char(':'), 0, 0);
    // section with only a start index takes everything after the first colon; a non-numeric index
    // turns into 0 through toInt.
    const int index = where.section(QLatin1Char(':'), 1).toInt();
    auto* button = f.child<QToolButton>(menu == QLatin1String("import") ? "topbar.import" : "topbar.export");
    // QList::value gives a null pointer instead of reading past the end when the index is out of
    // range.
    return button->menu()->actions().value(index);
}

// The order of the checks matters: header:0 also contains a colon, and without the first test it
// would reach menuAction and be read from the export menu.
QString textAt(const HifiPageFixture& f, const QString& where)
{
    if (where.startsWith(QLatin1String("header:"))) {
        // The header is always row 0 of the preset list; the index in the key is not used.
        return f.child<QListWidget>("topbar.preset.list")->item(0)->text();
    }
    if (where.contains(QLatin1Char(':'))) {
        return menuAction(f, where)->text();
    }
    // Plain object names are searched recursively under the page. A label is tried first, and any
    // other widget is read as a button.
    QWidget* widget = f.page->findChild<QWidget*>(where);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return qobject_cast<QAbstractButton*>(widget)->text();
}

QString toolTipAt(const HifiPageFixture& f, const QString& where)
{
    // Checked before the generic colon test for the same reason as the header in textAt. The
    // number after the colon picks the segment; for example, selector:2 is the right-channel
    // segment in kToolTips.
    if (where.startsWith(QLatin1String("selector:"))) {
        auto* selector = f.child<TopbarChannelSelector>("topbar.channel.selector");
        return selector->segmentToolTip(where.section(QLatin1Char(':'), 1).toInt());
    }
    if (where.contains(QLatin1Char(':'))) {
        return menuAction(f, where)->toolTip();
    }
    return f.page->findChild<QWidget*>(where)->toolTip();
}

} // namespace

class TestHifiPageLook : public QObject
{
    Q_OBJECT

private slots:
    // Only the exact string Chinese turns Chinese on. The lower-case spelling and the empty string
    // both leave the page in English.
    void everyTextAndToolTipByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese") << "Chinese" << true;
        QTest::newRow("English") << "English" << false;
        QTest::newRow("chinese (lower case)") << "chinese" << false;
        QTest::newRow("empty") << "" << false;
    }
    void everyTextAndToolTipByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, chinese);
        HifiPageFixture f;
        f.page->applyLanguage(QStringLiteral("Chinese")); // from the other language first
        // Going through both languages before the one under test makes every text come from a
        // switch rather than from construction.
        f.page->applyLanguage(QStringLiteral("English"));
        f.page->applyLanguage(language);
        QCOMPARE(f.page->isChinese(), chinese);
        for (const Row& row : kTexts) {
            QCOMPARE(textAt(f, QString::fromLatin1(row.where)), QString::fromUtf8(chinese ? row.chinese : row.english));
        }
        for (const Row& row : kToolTips) {
            QCOMPARE(toolTipAt(f, QString::fromLatin1(row.where)),
                     QString::fromUtf8(chinese ? row.chinese : row.english));
        }
        // Expects clippedTexts to report nothing for the page, so every string fits its widget in
        // this language.
        QCOMPARE(clippedTexts(*f.page), QStringList());
    }

    // The stored Language value is read when the page is built, before any applyLanguage call.
    void theStoredLanguageAtConstruction()
    {
        QSettings().setValue(QStringLiteral("Language"), QStringLiteral("Chinese"));
        HifiPageFixture f;
        QVERIFY(f.page->isChinese());
        QCOMPARE(f.child<QToolButton>("topbar.source")->text(), QStringLiteral("未选择"));
        // Removing the key keeps later tests, which expect an English page at construction, from
        // reading it.
        QSettings().remove(QStringLiteral("Language"));
    }

    void curvePlaceholdersSwitchAndFileNamesStay()
    {
        HifiPageFixture f;
        auto* source = f.child<QToolButton>("topbar.source");
        auto* target = f.child<QToolButton>("topbar.target");
        // Source FR is the English title text, which the page treats as a placeholder and replaces
        // on a switch. Room.txt is a file name and is left alone.
        HIFI_Widget::setCurveButtonText(source, QStringLiteral("Source FR"));
        HIFI_Widget::setCurveButtonText(target, QStringLiteral("Room.txt"));
        f.page->applyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(source->text(), QStringLiteral("未选择"));
        // The logical text kept in curveCurrentText follows the placeholder too, not only the
        // shown text.
        QCOMPARE(source->property("curveCurrentText").toString(), QStringLiteral("未选择"));
        QCOMPARE(target->text(), QStringLiteral("Room.txt"));
        // The Chinese title counts as a placeholder just as the English one does, so the target
        // goes back to None.
        HIFI_Widget::setCurveButtonText(target, QStringLiteral("目标曲线"));
        f.page->applyLanguage(QStringLiteral("English"));
        QCOMPARE(source->text(), QStringLiteral("None"));
        QCOMPARE(target->text(), QStringLiteral("None"));
    }

    void peqButtonReadsMstWhileTheSoftwareSetIsShown()
    {
        HifiPageFixture f;
        auto* peq = f.child<SidebarSplitDropdownButton>("sidebar.mode.eq");
        // Selection 2 picks the third name, EQ3, which the button shows while device sets are on
        // the graph.
        f.page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        f.page->setPeqSelection(2);
        f.page->applyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(peq->text(), QStringLiteral("EQ3"));
        f.page->graph()->showSoftwareEq();
        f.page->applyLanguage(QStringLiteral("English"));
        // Once the graph shows the software EQ, the button reads MST in place of the device set
        // name.
        QCOMPARE(peq->text(), QStringLiteral("MST"));
        f.page->setPeqSelection(5); // no such set: nothing changes
        // The index stays at -1 from showSoftwareEq; an out-of-range selection does not move it.
        QCOMPARE(f.page->graph()->activeEqSetIndex(), -1);
        // None of these calls, including the valid selection, sends anything to the device.
        QVERIFY(f.sent.isEmpty());
    }

    void settingsBroadcast()
    {
        HifiPageFixture f;
        const QString sheet = f.page->styleSheet();
        // A theme change must leave the page's style sheet exactly as it was.
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("Blue"));
        QCOMPARE(f.page->styleSheet(), sheet);
        QVERIFY(!f.page->isChinese());

        // The sender name is arbitrary: the page reacts to the attribute name and value whatever
        // the first argument says.
        emit AppSettingsSubject::instance().attributeChanged(QStringLiteral("anyone"), QStringLiteral("ModifyLanguage"),
                                                             QStringLiteral("Chinese"));
        QVERIFY(f.page->isChinese());
        QCOMPARE(f.child<QToolButton>("topbar.import")->text(), QStringLiteral("导入"));
    }

    // The scale factor lays the page out again and has the graph rebuild its
    // layout and repaint, once the event loop has turned; a settled graph
    // paints nothing by itself.
    void scaleFactorActsOnTheNextLoopTurn()
    {
        HifiPageFixture f;
        // Settled: what the page posted on its show has run.
        QVERIFY(repainted(*f.page->graph()));
        // Counts Paint events that reach the graph. Returning false lets every event through, so
        // painting itself is not stopped.
        struct GraphPaints : QObject
        {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        f.page->graph()->installEventFilter(&counter);
        // Running the event loop for 50 ms with the filter installed shows that the settled graph
        // paints nothing on its own. Any later paint therefore comes from the scale change.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        emit AppSettingsSubject::instance().attributeChanged(QStringLiteral("AppSettings"),
                                                             QStringLiteral("ModifyScaleFactor"), QStringLiteral("1.5"));
        // Right after the signal nothing has painted yet, because the relayout waits for the next
        // turn of the loop.
        QCOMPARE(counter.paints, 0);
        // QTRY_VERIFY keeps running the event loop until the condition holds or its timeout runs
        // out.
        QTRY_VERIFY(counter.paints > 0);
        // After the relayout the graph keeps the 1108 by 696 size it has at the console size.
        QCOMPARE(f.page->graph()->size(), QSize(1108, 696));
    }

    void toolTipColourFollowsThePalette()
    {
        const QPalette original = QGuiApplication::palette();
        QPalette light = original;
        // Grey 128 counts as light, while messageBoxFollowsTheColourScheme treats 127 as dark, so
        // the boundary lies between the two.
        light.setColor(QPalette::Window, QColor(128, 128, 128)); // lightness 128: light
        QApplication::setPalette(light);
        // The fixture is built after the palette is set, so the light tool-tip colour comes from
        // construction.
        HifiPageFixture f;
        QVERIFY(f.page->styleSheet().contains(QStringLiteral("QToolTip { color: black;")));

        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        // Changing the palette while the page already exists must rewrite its style sheet to the
        // white tool-tip colour.
        QApplication::setPalette(dark);
        QVERIFY(f.page->styleSheet().contains(QStringLiteral("QToolTip { color: white;")));
        // The rewritten sheet still names the page's font family.
        QVERIFY(f.page->styleSheet().contains(QStringLiteral("font-family: \"Noto Sans SC\";")));
        // Restores the palette so later tests start from the platform's colours.
        QApplication::setPalette(original);
    }
};

ZQ_TEST_MAIN(TestHifiPageLook)
#include "tst_HifiPageLook.moc"
