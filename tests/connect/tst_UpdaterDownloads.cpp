// The updater base against a local HTTPS server: the manifest fetch, the
// downloads with their progress reports, and what is refused on the way
// (plain HTTP, foreign redirects, untrusted certificates, oversize answers,
// hash mismatches, truncated, encoded or stalled transfers, bodies whose end
// cannot be checked, unexpected file names), the download folders, and what
// the log shows of an address.
#include "TestArchives.h"
#include "UpdateTestServer.h"
#include "support/TestMain.h"

#include "connect/UpdateManifest.h"
#include "connect/UpdaterBase.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QtTest>

namespace {

// An updater that only records what it is asked to install, and keeps the
// download's folder when told to.
class RecordingUpdater : public UpdaterBase
{
public:
    // What startUpdate saw: the file's path, its bytes and its folder's permissions, captured
    // before the base removes the folder.
    struct Installed
    {
        QString path;
        QByteArray data;
        QFileDevice::Permissions folder;
    };

    // Called by the base with the downloaded file. If asked, it calls keepDownloadFolder, and the
    // base then leaves the folder in place.
    void startUpdate(const QString& filePath) override
    {
        // The download's folder goes when this returns: read it now.
        QFile file(filePath);
        // A file that cannot be opened gives empty data instead of stopping here; comparing the
        // data against the firmware reveals it.
        const Installed installed{filePath, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                                  QFileInfo(QFileInfo(filePath).absolutePath()).permissions()};
        // The mutex guards the record list and the keep flag, which installed() and reset() also
        // touch.
        QMutexLocker lock(&mMutex);
        if (mKeep) {
            keepDownloadFolder();
        }
        mInstalled << installed;
    }
    QList<Installed> installed()
    {
        QMutexLocker lock(&mMutex);
        return mInstalled;
    }
    // init calls this without an argument, so every test starts with keeping off and no record.
    void reset(bool keep = false)
    {
        QMutexLocker lock(&mMutex);
        mInstalled.clear();
        mKeep = keep;
    }

protected:
    // A download is saved only under a name ending in one of these suffixes; the script and
    // upper-case ".BIN" rows are refused because of this, so the match is case-sensitive.
    QStringList downloadSuffixes() const override { return {".zip", ".bin"}; }

private:
    QMutex mMutex;
    QList<Installed> mInstalled;
    bool mKeep = false;
};

// Lists the download folders left in the system temp folder by their fixed name prefix.
QStringList updateFolders()
{
    return QDir(QDir::tempPath()).entryList({"zq-update-*"}, QDir::Dirs | QDir::Hidden);
}

// Every message of the process while it lives, in place of the test's own handler.
class LogCapture
{
public:
    // Installs the capturing handler and keeps the one it replaces, which the destructor puts
    // back; captured messages are stored instead of being passed on.
    LogCapture() { mPrevious = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(mPrevious); }
    // Returns a copy of everything captured so far; the store is static, so it spans every
    // LogCapture in the process.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return captured();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&mutex());
        captured() << message;
    }
    // A function-local static is created on first use, so the handler can lock it even before any
    // test has run.
    static QMutex& mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList& captured()
    {
        static QStringList instance;
        return instance;
    }
    QtMessageHandler mPrevious = nullptr;
};

using Report = QPair<QString, QString>;

} // namespace

class TestUpdaterDownloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formatSize_data();
    void formatSize();
    void versionComparison_data();
    void versionComparison();

    void untrustedCertificateIsRefused();
    void manifestFetched();
    void manifestRefused_data();
    void manifestRefused();
    void manifestFetchTimesOut();
    void manifestFromPlainHttpIsNeverRequested();
    void manifestEntries();

    void downloadReportsProgressAndInstalls();
    void downloadFolderGoesUnlessKept();
    void downloadEndIsChecked_data();
    void downloadEndIsChecked();
    void downloadRefused_data();
    void downloadRefused();
    void downloadNamesAreSanitised_data();
    void downloadNamesAreSanitised();
    void downloadTimesOutAndRetryKeepsOnlyItsOwnBody();
    void slowDownloadReportsSpeed();
    void addressesAreLoggedWithoutSecrets();

