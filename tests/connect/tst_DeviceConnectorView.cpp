/*
 * Drives a DeviceConnectorViewS1M1 through QtTest: a stack of thirteen pages named Page0 to PageC
 * whose widgets exist only once their page has been shown, texts that switch between English and
 * Chinese, version and progress texts the view holds for pages not yet made, button and check box
 * clicks reported through attributeChanged, and fonts fitted to the view's height. The helpers
 * shown and text reach a widget by first switching to the page its name encodes, so each lookup
 * also builds that page. Every test makes its own view, so no state passes from one test to the
 * next.
 */
#include "connect/DeviceConnectorViewS1M1.h"
#include "support/TestMain.h"

#include "app/GlobalFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// QtTest runs each private slot as a test in declaration order; a slot ending in _data supplies
// the rows for the slot of the same name without that suffix.
class tst_DeviceConnectorView : public QObject
{
    Q_OBJECT

private slots:
    void pagesInOrder();
    void texts_data();
    void texts();
    void unknownLanguageChangesNothing();
    void versions_data();
    void versions();
    void progress();
    void languageChangeKeepsTheOwnersTexts();
    void clicks_data();
    void clicks();
    void checkBoxesReportEveryState();
    void fontsFollowHeight();
    void pageMadeWhileHiddenIsDressed();

private:
    // T defaults to QWidget for callers that only need a plain widget pointer; findChild gives
    // null when neither the name nor the type matches.
    template <typename T = QWidget> static T* shown(DeviceConnectorViewS1M1& view, const QString& name);
    static QString text(DeviceConnectorViewS1M1& view, const char* name);
};

// Shows the page of a widget ("Page6Label1" is on page 6, "PageB..." on 11)
// and returns the widget.
template <typename T> T* tst_DeviceConnectorView::shown(DeviceConnectorViewS1M1& view, const QString& name)
{
    // The fifth character of the name is read as one hex digit, so "PageA..." gives 10 and
    // "PageC..." gives 12; a character that is not a hex digit makes toInt return 0, and page 0 is
    // shown.
    view.setPage(name.mid(4, 1).toInt(nullptr, 16));
    return view.findChild<T*>(name);
}

QString tst_DeviceConnectorView::text(DeviceConnectorViewS1M1& view, const char* name)
{
    // The page is switched before the lookup because the widgets of a page not yet shown do not
    // exist.
    const QWidget* widget = shown(view, QLatin1String(name));
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    // A name that finds neither a label nor a button yields a text no expected value equals, so
    // the comparison fails with the name in its message instead of dereferencing null.
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

void tst_DeviceConnectorView::pagesInOrder()
{
    DeviceConnectorViewS1M1 view;
    QCOMPARE(view.objectName(), QStringLiteral("DeviceConnectorViewS1M1"));
    auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QStringList names;
    for (int i = 0; i < stack->count(); ++i) {
        names << stack->widget(i)->objectName();
    }
    // The thirteen names run in hex order, matching how shown() derives a page index from the
    // fifth character.
    QCOMPARE(names, (QStringList{"Page0", "Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8",
                                 "Page9", "PageA", "PageB", "PageC"}));
    QCOMPARE(view.currentPage(), 0);
    // Only the page on show has its widgets.
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("Page0Label1")));
    // Exactly one label exists on a fresh view, so pages other than page 0 are not built until
    // setPage reaches them.
    QCOMPARE(view.findChildren<QLabel*>().size(), 1);
    view.setPage(4);
    QCOMPARE(view.currentPage(), 4);
    // Index 13 is one past the last page; the view must log this warning and keep page 4, and
    // ignoreMessage fails the test if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "DeviceConnectorViewS1M1::setPage // no page 13");
    view.setPage(13);
    QCOMPARE(view.currentPage(), 4);
}

// Each row pairs a widget name with its English and Chinese text; the widgets are labels, push
// buttons and a check box spread over pages 0 to 12.
void tst_DeviceConnectorView::texts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("no device") << "Page0Label1"
                               << "No device connected"
                               << "无设备连接";
    QTest::newRow("connecting") << "Page1Label1"
                                << "Connecting to device..."
                                << "设备连接中......";
    QTest::newRow("failed") << "Page3Label1"
                            << "Connection failed"
                            << "连接失败";
    QTest::newRow("multiple") << "Page4Label1"
                              << "Multiple devices detected. Please disconnect extra devices."
                              << "检测到多个设备，请断开不必要的设备";
    QTest::newRow("update button") << "Page6PushButton2"
                                   << "Update"
                                   << "更新";
    QTest::newRow("retry") << "PageAPushButton2"
                           << "Retry"
                           << "重试";
    QTest::newRow("ok") << "PageCPushButton"
                        << "Ok"
                        << "确定";
    QTest::newRow("check box") << "Page9CheckBox"
                               << "Don't check for updates"
                               << "不再检查更新";
    QTest::newRow("dfu failed") << "PageBLabel"
                                << "DFU failed. Please restart the device and try again."
                                << "固件升级失败，请重启设备重试升级";
}

