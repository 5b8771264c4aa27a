/*
 * Provides the network and file machinery shared by the updaters. Every updater is moved to one
 * worker thread, where startGet builds restricted GET requests, runFetch stores the parsed
 * manifest in process-wide shared state, and runDownload streams a file into memory.
 * finishDownload then checks the file's completeness and digest, and saveDownload writes it into a
 * fresh private folder before the path goes to the subclass's startUpdate. Public entry points
 * only queue work onto the worker through invokeMethod. The manifest copy, TLS configuration and
 * list of live updaters sit behind one mutex.
 */
#include "connect/UpdaterBase.h"

#include "app/AppSettingsSubject.h"
#include "connect/UpdateManifest.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QVersionNumber>

#include <algorithm>
#include <optional>

namespace {

// Why the program itself ended a reply (a refused redirect, a size cap); empty for network errors.
constexpr const char* kAbortReason = "zqAbortReason";

// A function-local static, so the thread is built on first use. It is shared by every updater and
// started by the first constructor.
QThread& workerThread()
{
    static QThread thread;
    return thread;
}

// Reached from both the calling threads and the worker thread, so each access takes mutex.
struct SharedState
{
    QMutex mutex;
    QJsonObject updateData;
    // Set by setSslConfiguration; otherwise the system's, looked up at the
    // first request so that start-up does not bring up TLS.
    std::optional<QSslConfiguration> ssl;
    // Live updaters, so that releaseNetwork can reach each one's network manager.
    QList<UpdaterBase*> updaters;
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

// The reason is set before abort, so any handler that runs because of the abort already finds it.
void abortWith(QNetworkReply* reply, const QString& reason)
{
    reply->setProperty(kAbortReason, reason);
    reply->abort();
}

// Lets the progress and read handlers ignore signals from a reply the program has already decided
// to end.
bool wasAborted(QNetworkReply* reply)
{
    return !reply->property(kAbortReason).toString().isEmpty();
}

// The reason a finished reply failed, or empty when it did not.
QString failureText(QNetworkReply* reply)
{
    // A program-set reason takes precedence, because the abort also leaves a cancel error that
    // would otherwise read as a timeout.
    const QString reason = reply->property(kAbortReason).toString();
    if (!reason.isEmpty()) {
        return reason;
    }
    if (reply->error() == QNetworkReply::NoError) {
        return QString();
    }
    // With program aborts handled above, a cancel is reported as the transfer timeout set in
    // startGet.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        return QStringLiteral("Request timed out");
    }
    // Qt's error texts name the address in full.
    QString text = reply->errorString();
    // Both the final URL (after redirects) and the requested one are replaced, each in three
    // written forms, so user info and query do not reach the log through Qt's text.
    for (const QUrl& url : {reply->url(), reply->request().url()}) {
        const QString loggable = UpdaterBase::loggableUrl(url);
        for (const QString& written : {url.toString(), url.toDisplayString(), url.toString(QUrl::FullyEncoded)}) {
            if (!written.isEmpty()) {
                text.replace(written, loggable);
            }
        }
    }
    return text;
}

// The Content-Length of a reply into length (-1 when there is none); false
// when there is one that is not a byte count (negative, not a number, several).
bool readContentLength(QNetworkReply* reply, qint64* length)
{
    *length = -1;
    // A missing header is not an error: bodyProblem then falls back to framing or the digest.
    if (!reply->hasRawHeader("Content-Length")) {
        return true;
    }
    const QByteArray text = reply->rawHeader("Content-Length").trimmed();
    bool ok = false;
    *length = text.toLongLong(&ok);
    // toLongLong alone accepts a sign, so every character must also be a digit. For example "-5"
    // converts but is refused, while " 42 " is trimmed to "42" and passes.
    return ok && !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why a body that arrived without a network error cannot be taken as the
// whole file, or empty when it can.
QString bodyProblem(QNetworkReply* reply, qint64 received, bool checkedByDigest)
{
    // startGet asks for identity, so any other encoding means the byte count and digest would not
    // describe the stored file.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        return QStringLiteral("the body came encoded (%1) though it was asked for unencoded")
            .arg(QString::fromLatin1(encoding));
    }
    qint64 length = -1;
    if (!readContentLength(reply, &length)) {
        return QStringLiteral("unreadable Content-Length: %1")
            .arg(QString::fromLatin1(reply->rawHeader("Content-Length")));
    }
    if (length >= 0) {
        // For example, a Content-Length of 1000 with 998 bytes received gives "received 998 of
        // 1000 bytes".
        return length == received ? QString() : QStringLiteral("received %1 of %2 bytes").arg(received).arg(length);
    }
    // Without a length, chunked framing (whose cut Qt reports as an error), an
    // HTTP/2 stream or the digest shows whether the whole body came.
    const bool framed = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
                        reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    // An unframed HTTP/1 body without a length ends when the connection closes, which looks the
    // same as a cut connection; the digest is then the only proof.
    if (!framed && !checkedByDigest) {
        return QStringLiteral("no Content-Length, no chunked framing and no SHA256: the end of the body is unknown");
    }
    return QString();
}

bool isSecure(const QUrl& url)
{
    // Used on the manifest address, the download address and every redirect target; an https URL
    // with no host is refused.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// The last path component of the URL if it is a plain file name with an
// expected ending; characters outside a small safe set become '_'.
QString acceptedFileName(const QUrl& url, const QStringList& suffixes)
{
    // section(-1) takes the text after the last '/', so "/a/b/fw.bin" gives "fw.bin", and a path
    // ending in '/' gives an empty name.
    QString name = url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    // For example, "fw v2.bin" becomes "fw_v2.bin".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._()+-]")), QStringLiteral("_"));
    // Names starting with '.' (including "." and "..") and names containing ".." are refused.
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String(".."))) {
        return QString();
    }
    for (const QString& suffix : suffixes) {
        // The name must be longer than the suffix, so a suffix with no stem before it is refused.
        if (name.endsWith(suffix) && name.size() > suffix.size()) {
            return name;
        }
    }
    return QString();
}

} // namespace