private:
    // Starts a download and collects its reports until the final state.
    QList<Report> download(const QString& url, const QString& sha256 = QString(), int timeoutMs = 15000);
    // Gives the first DownloadState other than Start, or an empty string while the download is
    // still running.
    QString finalState(const QList<Report>& reports) const;

    // A local HTTPS server whose routes, recorded request paths and request headers each test sets
    // and checks.
    UpdateTestServer mServer;
    RecordingUpdater mUpdater;
    QByteArray mFirmware;
};

// Starts the local server once and makes the base trust its certificate. It also points the saved
// server address at the server, so the manifest and download URLs resolve locally.
void TestUpdaterDownloads::initTestCase()
{
    // These names decide where QSettings stores the server key that the base reads.
    QCoreApplication::setOrganizationName("QUORLAN");
    QCoreApplication::setApplicationName("ZQ Control Center");
    QVERIFY(mServer.start());
    UpdaterBase::setSslConfiguration(mServer.clientConfiguration());
    QSettings().setValue(UpdaterBase::kServerKey, mServer.base());
    // 300000 bytes is 292.97 KiB, shown as 293.0 KB. Every seventh byte holds the low byte of its
    // index, so the body is not one repeated byte and a wrong or reordered body changes its hash.
    mFirmware = QByteArray(300000, 'f');
    for (int i = 0; i < mFirmware.size(); i += 7) {
        mFirmware[i] = char(i);
    }
}

// Some tests replace the SSL configuration or the server address, so both are restored here,
// together with empty routes, requests and install records.
void TestUpdaterDownloads::init()
{
    mServer.routes.clear();
    mServer.requested.clear();
    mUpdater.reset();
    UpdaterBase::setSslConfiguration(mServer.clientConfiguration());
    QSettings().setValue(UpdaterBase::kServerKey, mServer.base());
}

// The unit steps up at each power of 1024 and one decimal is printed. For example, 1048575 stays
// below 1048576, so it rounds to 1024.0 KB rather than reaching 1.0 MB, and 12288 per second is
// 12.0 KB/s.
void TestUpdaterDownloads::formatSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("perSecond");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(1023) << false << "1023.0 B";
    QTest::newRow("one kilobyte") << qint64(1024) << false << "1.0 KB";
    QTest::newRow("just under a megabyte") << qint64(1048575) << false << "1024.0 KB";
    QTest::newRow("one megabyte") << qint64(1048576) << false << "1.0 MB";
    QTest::newRow("speed") << qint64(12288) << true << "12.0 KB/s";
    QTest::newRow("zero") << qint64(0) << true << "0.0 B/s";
}

void TestUpdaterDownloads::formatSize()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, perSecond);
    QFETCH(QString, text);
    QCOMPARE(UpdaterBase::formatSize(bytes, perSecond), text);
}

// Version parts compare as numbers, not text: 1.10.0 is newer than 1.3.0, while 1.2.10 is older.
// 1.3 equals 1.3.0, and an empty or non-numeric version is never newer.
void TestUpdaterDownloads::versionComparison_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "1.3.0" << false;
    QTest::newRow("patch") << "1.3.1" << true;
    QTest::newRow("two-digit minor") << "1.10.0" << true;
    QTest::newRow("two parts") << "2.0" << true;
    QTest::newRow("older two-digit patch") << "1.2.10" << false;
    QTest::newRow("shorter but equal") << "1.3" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not a version") << "beta" << false;
}

void TestUpdaterDownloads::versionComparison()
{
    QFETCH(QString, latest);
    QFETCH(bool, newer);
    QCOMPARE(UpdaterBase::isNewerVersion(latest, "1.3.0"), newer);
}

void TestUpdaterDownloads::untrustedCertificateIsRefused()
{
    // Runs before any connection to the server, so nothing of an earlier handshake can be reused.
    mServer.routes[UpdaterBase::kManifestPath].body = R"({"Software":{}})";
    // The default configuration does not trust the test server's certificate, so the handshake
    // fails and no request path is recorded.
    UpdaterBase::setSslConfiguration(QSslConfiguration::defaultConfiguration());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error occurred during get json: .*certificate"));
    QVERIFY(!mUpdater.fetchUpdateData());
    QVERIFY(mServer.requested.isEmpty());
}

