#include "connect/UpdaterBase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVersionNumber>

#include <optional>

namespace {

// Why the program itself ended a reply (a refused redirect, a size cap); empty for network errors.
constexpr const char* kAbortReason = "zqAbortReason";

QThread& workerThread()
{
    static QThread thread;
    return thread;
}

struct SharedState
{
    QMutex mutex;
    QJsonObject updateData;
    // Set by setSslConfiguration; otherwise the system's, looked up at the
    // first request so that start-up does not bring up TLS.
    std::optional<QSslConfiguration> ssl;
    QList<UpdaterBase*> updaters;
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

void abortWith(QNetworkReply* reply, const QString& reason)
{
    reply->setProperty(kAbortReason, reason);
    reply->abort();
}

bool wasAborted(QNetworkReply* reply)
{
    return !reply->property(kAbortReason).toString().isEmpty();
}

// The reason a finished reply failed, or empty when it did not.
QString failureText(QNetworkReply* reply)
{
    const QString reason = reply->property(kAbortReason).toString();
    if (!reason.isEmpty()) {
        return reason;
    }
    if (reply->error() == QNetworkReply::NoError) {
        return QString();
    }
    return reply->error() == QNetworkReply::OperationCanceledError ? QStringLiteral("Request timed out")
                                                                   : reply->errorString();
}

bool isSecure(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// The last path component of the URL if it is a plain file name with an
// expected ending; characters outside a small safe set become '_'.
QString acceptedFileName(const QUrl& url, const QStringList& suffixes)
{
    QString name = url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._()+-]")), QStringLiteral("_"));
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String(".."))) {
        return QString();
    }
    for (const QString& suffix : suffixes) {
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
    static const bool releaseAtExit = (qAddPostRoutine(&UpdaterBase::releaseNetwork), true);
    Q_UNUSED(releaseAtExit);
    {
        QMutexLocker lock(&shared().mutex);
        shared().updaters.append(this);
    }
    if (!workerThread().isRunning()) {
        workerThread().setObjectName(QStringLiteral("UpdaterWorker"));
        workerThread().start();
    }
    moveToThread(&workerThread());
}

UpdaterBase::~UpdaterBase()
{
    {
        QMutexLocker lock(&shared().mutex);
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
    QMutexLocker lock(&shared().mutex);
    for (UpdaterBase* updater : std::as_const(shared().updaters)) {
        delete updater->mNetworkManager;
        updater->mNetworkManager = nullptr;
    }
}

QJsonObject UpdaterBase::updateData()
{
    QMutexLocker lock(&shared().mutex);
    return shared().updateData;
}

QUrl UpdaterBase::manifestUrl()
{
    QUrl url(QSettings().value(kServerKey, QString::fromLatin1(kDefaultServer)).toString().trimmed());
    url.setPath(QString::fromLatin1(kManifestPath));
    return url;
}

void UpdaterBase::setSslConfiguration(const QSslConfiguration& configuration)
{
    QMutexLocker lock(&shared().mutex);
    shared().ssl = configuration;
}

QString UpdaterBase::formatSize(qint64 bytes, bool perSecond)
{
    double value = double(bytes);
    QString unit = QStringLiteral("B");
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
    return !latestNumber.isNull() && latestNumber > QVersionNumber::fromString(current.trimmed());
}

QString UpdaterBase::makePrivateFolder()
{
    // mkdtemp underneath: a new folder of mode 0700 with an unpredictable name.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zq-update-XXXXXX"));
    if (!folder.isValid()) {
        qWarning() << "UpdaterBase::makePrivateFolder // cannot create a private folder:" << folder.errorString();
        return QString();
    }
    folder.setAutoRemove(false);
    return folder.path();
}

void UpdaterBase::fetchUpdateDataAsync()
{
    QMetaObject::invokeMethod(this, [this] { runFetch([this](bool ok) { emit sigFetchUpdateDataFinish(ok); }); });
}

bool UpdaterBase::fetchUpdateData()
{
    QEventLoop loop;
    bool result = false;
    QMetaObject::invokeMethod(this, [this, &loop, &result] {
        runFetch([&loop, &result](bool ok) {
            result = ok;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    });
    loop.exec();
    return result;
}

QNetworkReply* UpdaterBase::startGet(const QUrl& url, int timeoutMs, qint64 limit)
{
    QNetworkRequest request(url);
    QSslConfiguration ssl;
    {
        QMutexLocker lock(&shared().mutex);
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
        mNetworkManager->clearConnectionCache();
        mSslInUse = ssl;
    }
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = mNetworkManager->get(request);

    connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl& target) {
        const QUrl next = url.resolved(target);
        if (isSecure(next) && next.host().compare(url.host(), Qt::CaseInsensitive) == 0 &&
            next.port(443) == url.port(443)) {
            emit reply->redirectAllowed();
        } else {
            abortWith(reply, QStringLiteral("redirect refused to %1").arg(next.toDisplayString()));
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        if (received > limit || total > limit) {
            abortWith(reply, QStringLiteral("larger than %1 bytes").arg(limit));
        }
    });
    return reply;
}

void UpdaterBase::runFetch(const std::function<void(bool)>& done)
{
    const QUrl url = manifestUrl();
    if (!isSecure(url)) {
        qWarning() << "Error occurred during get json:"
                   << "not an HTTPS address:" << url.toDisplayString();
        done(false);
        return;
    }
    QNetworkReply* reply = startGet(url, kManifestTimeoutMs, kManifestLimit);
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        const QString failure = failureText(reply);
        if (!failure.isEmpty()) {
            qWarning() << "Error occurred during get json:" << failure;
            done(false);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply->read(kManifestLimit + 1));
        if (document.isNull() || !document.isObject()) {
            qWarning() << "Invalid json data";
            done(false);
            return;
        }
        {
            QMutexLocker lock(&shared().mutex);
            shared().updateData = document.object();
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
                   << "not an HTTPS address:" << url;
        return;
    }
    mDownloadBuffer.clear();
    QNetworkReply* reply = startGet(address, kDownloadTimeoutMs, kDownloadLimit);
    mSpeedTimer.restart();

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > kDownloadLimit) {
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
        const int percent = int(double(received) / double(total) * 100.0);
        emit sigProgress(QStringLiteral("DownloadProgress"), QString::number(percent));
        emit sigProgress(QStringLiteral("DownloadCompleted"), formatSize(received, false));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (wasAborted(reply)) {
            return;
        }
        const qint64 elapsed = mSpeedTimer.elapsed();
        mDownloadBuffer.append(reply->readAll());
        if (mDownloadBuffer.size() > kDownloadLimit) {
            abortWith(reply, QStringLiteral("larger than %1 bytes").arg(kDownloadLimit));
            return;
        }
        if (elapsed >= 1000) {
            const qint64 speed = (mDownloadBuffer.size() - mSpeedSampleSize) * 1000 / elapsed;
            mSpeedTimer.restart();
            mSpeedSampleSize = mDownloadBuffer.size();
            emit sigProgress(QStringLiteral("DownloadSpeed"), formatSize(speed, true));
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, sha256] { finishDownload(reply, sha256); });
}

void UpdaterBase::finishDownload(QNetworkReply* reply, const QString& sha256)
{
    reply->deleteLater();
    mSpeedSampleSize = 0;
    if (reply->bytesAvailable() > 0) {
        mDownloadBuffer.append(reply->readAll());
    }
    QString failure = failureText(reply);
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const bool encoded = reply->hasRawHeader("Content-Encoding");
    if (failure.isEmpty() && !encoded && length > 0 && length != mDownloadBuffer.size()) {
        failure = QStringLiteral("received %1 of %2 bytes").arg(mDownloadBuffer.size()).arg(length);
    }
    QString localPath;
    bool ok = false;
    if (!failure.isEmpty()) {
        qWarning() << "Error occurred during download file:" << failure;
    } else {
        ok = saveDownload(reply->url(), sha256.trimmed().toLatin1(), localPath);
    }
    mDownloadBuffer.clear();
    mDownloadBuffer.squeeze();
    emit sigProgress(QStringLiteral("DownloadState"), ok ? QStringLiteral("Success") : QStringLiteral("Failed"));
    if (ok) {
        startUpdate(localPath);
    }
}

bool UpdaterBase::saveDownload(const QUrl& url, const QByteArray& expectedSha256, QString& localPath)
{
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
    if (!expectedSha256.isEmpty()) {
        const QByteArray actual = QCryptographicHash::hash(mDownloadBuffer, QCryptographicHash::Sha256).toHex();
        if (actual != expectedSha256.toLower()) {
            qWarning() << "Error occurred during download file:"
                       << "SHA256 mismatch, expected" << expectedSha256 << "got" << actual;
            return false;
        }
    }
    if (!mDownloadFolder.isEmpty()) {
        QDir(mDownloadFolder).removeRecursively();
    }
    mDownloadFolder = makePrivateFolder();
    if (mDownloadFolder.isEmpty()) {
        return false;
    }
    localPath = QDir(mDownloadFolder).filePath(fileName);
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(mDownloadBuffer) != mDownloadBuffer.size() || !file.commit()) {
        qWarning() << "Failed to open file for writing:" << localPath;
        return false;
    }
    return true;
}
