// The About page in both forms against update data fetched from a local
// HTTPS server: the rows' versions and buttons in each state, the requests
// they send, the one check at a time across pages, the firmware file chosen
// by hand, the website, plain texts, language, accent and sizes.

#include "settings/AboutSettings.h"
#include "settings/WidgetAbout1.h"
#include "settings/WidgetAbout2.h"

#include "connect/UpdaterFirmwareM2.h"
#include "connect/UpdaterSoftware.h"
#include "support/ClippedTexts.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"

#include "SettingsTreeProbe.h"
#include "connect/UpdateTestServer.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsTreeProbe;

namespace {

using Triple = QList<QVariant>;

// The filter every About page is given by setUpPage; manualFile later checks that the file dialog
// receives exactly this text.
const char kFilter[] = "ZQ40_FW Files (ZQ40_FW*.Quorlan ZQ40_FW*.zip)";

// Builds the three values that QSignalSpy records for one attributeChanged emission: page name,
// attribute and value. Tests compare whole spy entries against it, so the page name must match the
// one setUpPage sets.
Triple about(const char* attribute, const QString& value)
{
    return {QStringLiteral("SettingsAbout"), QString::fromLatin1(attribute), value};
}

// A null QString leaves its section out, while an empty one still writes a section with an empty
// Version. The comma goes in only when both sections are present, so manifest("1.2.4", "1.3.0")
// gives {"Device":{"ZQ40":{...}},"Software":{"<platformKey>":{...}}}. Values are pasted in
// unescaped, so they must hold no quote or backslash. The markup row in softwareRow still yields
// valid JSON.
QByteArray manifest(const QString& firmware, const QString& software)
{
    QByteArray json = "{";
    if (!firmware.isNull()) {
        json += R"("Device":{"ZQ40":{"Version":")" + firmware.toUtf8() + R"(","URL":"x"}})";
    }
    if (!software.isNull()) {
        json += QByteArray(firmware.isNull() ? "" : ",") + R"("Software":{")" +
                UpdaterSoftware::platformKey().toUtf8() + R"(":{"Version":")" + software.toUtf8() + R"(","URL":"y"}})";
    }
    return json + "}";
}

// A page as the main window sets it up.
template <typename Page> void setUpPage(Page& page, const QSize& size = QSize(440, 244))
{
    // The name set here becomes the first item of every emission that about() builds. The model
    // name must match the "ZQ40" key that manifest() writes under Device.
    page.setName(QStringLiteral("SettingsAbout"));
    page.setFont(GlobalFont::font());
    page.setModelName(QStringLiteral("ZQ40"));
    page.setFirmwareFileFilter(QString::fromLatin1(kFilter));
    page.resize(size);
}

// findChild gives nullptr when no child has that name. Callers dereference the result at once, so
// a renamed widget crashes the test instead of failing a comparison.
QLabel* label(const QWidget& page, const char* name)
{
    return page.findChild<QLabel*>(QString::fromLatin1(name));
}

QPushButton* button(const QWidget& page, const char* name)
{
    return page.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Records the addresses the desktop would open.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    // Routes every https address that QDesktopServices would open to the open slot instead of a
    // browser. The destructor unregisters it so no later test reaches a destroyed sink.
    UrlSink() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlSink() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // Addresses in the order they were opened, one entry per click.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class tst_WidgetAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void neverFetchedAsksToRetry();
    void compareVersions_data();
    void compareVersions();
    void firmwareRow_data();
    void firmwareRow();
    void softwareRow_data();
    void softwareRow();
    void firmwareVersionNotKnownYet();
    void oneCheckAtATime();
    void manualFile_data();
    void manualFile();
    void websitePerLanguage();
    void accentAndSizes();
    void formPage();
    void formPageFitsItsRows_data();
    void formPageFitsItsRows();

private:
    void setManifest(const QByteArray& json);

    // One server for the whole run: started once in initTestCase, with routes and request log
    // emptied before every test by init.
    UpdateTestServer mServer;
};