void TestUpdaterDownloads::manifestFetched()
{
    mServer.routes[UpdaterBase::kManifestPath].body =
        R"({"Software":{"Linux":{"Version":"1.3.1","URL":"https://x/y.deb"}},"Device":{"ZQ40":{"Version":"1.0.7"}}})";
    QVERIFY(mUpdater.fetchUpdateData());
    // The synchronous fetch asks for the manifest path exactly once and keeps the parsed object
    // for updateData.
    QCOMPARE(mServer.requested, QStringList({UpdaterBase::kManifestPath}));
    const QJsonObject data = UpdaterBase::updateData();
    QCOMPARE(data["Software"].toObject()["Linux"].toObject()["Version"].toString(), QStringLiteral("1.3.1"));
    QCOMPARE(data["Device"].toObject()["ZQ40"].toObject()["Version"].toString(), QStringLiteral("1.0.7"));

    // The asynchronous form reports through its signal; keys that are missing read as empty.
    mServer.routes[UpdaterBase::kManifestPath].body = R"({"Other":1})";
    QSignalSpy finished(&mUpdater, &UpdaterBase::sigFetchUpdateDataFinish);
    mUpdater.fetchUpdateDataAsync();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(UpdaterBase::updateData()["Software"].toObject()["Linux"].toObject()["Version"].toString(), QString());
}

void TestUpdaterDownloads::manifestRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("array at the root") << "array";
    QTest::newRow("not JSON") << "garbage";
    QTest::newRow("too large") << "large";
    QTest::newRow("redirect to another host") << "foreign";
    QTest::newRow("redirect to plain HTTP") << "plain";
    QTest::newRow("server error") << "500";
}

// Each row first stores a good manifest and then makes the next fetch fail. The stored data must
// stay as before, and the redirect target must never be requested.
void TestUpdaterDownloads::manifestRefused()
{
    QFETCH(QString, kind);
    const QString path = UpdaterBase::kManifestPath;
    mServer.routes[path].body = R"({"Software":{"Linux":{"Version":"9.9.9"}}})";
    QVERIFY(mUpdater.fetchUpdateData());
    const QJsonObject before = UpdaterBase::updateData();

    UpdateTestServer::Route& route = mServer.routes[path];
    if (kind == "array") {
        route.body = R"([{"Software":{}}])";
    } else if (kind == "garbage") {
        route.body = "<html>maintenance</html>";
    } else if (kind == "large") {
        // Valid JSON just over the manifest size limit, so only the size can be the reason for
        // refusal.
        route.body = "{\"pad\":\"" + QByteArray(UpdateManifest::kSizeLimit + 10, 'x') + "\"}";
    } else if (kind == "foreign" || kind == "plain") {
        route.status = 302;
        route.body.clear();
        // The foreign row uses another host name than the server address, although it reaches the
        // same server; the plain row keeps the host but drops to HTTP.
        route.location = (kind == "foreign" ? QStringLiteral("https://localhost:%1/m.json")
                                            : QStringLiteral("http://127.0.0.1:%1/m.json"))
                             .arg(mServer.serverPort())
                             .toUtf8();
        // The target exists, so a followed redirect would succeed and show up in requested.
        mServer.routes["/m.json"].body = R"({"Software":{}})";
    } else if (kind == "500") {
        route.status = 500;
    }
    QSignalSpy finished(&mUpdater, &UpdaterBase::sigFetchUpdateDataFinish);
    mUpdater.fetchUpdateDataAsync();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(UpdaterBase::updateData(), before);
    QVERIFY(!mServer.requested.contains("/m.json"));
}

void TestUpdaterDownloads::manifestFetchTimesOut()
{
    // The silent route never answers, so only the manifest timeout can end the fetch.
    mServer.routes[UpdaterBase::kManifestPath].silent = true;
    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, "Error occurred during get json: \"Request timed out\"");
    QVERIFY(!mUpdater.fetchUpdateData());
    QVERIFY(clock.elapsed() >= UpdaterBase::kManifestTimeoutMs * 9 / 10); // coarse timers may fire early
    // Well under 10 seconds, which ties the failure to the manifest timeout rather than some
    // longer wait.
    QVERIFY(clock.elapsed() < 10000);
}