int gFirmwareUpdaterType = 1;

UpdaterBase::UpdaterBase(QObject* parent) : QObject(parent)
{
    // The comma expression registers releaseNetwork only on the first construction, to run when
    // the QCoreApplication is destroyed.
    static const bool releaseAtExit = (qAddPostRoutine(&UpdaterBase::releaseNetwork), true);
    Q_UNUSED(releaseAtExit);
    {
        QMutexLocker lock(&shared().mutex);
        // Added under the lock because releaseNetwork walks this list.
        shared().updaters.append(this);
    }
    // The first updater starts the shared thread; later ones only join it.
    if (!workerThread().isRunning()) {
        workerThread().setObjectName(QStringLiteral("UpdaterWorker"));
        workerThread().start();
    }
    // From here on, the object's queued lambdas and slots run on the worker thread.
    moveToThread(&workerThread());
}

UpdaterBase::~UpdaterBase()
{
    {
        QMutexLocker lock(&shared().mutex);
        // Removed under the lock, so releaseNetwork no longer reaches this updater.
        shared().updaters.removeOne(this);
    }
    if (workerThread().isRunning()) {
        workerThread().quit();
        workerThread().wait();
    }
}

void UpdaterBase::releaseNetwork()
{
    // The application is going away: stop the worker and close the connections
    // while the network stack still stands (the updaters themselves live on
    // until the program's static objects are destroyed).
    if (workerThread().isRunning()) {
        workerThread().quit();
        workerThread().wait();
    }
    // The thread is stopped first, so no request runs on the worker while its managers are deleted
    // from this thread.
    QMutexLocker lock(&shared().mutex);
    for (UpdaterBase* updater : std::as_const(shared().updaters)) {
        // Nulled after the delete, so a later startGet would build a new manager instead of using
        // the deleted one.
        delete updater->mNetworkManager;
        updater->mNetworkManager = nullptr;
    }
}

QJsonObject UpdaterBase::updateData()
{
    QMutexLocker lock(&shared().mutex);
    // Returned by value, so the caller's copy is unaffected by a later fetch.
    return shared().updateData;
}

QUrl UpdaterBase::manifestUrl()
{
    QUrl url(AppSettingsSubject::readSetting(kServerKey, QString::fromLatin1(kDefaultServer)).toString().trimmed());
    url.setPath(QString::fromLatin1(kManifestPath));
    return url;
}

void UpdaterBase::setSslConfiguration(const QSslConfiguration& configuration)
{
    QMutexLocker lock(&shared().mutex);
    // Takes effect at the next request, where startGet compares it with the configuration in use
    // and drops open connections when they differ.
    shared().ssl = configuration;
}

QString UpdaterBase::formatSize(qint64 bytes, bool perSecond)
{
    double value = double(bytes);
    QString unit = QStringLiteral("B");
    // Binary units with one decimal: 1536 gives "1.5 KB", and 3145728 gives "3.0 MB".
    if (bytes >= 1048576) {
        value = bytes / 1048576.0;
        unit = QStringLiteral("MB");
    } else if (bytes >= 1024) {
        value = bytes / 1024.0;
        unit = QStringLiteral("KB");
    }
    return QStringLiteral("%1 %2%3").arg(value, 0, 'f', 1).arg(unit, perSecond ? QStringLiteral("/s") : QString());
}