void tst_WidgetAbout::initTestCase()
{
    // Makes the updaters accept the local server's certificate and fetch from its base address. A
    // zero settle pause lets a check finish inside the click that starts it.
    QVERIFY(mServer.start());
    UpdaterBase::setSslConfiguration(mServer.clientConfiguration());
    AppSettingsSubject::writeSetting(UpdaterBase::kServerKey, mServer.base());
    AboutSettings::setSettlePauseMs(0);
    gFirmwareUpdaterType = 1;
}

void tst_WidgetAbout::init()
{
    // firmwareVersionNotKnownYet changes the stored firmware version, so each test starts again
    // from 1.2.3. Clearing routes means a test that never calls setManifest gets no manifest at
    // all.
    UpdaterFirmwareM2::instance()->setVersion(QStringLiteral("1.2.3"));
    mServer.routes.clear();
    mServer.requested.clear();
}

void tst_WidgetAbout::setManifest(const QByteArray& json)
{
    // Assigning a fresh Route first drops any flag an earlier test set, such as silent, before the
    // body goes in.
    mServer.routes[UpdaterBase::kManifestPath] = UpdateTestServer::Route();
    mServer.routes[UpdaterBase::kManifestPath].body = json;
}

void tst_WidgetAbout::neverFetchedAsksToRetry()
{
    // Qt Test runs the slots in declaration order, so this runs before any fetch has stored update
    // data; the check guards that assumption.
    QVERIFY(UpdaterBase::updateData().isEmpty());
    WidgetAbout2 page;
    setUpPage(page);
    page.show();
    QCOMPARE(label(page, "labelFirmwareValue")->text(), QStringLiteral("V1.2.3  =>  Fetch failed"));
    QCOMPARE(label(page, "labelSoftwareValue")->text(), QStringLiteral("V1.3.0  =>  Fetch failed"));
    QCOMPARE(button(page, "pushButtonFirmware")->text(), QStringLiteral("Retry"));
    QCOMPARE(button(page, "pushButtonSoftware")->text(), QStringLiteral("Retry"));
    QPushButton* website = button(page, "pushButtonWebsite");
    // In English the website button takes a quarter of its parent's width; after the switch to
    // Chinese it takes 21 percent.
    QCOMPARE(website->width(), int(website->parentWidget()->width() * 0.25));

    // The page hears the language change only while it is registered. It is removed again before
    // this stack page goes out of scope, so the subject keeps no pointer to it.
    AppSettingsSubject::instance().addObserver(&page);
    AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
    AppSettingsSubject::instance().removeObserver(&page);
    QCOMPARE(label(page, "labelFirmwareValue")->text(), QStringLiteral("V1.2.3  =>  获取失败"));
    QCOMPARE(label(page, "labelSoftwareValue")->text(), QStringLiteral("V1.3.0  =>  获取失败"));
    QCOMPARE(button(page, "pushButtonFirmware")->text(), QStringLiteral("重试"));
    QCOMPARE(button(page, "pushButtonManual")->text(), QStringLiteral("手动更新"));
    QCOMPARE(label(page, "labelFirmware")->text(), QStringLiteral("设备固件版本"));
    QCOMPARE(website->text(), QString::fromLatin1(AboutSettings::kWebsiteHostCn));
    QCOMPARE(website->width(), int(website->parentWidget()->width() * 0.21));

    // Every text is shown as it stands.
    for (const QLabel* shown : page.findChildren<QLabel*>()) {
        // Plain text makes a server version holding markup show as literal characters;
        // softwareRow's markup row relies on this.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
}

void tst_WidgetAbout::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    // Segments compare as numbers, so 10 beats 9 although "1.10" sorts before "1.9" as text.
    QTest::newRow("1.10 > 1.9") << "1.10"
                                << "1.9" << 1;
    // Missing segments count as zero, leading zeros are ignored and a segment that is not digits
    // counts as zero.
    QTest::newRow("1.3 = 1.3.0") << "1.3"
                                 << "1.3.0" << 0;
    QTest::newRow("01.02 = 1.2") << "01.02"
                                 << "1.2" << 0;
    QTest::newRow("2.a = 2.0") << "2.a"
                               << "2.0" << 0;
    // An empty version equals "0" but is below any version with a nonzero segment.
    QTest::newRow("empty = 0") << ""
                               << "0" << 0;
    QTest::newRow("empty < 1.0.0") << ""
                                   << "1.0.0" << -1;
    QTest::newRow("1.2.3 < 1.2.4") << "1.2.3"
                                   << "1.2.4" << -1;
    // A segment too large for an int counts as zero, so "1.99999999999" ties with "1.0".
    QTest::newRow("beyond int counts 0") << "1.99999999999"
                                         << "1.0" << 0;
    // A sign makes a segment non-numeric, so both sides reduce to 1.0.
    QTest::newRow("signs are no numbers") << "1.-2"
                                          << "1.+2" << 0;
}