void TestUpdaterDownloads::manifestFromPlainHttpIsNeverRequested()
{
    // An http server address is refused before any request, although the manifest URL with its
    // fixed path is still built from it.
    QSettings().setValue(UpdaterBase::kServerKey, QStringLiteral("http://127.0.0.1:%1").arg(mServer.serverPort()));
    QCOMPARE(UpdaterBase::manifestUrl().path(), QStringLiteral("/Jsons/UpdaterSeriesZQ.json"));
    QVERIFY(!mUpdater.fetchUpdateData());
    QVERIFY(mServer.requested.isEmpty());
}

void TestUpdaterDownloads::manifestEntries()
{
    // The digest is written in upper-case hex followed by an escaped newline, so readSha256 has to
    // accept either case and trim white space.
    const QByteArray hex = QCryptographicHash::hash("image", QCryptographicHash::Sha256).toHex();
    const QByteArray body = R"({"Device":{"ZQ40":{"Version":"1.0.8","URL":"https://h/f.zip","SHA256":12},)"
                            R"("ZQ41":{"Version":7,"SHA256":" "},"ZQ42":{"SHA256":")" +
                            hex.toUpper() + R"(\n"},"ZQ43":{"SHA256":null}}})";
    QJsonObject manifest;
    QVERIFY(UpdateManifest::parse(body, &manifest, nullptr));
    struct Case
    {
        const char* model;
        const char* version;
        const char* url;
        bool usable;
        QByteArray digest;
    };
    // A missing or null SHA256 is usable with no digest, while a non-text or blank one is
    // unusable. A non-text version and a missing model both read as empty.
    const Case cases[] = {
        {"ZQ40", "1.0.8", "https://h/f.zip", false, {}}, // a digest that is not text is no digest, not none
        {"ZQ41", "", "", false, {}},                     // white space alone is no digest either
        {"ZQ42", "", "", true, QByteArray::fromHex(hex)},
        {"ZQ43", "", "", true, {}},
        {"ZQ99", "", "", true, {}},
    };
    for (const Case& c : cases) {
        const UpdateManifest::Entry entry = UpdateManifest::entry(manifest, "Device", c.model);
        QCOMPARE(entry.version, QString(c.version));
        QCOMPARE(entry.url, QString(c.url));
        QByteArray digest;
        QCOMPARE(UpdateManifest::readSha256(entry.sha256, &digest), c.usable);
        QCOMPARE(digest, c.digest);
    }
    QString reason;
    QVERIFY(!UpdateManifest::parse("[1]", &manifest, &reason));
    // parse reports why it refused through the optional reason pointer.
    QCOMPARE(reason, QStringLiteral("the root is not an object"));
}

// The lambda is tied to a local receiver, so it is disconnected when this returns and later
// reports cannot reach the dead list. qWait keeps the event loop running in 20 ms steps until a
// final state appears or the timeout passes.
QList<Report> TestUpdaterDownloads::download(const QString& url, const QString& sha256, int timeoutMs)
{
    QList<Report> reports;
    QObject receiver;
    connect(&mUpdater, &UpdaterBase::sigProgress, &receiver,
            [&reports](const QString& key, const QString& value) { reports << Report(key, value); });
    mUpdater.downloadFile(url, sha256);
    QElapsedTimer clock;
    clock.start();
    while (finalState(reports).isEmpty() && clock.elapsed() < timeoutMs) {
        QTest::qWait(20);
    }
    return reports;
}

QString TestUpdaterDownloads::finalState(const QList<Report>& reports) const
{
    for (const Report& report : reports) {
        if (report.first == "DownloadState" && report.second != "Start") {
            return report.second;
        }
    }
    return QString();
}