bool UpdaterBase::isNewerVersion(const QString& latest, const QString& current)
{
    const QVersionNumber latestNumber = QVersionNumber::fromString(latest.trimmed());
    // A latest text that does not start with a number is never newer. Segments compare as numbers,
    // so in "1.10.0" against "1.9" the 10 beats the 9.
    return !latestNumber.isNull() && latestNumber > QVersionNumber::fromString(current.trimmed());
}

std::unique_ptr<QTemporaryDir> UpdaterBase::makePrivateFolder()
{
    // mkdtemp underneath: a new folder of mode 0700 with an unpredictable name.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zq-update-XXXXXX"));
    // isValid is false when the folder could not be created.
    if (!folder->isValid()) {
        qWarning() << "UpdaterBase::makePrivateFolder // cannot create a private folder:" << folder->errorString();
        return nullptr;
    }
    return folder;
}

QString UpdaterBase::loggableUrl(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

void UpdaterBase::keepDownloadFolder()
{
    if (mDownloadFolder) {
        // Has an effect only while a download's folder exists, i.e. during the startUpdate called
        // from finishDownload; the folder then survives the reset that follows.
        mDownloadFolder->setAutoRemove(false);
    }
}

void UpdaterBase::fetchUpdateDataAsync()
{
    // Queued to the worker because this object lives there; the signal then reaches receivers on
    // their own threads.
    QMetaObject::invokeMethod(this, [this] { runFetch([this](bool ok) { emit sigFetchUpdateDataFinish(ok); }); });
}

bool UpdaterBase::fetchUpdateData()
{
    // The fetch may outlive this call (the loop ends early when the
    // application quits): it writes only into this shared state, and reaches
    // the loop only while the loop is still there.
    struct Wait
    {
        QMutex mutex;
        QEventLoop* loop = nullptr;
        bool result = false;
    };
    // Shared ownership lets the callback outlive this frame. The mutex orders the callback's read
    // of loop against its clearing below.
    const auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    // Runs the fetch in the worker's context while this thread spins a local event loop until the
    // callback queues quit.
    QMetaObject::invokeMethod(this, [this, wait] {
        runFetch([wait](bool ok) {
            QMutexLocker lock(&wait->mutex);
            wait->result = ok;
            if (wait->loop) {
                // A quit still queued when the loop goes is dropped with it.
                QMetaObject::invokeMethod(wait->loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
        });
    });
    loop.exec();
    QMutexLocker lock(&wait->mutex);
    // Cleared under the lock, so a callback that arrives later sees null and queues nothing to the
    // destroyed loop.
    wait->loop = nullptr;
    // False when the loop ended before the callback set a result.
    return wait->result;
}

QNetworkReply* UpdaterBase::startGet(const QUrl& url, int timeoutMs, qint64 limit)
{
    QNetworkRequest request(url);
    QSslConfiguration ssl;
    {
        QMutexLocker lock(&shared().mutex);
        // Filled with the system default only at the first request, then copied under the lock so
        // a concurrent setSslConfiguration cannot change it halfway.
        if (!shared().ssl) {
            shared().ssl = QSslConfiguration::defaultConfiguration();
        }
        ssl = *shared().ssl;
    }
    // Made on the worker thread at the first request: its set-up loads
    // the TLS and network plugins.
    if (!mNetworkManager) {
        mNetworkManager = new QNetworkAccessManager(this);
        mNetworkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // Open connections keep the TLS settings they were made with.
    if (ssl != mSslInUse) {
        // Dropping the cache makes the next request open a new connection with the new TLS
        // settings.
        mNetworkManager->clearConnectionCache();
        mSslInUse = ssl;
    }
    request.setSslConfiguration(ssl);
    // The body as stored: its length and digest are those of the file.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(timeoutMs);
    // With the user-verified policy, a redirect is followed only after the redirected handler
    // below emits redirectAllowed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = mNetworkManager->get(request);

    // The reply is the context, so the handler runs on the reply's thread and is disconnected when
    // the reply is deleted.
    connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl& target) {
        const QUrl next = url.resolved(target);
        if (isSecure(next) && next.host().compare(url.host(), Qt::CaseInsensitive) == 0 &&
            next.port(443) == url.port(443)) {
            emit reply->redirectAllowed();
        } else {
            abortWith(reply, QStringLiteral("redirect refused to %1").arg(UpdaterBase::loggableUrl(next)));
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        // total is the announced size (or -1), so an oversized Content-Length is refused before
        // the body arrives, and received caps bodies that have no length.
        if (received > limit || total > limit) {
            abortWith(reply, QStringLiteral("larger than %1 bytes").arg(limit));
        }
    });
    return reply;
}

void UpdaterBase::runFetch(const std::function<void(bool)>& done)
{
    const QUrl url = manifestUrl();
    // Refused before any request, so a settings value with http or no host never goes out.
    if (!isSecure(url)) {
        qWarning() << "Error occurred during get json:"
                   << "not an HTTPS address:" << loggableUrl(url);
        done(false);
        return;
    }
    QNetworkReply* reply = startGet(url, kManifestTimeoutMs, UpdateManifest::kSizeLimit);
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        // A deferred delete, because the reply is still read below in this handler.
        reply->deleteLater();
        const QString failure = failureText(reply);
        if (!failure.isEmpty()) {
            qWarning() << "Error occurred during get json:" << failure;
            done(false);
            return;
        }
        QJsonObject manifest;
        QString reason;
        // Reading one byte past the limit lets parse see an oversized body as too large instead of
        // cutting it silently.
        if (!UpdateManifest::parse(reply->read(UpdateManifest::kSizeLimit + 1), &manifest, &reason)) {
            qWarning() << "Invalid json data" << reason;
            done(false);
            return;
        }
        {
            QMutexLocker lock(&shared().mutex);
            // Published only after a successful parse, so a failed fetch keeps the previous
            // manifest.
            shared().updateData = manifest;
        }
        done(true);
    });
}

void UpdaterBase::downloadFile(const QString& url, const QString& sha256)
{
    QMetaObject::invokeMethod(this, [this, url, sha256] { runDownload(url, sha256); });
}

void UpdaterBase::runDownload(const QString& url, const QString& sha256)
{
    // Start goes out before any check, and every early return below pairs it with Failed.
    emit sigProgress(QStringLiteral("DownloadState"), QStringLiteral("Start"));
    if (url.isEmpty()) {
        emit sigProgress(QStringLiteral("DownloadState"), QStringLiteral("Failed"));
        qWarning() << "Url is empty";
        return;
    }
    const QUrl address(url);
    if (!isSecure(address)) {
        emit sigProgress(QStringLiteral("DownloadState"), QStringLiteral("Failed"));
        qWarning() << "Error occurred during download file:"
                   << "not an HTTPS address:" << loggableUrl(address);
        return;
    }
    QByteArray digest;
    // An empty sha256 gives an empty digest and passes. A malformed one, the manifest's "(not a
    // text)" marker included, fails here before any request is made.
    if (!UpdateManifest::readSha256(sha256, &digest)) {
        emit sigProgress(QStringLiteral("DownloadState"), QStringLiteral("Failed"));
        qWarning() << "Error occurred during download file:"
                   << "SHA256 is not a digest:" << sha256;
        return;
    }
    mDownloadBuffer.clear();
    QNetworkReply* reply = startGet(address, kDownloadTimeoutMs, kDownloadLimit);
    // Speed is measured from the request's start; mSpeedSampleSize is 0 here from its initialiser
    // or from the last finishDownload.
    mSpeedTimer.restart();

    // Headers arrive before the body, so an unreadable or too-large Content-Length ends the
    // transfer before its data is read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        qint64 length = -1;
        if (!readContentLength(reply, &length)) {
            abortWith(reply, QStringLiteral("unreadable Content-Length: %1")
                                 .arg(QString::fromLatin1(reply->rawHeader("Content-Length"))));
        } else if (length > kDownloadLimit) {
            abortWith(reply, QStringLiteral("larger than %1 bytes").arg(kDownloadLimit));
        } else if (length <= 0) {
            qWarning() << "Content-Length not available";
        } else {
            emit sigProgress(QStringLiteral("DownloadFileSize"), formatSize(length, false));
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (wasAborted(reply)) {
            return;
        }
        // Without a Content-Length the total is only known once everything has arrived.
        if (total <= 0 || !reply->header(QNetworkRequest::ContentLengthHeader).isValid()) {
            qWarning() << "bytesTotal not available";
            return;
        }
        // For example, 25 MB of 100 MB gives 25; int truncates, so 99.9% shows as 99.
        const int percent = int(double(received) / double(total) * 100.0);
        emit sigProgress(QStringLiteral("DownloadProgress"), QString::number(percent));
        emit sigProgress(QStringLiteral("DownloadCompleted"), formatSize(received, false));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (wasAborted(reply)) {
            return;
        }
        const qint64 elapsed = mSpeedTimer.elapsed();
        // readAll drains the reply each time, so the file accumulates here in memory rather than
        // in the reply.
        mDownloadBuffer.append(reply->readAll());
        // Also checked on the accumulated buffer, which bounds a body that comes without any
        // announced size.
        if (mDownloadBuffer.size() > kDownloadLimit) {
            abortWith(reply, QStringLiteral("larger than %1 bytes").arg(kDownloadLimit));
            return;
        }
        // Speed is sampled about once a second at most: e.g. 3145728 more bytes in 1500 ms gives
        // 2097152 per second, "2.0 MB/s".
        if (elapsed >= 1000) {
            const qint64 speed = (mDownloadBuffer.size() - mSpeedSampleSize) * 1000 / elapsed;
            mSpeedTimer.restart();
            mSpeedSampleSize = mDownloadBuffer.size();
            emit sigProgress(QStringLiteral("DownloadSpeed"), formatSize(speed, true));
        }
    });
    // The digest is captured by value, so the check uses the one read for this request.
    connect(reply, &QNetworkReply::finished, this, [this, reply, digest] { finishDownload(reply, digest); });
}