void tst_WidgetAbout::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    // Each row also runs swapped: the result must change sign, and the rows that tie must tie both
    // ways.
    QCOMPARE(AboutSettings::compareVersions(a, b), result);
    QCOMPARE(AboutSettings::compareVersions(b, a), -result);
}

void tst_WidgetAbout::firmwareRow_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttonText");
    // The installed firmware is 1.2.3 (from init). Only a strictly newer release gets the arrow
    // and Update; an older one is shown as plain Check, never as a downgrade.
    QTest::newRow("newer") << "1.2.4"
                           << "V1.2.3  =>  V1.2.4"
                           << "Update";
    QTest::newRow("same") << "1.2.3"
                          << "V1.2.3"
                          << "Check";
    QTest::newRow("older") << "1.2.2"
                           << "V1.2.3"
                           << "Check";
}

void tst_WidgetAbout::firmwareRow()
{
    QFETCH(QString, latest);
    QFETCH(QString, text);
    QFETCH(QString, buttonText);
    setManifest(manifest(latest, QStringLiteral("1.3.0")));
    WidgetAbout2 page;
    setUpPage(page);
    page.show();
    QSignalSpy sent(&page, &WidgetAbout2::attributeChanged);
    QPushButton* update = button(page, "pushButtonFirmware");
    page.setFirmwareUpdateState(AboutSettings::Idle); // whatever the data of the last test said
    update->click();                                  // a check: fetched, then the rows read the data again
    // One click fetches the manifest exactly once.
    QCOMPARE(mServer.requested, QStringList{UpdaterBase::kManifestPath});
    QCOMPARE(label(page, "labelFirmwareValue")->text(), text);
    QCOMPARE(update->text(), buttonText);
    QVERIFY(update->isEnabled());
    // A check only refreshes the row; nothing goes to the main window.
    QCOMPARE(sent.size(), 0);

    // The second click differs by state. Update emits UpdateFirmware with an empty value and
    // fetches nothing, while Check fetches the manifest a second time.
    update->click();
    if (buttonText == QLatin1String("Update")) {
        QCOMPARE(sent.takeFirst(), about("UpdateFirmware", QString()));
        QCOMPARE(mServer.requested.size(), 1);
        // The request leaves the row as it was.
        QCOMPARE(label(page, "labelFirmwareValue")->text(), text);
        QCOMPARE(update->text(), buttonText);
    } else {
        QCOMPARE(mServer.requested.size(), 2);
        QCOMPARE(sent.size(), 0);
    }
}

void tst_WidgetAbout::softwareRow_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buttonText");
    // The installed software is 1.3.0. Per these rows, the Beta suffix appears on 1.3.1 and on the
    // markup version but not on 1.4.0.
    QTest::newRow("patch is a beta") << "1.3.1"
                                     << "V1.3.0  =>  V1.3.1 Beta"
                                     << "Update";
    QTest::newRow("release") << "1.4.0"
                             << "V1.3.0  =>  V1.4.0"
                             << "Update";
    QTest::newRow("markup shows as text") << "2.0<b>1</b>"
                                          << "V1.3.0  =>  V2.0<b>1</b> Beta"
                                          << "Update";
    // "1.3" equals 1.3.0 once missing segments count as zero, so the row offers only a check.
    QTest::newRow("same") << "1.3"
                          << "V1.3.0"
                          << "Check";
    // A null latest version leaves the Software section out of the manifest, which the row reports
    // as a failed fetch with Retry.
    QTest::newRow("no version") << QString() << "V1.3.0  =>  Fetch failed"
                                << "Retry";
}