void TestUpdaterDownloads::downloadReportsProgressAndInstalls()
{
    mServer.routes["/fw/ZQ40_FW_V2.zip"].body = mFirmware;
    // Upper-case hex is accepted; the end-check test passes lower case.
    const QString hash = QCryptographicHash::hash(mFirmware, QCryptographicHash::Sha256).toHex().toUpper();
    const QList<Report> reports = download(mServer.url("/fw/ZQ40_FW_V2.zip"), hash);
    QCOMPARE(reports.first(), Report("DownloadState", "Start"));
    QCOMPARE(reports.last(), Report("DownloadState", "Success"));
    // 300000 bytes is announced and completed as 293.0 KB.
    QVERIFY(reports.contains(Report("DownloadFileSize", "293.0 KB")));
    QVERIFY(reports.contains(Report("DownloadProgress", "100")));
    QVERIFY(reports.contains(Report("DownloadCompleted", "293.0 KB")));
    int previous = -1;
    for (int i = 0; i < reports.size(); ++i) {
        if (reports[i].first == "DownloadProgress") {
            // Percentages never go down, and each one is directly followed by a DownloadCompleted
            // report.
            QVERIFY(reports[i].second.toInt() >= previous);
            previous = reports[i].second.toInt();
            QCOMPARE(reports.value(i + 1).first, QStringLiteral("DownloadCompleted"));
        }
    }
    // A download finished within its first second has no speed sample.
    QVERIFY(std::none_of(reports.begin(), reports.end(), [](const Report& r) { return r.first == "DownloadSpeed"; }));

    // The body is asked for as stored.
    QVERIFY(mServer.requestHeaders.last().toLower().contains("\r\naccept-encoding: identity\r\n"));

    // Retries until the install record appears, since it may be written after the Success report
    // is seen.
    QTRY_COMPARE(mUpdater.installed().size(), 1);
    const RecordingUpdater::Installed installed = mUpdater.installed().first();
    const QFileInfo file(installed.path);
    QCOMPARE(file.fileName(), QStringLiteral("ZQ40_FW_V2.zip"));
    // The download folder is owner-only: read, write and execute for the owner, nothing for group
    // or others.
    QVERIFY(installed.folder.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(!(installed.folder & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
    QVERIFY(file.absolutePath().startsWith(QDir::tempPath() + "/zq-update-"));
    QCOMPARE(installed.data, mFirmware);

    // A same-host redirect is followed.
    mServer.routes["/latest.zip"].status = 302;
    mServer.routes["/latest.zip"].location = "/fw/ZQ40_FW_V2.zip";
    // A relative Location resolves on the same host and is followed; no hash is given, which the
    // download allows.
    QCOMPARE(finalState(download(mServer.url("/latest.zip"))), QStringLiteral("Success"));
}

void TestUpdaterDownloads::downloadFolderGoesUnlessKept()
{
    mServer.routes["/fw/ZQ40_FW_V3.bin"].body = mFirmware;
    // Without keepDownloadFolder the base removes the folder after startUpdate. With it the folder
    // stays as the only one left, and the test removes it so the next pass starts clean.
    for (const bool keep : {false, true}) {
        mUpdater.reset(keep);
        QCOMPARE(finalState(download(mServer.url("/fw/ZQ40_FW_V3.bin"))), QStringLiteral("Success"));
        QTRY_COMPARE(mUpdater.installed().size(), 1);
        const QString folder = QFileInfo(mUpdater.installed().first().path).absolutePath();
        if (keep) {
            QCOMPARE(updateFolders(), QStringList({QFileInfo(folder).fileName()}));
            QVERIFY(QFile::exists(mUpdater.installed().first().path));
            QDir(folder).removeRecursively();
        } else {
            // Retried because removal happens only after startUpdate returns.
            QTRY_COMPARE(updateFolders(), QStringList());
        }
    }
}

// A body ended only by closing the connection is accepted just when a SHA256 can check it. A cut
// chunked or length-delimited body fails, and a gzip-encoded body fails even when whole. A
// negative or non-numeric Content-Length fails even with a hash.
void TestUpdaterDownloads::downloadEndIsChecked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withSha256");
    QTest::addColumn<QString>("failure"); // empty: the download succeeds
    QTest::newRow("no length, ended by closing") << "close" << false << "the end of the body is unknown";
    QTest::newRow("no length, ended by closing, SHA256") << "close" << true << "";
    QTest::newRow("chunked") << "chunked" << false << "";
    QTest::newRow("chunked, cut") << "chunked-cut" << false << "Connection closed";
    QTest::newRow("cut short of its length") << "truncated" << false << "Connection closed";
    QTest::newRow("gzip-encoded, cut short") << "gzip-cut" << false << "Connection closed";
    // Parentheses are escaped because the failure text is inserted into a regular expression
    // below.
    QTest::newRow("gzip-encoded, whole") << "gzip" << false << "came encoded \\(gzip\\)";
    QTest::newRow("Content-Length -5") << "-5" << false << "unreadable Content-Length: -5";
    QTest::newRow("Content-Length -5, SHA256") << "-5" << true << "unreadable Content-Length: -5";
    QTest::newRow("Content-Length not a number") << "12x" << false << "unreadable Content-Length: 12x";
}

void TestUpdaterDownloads::downloadEndIsChecked()
{
    QFETCH(QString, kind);
    QFETCH(bool, withSha256);
    QFETCH(QString, failure);
    UpdateTestServer::Route& route = mServer.routes["/fw/ZQ40_FW_V3.bin"];
    route.body = mFirmware;
    // piecesSent limits how many of the four pieces are sent: 2 stops halfway, and -1 is used
    // where the whole body is sent.
    route.chunks = 4;
    if (kind == "close") {
        route.contentLength = false;
    } else if (kind.startsWith("chunked")) {
        route.chunked = true;
        route.piecesSent = kind == "chunked-cut" ? 2 : -1;
    } else if (kind == "truncated") {
        route.piecesSent = 2;
    } else if (kind.startsWith("gzip")) {
        route.body = TestArchives::gzip(mFirmware);
        route.encoding = "gzip";
        route.piecesSent = kind == "gzip-cut" ? 2 : -1;
    } else {
        // The remaining rows send this text as the Content-Length value.
        route.lengthText = kind.toLatin1();
    }
    if (!failure.isEmpty()) {
        // The reason is a group inside the error text, so it may appear anywhere after the fixed
        // prefix.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Error occurred during download file: .*(" + failure + ")"));
    }
    // An empty hash means no digest check; the close row fails without one and succeeds with one.
    const QString hash = withSha256 ? QCryptographicHash::hash(mFirmware, QCryptographicHash::Sha256).toHex() : "";
    const QList<Report> reports = download(mServer.url("/fw/ZQ40_FW_V3.bin"), hash);
    QCOMPARE(finalState(reports), failure.isEmpty() ? QStringLiteral("Success") : QStringLiteral("Failed"));
    if (failure.isEmpty()) {
        QTRY_COMPARE(mUpdater.installed().size(), 1);
        QCOMPARE(mUpdater.installed().first().data, mFirmware);
    }
}

// requested says whether any request reaches the server. An empty or HTTP URL and a malformed hash
// are refused before connecting, and the rest only after the server answers.
void TestUpdaterDownloads::downloadRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("requested");
    QTest::newRow("empty URL") << "empty" << false;
    QTest::newRow("plain HTTP") << "http" << false;
    QTest::newRow("hash mismatch") << "hash" << true;
    QTest::newRow("malformed hash") << "badhash" << false;
    QTest::newRow("announced size over the cap") << "huge" << true;
    QTest::newRow("redirect to another host") << "foreign" << true;
    QTest::newRow("path ends with a slash") << "slash" << true;
    QTest::newRow("unexpected file type") << "script" << true;
    QTest::newRow("not found") << "404" << true;
}

void TestUpdaterDownloads::downloadRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, requested);
    mServer.routes["/fw/ZQ40_FW_V2.zip"].body = mFirmware;
    QString url = mServer.url("/fw/ZQ40_FW_V2.zip");
    QString hash;
    if (kind == "empty") {
        url.clear();
    } else if (kind == "http") {
        url.replace("https://", "http://");
    } else if (kind == "hash") {
        hash = QCryptographicHash::hash("something else", QCryptographicHash::Sha256).toHex();
    } else if (kind == "badhash") {
        hash = "not-a-hash";
    } else if (kind == "huge") {
        // The announced length is one byte over the cap, while the real body arrives slowly in 50
        // pieces. The refusal therefore comes from the announced length, not from a completed
        // body.
        mServer.routes["/fw/ZQ40_FW_V2.zip"].claimedLength = UpdaterBase::kDownloadLimit + 1;
        mServer.routes["/fw/ZQ40_FW_V2.zip"].chunks = 50;
        mServer.routes["/fw/ZQ40_FW_V2.zip"].chunkDelayMs = 20;
    } else if (kind == "foreign") {
        mServer.routes["/moved.zip"].status = 301;
        // Another host name for the same server, so a followed redirect would be seen as a request
        // for the firmware path.
        mServer.routes["/moved.zip"].location =
            QStringLiteral("https://localhost:%1/fw/ZQ40_FW_V2.zip").arg(mServer.serverPort()).toUtf8();
        url = mServer.url("/moved.zip");
    } else if (kind == "slash") {
        mServer.routes["/fw/"].body = mFirmware;
        url = mServer.url("/fw/");
    } else if (kind == "script") {
        // A .sh name is not an allowed suffix, so the body is fetched but not accepted.
        mServer.routes["/fw/install.sh"].body = "rm -rf ~";
        url = mServer.url("/fw/install.sh");
    } else if (kind == "404") {
        url = mServer.url("/fw/missing.zip");
    }
    const QList<Report> reports = download(url, hash);
    if (kind == "empty") {
        // An empty URL fails at once with just the two state reports and nothing between them.
        QCOMPARE(reports, QList<Report>({{"DownloadState", "Start"}, {"DownloadState", "Failed"}}));
    }
    QCOMPARE(finalState(reports), QStringLiteral("Failed"));
    QCOMPARE(reports.last(), Report("DownloadState", "Failed"));
    QCOMPARE(!mServer.requested.isEmpty(), requested);
    // For the foreign redirect, the firmware path on the other host name is never fetched.
    QVERIFY(!mServer.requested.contains("/fw/ZQ40_FW_V2.zip") || kind != "foreign");
}

