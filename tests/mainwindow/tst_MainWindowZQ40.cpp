// The ZQ40 console window as constructed: its page tree, the proportional
// layout, what closing and minimising do to the floating windows, the
// observer lists, the settings windows, the window's handlers, the Prof
// columns, the Game rows and the theme.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "connect/DeviceConnector.h"
#include "device/CommandId.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "device/ZQ40Command.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldLoopbackS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "fields/columns/FieldOutputS1M1.h"
#include "fields/headers/FieldHeadS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/PendingCalls.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget3_1.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetAudio2.h"
#include "settings/WidgetSytem2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "strips/RoutingStripFixture.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/GameThemePixmaps.h"
#include "widgets/WidgetPicture.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/indicators/GIFViewer.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Names come back in the list's order, so comparing the result against a literal list checks both
// which observers are registered and the order they were added in.
QStringList observerNames(const QList<WorkspaceObserver*>& observers)
{
    QStringList names;
    for (const WorkspaceObserver* observer : observers) {
        names << observer->observerName();
    }
    return names;
}

// Reads the text of each button on the body's tab bar, left to right. The language checks compare
// these texts against the expected titles of the four settings tabs.
QStringList tabTexts(const TabWindowBody* body)
{
    QStringList texts;
    for (const QPushButton* tab : body->tabBar()->buttons()) {
        texts << tab->text();
    }
    return texts;
}

// Returns one entry per grid row, including rows whose stretch is 0. The expected list must
// therefore be exactly rowCount() long, and a stray extra row fails the comparison.
QList<int> rowStretches(const QGridLayout* layout)
{
    QList<int> stretches;
    for (int row = 0; row < layout->rowCount(); ++row) {
        stretches << layout->rowStretch(row);
    }
    return stretches;
}

// Same as rowStretches, but for the grid's columns: one entry per column, zeros included.
QList<int> columnStretches(const QGridLayout* layout)
{
    QList<int> stretches;
    for (int column = 0; column < layout->columnCount(); ++column) {
        stretches << layout->columnStretch(column);
    }
    return stretches;
}

// The order is left, top, right, bottom. So {10, 0, 0, 0} means only a 10 px left margin, and {0,
// 0, 3, 0} means only a 3 px right margin.
QList<int> margins(const QLayout* layout)
{
    const QMargins m = layout->contentsMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

// Looks up the strip's "widgetToolButton" selector, which must exist and have a menu. It takes the
// top-level menu actions that have a submenu and whose text is exactly the group name, and
// collects the entries of those submenus. Example: OTG OUT's "Input" group gives "IN 1,IN 2,IN
// 1+2" and sets *count to 3. If no action matches, the result is an empty string and *count is 0.
// If two actions share the name, their entries run together.
QString inputGroup(QWidget* strip, const QString& group, int* count)
{
    auto* selector = strip->findChild<ToolButtonS1M1*>("widgetToolButton");
    QStringList entries;
    for (QAction* action : selector->menu()->actions()) {
        if (action->menu() && action->text() == group) {
            for (QAction* entry : action->menu()->actions()) {
                entries << entry->text();
            }
        }
    }
    *count = int(entries.size());
    return entries.join(QLatin1Char(','));
}

// The first fully opaque pixel of a picture, (-1, -1) when there is none.
QPoint firstOpaque(const QImage& image)
{
    // Scans row by row and left to right within each row, so the result is the topmost, then
    // leftmost, fully opaque pixel. Only alpha 255 counts, so anti-aliased edge pixels are passed
    // over and the colour read there is the plain tint rather than a blend.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                return QPoint(x, y);
            }
        }
    }
    // Reached only when no pixel is fully opaque. The theme check first asserts that x >= 0 before
    // it samples a colour.
    return QPoint(-1, -1);
}

// What the mode switch does on entering a page: its observers take a new workspace.
void openNewWorkspace(const QList<WorkspaceObserver*>& observers, const QString& name)
{
    // First registers the observers on the shared workspace subject, then creates and opens the
    // file, so each of those observers receives the new workspace.
    WorkspaceSubject& workspace = WorkspaceSubject::instance();
    workspace.addObservers(observers);
    const QString path = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".ini");
    // Deleting any file left in the temp folder under the same name makes each call start from a
    // freshly created workspace file.
    QFile::remove(path);
    workspace.createFile(path, "ZQ40");
    workspace.modifyFile(path, 0);
}

// The three placeholders take the theme's red, green and blue, and the alpha is fixed at 30. For
// example, #102030 gives rgba(16, 32, 48,30).
const QString kThemeStyle = QStringLiteral("background:rgba(%1, %2, %3,30);border: none;");

} // namespace

// Each slot builds its own window and reads or writes the shared settings and workspace subjects.
// That is why init() resets the console store before every slot runs.
class tst_MainWindowZQ40 : public QObject
{
    Q_OBJECT

private slots:
    // Clears the stored console settings before each slot, so that values such as PageID,
    // PageProfWidth, the theme history and the teaching-tip flags written by one slot are not read
    // by the next.
    void init() { resetConsoleStore(); }

    // Checks the widget tree the form builds: each widget's class and parent, the page order in
    // the stack, the stretch and margin numbers, and the state the constructor leaves behind.
    void pageTreeAsBuilt()
    {
        MainWindow_ZQ40 window;
        Ui_MainWindow_ZQ40& ui = *window.ui;
        // One expected widget: its name, its exact class name, and the name of its parent widget.
        struct Row
        {
            const char* name;
            const char* className;
            const char* parent;
        };
        const Row rows[] = {
            {"centralWidget", "QWidget", "MainWindow_ZQ40"},
            {"stackedWidget", "QStackedWidget", "centralWidget"},
            {"PageFcty", "QWidget", "stackedWidget"},
            {"PageFctyFieldHead", "FieldHeadS1M2", "PageFcty"},
            {"PageFctyFrameBody", "QFrame", "PageFcty"},
            {"PageFctyLabel", "QLabel", "PageFctyFrameBody"},
            {"PageFctyPushButton1", "QPushButton", "PageFctyFrameBody"},
            {"PageFctyPushButton2", "QPushButton", "PageFctyFrameBody"},
            {"PageGame", "QWidget", "stackedWidget"},
            {"PageGameFieldHead", "FieldHeadS1M4", "PageGame"},
            {"PageGameFrameBody", "QFrame", "PageGame"},
            {"PageGameFieldInput", "FieldOriginS1M2", "PageGameFrameBody"},
            {"line", "QFrame", "PageGameFrameBody"},
            {"PageGameFieldPlayback", "FieldOriginS1M2", "PageGameFrameBody"},
            {"line_2", "QFrame", "PageGameFrameBody"},
            {"PageGameFieldOutput", "FieldOriginS1M2", "PageGameFrameBody"},
            {"PageProf", "QWidget", "stackedWidget"},
            {"PageProfFieldHead", "FieldHeadS1M3", "PageProf"},
            {"PageProfSplitterIE_MLO", "QSplitter", "PageProf"},
            {"PageProfFrameIE", "QFrame", "PageProfSplitterIE_MLO"},
            {"PageProfFieldInput", "FieldInputS1M1", "PageProfFrameIE"},
            {"PageProfFieldEffect", "FieldEffectS1M1", "PageProfFrameIE"},
            {"PageProfFrameMLO", "QFrame", "PageProfSplitterIE_MLO"},
            {"PageProfFieldMixer", "FieldMixerS1M1", "PageProfFrameMLO"},
            {"PageProfFrameLO", "QFrame", "PageProfFrameMLO"},
            {"PageProfSplitterL_O", "QSplitter", "PageProfFrameLO"},
            {"PageProfFieldLoopback", "FieldLoopbackS1M1", "PageProfSplitterL_O"},
            {"PageProfFieldOutput", "FieldOutputS1M1", "PageProfSplitterL_O"},
            {"PageHiFi", "QWidget", "stackedWidget"},
            {"statusBar", "QStatusBar", "MainWindow_ZQ40"},
        };
        // The set-ups rename the header bars and columns after the form built them.
        const QHash<QObject*, QString> formNames = {

            {static_cast<QObject*>(ui.PageFctyFieldHead), QStringLiteral("PageFctyFieldHead")},
            {static_cast<QObject*>(ui.PageGameFieldHead), QStringLiteral("PageGameFieldHead")},
            {static_cast<QObject*>(ui.PageProfFieldHead), QStringLiteral("PageProfFieldHead")},
            {static_cast<QObject*>(ui.PageGameFieldInput), QStringLiteral("PageGameFieldInput")},
            {static_cast<QObject*>(ui.PageGameFieldPlayback), QStringLiteral("PageGameFieldPlayback")},
            {static_cast<QObject*>(ui.PageGameFieldOutput), QStringLiteral("PageGameFieldOutput")},
            {static_cast<QObject*>(ui.PageProfFieldInput), QStringLiteral("PageProfFieldInput")},
            {static_cast<QObject*>(ui.PageProfFieldEffect), QStringLiteral("PageProfFieldEffect")},
            {static_cast<QObject*>(ui.PageProfFieldMixer), QStringLiteral("PageProfFieldMixer")},
            {static_cast<QObject*>(ui.PageProfFieldLoopback), QStringLiteral("PageProfFieldLoopback")},
            {static_cast<QObject*>(ui.PageProfFieldOutput), QStringLiteral("PageProfFieldOutput")}};
        // Prefers the name the form gave a widget, because the set-ups rename those widgets
        // afterwards. Any other widget falls back to its objectName. A null parent gives an empty
        // string, so the comparison fails instead of dereferencing a null pointer.
        const auto nameOf = [&](QObject* object) {
            return formNames.value(object, object ? object->objectName() : QString());
        };
        // If two widgets end up with the same name, the later one found replaces the earlier. The
        // names listed in rows must therefore be unique for each lookup to be meaningful.
        QHash<QString, QWidget*> byName;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            byName.insert(nameOf(widget), widget);
        }
        // Each row must resolve to a widget, with exactly the listed class (subclasses do not
        // match) and under the listed parent.
        for (const Row& row : rows) {
            QWidget* widget = byName.value(QString::fromLatin1(row.name));
            QVERIFY2(widget, row.name);
            QCOMPARE(widget->metaObject()->className(), row.className);
            QCOMPARE(nameOf(widget->parentWidget()), QString::fromLatin1(row.parent));
        }
        QCOMPARE(window.objectName(), QString("MainWindow_ZQ40"));
        QCOMPARE(window.minimumSize(), QSize(1100, 645));
        // Pins both ends of the stack: the factory page is at index 0 and the HiFi page at index
        // 3.
        QCOMPARE(ui.stackedWidget->widget(0), ui.PageFcty);
        QCOMPARE(ui.stackedWidget->widget(3), ui.PageHiFi);