void UpdaterBase::finishDownload(QNetworkReply* reply, const QByteArray& digest)
{
    // Deferred, so the reply stays readable for the rest of this function.
    reply->deleteLater();
    mSpeedSampleSize = 0;
    // Picks up any bytes still in the reply that readyRead did not drain.
    if (reply->bytesAvailable() > 0) {
        mDownloadBuffer.append(reply->readAll());
    }
    // Network and program-set failures come first; bodyProblem is asked only when the transfer
    // itself succeeded.
    QString failure = failureText(reply);
    if (failure.isEmpty()) {
        // A non-empty digest will be checked in saveDownload, which is what lets an unframed body
        // through here.
        failure = bodyProblem(reply, mDownloadBuffer.size(), !digest.isEmpty());
    }
    QString localPath;
    bool ok = false;
    if (!failure.isEmpty()) {
        qWarning() << "Error occurred during download file:" << failure;
    } else {
        // reply->url() is the final address after redirects, so the file name comes from where the
        // file was served.
        ok = saveDownload(reply->url(), digest, localPath);
    }
    mDownloadBuffer.clear();
    // squeeze also releases the buffer's capacity (up to 512 MB) instead of keeping it for the
    // next download.
    mDownloadBuffer.squeeze();
    emit sigProgress(QStringLiteral("DownloadState"), ok ? QStringLiteral("Success") : QStringLiteral("Failed"));
    if (ok) {
        // startUpdate is called here on the worker thread, so the folder still exists while it
        // runs.
        startUpdate(localPath);
    }
    // The installation has ended (or never started): its folder goes, unless it was kept.
    mDownloadFolder.reset();
}