void TestUpdaterDownloads::downloadNamesAreSanitised_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("saved");
    // The last path segment is percent-decoded and reduced to its file name, so encoded parent
    // folders vanish. Space, ";" and "$" each become "_" while parentheses stay. A name that is
    // only a suffix, holds two dots in a row, or has an upper-case suffix is refused.
    QTest::newRow("encoded parent folders") << "/fw/..%2F..%2Fevil.zip"
                                            << "evil.zip";
    QTest::newRow("shell characters") << "/fw/a%20b;%24(x).bin"
                                      << "a_b__(x).bin";
    QTest::newRow("hidden file") << "/fw/.zip"
                                 << "";
    QTest::newRow("double dots") << "/fw/fw..zip"
                                 << "";
    QTest::newRow("suffix of another case") << "/fw/FW.BIN"
                                            << "";
}

void TestUpdaterDownloads::downloadNamesAreSanitised()
{
    QFETCH(QString, path);
    QFETCH(QString, saved);
    mServer.routes[path].body = mFirmware;
    const QList<Report> reports = download(mServer.url(path));
    // Each path is requested exactly as given, even when the saved name is later refused.
    QCOMPARE(mServer.requested, QStringList({path}));
    if (saved.isEmpty()) {
        QCOMPARE(finalState(reports), QStringLiteral("Failed"));
        return;
    }
    QCOMPARE(finalState(reports), QStringLiteral("Success"));
    QTRY_COMPARE(mUpdater.installed().size(), 1);
    const QFileInfo file(mUpdater.installed().first().path);
    QCOMPARE(file.fileName(), saved);
    QVERIFY(file.absolutePath().startsWith(QDir::tempPath() + "/zq-update-"));
}