void tst_WidgetAbout::softwareRow()
{
    QFETCH(QString, latest);
    QFETCH(QString, text);
    QFETCH(QString, buttonText);
    setManifest(manifest(QStringLiteral("1.2.3"), latest));
    WidgetAbout2 page;
    setUpPage(page);
    page.show();
    QSignalSpy sent(&page, &WidgetAbout2::attributeChanged);
    QPushButton* update = button(page, "pushButtonSoftware");
    // Update data is kept between tests, so the software row is reset to Idle for the same reason
    // as the firmware row.
    page.setSoftwareUpdateState(AboutSettings::Idle);
    update->click();
    QLabel* value = label(page, "labelSoftwareValue");
    QCOMPARE(value->text(), text);
    QCOMPARE(value->textFormat(), Qt::PlainText);
    QCOMPARE(update->text(), buttonText);
    update->click();
    // Check and Retry answer a second click by fetching again, never by emitting.
    if (buttonText == QLatin1String("Update")) {
        QCOMPARE(sent.takeFirst(), about("UpdateSoftware", QString()));
    } else {
        QCOMPARE(sent.size(), 0);
    }
}

void tst_WidgetAbout::firmwareVersionNotKnownYet()
{
    setManifest(manifest(QStringLiteral("1.0.0"), QStringLiteral("1.3.0")));
    // A null version stands for a device that has not yet reported its firmware.
    UpdaterFirmwareM2::instance()->setVersion(QString());
    WidgetAbout2 page;
    setUpPage(page);
    page.show();
    QSignalSpy sent(&page, &WidgetAbout2::attributeChanged);
    QPushButton* update = button(page, "pushButtonFirmware");
    update->click();
    // Nothing to compare yet: no update is offered, and a click checks again.
    QCOMPARE(label(page, "labelFirmwareValue")->text(), QString());
    QCOMPARE(update->text(), QStringLiteral("Check"));
    // With no installed version the Check click fetches again: two requests in total, nothing
    // emitted.
    update->click();
    QCOMPARE(sent.size(), 0);
    QCOMPARE(mServer.requested.size(), 2);
    // Once the main window has stored the version, the next refresh compares.
    UpdaterFirmwareM2::instance()->setVersion(QStringLiteral("0.9.0"));
    // Showing the page again makes it reread the stored version and update data. 0.9.0 is below
    // 1.0.0, so the row now offers the update.
    page.hide();
    page.show();
    QCOMPARE(label(page, "labelFirmwareValue")->text(), QStringLiteral("V0.9.0  =>  V1.0.0"));
    QCOMPARE(update->text(), QStringLiteral("Update"));
}

void tst_WidgetAbout::oneCheckAtATime()
{
    // The server never answers: the check waits for its time-out, and the
    // user clicks around meanwhile.
    mServer.routes[UpdaterBase::kManifestPath] = UpdateTestServer::Route();
    mServer.routes[UpdaterBase::kManifestPath].silent = true;
    WidgetAbout2 first;
    WidgetAbout2 second;
    WidgetAbout1 form;
    // The form page is only resized and shown, not set up. It still greys its update buttons while
    // the other pages' check runs.
    for (QWidget* page : std::initializer_list<QWidget*>{&first, &second, &form}) {
        page->resize(440, 244);
        page->show();
    }
    setUpPage(first);
    setUpPage(second);
    // Idle makes the click below start a check rather than an update.
    first.setSoftwareUpdateState(AboutSettings::Idle);
    // The second page must stay silent while the first page's check runs.
    QSignalSpy sent(&second, &WidgetAbout2::attributeChanged);
    FileDialogAnswers dialogs;
    // An answer is ready in case the manual button opened a dialog anyway; the empty request list
    // then proves it did not.
    dialogs.answer(QStringLiteral("/nonexistent/ZQ40_FW1.zip"));
    bool checkedWhileRunning = false;
    // A zero timer fires only from an event loop. The flag is checked right after the click
    // without spinning one, so the check must spin a loop while it waits, and that is when these
    // assertions run.
    QTimer::singleShot(0, this, [&] {
        QCOMPARE(label(first, "labelSoftwareValue")->text(), QStringLiteral("V1.3.0  =>  Fetching..."));
        for (const QWidget* page : std::initializer_list<const QWidget*>{&first, &second}) {
            QVERIFY(!button(*page, "pushButtonSoftware")->isEnabled());
            QVERIFY(!button(*page, "pushButtonFirmware")->isEnabled());
        }
        QVERIFY(!button(form, "button3")->isEnabled());
        QVERIFY(!button(form, "button4")->isEnabled());
        // Clicks that reach the buttons anyway do nothing.
        emit button(second, "pushButtonSoftware")->clicked();
        emit button(second, "pushButtonManual")->clicked();
        emit button(first, "pushButtonSoftware")->clicked();
        QCOMPARE(dialogs.requests().size(), 0);
        checkedWhileRunning = true;
    });
    // ignoreMessage also fails the test if the warning never appears, so this proves the check
    // ended by time-out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request timed out"));
    button(first, "pushButtonSoftware")->click();
    QVERIFY(checkedWhileRunning);
    // All the clicks together produced one request, and the second page sent nothing.
    QCOMPARE(mServer.requested.size(), 1);
    QCOMPARE(sent.size(), 0);
    for (const QWidget* page : std::initializer_list<const QWidget*>{&first, &second}) {
        QVERIFY(button(*page, "pushButtonSoftware")->isEnabled());
        QVERIFY(button(*page, "pushButtonFirmware")->isEnabled());
    }
    // Once the time-out ends the check, every update button is usable again, on the form page too.
    QVERIFY(button(form, "button4")->isEnabled());
}