void tst_DeviceConnectorView::texts()
{
    QFETCH(QString, widget);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    DeviceConnectorViewS1M1 view;
    // Reading first from a fresh view checks that English is the default; switching back at the
    // end checks that the change can be undone.
    QCOMPARE(text(view, qPrintable(widget)), english);
    view.setLanguage(QStringLiteral("Chinese"));
    QCOMPARE(text(view, qPrintable(widget)), chinese);
    view.setLanguage(QStringLiteral("English"));
    QCOMPARE(text(view, qPrintable(widget)), english);
}

void tst_DeviceConnectorView::unknownLanguageChangesNothing()
{
    DeviceConnectorViewS1M1 view;
    view.setLanguage(QStringLiteral("Chinese"));
    // Language names must match exactly: "english" in lower case and an empty string are handled
    // like "French" and leave the Chinese texts in place.
    for (const QString& language : {QStringLiteral("French"), QStringLiteral("english"), QString()}) {
        view.setLanguage(language);
        QCOMPARE(text(view, "Page0Label1"), QStringLiteral("无设备连接"));
        view.setVersion(QStringLiteral("1.2.0"), QStringLiteral("1.3.0"));
        QCOMPARE(text(view, "Page6Label1"), QStringLiteral("最新版本 : V0.1.0"));
    }
}

void tst_DeviceConnectorView::versions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("installed");
    // The rows expect the Beta suffix on every latest version except 1.10.0, whose last dotted
    // part is 0; "2" with no dot is accepted and shown as V2 Beta, and the current version never
    // carries the suffix.
    QTest::newRow("beta offer") << "English"
                                << "1.2.0"
                                << "1.3.1"
                                << "Available version : V1.3.1 Beta"
                                << "Current version : V1.2.0";
    QTest::newRow("release") << "English"
                             << "1.3.0"
                             << "1.10.0"
                             << "Available version : V1.10.0"
                             << "Current version : V1.3.0";
    QTest::newRow("no dot") << "English"
                            << "0"
                            << "2"
                            << "Available version : V2 Beta"
                            << "Current version : V0";
    QTest::newRow("chinese") << "Chinese"
                             << "1.3.0"
                             << "1.4.2"
                             << "最新版本 : V1.4.2 Beta"
                             << "当前版本 : V1.3.0";
}

void tst_DeviceConnectorView::versions()
{
    QFETCH(QString, language);
    QFETCH(QString, current);
    QFETCH(QString, latest);
    DeviceConnectorViewS1M1 view;
    // Both calls come before page 6 is first shown by text(), so its labels must be built from
    // values the view stored.
    view.setLanguage(language);
    view.setVersion(current, latest);
    QTEST(text(view, "Page6Label1"), "available");
    QTEST(text(view, "Page6Label2"), "installed");
}

void tst_DeviceConnectorView::progress()
{
    DeviceConnectorViewS1M1 view;
    // These setters run while only page 0 exists; the labels and bar of page 8 are made later by
    // text(), so the view has to hold the values and apply them when it builds that page.
    view.setProgressText(QStringLiteral("Downloading"));
    view.setProgressMessage(QStringLiteral("1.2MB / 3.4MB"));
    view.setProgressValue(42);
    QCOMPARE(text(view, "Page8Label1"), QStringLiteral("Downloading"));
    QCOMPARE(text(view, "Page8Label2"), QStringLiteral("1.2MB / 3.4MB"));
    // Page 8 is already on show after the text() calls above, so a direct findChild finds the bar.
    QCOMPARE(view.findChild<QProgressBar*>(QStringLiteral("Page8ProgressBar"))->value(), 42);
}

void tst_DeviceConnectorView::languageChangeKeepsTheOwnersTexts()
{
    // Every successful authentication repeats the language; the versions of the
    // offer follow it, and the progress texts stay until the next report.
    DeviceConnectorViewS1M1 view;
    view.setVersion(QStringLiteral("1.3.0"), QStringLiteral("1.4.1"));
    view.setProgressText(QStringLiteral("Downloading  42%"));
    view.setProgressMessage(QStringLiteral("1.2MB / 3.4MB"));
    // Chinese is applied twice to check that repeating the current language changes nothing; the
    // progress texts are not translated and must survive every switch, while the version lines are
    // rebuilt in the new language from the stored versions.
    for (const QString& language : {QStringLiteral("Chinese"), QStringLiteral("Chinese"), QStringLiteral("English")}) {
        view.setLanguage(language);
        const bool english = language == QLatin1String("English");
        QCOMPARE(text(view, "Page6Label1"), english ? QStringLiteral("Available version : V1.4.1 Beta")
                                                    : QStringLiteral("最新版本 : V1.4.1 Beta"));
        QCOMPARE(text(view, "Page6Label2"),
                 english ? QStringLiteral("Current version : V1.3.0") : QStringLiteral("当前版本 : V1.3.0"));
        QCOMPARE(text(view, "Page8Label1"), QStringLiteral("Downloading  42%"));
        QCOMPARE(text(view, "Page8Label2"), QStringLiteral("1.2MB / 3.4MB"));
        // The page 6 title is a fixed text and follows the language like the others.
        QCOMPARE(text(view, "Page6LabelTitle"),
                 english ? QStringLiteral("Software Update") : QStringLiteral("软件更新"));
    }
}