void TestUpdaterDownloads::downloadTimesOutAndRetryKeepsOnlyItsOwnBody()
{
    UpdateTestServer::Route& route = mServer.routes["/fw/ZQ40_FW_V2.zip"];
    route.body = mFirmware;
    route.chunks = 4;
    route.chunkDelayMs = 100;
    // The server stalls after the first piece, so only the download timeout ends the transfer.
    route.stallAfterFirstChunk = true;
    QTest::ignoreMessage(QtWarningMsg, "Error occurred during download file: \"Request timed out\"");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(finalState(download(mServer.url("/fw/ZQ40_FW_V2.zip"))), QStringLiteral("Failed"));
    QVERIFY(clock.elapsed() >= UpdaterBase::kDownloadTimeoutMs * 9 / 10); // coarse timers may fire early

    const QByteArray second = "PK second body";
    // The route is reset to a short plain body; the install record must then hold only this body,
    // with nothing carried over from the stalled transfer.
    mServer.routes["/fw/ZQ40_FW_V2.zip"] = UpdateTestServer::Route();
    mServer.routes["/fw/ZQ40_FW_V2.zip"].body = second;
    QCOMPARE(finalState(download(mServer.url("/fw/ZQ40_FW_V2.zip"))), QStringLiteral("Success"));
    QTRY_COMPARE(mUpdater.installed().size(), 1);
    QCOMPARE(mUpdater.installed().first().data, second);
}