void tst_WidgetAbout::manualFile_data()
{
    QTest::addColumn<QString>("answer"); // relative to a fresh folder; empty cancels
    QTest::addColumn<bool>("emitted");
    QTest::newRow("cancelled") << QString() << false;
    QTest::newRow("firmware file") << "ZQ40_FW1.2.4.zip" << true;
    // The detour resolves to an existing firmware file, so it is accepted.
    QTest::newRow("through a detour") << "sub/../ZQ40_FW1.2.4.Quorlan" << true;
    QTest::newRow("wrong name") << "other.zip" << false;
    // A directory named like a firmware file is rejected, as is a name without the prefix or a
    // path to nothing.
    QTest::newRow("folder") << "ZQ40_FW_folder.zip" << false;
    QTest::newRow("missing file") << "ZQ40_FW9.zip" << false;
}

void tst_WidgetAbout::manualFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, emitted);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    QDir(dir.path()).mkpath(QStringLiteral("ZQ40_FW_folder.zip"));
    // Opening for writing creates each file empty; the QFile closes it at the end of each pass.
    for (const char* name : {"ZQ40_FW1.2.4.zip", "ZQ40_FW1.2.4.Quorlan", "other.zip"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    WidgetAbout2 page;
    setUpPage(page);
    QSignalSpy sent(&page, &WidgetAbout2::attributeChanged);
    FileDialogAnswers dialogs;
    if (answer.isEmpty()) {
        dialogs.cancel();
    } else {
        dialogs.answer(dir.filePath(answer));
        if (!emitted) {
            // Every rejected path logs this warning. Expecting it also proves the rejection went
            // through that check.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AboutSettings::checkedFirmwareFile"));
        }
    }
    button(page, "pushButtonManual")->click();
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().first().filter, QString::fromLatin1(kFilter));
    QCOMPARE(dialogs.requests().first().title, QStringLiteral("Open Firmware Update File"));
    QCOMPARE(dialogs.requests().first().startFolder, QCoreApplication::applicationDirPath());
    if (emitted) {
        QCOMPARE(sent.size(), 1);
        // The path sent is canonical, so "sub/.." is resolved and symlinks in the temporary
        // folder's path are followed. A raw path would not match.
        QCOMPARE(sent.first(), about("UpdateFirmware", QFileInfo(dir.filePath(answer)).canonicalFilePath()));
        QVERIFY(QFileInfo(sent.first().at(2).toString()).isAbsolute());
    } else {
        QCOMPARE(sent.size(), 0);
    }
}