        // Each stretch pair adds up to 645, the minimum window height: a 20 px header over a 625
        // px body at the minimum size, in that ratio above it.
        QCOMPARE(rowStretches(ui.gridLayout_23), QList<int>({20, 625}));
        QCOMPARE(rowStretches(ui.gridLayout_13), QList<int>({20, 625}));
        QCOMPARE(rowStretches(ui.gridLayout), QList<int>({20, 625}));
        QCOMPARE(rowStretches(ui.gridLayout_19), QList<int>({50, 100, 50}));
        QCOMPARE(rowStretches(ui.gridLayout_20), QList<int>({100, 5, 20}));
        // The outer columns weigh 40 each against 100 for the middle, so the middle column gets
        // 100/180 of the width.
        QCOMPARE(columnStretches(ui.gridLayout_21), QList<int>({40, 100, 40}));
        QCOMPARE(columnStretches(ui.gridLayout_22), QList<int>({100, 30, 10, 30, 100}));
        QCOMPARE(columnStretches(ui.gridLayout_4), QList<int>({85}));
        // Reads one stretch per layout item, separators included. The two separator lines at items
        // 1 and 3 carry 0, so only the three rows share the height, in the ratio 205:168:168.
        QList<int> gameRows;
        for (int item = 0; item < ui.verticalLayout->count(); ++item) {
            gameRows << ui.verticalLayout->stretch(item);
        }
        QCOMPARE(gameRows, QList<int>({205, 0, 168, 0, 168}));
        QCOMPARE(ui.verticalLayout->itemAt(1)->widget(), ui.line);
        QCOMPARE(ui.verticalLayout->itemAt(3)->widget(), ui.line_2);
        // The left column has a 10 px left margin and the right column a 10 px right margin; this
        // is their spacing as built, before any resize rescales it.
        QCOMPARE(margins(ui.gridLayout_2), QList<int>({10, 0, 0, 0}));
        QCOMPARE(margins(ui.gridLayout_3), QList<int>({0, 0, 10, 0}));
        QCOMPARE(ui.gridLayout_2->verticalSpacing(), 6);
        QCOMPARE(ui.gridLayout_4->horizontalSpacing(), 6);
        QCOMPARE(ui.PageProfSplitterIE_MLO->handleWidth(), 6);
        QCOMPARE(ui.line->frameShape(), QFrame::HLine);