void TestUpdaterDownloads::slowDownloadReportsSpeed()
{
    UpdateTestServer::Route& route = mServer.routes["/fw/ZQ40_FW_V5.bin"];
    route.body = mFirmware;
    route.chunks = 6;
    // Six pieces 300 ms apart make the transfer last well over a second, so at least one speed
    // sample is reported.
    route.chunkDelayMs = 300;
    const QList<Report> reports = download(mServer.url("/fw/ZQ40_FW_V5.bin"));
    QCOMPARE(reports.last(), Report("DownloadState", "Success"));
    const auto speed =
        std::find_if(reports.begin(), reports.end(), [](const Report& r) { return r.first == "DownloadSpeed"; });
    QVERIFY(speed != reports.end());
    QVERIFY(speed->second.endsWith(" KB/s"));
}

void TestUpdaterDownloads::addressesAreLoggedWithoutSecrets()
{
    // Every address below carries user credentials and a token. The log must keep scheme, host,
    // port and path but drop the user info, query and fragment.
    const QString secrets = "alice:hunter2@";
    const QString port = QString::number(mServer.serverPort());
    // Keyed with its query string, as the request below sends it.
    UpdateTestServer::Route& moved = mServer.routes["/moved.zip?token=tok3n"];
    moved.status = 302;
    // The redirect target is another host name with credentials and the token, so the refusal
    // message must strip them too.
    moved.location = ("https://" + secrets + "localhost:" + port + "/x.zip?token=tok3n").toUtf8();
    QStringList lines;
    {
        // Captures all messages until the block ends, when the previous handler is put back.
        LogCapture capture;
        // Refused before a request, refused by the server, refused on a redirect.
        const QString failed = QStringLiteral("Failed");
        QCOMPARE(finalState(download("http://" + secrets + "127.0.0.1:" + port + "/fw/a.zip?token=tok3n#part")),
                 failed);
        QCOMPARE(finalState(download("https://" + secrets + "127.0.0.1:" + port + "/fw/missing.zip?token=tok3n")),
                 failed);
        QCOMPARE(finalState(download("https://" + secrets + "127.0.0.1:" + port + "/moved.zip?token=tok3n")), failed);
        // An http server address fails before any request. The https one below fails at the server
        // because no manifest route is set, and both log the manifest address.
        QSettings().setValue(UpdaterBase::kServerKey, "http://" + secrets + "127.0.0.1:" + port + "/?token=tok3n");
        QVERIFY(!mUpdater.fetchUpdateData());
        QSettings().setValue(UpdaterBase::kServerKey, "https://" + secrets + "127.0.0.1:" + port + "/?token=tok3n");
        QVERIFY(!mUpdater.fetchUpdateData());
        lines = LogCapture::lines();
    }
    const QString joined = lines.join('\n');
    // The joined log is printed on failure, so a leaked secret is visible in the test output.
    QVERIFY2(!joined.contains("alice") && !joined.contains("hunter2") && !joined.contains("tok3n"), qPrintable(joined));
    QVERIFY2(joined.contains("not an HTTPS address: \"http://127.0.0.1:" + port + "/fw/a.zip\""), qPrintable(joined));
    QVERIFY2(joined.contains("https://127.0.0.1:" + port + "/fw/missing.zip"), qPrintable(joined));
    QVERIFY2(joined.contains("redirect refused to https://localhost:" + port + "/x.zip"), qPrintable(joined));
    QVERIFY2(joined.contains("not an HTTPS address: \"http://127.0.0.1:" + port + "/Jsons/"), qPrintable(joined));
    QVERIFY2(joined.contains("https://127.0.0.1:" + port + "/Jsons/UpdaterSeriesZQ.json"), qPrintable(joined));
}

// Runs every private slot through the project's test main.
ZQ_TEST_MAIN(TestUpdaterDownloads)
#include "tst_UpdaterDownloads.moc"