void tst_DeviceConnectorView::clicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("value");
    // Each row names a button, the page name expected as the signal's first argument and the value
    // expected as its third; the second argument is always "Update", and the single OK buttons of
    // pages 11 and 12 both report Cancel.
    QTest::newRow("offer cancel") << "Page6PushButton1"
                                  << "Page6"
                                  << "Cancel";
    QTest::newRow("offer update") << "Page6PushButton2"
                                  << "Page6"
                                  << "UpdateSoftware";
    QTest::newRow("network cancel") << "Page7PushButton1"
                                    << "Page7"
                                    << "Cancel";
    QTest::newRow("network retry") << "Page7PushButton2"
                                   << "Page7"
                                   << "RetryFetch";
    QTest::newRow("software cancel") << "Page9PushButton1"
                                     << "Page9"
                                     << "Cancel";
    QTest::newRow("software retry") << "Page9PushButton2"
                                    << "Page9"
                                    << "RetryDownloadSoftware";
    QTest::newRow("firmware cancel") << "PageAPushButton1"
                                     << "PageA"
                                     << "Cancel";
    QTest::newRow("firmware retry") << "PageAPushButton2"
                                    << "PageA"
                                    << "RetryDownloadFirmware";
    QTest::newRow("dfu failed ok") << "PageBPushButton"
                                   << "PageB"
                                   << "Cancel";
    QTest::newRow("dfu done ok") << "PageCPushButton"
                                 << "PageC"
                                 << "Cancel";
}

void tst_DeviceConnectorView::clicks()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QString, value);
    DeviceConnectorViewS1M1 view;
    // The spy exists before the button's page is built, so building the page must emit nothing for
    // the count below to hold.
    QSignalSpy spy(&view, &DeviceConnectorViewBase::attributeChanged);
    shown<QPushButton>(view, button)->click();
    // One click must give exactly one emission.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{page, QStringLiteral("Update"), value}));
}

void tst_DeviceConnectorView::checkBoxesReportEveryState()
{
    DeviceConnectorViewS1M1 view;
    QSignalSpy spy(&view, &DeviceConnectorViewBase::attributeChanged);
    // Three boxes with three changes each give nine emissions: indices 0 to 2 belong to Page6, 3
    // to 5 to Page7 and 6 to 8 to Page9.
    for (const char* page : {"Page6", "Page7", "Page9"}) {
        auto* box = shown<QCheckBox>(view, QLatin1String(page) + QStringLiteral("CheckBox"));
        box->click();
        box->click();
        // After two clicks the box is unchecked again, so setChecked(true) is a real change; Qt
        // emits nothing when the state already matches, which is why the order of the three calls
        // matters.
        box->setChecked(true); // a change from code is reported as well
    }
    QCOMPARE(spy.size(), 9);
    // The boxes start unchecked and a checked box reports AutoCheckOFF, an unchecked one
    // AutoCheckON: index 3 is the first click on Page7, index 4 its second, and index 8 the
    // setChecked on Page9.
    QCOMPARE(spy.at(3), (QList<QVariant>{"Page7", "Update", "AutoCheckOFF"}));
    QCOMPARE(spy.at(4), (QList<QVariant>{"Page7", "Update", "AutoCheckON"}));
    QCOMPARE(spy.at(8), (QList<QVariant>{"Page9", "Update", "AutoCheckOFF"}));
}