void tst_WidgetAbout::websitePerLanguage()
{
    // The sink is installed before any click, so no real browser opens; it records both addresses
    // in order.
    UrlSink sink;
    WidgetAbout2 page;
    setUpPage(page);
    button(page, "pushButtonWebsite")->click();
    // The language switch alone, with the page never shown, changes the address the website button
    // opens.
    page.setLanguage(QStringLiteral("Chinese"));
    button(page, "pushButtonWebsite")->click();
    QCOMPARE(sink.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.quorlan.com/")),
                                       QUrl(QStringLiteral("https://cn.quorlan.com/"))}));
}

void tst_WidgetAbout::accentAndSizes()
{
    WidgetAbout2 page;
    setUpPage(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.visibleRowCount(), 4);
    page.setHardwareVersion(QStringLiteral("1.02"));
    // Setting the hardware version does not change the number of visible rows.
    QCOMPARE(page.visibleRowCount(), 4);

    QPushButton* update = button(page, "pushButtonFirmware");
    QCOMPARE(update->parentWidget()->height(), 36);
    // The button sits 7 pixels from the top of its 36-pixel row and is 21 high, leaving 8 pixels
    // below it.
    QCOMPARE(update->geometry().top(), 7);
    QCOMPARE(update->height(), 21);
    QCOMPARE(page.topLevelItem(0)->sizeHint(0), QSize(0, 36));
    QCOMPARE(label(page, "labelModel")->font().pixelSize(), 9);
    QCOMPARE(page.iconSize(), QSize(14, 14));
    QCOMPARE(page.indentation(), 40);
    checkSpacing(page, 9, 40);
    // The radius is a fifth of the button's height: 21 / 5 = 4.2.
    QVERIFY2(update->styleSheet().contains(QStringLiteral("border-radius:4.2px")), qPrintable(update->styleSheet()));
    // Versions, titles and buttons share the row without overlapping.
    QLabel* value = label(page, "labelFirmwareValue");
    QVERIFY(label(page, "labelFirmware")->geometry().right() < value->geometry().left());
    QVERIFY(value->geometry().right() < button(page, "pushButtonManual")->geometry().left());
    QVERIFY(button(page, "pushButtonManual")->geometry().right() < update->geometry().left());

    // Reads the 7 characters after the 7-character ";color:" marker, which assumes the sheet
    // writes the colour as #rrggbb right after that marker.
    const auto textColour = [&] {
        const QString sheet = update->styleSheet();
        const qsizetype at = sheet.indexOf(QStringLiteral(";color:"));
        return sheet.mid(at + 7, 7);
    };
    // The Prof and HiFi pages keep white text; the Game page's follows its accent.
    QCOMPARE(textColour(), QStringLiteral("#ffffff"));
    // With the flag false the text stays white whatever the accent. With it true, text is black on
    // the pale yellow and white on the darker blue.
    page.setThemeColor(QColor(QStringLiteral("#fff1a2")), false);
    QCOMPARE(textColour(), QStringLiteral("#ffffff"));
    page.setThemeColor(QColor(QStringLiteral("#fff1a2")), true);
    QCOMPARE(textColour(), QStringLiteral("#000000"));
    QVERIFY(update->styleSheet().contains(QStringLiteral("background-color:#fff1a2")));
    page.setThemeColor(QColor(51, 123, 255), true);
    QCOMPARE(textColour(), QStringLiteral("#ffffff"));
    // A theme the page cannot read keeps the accent.
    page.setThemeColor(QColor::fromString(QStringLiteral("no colour")), true);
    QVERIFY(update->styleSheet().contains(QStringLiteral("background-color:#337bff")));
}