        // As built, the stack shows index 3 while the current page id is 2. The constructor does
        // not show the window, and it stores PageID 2 into the freshly reset store.
        QCOMPARE(ui.stackedWidget->currentIndex(), 3);
        QCOMPARE(window.mCurrentPage, 2);
        QVERIFY(!window.isVisible());
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageID").toInt(), 2);
        QCOMPARE(window.styleSheet(), QString("MainWindow_ZQ40 { background-color: #000000; }"));
        QVERIFY(ui.statusBar->styleSheet().startsWith("QStatusBar {   background-color: rgb(31, 31, 31);"));
    }

    // The program's creator: a console with the program's title and icon
    // (every size of the icon file), owned by the connection window yet a
    // top-level window of its own, on the connection window's screen.
    void creatorGivesTheConsoleItsTitleAndIcon()
    {
        // The window is made by the creator rather than by the constructor, so title, icon, parent
        // and screen all come from the connection window passed in.
        DeviceConnector connector;
        std::unique_ptr<MainWindow_ZQ40> window(MainWindow_ZQ40::create(&connector));
        QCOMPARE(window->windowTitle(), QStringLiteral("ZQ Control Center"));
        // QIcon lists its sizes in no promised order, so they are sorted by width before being
        // compared with the seven sizes the icon file holds.
        QList<QSize> sizes = window->windowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        // The window has the connection window as its parent, yet it is still a window of its own
        // with type Qt::Window rather than a child widget.
        QCOMPARE(window->parentWidget(), &connector);
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowType(), Qt::Window);
        QCOMPARE(window->screen(), connector.screen());
    }

    // A PageID already in the store survives construction. pageTreeAsBuilt, by contrast, sees 2
    // written into an empty store.
    void storedPageIdIsKept()
    {
        AppSettingsSubject::writeSetting("ZQ40/PageID", 1);
        MainWindow_ZQ40 window;
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageID").toInt(), 1);
    }

    // Shows that spacing, margins, handle widths and the status bar height are derived from the
    // window height, and that the stored Prof width follows the window only under the conditions
    // checked below.
    void proportionalLayout()
    {
        MainWindow_ZQ40 window;
        Ui_MainWindow_ZQ40& ui = *window.ui;
        // The window is sized above the minimum before it is shown, so the later resize to
        // 1100×645 is a real size change that triggers the proportional update.
        window.resize(1200, 700);
        window.show();
        window.resize(1100, 645);
        // The shown window's resize arrives through events, so QTRY waits for it before the
        // derived sizes are read.
        QTRY_COMPARE(window.size(), QSize(1100, 645));
        // At 645 px high, 645 × 0.0248 = 15.996, truncated to 15. The 3 px spacings and handles
        // follow the same pattern: 645 × 0.0047 = 3.03, truncated to 3.
        QCOMPARE(ui.statusBar->height(), 15);
        QCOMPARE(ui.gridLayout->verticalSpacing(), 3);
        QCOMPARE(margins(ui.gridLayout), QList<int>({0, 0, 0, 3}));
        QCOMPARE(ui.PageProfSplitterIE_MLO->handleWidth(), 3);
        QCOMPARE(ui.PageProfSplitterL_O->handleWidth(), 3);
        QCOMPARE(margins(ui.gridLayout_2), QList<int>({3, 0, 0, 0}));
        QCOMPARE(margins(ui.gridLayout_3), QList<int>({0, 0, 3, 0}));
        QCOMPARE(ui.gridLayout_4->horizontalSpacing(), 3);
        // At this size the form's stored margins are replaced by scaled ones: 22 on each side and
        // 9 at the bottom.
        QCOMPARE(margins(ui.gridLayout_12), QList<int>({22, 0, 22, 9}));
        QCOMPARE(ui.line->height(), 1);
        QCOMPARE(ui.line_2->height(), 1);

        // The stored Prof width follows the window only on the Prof page, and only once it exists.
        window.resize(1150, 645);
        QTRY_COMPARE(window.width(), 1150);
        // PageProfWidth is not written while it does not exist yet, even though page 2 is current
        // after construction.
        QVERIFY(!AppSettingsSubject::readSetting("ZQ40/PageProfWidth").isValid());
        AppSettingsSubject::writeSetting("ZQ40/PageProfWidth", 1000);
        // Page 1 is not the Prof page, so the stored 1000 must survive the resize to 1160.
        window.mCurrentPage = 1;
        window.resize(1160, 645);
        QTRY_COMPARE(window.width(), 1160);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageProfWidth").toInt(), 1000);
        // Back on page 2 the stored width takes the new window width, 1170.
        window.mCurrentPage = 2;
        window.resize(1170, 645);
        QTRY_COMPARE(window.width(), 1170);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageProfWidth").toInt(), 1170);
    }

    // A hidden window takes its metrics with its page's size, so the layout
    // that places the strips when it is shown is the only one: a second pass
    // would resize (and restyle) every strip again before the first frame.
    void shownPageIsLaidOutOnce()
    {
        // Pins the claim in the comment above: showPage on a hidden window already applies the
        // height-derived metrics, and showing the window then costs one resize per widget.
        MainWindow_ZQ40 window;
        Ui_MainWindow_ZQ40& ui = *window.ui;
        window.showPage(2);
        QVERIFY(!window.isVisible());
        // The same ratio proportionalLayout shows at 645 px, here computed from whatever height
        // the hidden window has.
        QCOMPARE(ui.statusBar->height(), int(window.height() * 0.0248));
        QCOMPARE(ui.PageProfSplitterIE_MLO->handleWidth(), int(window.height() * 0.0047));

        // Counts resize events on the watched object. It returns false so each event still reaches
        // the widget.
        struct ResizeCount : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Resize ? 1 : 0;
                return false;
            }
        };
        ResizeCount splitter;
        ResizeCount column;
        // The filters are installed after showPage, so only the resizes caused by showing the
        // window are counted.
        ui.PageProfSplitterIE_MLO->installEventFilter(&splitter);
        ui.PageProfFieldMixer->installEventFilter(&column);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Posted events are flushed and processed before counting, so a deferred second layout
        // pass would already have raised the counts to 2.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(splitter.count, 1);
        QCOMPARE(column.count, 1);
        QCOMPARE(ui.statusBar->height(), int(window.height() * 0.0248));
    }

    void closingHidesTheFloatingWindowsAndKeepsTheLink()
    {
        // LinkedConsole connects the window to a simulated device, so the check after closing can
        // see the frames the window still writes.
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.show();
        // Closing before the settings windows exist hides the others.
        window.mEqHP->show();
        // close() returns false, because the close is refused. The window and its open floating
        // windows are hidden instead, as checked after the last close.
        QVERIFY(!window.close());
        QVERIFY(!window.mEqHP->isVisible());
        window.show();
        // Closing before the HiFi settings window exists hides the others.
        window.ensureProfSettings();
        window.ensureGameSettings();
        window.mProfSettingsWindow->show();
        // The HiFi settings window must still be null here. This is the null case the close below
        // has to handle.
        QVERIFY(!window.mHiFiSettingsWindow);
        QVERIFY(!window.close());
        QVERIFY(!window.mProfSettingsWindow->isVisible());
        window.show();
        window.ensureHiFiPage();
        window.ensureHiFiSettings();
        // Every floating window, with the three lazily built settings windows now present. All are
        // shown so that a single close must hide each one.
        const QList<QWidget*> floating = {window.mProfSettingsWindow.get(),
                                          window.mEqHP.get(),
                                          window.mEqIN1.get(),
                                          window.mEqIN2.get(),
                                          window.mCompressorIN1.get(),
                                          window.mCompressorIN2.get(),
                                          window.mExpanderIN1.get(),
                                          window.mExpanderIN2.get(),
                                          window.mDenoiseIN1.get(),
                                          window.mDenoiseIN2.get(),
                                          window.mDucking.get(),
                                          window.mGameSettingsWindow.get(),
                                          window.mCustomToneDialog.get(),
                                          window.mPaletteWindow.get(),
                                          window.mHiFiSettingsWindow.get()};
        for (QWidget* floater : floating) {
            floater->show();
        }
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        for (QWidget* floater : floating) {
            QVERIFY2(!floater->isVisible(), qPrintable(floater->objectName()));
        }
        // The device keeps running after the close. A heartbeat sent now still produces exactly
        // one 0x110B frame with value 1, so the link is kept.
        QVERIFY(window.mDevice->isRunning());
        window.mDevice->in_fieldSystem_attributeChanged("MainWindow", "HeartBeat", "1");
        QCOMPARE(console.written(), QList<QByteArray>({SimulatedZQ40::outputReport(0x110B, 1)}));
    }

    void minimisingTakesTheOpenDialogsAlong()
    {
        MainWindow_ZQ40 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // EQ IN1 is the open dialog that the first minimise and restore, done before the settings
        // window exists, must leave visible.
        window.mEqIN1->show();
        // Before the settings window exists, then with it open.
        window.setWindowState(Qt::WindowMinimized);
        window.setWindowState(Qt::WindowNoState);
        QVERIFY(window.mEqIN1->isVisible());
        window.ensureProfSettings();
        window.mProfSettingsWindow->show();
        // Ducking stays visible through the minimise below, unlike EQ IN1 and the Prof settings
        // window, which are hidden and then shown again.
        window.mDucking->show();
        // EQ IN2 is hidden again before the minimise, so restoring must not reopen it. Only
        // windows that were open when the window was minimised come back.
        window.mEqIN2->show();
        window.mEqIN2->hide();
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(!window.mEqIN1->isVisible());
        QVERIFY(!window.mProfSettingsWindow->isVisible());
        QVERIFY(window.mDucking->isVisible());
        window.setWindowState(Qt::WindowNoState);
        QVERIFY(window.mEqIN1->isVisible());
        QVERIFY(window.mProfSettingsWindow->isVisible());
        QVERIFY(!window.mEqIN2->isVisible());
        // EQ HP was never shown, so a restore must not show it either.
        QVERIFY(!window.mEqHP->isVisible());
        // After the restore, EQ IN1 no longer carries the hidden-by-minimise mark, so a later
        // restore would not treat it as pending.
        QVERIFY(!window.mEqIN1->isHiddenByMinimize());
        QVERIFY(window.mDucking->isVisible());
    }

    // The floating windows cost no styling before they are first opened:
    // once the console has shown and the event loop has run, none is
    // polished or the console's child yet, and nothing in them is styled
    // (but the scroll bars an EQ window's band list styles as it is made).
    // The one opened becomes the console's tool window, styled whole; the
    // others still wait.
    void floatingWindowsAreStyledWhenFirstOpened()
    {
        // Shows that the floating windows stay unparented and unpolished until first shown, and
        // that showing one polishes only that window.
        MainWindow_ZQ40 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // Counts the window itself plus every descendant widget that Qt has polished, which is the
        // stage at which style sheets are applied.
        const auto polished = [](QWidget* top) {
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            widgets.prepend(top);
            return std::count_if(widgets.cbegin(), widgets.cend(),
                                 [](const QWidget* widget) { return widget->testAttribute(Qt::WA_WState_Polished); });
        };
        // The three EQ windows are kept out of this list because their band lists style scroll
        // bars while being built. They get only the top-level and content checks, not the zero
        // count.
        const QList<FramelessWindowBase*> unstyled = {
            window.mDucking.get(),     window.mCompressorIN1.get(),    window.mCompressorIN2.get(),
            window.mExpanderIN1.get(), window.mExpanderIN2.get(),      window.mDenoiseIN1.get(),
            window.mDenoiseIN2.get(),  window.mCustomToneDialog.get(), window.mPaletteWindow.get()};
        const QList<FramelessWindowBase*> eqs = {window.mEqIN1.get(), window.mEqIN2.get(), window.mEqHP.get()};
        // Before being opened, every floating window has no parent, and neither it nor its content
        // widget has been polished.
        for (FramelessWindowBase* floater : unstyled + eqs) {
            const char* name = floater->metaObject()->className();
            QVERIFY2(!floater->parentWidget(), name);
            QVERIFY2(!floater->testAttribute(Qt::WA_WState_Polished), name);
            QVERIFY2(!floater->contentWidget()->testAttribute(Qt::WA_WState_Polished), name);
        }
        for (FramelessWindowBase* floater : unstyled) {
            QVERIFY2(polished(floater) == 0, floater->metaObject()->className());
        }
        window.mCompressorIN1->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.mCompressorIN1.get()));
        // Once shown, the compressor window is reparented to the console as a tool window.
        QCOMPARE(window.mCompressorIN1->parentWidget(), &window);
        QCOMPARE(window.mCompressorIN1->windowType(), Qt::Tool);
        // Every widget in the opened window is polished: all its descendants plus the window
        // itself. The window next to it, never opened, still counts 0.
        QCOMPARE(polished(window.mCompressorIN1.get()), window.mCompressorIN1->findChildren<QWidget*>().size() + 1);
        QCOMPARE(polished(window.mCompressorIN2.get()), 0);
    }

    void observerListsInLoadingOrder()
    {
        MainWindow_ZQ40 window;
        // The Prof list runs in loading order: the floating effect windows first, then each
        // column's observer followed by its strips, from input through output.
        QCOMPARE(observerNames(window.mObserversProf),
                 QStringList({"Ducking",        "EQ_IN1",         "EQ_IN2",        "EQ_HP",
                              "Compressor_IN1", "Compressor_IN2", "Expander_IN1",  "Expander_IN2",
                              "Denoise_IN1",    "Denoise_IN2",    "FieldInput",    "Input_IN1",
                              "Input_IN2",      "Input_OTGIN",    "FieldMixer",    "Mixer_IN12",
                              "Mixer_OTGIN",    "Mixer_FX",       "Mixer_PB12",    "Mixer_PB34",
                              "Mixer_PB56",     "Mixer_PB78",     "FieldEffect",   "Effect_Integration",
                              "FieldLoopback",  "Loopback_LB12",  "Loopback_LB34", "Loopback_LB56",
                              "FieldOutput",    "Output_HP",      "Output_OTGOUT"}));
        QCOMPARE(observerNames(window.mObserversGame),
                 QStringList({"FieldInput", "Input_IN1", "Input_IN2", "Input_OTGIN", "FieldPlayback", "Mixer_PB12",
                              "Mixer_PB34", "Mixer_PB56", "FieldOutput", "Output_HP", "Output_OTGOUT",
                              "Output_RECORDING", "Custom"}));
        // The Game set-up registers its floating windows last; the Game settings
        // window, built when first opened, registers its own after them.
        const QList<AppSettingsObserver*>& observers = AppSettingsSubject::instance().observers();
        // The two floating windows of the Game set-up are the last observers registered on the
        // settings subject after construction.
        QCOMPARE(observers.mid(observers.size() - 2),
                 QList<AppSettingsObserver*>({window.mCustomToneDialog.get(), window.mPaletteWindow.get()}));
        window.ensureGameSettings();
        // Building the Game settings window appends five observers, in this order: the window,
        // then its system, audio, about and device pages.
        QCOMPARE(observers.mid(observers.size() - 5),
                 QList<AppSettingsObserver*>({window.mGameSettingsWindow.get(), window.mGameSystemPage.get(),
                                              window.mGameAudioPage.get(), window.mGameAboutPage.get(),
                                              window.mGameDevicePage.get()}));
    }

    void settingsWindowsAndTheirTabs()
    {
        MainWindow_ZQ40 window;
        // Built when first opened; a window built after a broadcast takes it.
        QVERIFY(!window.mProfSettingsWindow);
        QVERIFY(!window.mGameSettingsWindow);
        window.ensureProfSettings();
        // Built under the default English, the third tab reads "ASIO". After an English broadcast
        // it reads "Sample", as the check further down shows.
        QCOMPARE(tabTexts(window.mProfSettingsWindow->body()), QStringList({"System", "Device", "ASIO", "About"}));
        // The Game window is built after the switch to Chinese, so it must take the Chinese titles
        // when it is built, not wait for the next broadcast.
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        window.ensureGameSettings();
        QCOMPARE(tabTexts(window.mGameSettingsWindow->body()),
                 QStringList({"系统设置", "设备设置", "采样率设置", "关于"}));
        QCOMPARE(window.mProfSettingsWindow->objectName(), QString("Settings"));
        QCOMPARE(window.mGameSettingsWindow->objectName(), QString("Settings"));
        // In both windows, stack index 2 holds that window's own audio page.
        QCOMPARE(window.mProfSettingsWindow->body()->stackedWidget()->widget(2), window.mProfAudioPage.get());
        QCOMPARE(window.mGameSettingsWindow->body()->stackedWidget()->widget(2), window.mGameAudioPage.get());
        QCOMPARE(window.mProfDevicePage->objectName(), QString("SettingsDevice"));
        QCOMPARE(window.mGameAboutPage->objectName(), QString("SettingsAbout"));

        AppSettingsSubject::instance().modifyLanguage("English");
        QCOMPARE(tabTexts(window.mProfSettingsWindow->body()), QStringList({"System", "Device", "Sample", "About"}));
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        // After the broadcast back to Chinese, both windows show the same four Chinese tab titles,
        // whichever language each was built under.
        for (TabWindowCommon* settings : {static_cast<TabWindowCommon*>(window.mProfSettingsWindow.get()),
                                          static_cast<TabWindowCommon*>(window.mGameSettingsWindow.get())}) {
            QCOMPARE(tabTexts(settings->body()), QStringList({"系统设置", "设备设置", "采样率设置", "关于"}));
        }
    }

    void pendingCallsKeepTheLatestOfAKeyInOrder()
    {
        // Before release(), calls are queued under their key. A second call with the same key
        // replaces the first and moves to the end of the queue, which is why "a2" runs after "b"
        // and "a1" never runs.
        PendingCalls calls;
        QStringList made;
        calls.call("a", [&made] { made << "a1"; });
        calls.call("b", [&made] { made << "b"; });
        calls.call("a", [&made] { made << "a2"; });
        // This call queues "d" while the queue is being released. "d" runs at once, right after
        // "c", instead of waiting for another release.
        calls.call("c", [&made, &calls] {
            made << "c";
            // Made while releasing: at once.
            calls.call("d", [&made] { made << "d"; });
        });
        QVERIFY(made.isEmpty());
        QVERIFY(!calls.released());
        calls.release();
        QCOMPARE(made, QStringList({"b", "a2", "c", "d"}));
        // A second release() runs nothing new. After a release, every call runs immediately, as
        // "a3" shows.
        calls.release();
        calls.call("a", [&made] { made << "a3"; });
        QCOMPARE(made, QStringList({"b", "a2", "c", "d", "a3"}));
    }

    void headerSettingsButtonsOpenTheirWindows()
    {
        LinkedConsole console;
        MainWindow_ZQ40& window = *console.window;
        // A Workspace click from the Prof header does not build the Prof settings window; only
        // SystemSettings does, and it also shows it.
        emit window.ui->PageProfFieldHead->attributeChanged("Workspace", "Clicked", "1");
        QVERIFY(!window.mProfSettingsWindow);
        emit window.ui->PageProfFieldHead->attributeChanged("SystemSettings", "Clicked", "1");
        QVERIFY(window.mProfSettingsWindow->isVisible());
        QVERIFY(!window.mGameSettingsWindow);
        emit window.ui->PageGameFieldHead->attributeChanged("SystemSettings", "Clicked", "1");
        QVERIFY(window.mGameSettingsWindow->isVisible());
        // Opening the settings windows sends nothing to the linked device.
        QCOMPARE(console.written(), QList<QByteArray>());
    }

    // The device-settings page steers the Prof output panel; only the
    // output range is also sent on to the device as the panel's option.
    void devicePageDrivesTheOutputPanel_data()
    {
        // Each row gives a device-page attribute and value. The columns after them are the panel's
        // expected current config, type mask, memory flags, and the exact frames sent to the
        // device.
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("config");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("volumeMemory");
        QTest::addColumn<bool>("peqMemory");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QList<QByteArray> none;
        // The device takes the memory switches itself.
        const auto running = [](quint8 reg, qint32 value) {
            return QList<QByteArray>{
                SimulatedZQ40::outputReport(CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, reg), value)};
        };
        // OutputSelect sets the config to the value plus one, so "0" gives 1 and "3" gives 4.
        // Nothing is sent to the device.
        QTest::newRow("first output") << "OutputSelect"
                                      << "0" << 1 << 0 << true << true << none;
        QTest::newRow("fourth output") << "OutputSelect"
                                       << "3" << 4 << 0 << true << true << none;
        // A value that is not a number is read as 0 and so selects config 1.
        QTest::newRow("output not a number") << "OutputSelect"
                                             << "x" << 1 << 0 << true << true << none;
        // OutRange leaves the config at 7, sets the selector's mask to the value, and sends it as
        // a 0x3107 frame. A non-number gives mask 0 and a frame carrying 0.
        QTest::newRow("output range") << "OutRange"
                                      << "5" << 7 << 5 << true << true
                                      << QList<QByteArray>{SimulatedZQ40::outputReport(0x3107, 5)};
        QTest::newRow("output range not a number")
            << "OutRange"
            << "x" << 7 << 0 << true << true << QList<QByteArray>{SimulatedZQ40::outputReport(0x3107, 0)};
        QTest::newRow("volume memory off") << "VolumeMemory"
                                           << "0" << 7 << 0 << false << true << running(ZQ40::Sa_volume_memory, 0);
        // 4294967296 does not fit in 32 bits and is read as 0: the volume memory turns off and a 0
        // is sent.
        QTest::newRow("volume memory past 32 bits")
            << "VolumeMemory"
            << "4294967296" << 7 << 0 << false << true << running(ZQ40::Sa_volume_memory, 0);
        QTest::newRow("PEQ memory off") << "PEQMemory"
                                        << "0" << 7 << 0 << true << false << running(ZQ40::Sa_PEQ_memory, 0);
        // An attribute the panel does not handle changes nothing: the config stays 7, the mask 0,
        // both memories on, and no frame is sent.
        QTest::newRow("another attribute") << "Theme"
                                           << "0" << 7 << 0 << true << true << none;
    }

    void devicePageDrivesTheOutputPanel()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(int, config);
        QFETCH(int, mask);
        QFETCH(bool, volumeMemory);
        QFETCH(bool, peqMemory);
        QFETCH(QList<QByteArray>, frames);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        ZQ40_PrivateWidget3& panel = *console.window->mOutputHP;
        // Sets the panel's starting state. The config list and config 7 are set first, so each row
        // shows what the broadcast changes from 7.
        panel.setConfigList(0);
        panel.setCurrentConfig(7, false);
        // The frames from setting the panel up are read and dropped, so the comparison at the end
        // sees only what the broadcast sent.
        console.written();
        // The device page exists only once the Prof settings window is built, so it has to be
        // built before it can emit anything.
        console.window->ensureProfSettings();
        emit console.window->mProfDevicePage->attributeChanged("SettingsDevice", attribute, value);
        QCOMPARE(panel.currentConfig(), config);
        QCOMPARE(panel.typeSelector()->selectableMask(), mask);
        QCOMPARE(panel.volumeMemory(), volumeMemory);
        QCOMPARE(panel.peqMemory(), peqMemory);
        QCOMPARE(console.written(), frames);
    }

    // The panel's configuration, as it reports it, is what the output EQ
    // reports are read against.
    void outputPanelConfigurationIsKept_data()
    {
        // CurrentConfig values from the panel are kept in mOutputConfig. Values that are not
        // numbers, or do not fit in 32 bits, are kept as 0.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("config");
        QTest::newRow("a configuration") << "3" << 3;
        QTest::newRow("not a number") << "x" << 0;
        QTest::newRow("past 32 bits") << "4294967296" << 0;
    }

    void outputPanelConfigurationIsKept()
    {
        QFETCH(QString, value);
        QFETCH(int, config);
        MainWindow_ZQ40 window;
        // Before the panel has reported anything, the config is -1.
        QCOMPARE(window.mOutputConfig, -1);
        emit window.mOutputHP->attributeChanged("Output_HP@CH", "CurrentConfig", value);
        QCOMPARE(window.mOutputConfig, config);
        // Any other attribute from the same panel leaves the kept config alone.
        emit window.mOutputHP->attributeChanged("Output_HP@CH", "Gain", "7");
        QCOMPARE(window.mOutputConfig, config);
    }

    void workspaceLoadingFlag_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("loading");
        // LoadSettings "1" sets the flag and "0" clears it. A non-number or a 32-bit overflow
        // reads as 0 and clears it too.
        QTest::newRow("load starts") << "LoadSettings"
                                     << "1" << true;
        QTest::newRow("load ends") << "LoadSettings"
                                   << "0" << false;
        QTest::newRow("not a number") << "LoadSettings"
                                      << "yes" << false;
        QTest::newRow("past 32 bits") << "LoadSettings"
                                      << "4294967296" << false;
        // An attribute other than LoadSettings leaves the flag as it was, which is true here
        // because it was preset.
        QTest::newRow("another attribute") << "Visible"
                                           << "1" << true;
    }

    void workspaceLoadingFlag()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(bool, loading);
        MainWindow_ZQ40 window;
        // The flag is preset to true so the "another attribute" row can show it is left untouched
        // rather than reset.
        window.mEqHpLoading = true;
        emit WorkspaceSubject::instance().attributeChanged("Workspace", attribute, value);
        QCOMPARE(window.mEqHpLoading, loading);
    }

    void workspaceLoadIsBracketedToTheDevice()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        WorkspaceSubject& workspace = WorkspaceSubject::instance();
        // Workspace info is set before the file is created, so the load below runs the real
        // workspace path with the console's observers.
        workspace.setWorkspaceInfo("ZQ40", "./Workspace/ZQ40/Prof", "ZQ40_Prof_");
        const QString path = QDir::tempPath() + "/console-load.ini";
        workspace.createFile(path, "ZQ40");
        // Frames from creating the file are dropped, so the next read shows only what loading
        // sent.
        console.written();
        // Loading is bracketed by 0x1108 frames, 1 before and 0 after, and leaves the EQ loading
        // flag cleared.
        workspace.modifyFile(path, 0);
        QCOMPARE(console.written(),
                 QList<QByteArray>({SimulatedZQ40::outputReport(0x1108, 1), SimulatedZQ40::outputReport(0x1108, 0)}));
        QCOMPARE(console.window->mEqHpLoading, false);
    }

    void scaleChangesKeepTheFirstStoredLayout()
    {
        MainWindow_ZQ40 window;
        // Page 0 is the factory page. A scale change made there must leave the window's size
        // alone.
        window.mCurrentPage = 0;
        const QStringList keys = {"ZQ40/PageProfFactor1", "ZQ40/PageProfFactor2", "ZQ40/PageProfWidth"};
        for (const QString& key : keys) {
            // Placeholder bytes make it visible whether a scale change keeps, rewrites or removes
            // each stored key.
            AppSettingsSubject::writeSetting(key, QByteArray("stored"));
        }
        const QSize size = window.size();
        // The first change, to 1.5, leaves all three stored keys as they were.
        AppSettingsSubject::instance().modifyScaleFactor("1.5");
        for (const QString& key : keys) {
            QCOMPARE(AppSettingsSubject::readSetting(key).toByteArray(), QByteArray("stored"));
        }
        // The factory page keeps its size; every floating window follows the
        // factor, the settings windows built after the change as well.
        QCOMPARE(window.size(), size);
        // The Prof settings window does not exist yet. When it is built below, after the change,
        // it must already carry 1.5.
        QVERIFY(!window.mProfSettingsWindow);
        window.ensureProfSettings();
        window.ensureGameSettings();
        QCOMPARE(window.mProfSettingsWindow->scaleFactor(), 1.5);
        QCOMPARE(window.mGameSettingsWindow->scaleFactor(), 1.5);
        // The palette window reports its factor as a float, hence 1.5f.
        QCOMPARE(window.mPaletteWindow->scaleFactor(), 1.5f);
        QCOMPARE(window.mCustomToneDialog->scaleFactor(), 1.5);
        // The HiFi settings window, built after the change, takes it then,
        // and follows the next one.
        window.ensureHiFiPage();
        QVERIFY(!window.mHiFiSettingsWindow);
        window.ensureHiFiSettings();
        QCOMPARE(window.mHiFiSettingsWindow->scaleFactor(), 1.5);
        // Of the same width; a window grows in height to show every row of its tab.
        QCOMPARE(window.mHiFiSettingsWindow->width(), window.mProfSettingsWindow->width());
        QVERIFY(window.mHiFiSettingsWindow->height() >= window.mProfSettingsWindow->height());
        // The next change, to 1.25, removes all three stored keys, and the settings windows built
        // earlier follow it to 1.25.
        AppSettingsSubject::instance().modifyScaleFactor("1.25");
        for (const QString& key : keys) {
            QVERIFY2(!AppSettingsSubject::readSetting(key).isValid(), qPrintable(key));
        }
        QCOMPARE(window.mProfSettingsWindow->scaleFactor(), 1.25);
        QCOMPARE(window.mHiFiSettingsWindow->scaleFactor(), 1.25);
    }

    void scaleChangeReappliesTheProfPageSize()
    {
        // After construction page 2, the Prof page, is current. The scale change therefore resizes
        // the window and rewrites the stored Prof layout.
        MainWindow_ZQ40 window;
        AppSettingsSubject::instance().modifyScaleFactor("1");
        // Going from 1 to 1.5, the height becomes 645 × 1.5 = 967.5, truncated to 967. The stored
        // Prof width becomes 1100 × 1.5 = 1650.
        AppSettingsSubject::instance().modifyScaleFactor("1.5");
        QCOMPARE(window.height(), 967);
        QCOMPARE(window.minimumWidth(), 1665);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageProfWidth").toDouble(), 1650.0);
        QVERIFY(AppSettingsSubject::readSetting("ZQ40/PageProfFactor1").isValid());
        // The stored first splitter state is the one the splitter holds after the change.
        QCOMPARE(window.ui->PageProfSplitterIE_MLO->saveState(),
                 AppSettingsSubject::readSetting("ZQ40/PageProfFactor1").toByteArray());
    }

    // A scale that cannot size a window changes nothing: no page rule, no
    // rescaled window, the stored layout kept (even as a later change).
    void unusableScaleFactorsAreIgnored_data()
    {
        // Each value is either not a number or not a positive finite factor, and each must leave
        // everything untouched.
        QTest::addColumn<QString>("value");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1.5";
        QTest::newRow("text") << "large";
        QTest::newRow("infinite") << "inf";
        QTest::newRow("not a number") << "nan";
    }

    void unusableScaleFactorsAreIgnored()
    {
        QFETCH(QString, value);
        MainWindow_ZQ40 window;
        // A valid factor of 1 is set first, so the stored values below and the sizes read next are
        // taken under a known scale.
        AppSettingsSubject::instance().modifyScaleFactor("1");
        AppSettingsSubject::writeSetting("ZQ40/PageProfWidth", 1234);
        AppSettingsSubject::writeSetting("ZQ40/PageProfFactor1", QByteArray("stored"));
        const QSize size = window.size();
        const QSize minimum = window.minimumSize();
        AppSettingsSubject::instance().modifyScaleFactor(value);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageProfWidth").toInt(), 1234);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/PageProfFactor1").toByteArray(), QByteArray("stored"));
        QCOMPARE(window.size(), size);
        QCOMPARE(window.minimumSize(), minimum);
        window.ensureProfSettings();
        // A settings window built after the unusable value carries the last valid factor, 1.0.
        QCOMPARE(window.mProfSettingsWindow->scaleFactor(), 1.0);
    }

    // The pictures follow the language on the factory page; elsewhere the
    // page gets them when it is entered.
    void languageSwapsTheFactoryPictures()
    {
        MainWindow_ZQ40 window;
        Ui_MainWindow_ZQ40& ui = *window.ui;
        // With page 2 current, the language change below must not load the factory pictures: the
        // label has no URL and the button has no style sheet.
        window.showPage(2);
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString());
        QCOMPARE(ui.PageFctyPushButton1->styleSheet(), QString());
        // Entering the factory page loads the pictures for the last language broadcast, Chinese.
        window.showPage(0);
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString(":/Image/FactoryNoticeCN.png"));
        QCOMPARE(ui.PageFctyPushButton1->styleSheet(),
                 QString("QPushButton { image: url(:/Image/FactoryUpdateOnlineCN.png); }"));
        QCOMPARE(ui.PageFctyPushButton2->styleSheet(),
                 QString("QPushButton { image: url(:/Image/FactoryUpdateManualCN.png); }"));
        // While the factory page is current, a language change swaps its pictures at once.
        AppSettingsSubject::instance().modifyLanguage("English");
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString(":/Image/FactoryNoticeEN.png"));
        QCOMPARE(ui.PageFctyPushButton2->styleSheet(),
                 QString("QPushButton { image: url(:/Image/FactoryUpdateManualEN.png); }"));
        // A language name that is not handled leaves the English pictures in place.
        emit AppSettingsSubject::instance().attributeChanged("AppSettings", "ModifyLanguage", "Klingon");
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString(":/Image/FactoryNoticeEN.png"));
        // Left and entered again, the page shows the last language broadcast.
        window.showPage(1);
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString(":/Image/FactoryNoticeEN.png"));
        window.showPage(0);
        QCOMPARE(WidgetPicture::url(*ui.PageFctyLabel), QString(":/Image/FactoryNoticeCN.png"));
    }

    void loadingWindowIsCentred()
    {
        MainWindow_ZQ40 window;
        // Centred over 1100×645, a 77×77 loading window sits at ((1100 − 77) / 2, (645 − 77) / 2)
        // = (511.5, 284), with x truncated to 511.
        window.setGeometry(0, 0, 1100, 645);
        window.showLoading();
        QCOMPARE(window.mLoadingWindow->geometry(), QRect(511, 284, 77, 77));
        QVERIFY(window.mLoadingWindow->isVisible());
        QVERIFY(window.mLoadingWindow->isModal());
        QVERIFY(window.mLoadingGif->isRunning());
        // The modal loading window is hidden before the console is destroyed.
        window.mLoadingWindow->hide();
    }

    void profSourceColours()
    {
        MainWindow_ZQ40 window;
        LoopbackS1M3& loopback = *window.mLoopbackLB12;
        OutputS1M5& otg = *window.mOutputOTGOUT;
        WorkspaceSubject& workspace = WorkspaceSubject::instance();
        // Only these two strips are registered. The new workspace therefore gives them their
        // starting sources, without the rest of the Prof page.
        workspace.addObservers({&loopback, &otg});
        const QString path = QDir::tempPath() + "/console-sources.ini";
        workspace.createFile(path, "ZQ40");
        workspace.modifyFile(path, 0);
        auto* selector = loopback.findChild<ToolButtonS1M1*>("widgetToolButton");
        // Enabled, the strips send the sources a new workspace gives them.
        for (StripBase* strip : {static_cast<StripBase*>(&loopback), static_cast<StripBase*>(&otg)}) {
            // Committing and enabling the strips makes a chosen source take effect, including its
            // text colour.
            strip->setCommitEnabled(true);
            strip->setEnable(true);
        }
        // As the new workspace leaves it, both selectors show rgb(0, 170, 255). Input and effect
        // sources turn grey (216), Mix C yellow and Mix A green.
        QCOMPARE(selector->textColor(), QString("rgb(0, 170, 255)"));
        QCOMPARE(otg.findChild<ToolButtonS1M1*>("widgetToolButton")->textColor(), QString("rgb(0, 170, 255)"));
        QVERIFY(RoutingTest::chooseSource(&loopback, "IN 1+2"));
        QCOMPARE(selector->textColor(), QString("rgb(216, 216, 216)"));
        QVERIFY(RoutingTest::chooseSource(&loopback, "Mix C"));
        QCOMPARE(selector->textColor(), QString("rgb(255, 235, 59)"));
        QVERIFY(RoutingTest::chooseSource(&loopback, "FX"));
        QCOMPARE(selector->textColor(), QString("rgb(216, 216, 216)"));
        QVERIFY(RoutingTest::chooseSource(&otg, "Mix A"));
        QCOMPARE(otg.findChild<ToolButtonS1M1*>("widgetToolButton")->textColor(), QString("rgb(67, 207, 124)"));
        // Closing the shared workspace keeps this file from staying open into later slots.
        workspace.closeFile();
    }

    // A new workspace: Mix A hears all seven strips, Mix B the inputs and
    // the playbacks, Mix C only the inputs; only the inputs start unlinked.
    // The mixer strips speak to the device without the mode switch.
    void profMixerOnANewWorkspace()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        FieldMixerS1M1& column = *window.ui->PageProfFieldMixer;
        const QList<MixerS1M5*> strips = {window.mMixerIN12.get(), window.mMixerOTGIN.get(), window.mMixerFX.get(),
                                          window.mMixerPB12.get(), window.mMixerPB34.get(),  window.mMixerPB56.get(),
                                          window.mMixerPB78.get()};
        // All seven mixer strips must be inside the mixer column, because the column's Mixer
        // attribute decides which of them are shown.
        for (MixerS1M5* strip : strips) {
            QVERIFY(column.isAncestorOf(strip));
        }
        // Frames written while the console was built are taken here, so the later read starts from
        // the new workspace's frames.
        console.frames(4);
        openNewWorkspace(window.mObserversProf, "console-new-prof");

        const QStringList playbacks = {"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"};
        const QList<QPair<QString, QStringList>> shown = {{"MixA", QStringList{"IN", "OTG IN", "FX"} + playbacks},
                                                          {"MixB", QStringList{"IN"} + playbacks},
                                                          {"MixC", {"IN"}}};
        for (const auto& [mix, channels] : shown) {
            // Switches the column to one mix. Visibility and link flags are then read for that mix
            // alone.
            column.in_widgetBase_attributeChanged(QString(), "Mixer", mix);
            QStringList visible;
            for (MixerS1M5* strip : strips) {
                if (!strip->isHidden()) {
                    visible << strip->defaultChannelName();
                }
                // In every mix, each strip except IN 1+2 starts linked.
                QCOMPARE(strip->value(mix + "_Link").toBool(), strip != window.mMixerIN12.get());
            }
            // The visible strips, in strip order, must be exactly the expected channels for that
            // mix.
            QCOMPARE(visible, channels);
        }

        // OTG IN is heard in Mix A alone: Mix B and Mix C get silent cells,
        // Mix A its pair left to left and right to right.
        const QList<QPair<quint16, qint32>> written = console.frames(4);
        QList<QPair<quint16, qint32>> otgIn;
        for (const auto& frame : written) {
            // Keeps only frames whose low byte is 0x05 or 0x06. Among the first twelve, the high
            // bytes 0x43 to 0x46 carry 0. Under 0x41 and 0x42, only 0x4105 and 0x4206 carry
            // 33554432, and the crossed cells carry 0.
            if ((frame.first & 0xFF) == 0x05 || (frame.first & 0xFF) == 0x06) {
                otgIn << frame;
            }
        }
        QCOMPARE(otgIn.mid(0, 12), (QList<QPair<quint16, qint32>>{{0x4305, 0},
                                                                  {0x4306, 0},
                                                                  {0x4405, 0},
                                                                  {0x4406, 0},
                                                                  {0x4505, 0},
                                                                  {0x4506, 0},
                                                                  {0x4605, 0},
                                                                  {0x4606, 0},
                                                                  {0x4105, 33554432},
                                                                  {0x4106, 0},
                                                                  {0x4205, 0},
                                                                  {0x4206, 33554432}}));
        // Closes the shared workspace so it does not stay open into later slots.
        WorkspaceSubject::instance().closeFile();
    }

    void profSourceMenus()
    {
        MainWindow_ZQ40 window;
        int count = 0;
        // Menus differ between strips. OTG OUT's Input group lacks OTG IN, while HP and LB 3/4
        // include it. Only this first count is checked; later calls overwrite it.
        QCOMPARE(inputGroup(window.mOutputOTGOUT.get(), "Input", &count), QString("IN 1,IN 2,IN 1+2"));
        QCOMPARE(count, 3);
        QCOMPARE(inputGroup(window.mOutputHP.get(), "Input", &count), QString("IN 1,IN 2,IN 1+2,OTG IN"));
        QCOMPARE(inputGroup(window.mOutputHP.get(), "Playback", &count),
                 QString("Playback 1/2,Playback 3/4,Playback 5/6,Playback 7/8"));
        QCOMPARE(inputGroup(window.mOutputOTGOUT.get(), "Mixer", &count), QString("Mix A,Mix B,Mix C"));
        QCOMPARE(inputGroup(window.mLoopbackLB34.get(), "Input", &count), QString("IN 1,IN 2,IN 1+2,OTG IN"));
        QCOMPARE(inputGroup(window.mLoopbackLB56.get(), "Mixer", &count), QString("Mix A,Mix B,Mix C"));
        QCOMPARE(inputGroup(window.mLoopbackLB56.get(), "Effect", &count), QString("FX"));
        // The mixer column's own mix names match the Mixer groups in the strips' menus.
        QCOMPARE(window.ui->PageProfFieldMixer->mixTexts(), QStringList({"Mix A", "Mix B", "Mix C"}));
    }

    void gameRowTitles()
    {
        MainWindow_ZQ40 window;
        Ui_MainWindow_ZQ40& ui = *window.ui;
        const QList<FieldOriginS1M2*> rows = {ui.PageGameFieldInput, ui.PageGameFieldPlayback, ui.PageGameFieldOutput};
        // Row titles follow the language broadcast, switching between the Chinese titles and the
        // upper-case English ones.
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        QStringList titles;
        for (FieldOriginS1M2* row : rows) {
            titles << row->title();
        }
        QCOMPARE(titles, QStringList({"输入", "播放", "输出"}));
        AppSettingsSubject::instance().modifyLanguage("English");
        titles.clear();
        for (FieldOriginS1M2* row : rows) {
            titles << row->title();
        }
        QCOMPARE(titles, QStringList({"INPUT", "PLAYBACK", "OUTPUT"}));
        // The set-up renames the three rows from their form names to FieldInput, FieldPlayback and
        // FieldOutput.
        QCOMPARE(QStringList({rows[0]->objectName(), rows[1]->objectName(), rows[2]->objectName()}),
                 QStringList({"FieldInput", "FieldPlayback", "FieldOutput"}));
    }

    void gameUnitRanges()
    {
        MainWindow_ZQ40 window;
        struct Range
        {
            GameUnitFrame* unit;
            const char* name;
            double minimum;
            double maximum;
            double defaultValue;
        };
        // Each unit's name and gain range. A default of 0 in this table means that unit's default
        // is not checked.
        const Range ranges[] = {{window.mGameInputIN1.get(), "Input_IN1", 0, 88, 26},
                                {window.mGameInputIN2.get(), "Input_IN2", 0, 88, 26},
                                {window.mGameInputOTGIN.get(), "Input_OTGIN", -99, 0, 0},
                                {window.mGamePlaybackPB12.get(), "Mixer_PB12", -90, 12, 0},
                                {window.mGamePlaybackPB56.get(), "Mixer_PB56", -90, 12, 0},
                                {window.mGameOutputHP.get(), "Output_HP", -99, 0, -30},
                                {window.mGameOutputOTGOUT.get(), "Output_OTGOUT", -99, 0, 0},
                                {window.mGameOutputRECORDING.get(), "Output_RECORDING", -99, 0, 0}};
        for (const Range& range : ranges) {
            QCOMPARE(range.unit->objectName(), QString::fromLatin1(range.name));
            QCOMPARE(range.unit->gainKnob()->minimum(), range.minimum);
            QCOMPARE(range.unit->gainKnob()->maximum(), range.maximum);
            // Rows with a default of 0 skip this check, so only IN1, IN2 and HP have their
            // defaults verified.
            if (range.defaultValue != 0) {
                QCOMPARE(range.unit->gainKnob()->defaultValue(), range.defaultValue);
            }
        }
        // The three input units are told apart by type: 0, 1 and 2.
        QCOMPARE(window.mGameInputIN1->type(), 0);
        QCOMPARE(window.mGameInputIN2->type(), 1);
        QCOMPARE(window.mGameInputOTGIN->type(), 2);
        QCOMPARE(window.mGamePlaybackPB34->defaultChannelName(), QString("PLAYBACK 3/4"));
        QCOMPARE(window.mGameOutputHP->defaultChannelName(), QString("MAIN OUT"));
        QVERIFY(!window.mGameOutputHP->isSaveEchoEnabled());
    }

    void recordingKeepsItsMuteOnAGainChange()
    {
        MainWindow_ZQ40 window;
        // Both units are enabled and muted, then their gain is changed. The OTG output unmutes on
        // the gain change, but the recording output keeps its mute.
        for (OriginS2M5* unit : {window.mGameOutputOTGOUT.get(), window.mGameOutputRECORDING.get()}) {
            unit->setCommitEnabled(true);
            unit->setEnable(true);
            unit->setMute(true, true);
            unit->in_widget_Gain_valueChanged(-20);
        }
        QVERIFY(!window.mGameOutputOTGOUT->muteValue());
        QVERIFY(window.mGameOutputRECORDING->muteValue());
    }

    void gameOutputSelectSetsTheMainOutput()
    {
        MainWindow_ZQ40 window;
        OriginS2M4& hp = *window.mGameOutputHP;
        window.ensureGameSettings();
        // As on the Prof panel, OutputSelect is stored plus one: "3" gives config 4. A non-number
        // reads as 0 and gives 1.
        emit window.mGameDevicePage->attributeChanged("SettingsDevice", "OutputSelect", "3");
        QCOMPARE(hp.outputDeviceConfig(), 4);
        emit window.mGameDevicePage->attributeChanged("SettingsDevice", "OutputSelect", "x");
        QCOMPARE(hp.outputDeviceConfig(), 1);
    }

    void showPaletteToggles()
    {
        MainWindow_ZQ40 window;
        window.ensureGameSettings();
        // An empty value is enough. Each ShowPalette request flips the palette window between
        // shown and hidden.
        emit window.mGameSystemPage->attributeChanged("SettingsSystem", "ShowPalette", "");
        QVERIFY(window.mPaletteWindow->isVisible());
        emit window.mGameSystemPage->attributeChanged("SettingsSystem", "ShowPalette", "");
        QVERIFY(!window.mPaletteWindow->isVisible());
    }

    void tourRequestsStoreTheirFlagAndCloseTheWindow()
    {
        MainWindow_ZQ40 window;
        // Both flags start false, so each request can be seen turning only its own flag on.
        AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", false);
        AppSettingsSubject::writeSetting("ZQ40/GameTeachingTips", false);
        window.ensureProfSettings();
        window.ensureGameSettings();
        window.mProfSettingsWindow->show();
        window.mGameSettingsWindow->show();
        // The Prof request sets its flag and hides the Prof settings window. The Game window stays
        // open until its own request arrives.
        emit window.mProfSystemPage->attributeChanged("SettingsSystem", "TeachingTips", "1");
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/ProfTeachingTips").toBool(), true);
        QVERIFY(!window.mProfSettingsWindow->isVisible());
        QVERIFY(window.mGameSettingsWindow->isVisible());
        emit window.mGameSystemPage->attributeChanged("SettingsSystem", "TeachingTips", "1");
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/GameTeachingTips").toBool(), true);
        QVERIFY(!window.mGameSettingsWindow->isVisible());
    }

    void themeHistoryOnAFirstRunStore()
    {
        MainWindow_ZQ40 window;
        AppSettingsSubject& settings = AppSettingsSubject::instance();
        QSignalSpy broadcasts(&settings, &AppSettingsSubject::attributeChanged);
        // A pick is the palette window announcing a ThemeChanged colour, the same way a user
        // choice would arrive.
        const auto pick = [&](const QString& colour) {
            emit window.mPaletteWindow->attributeChanged("", "ThemeChanged", colour);
        };
        // Counts the captured broadcasts whose second argument is ModifyTheme, then clears the
        // spy, so each call counts only what happened since the previous call.
        const auto themeBroadcasts = [&] {
            int count = 0;
            for (const QList<QVariant>& signal : broadcasts) {
                count += signal.at(1).toString() == "ModifyTheme";
            }
            broadcasts.clear();
            return count;
        };
        // A first-run store holds seven history entries.
        const QStringList firstRun = settings.themeHistory();
        QCOMPARE(firstRun.size(), 7);

        // On a first run, the first pick goes to index 1 and entry 0 is left alone. The next free
        // index moves to 2, the theme is stored and broadcast once, and both lines are tinted (16,
        // 32, 48).
        pick("#102030");
        QCOMPARE(settings.themeHistory().at(1), QString("#102030"));
        QCOMPARE(settings.themeHistory().at(0), firstRun.at(0));
        QCOMPARE(settings.invalidThemeIndex(), 2);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/Theme").toString(), QString("#102030"));
        QCOMPARE(themeBroadcasts(), 1);
        QCOMPARE(window.ui->line->styleSheet(), kThemeStyle.arg(16).arg(32).arg(48));
        QCOMPARE(window.ui->line_2->styleSheet(), kThemeStyle.arg(16).arg(32).arg(48));

        // Picking the same colour again changes nothing: no new entry and no broadcast.
        pick("#102030");
        QCOMPARE(settings.invalidThemeIndex(), 2);
        QCOMPARE(themeBroadcasts(), 0);

        // The next pick goes to index 2, and the palette's common button 2 shows it. The colour is
        // lowercased before comparing, since the button's colour text may not keep the picked
        // case.
        pick("#405060");
        QCOMPARE(settings.themeHistory().mid(0, 3), QStringList({firstRun.at(0), "#102030", "#405060"}));
        QCOMPARE(settings.invalidThemeIndex(), 3);
        QCOMPARE(themeBroadcasts(), 1);
        QCOMPARE(window.mPaletteWindow->commonColorButtons().at(2)->property("color").toString().toLower(),
                 QString("#405060"));

        // A full list: the oldest pick gives way, a repeat of the last is dropped.
        const QStringList full = {firstRun.at(0), "#000001", "#000002", "#000003", "#000004", "#000005", "#000006"};
        // A full list with the next index at 7, one past the end, is the state in which a pick
        // must shift entries rather than write past the end.
        settings.setThemeHistory(full);
        settings.setInvalidThemeIndex(7);
        // A repeat of the last entry is dropped. A new colour pushes out entry 1, shifts entries 2
        // to 6 down one place and goes last. Entry 0 and the index of 7 do not change.
        pick("#000006");
        QCOMPARE(settings.themeHistory(), full);
        QCOMPARE(themeBroadcasts(), 0);
        pick("#abcdef");
        QCOMPARE(settings.themeHistory(),
                 QStringList({firstRun.at(0), "#000002", "#000003", "#000004", "#000005", "#000006", "#abcdef"}));
        QCOMPARE(settings.invalidThemeIndex(), 7);
        QCOMPARE(themeBroadcasts(), 1);
    }

    // A hand-edited store never makes a pick write over entry 0 or outside the list.
    void themeHistoryFromABrokenStore()
    {
        MainWindow_ZQ40 window;
        AppSettingsSubject& settings = AppSettingsSubject::instance();
        // The default theme entry is the colour (255, 241, 162) in QColor's name form. Entry 0 is
        // expected to hold it after a repair.
        const QString defaultTheme = QColor(255, 241, 162).name();
        settings.setThemeHistory({defaultTheme, "#111111", "#222222"});
        // An index of 0 would point at the default entry, but the pick still lands at index 1 and
        // moves the index on to 2.
        settings.setInvalidThemeIndex(0);
        emit window.mPaletteWindow->attributeChanged("", "ThemeChanged", "#333333");
        QCOMPARE(settings.themeHistory(), QStringList({defaultTheme, "#333333", "#222222"}));
        QCOMPARE(settings.invalidThemeIndex(), 2);

        // A one-entry list with an index beyond it is rebuilt. Entry 0 becomes the default, the
        // pick goes to index 1, and the rest is filled up to seven entries with "#FFFFFFFF".
        settings.setThemeHistory({"#999999"});
        settings.setInvalidThemeIndex(5);
        emit window.mPaletteWindow->attributeChanged("", "ThemeChanged", "#444444");
        QStringList restored = {defaultTheme, "#444444"};
        while (restored.size() < 7) {
            restored << "#FFFFFFFF";
        }
        QCOMPARE(settings.themeHistory(), restored);
        QCOMPARE(settings.invalidThemeIndex(), 2);
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/Theme").toString(), QString("#444444"));
    }

    // A theme that is not a colour leaves the tint where it was.
    void themeThatIsNotAColour()
    {
        MainWindow_ZQ40 window;
        // #204060 tints the lines to (32, 64, 96) and recolours the collapse and expand pixmaps to
        // the same colour.
        AppSettingsSubject::instance().modifyTheme("#204060");
        const QString style = window.ui->line->styleSheet();
        QCOMPARE(style, kThemeStyle.arg(32).arg(64).arg(96));
        // The first fully opaque pixel of each pixmap is where the tint shows unblended, so the
        // colour read there must be exactly the theme.
        const QPoint litCollapse = firstOpaque(GameThemePixmaps::collapse().toImage());
        const QPoint litExpand = firstOpaque(GameThemePixmaps::expand().toImage());
        QVERIFY(litCollapse.x() >= 0 && litExpand.x() >= 0);
        QCOMPARE(QColor(GameThemePixmaps::collapse().toImage().pixel(litCollapse)).name(), QString("#204060"));
        // A theme that is not a colour must leave both line styles and both pixmaps as they were
        // after #204060.
        AppSettingsSubject::instance().modifyTheme("not a colour");
        QCOMPARE(window.ui->line->styleSheet(), style);
        QCOMPARE(window.ui->line_2->styleSheet(), style);
        QCOMPARE(QColor(GameThemePixmaps::collapse().toImage().pixel(litCollapse)).name(), QString("#204060"));
        QCOMPARE(QColor(GameThemePixmaps::expand().toImage().pixel(litExpand)).name(), QString("#204060"));
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40)
#include "tst_MainWindowZQ40.moc"