void tst_DeviceConnectorView::fontsFollowHeight()
{
    // Pages made before the view shows follow its height, as do pages made after.
    DeviceConnectorViewS1M1 view;
    // A page is made before the view is first shown, so fitting must also reach pages that already
    // exist when the first resize arrives.
    view.setPage(DeviceConnectorViewS1M1::PageNetworkError);
    // A default QFont lets the expected size be computed with fitPointSizeToHeight on the same
    // font.
    view.setFont(QFont());
    view.resize(340, 260);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QFont main = shown<QLabel>(view, QStringLiteral("Page1Label1"))->font();
    // With the main size at least 5, the smallest text, four points below it, keeps a size of at
    // least 1.
    QVERIFY(main.pointSize() >= 5);
    // The fitting height is one twelfth of the view height in integer division: 260 / 12 gives 21
    // pixels.
    QCOMPARE(main.pointSize(), GlobalFont::fitPointSizeToHeight(QFont(), 260 / 12));
    // Buttons share the main size; the secondary texts on page 6 are 2 points smaller and the
    // second progress text on page 8 is 4 points smaller.
    QCOMPARE(shown<QPushButton>(view, QStringLiteral("Page7PushButton2"))->font().pointSize(), main.pointSize());
    QCOMPARE(shown<QLabel>(view, QStringLiteral("Page6Label2"))->font().pointSize(), main.pointSize() - 2);
    QCOMPARE(shown<QCheckBox>(view, QStringLiteral("Page6CheckBox"))->font().pointSize(), main.pointSize() - 2);
    QCOMPARE(shown<QLabel>(view, QStringLiteral("Page8Label2"))->font().pointSize(), main.pointSize() - 4);
    for (const char* name : {"Page7CheckBox", "Page9CheckBox"}) {
        // The check boxes are sized through style sheets rather than fonts, so the sheet text is
        // read; the spacing and width values are those expected at a height of 260.
        const QString style = shown<QCheckBox>(view, QLatin1String(name))->styleSheet();
        QVERIFY2(style.contains(QLatin1String("spacing: 5.2px")) && style.contains(QLatin1String("width: 13px")),
                 qPrintable(style));
        QVERIFY(style.contains(QLatin1String("color: rgb(255, 255, 255)")));
    }

    // A taller view gets larger texts, and a new font is fitted at once.
    view.resize(340 * 2, 260 * 2);
    const int taller = shown<QLabel>(view, QStringLiteral("Page1Label1"))->font().pointSize();
    QVERIFY(taller > main.pointSize());
    QFont light;
    light.setWeight(QFont::Light);
    // setFont must refit at once: the label keeps the new weight and takes the size fitted for the
    // light font at the current height.
    view.setFont(light);
    const QFont refitted = shown<QLabel>(view, QStringLiteral("Page1Label1"))->font();
    QCOMPARE(refitted.weight(), QFont::Light);
    QCOMPARE(refitted.pointSize(), GlobalFont::fitPointSizeToHeight(light, 260 * 2 / 12));
}

void tst_DeviceConnectorView::pageMadeWhileHiddenIsDressed()
{
    // The connection window hides once a unit is connected; the pages it makes
    // after that (an update started from the console) must look as they would
    // had they been made on screen.
    DeviceConnectorViewS1M1 hidden;
    // Both views get the same font and size and are exposed once, so the only difference left is
    // that one is hidden before its later pages are made.
    DeviceConnectorViewS1M1 onScreen;
    for (DeviceConnectorViewS1M1* view : {&hidden, &onScreen}) {
        view->setFont(QFont());
        view->resize(340, 260);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    hidden.hide();
    // Pages from PageDriverMissing up to but not including PageCount are made on both views;
    // grab() renders the hidden one as well, and pixel-equal images show it fits fonts and styles
    // exactly as the visible one does.
    for (int page = DeviceConnectorViewS1M1::PageDriverMissing; page < DeviceConnectorViewS1M1::PageCount; ++page) {
        hidden.setPage(page);
        onScreen.setPage(page);
        QVERIFY2(hidden.grab().toImage() == onScreen.grab().toImage(), qPrintable(QString::number(page)));
    }
    // 260 / 12 gives the same fitting height of 21 pixels used in fontsFollowHeight.
    const int fitted = GlobalFont::fitPointSizeToHeight(QFont(), 260 / 12);
    QCOMPARE(hidden.findChild<QLabel*>(QStringLiteral("Page7Label1"))->font().pointSize(), fitted);
    QVERIFY(hidden.findChild<QCheckBox*>(QStringLiteral("Page9CheckBox"))->styleSheet().contains("width: 13px"));

    // A new font while hidden is fitted at once, for the pages made before and after.
    QFont light;
    light.setWeight(QFont::Light);
    // The font change must refit both a page made earlier while hidden and the page set right
    // after it.
    hidden.setFont(light);
    hidden.setPage(DeviceConnectorViewS1M1::PageConnecting);
    for (const char* name : {"Page1Label1", "Page7Label1"}) {
        const QFont font = hidden.findChild<QLabel*>(QLatin1String(name))->font();
        QCOMPARE(font.weight(), QFont::Light);
        QCOMPARE(font.pointSize(), GlobalFont::fitPointSizeToHeight(light, 260 / 12));
    }
}

ZQ_TEST_MAIN(tst_DeviceConnectorView)
#include "tst_DeviceConnectorView.moc"