void tst_WidgetAbout::formPage()
{
    setManifest(manifest(QStringLiteral("1.2.4"), QStringLiteral("1.3.0")));
    WidgetAbout1 page;
    setUpPage(page, QSize(867, 504));
    // The form page has four rows even before it is shown.
    QCOMPARE(page.rowCount(), 4);
    page.show();
    QSignalSpy sent(&page, &WidgetAbout1::attributeChanged);
    QPushButton* firmware = button(page, "button3");
    // The first click fetches, and 1.2.4 is newer than 1.2.3, so the second click emits the
    // update.
    firmware->click();
    QCOMPARE(label(page, "labelFirmwareTip")->text(), QStringLiteral("V1.2.3  =>  V1.2.4"));
    QCOMPARE(firmware->text(), QStringLiteral("Update"));
    firmware->click();
    QCOMPARE(sent.takeFirst(), about("UpdateFirmware", QString()));

    // A language it does not know keeps every text.
    page.setLanguage(QStringLiteral("German"));
    QCOMPARE(label(page, "label1")->text(), QStringLiteral("Model"));
    page.setLanguage(QStringLiteral("Chinese"));
    QCOMPARE(label(page, "label1")->text(), QStringLiteral("设备型号"));
    QCOMPARE(firmware->text(), QStringLiteral("更新"));
    // A state it does not know keeps the button's text and does nothing.
    page.setFirmwareUpdateState(7);
    QCOMPARE(firmware->text(), QStringLiteral("更新"));
    firmware->click();
    QCOMPARE(sent.size(), 0);
    QCOMPARE(mServer.requested.size(), 1);

    // The buttons fill the band of their row, rounded by a fifth of their height.
    QWidget* row = page.findChild<QWidget*>(QStringLiteral("widget1"));
    // For a 50-pixel row the margin is int(6.0) = 6, leaving a 38-pixel button.
    const int margin = int(0.12 * row->height());
    QCOMPARE(firmware->geometry().top(), margin);
    QCOMPARE(firmware->height(), row->height() - 2 * margin);
    QVERIFY(firmware->styleSheet().startsWith(QStringLiteral("background:rgba(67, 207, 124, 1);border-radius:")));
    for (const QLabel* shown : page.findChildren<QLabel*>()) {
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
}

void tst_WidgetAbout::formPageFitsItsRows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QSize& size : {QSize(440, 244), QSize(880, 488)}) {
        for (const char* language : {"English", "Chinese"}) {
            // Four rows: each size in each language, named like "440x244 English".
            QTest::addRow("%dx%d %s", size.width(), size.height(), language) << size << QString::fromLatin1(language);
        }
    }
}

void tst_WidgetAbout::formPageFitsItsRows()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    // The page on a window of the console's colour, its rows at their longest.
    QWidget window;
    // This dark background is the colour checked under the website link at the end.
    window.setStyleSheet(QStringLiteral("background:rgb(22, 22, 22)"));
    window.resize(size);
    // The window owns the page and deletes it with itself.
    auto* page = new WidgetAbout1(&window);
    setUpPage(*page, size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The Available states and arrow texts with Beta are the longest texts a row can hold.
    page->setLanguage(language);
    page->setFirmwareUpdateState(AboutSettings::Available);
    page->setSoftwareUpdateState(AboutSettings::Available);
    page->setFirmwareVersionText(QStringLiteral("V1.2.3  =>  V1.2.4"));
    page->setSoftwareVersionText(QStringLiteral("V1.3.0  =>  V1.3.1 Beta"));

    // No text on the page is cut off at either size or in either language.
    QCOMPARE(clippedTexts(*page), QStringList());
    const auto right = [&](const char* name) { return page->findChild<QWidget*>(name)->geometry().right(); };
    const auto left = [&](const char* name) { return page->findChild<QWidget*>(name)->geometry().left(); };
    // Every caption ends before its value, and every value before its button.
    QVERIFY(right("label1") < left("labelModel"));
    QVERIFY(right("label3") < left("labelFirmwareTip"));
    QVERIFY(right("labelFirmwareTip") < left("button3_2"));
    QVERIFY(right("label4") < left("labelSoftwareTip"));
    QVERIFY(right("labelSoftwareTip") < left("button4"));
    QVERIFY(right("label5") < left("button5"));

    // The website link is underlined text on the page's own colour, no box.
    QPushButton* link = button(*page, "button5");
    const QImage shot = window.grab().toImage();
    const QPoint corner = link->mapTo(&window, QPoint(1, 1));
    // The pixel just inside the link's corner shows the window's own colour, so the button paints
    // no box behind its text.
    QCOMPARE(QColor(shot.pixel(corner)), QColor(22, 22, 22));
}

ZQ_TEST_MAIN(tst_WidgetAbout)
#include "tst_WidgetAbout.moc"