bool UpdaterBase::saveDownload(const QUrl& url, const QByteArray& digest, QString& localPath)
{
    // Checked apart from acceptedFileName, so a URL ending in '/' gets its own log line.
    if (url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1).isEmpty()) {
        qWarning() << "Error occurred during download file:"
                   << "fileName is empty";
        return false;
    }
    const QString fileName = acceptedFileName(url, downloadSuffixes());
    if (fileName.isEmpty()) {
        qWarning() << "Error occurred during download file:"
                   << "file name not accepted:" << url.path(QUrl::FullyDecoded);
        return false;
    }
    // The digest is checked before anything touches the disk, so a mismatching body is never
    // written.
    if (!digest.isEmpty()) {
        const QByteArray actual = QCryptographicHash::hash(mDownloadBuffer, QCryptographicHash::Sha256);
        if (actual != digest) {
            qWarning() << "Error occurred during download file:"
                       << "SHA256 mismatch, expected" << digest.toHex() << "got" << actual.toHex();
            return false;
        }
    }
    // Kept in the member so the folder lives through startUpdate in finishDownload and goes with
    // the reset there.
    mDownloadFolder = makePrivateFolder();
    if (!mDownloadFolder) {
        return false;
    }
    localPath = mDownloadFolder->filePath(fileName);
    SafeFile::Error error;
    // SafeFile::write fills error on failure, and FileLog records it together with the path.
    if (!SafeFile::write(localPath, mDownloadBuffer, &error)) {
        FileLog::failed("UpdaterBase::saveDownload", QStringLiteral("Failed to open file for writing"), localPath,
                        error);
        return false;
    }
    return true;
}
