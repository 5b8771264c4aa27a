#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Which updater installs firmware: 0 UpdaterFirmwareM1 (DFU), 1 UpdaterFirmwareM2
// (mass-storage volume). The model's main window sets it.
extern int gFirmwareUpdaterType;

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;
class QThread;

// Base of the software and firmware updaters. All updaters live on one shared
// worker thread, where they fetch the update manifest, download update files
// and install them; results reach the GUI thread as queued signals.
//
// Everything travels over HTTPS with certificate checks; redirects are
// followed only to HTTPS on the same host; the manifest and every download
// have a size cap. Bodies are asked for without content encoding, and a
// download counts only when its end can be checked: its size matches the
// Content-Length, or it came in chunked framing, or it matches the manifest's
// "SHA256" (which is checked whenever the manifest gives one). Downloads land
// in a fresh private folder under a sanitised name; the folder goes when the
// installation of the download ends, unless the installer kept it. Addresses
// are logged without user name, password and query.
class UpdaterBase : public QObject
{
    Q_OBJECT

public:
    // Settings key of the update server's address, and the address the program ships with.
    static constexpr const char* kServerKey = "UpdateServer";
    static constexpr const char* kDefaultServer = "https://download.quorlan.com";
    static constexpr const char* kManifestPath = "/Jsons/UpdaterSeriesZQ.json";
    static constexpr qint64 kDownloadLimit = qint64(512) << 20;
    static constexpr int kManifestTimeoutMs = 2000;
    static constexpr int kDownloadTimeoutMs = 5000;

    explicit UpdaterBase(QObject* parent = nullptr);
    ~UpdaterBase() override;

    // Fetches the manifest on the worker thread; the result comes as sigFetchUpdateDataFinish.
    void fetchUpdateDataAsync();
    // Fetches the manifest and waits for it in a local event loop; emits
    // nothing. False also when the loop is ended early (the application quits).
    bool fetchUpdateData();
    // Downloads the file on the worker thread, reports through sigProgress and, on
    // success, installs it (startUpdate). A non-empty sha256 (64 hexadecimal
    // digits) must match; any other non-empty text fails the download at once.
    void downloadFile(const QString& url, const QString& sha256 = QString());
    // Installs a local file on the worker thread. Called on the worker thread
    // (at the end of a download) it installs at once, before it returns.
    virtual void startUpdate(const QString& filePath) = 0;

    // The installed version of what this updater updates.
    QString version() const { return mVersion; }
    void setVersion(const QString& version) { mVersion = version; }

    // A copy of the last manifest that was fetched and parsed.
    static QJsonObject updateData();
    // The manifest's address: the "UpdateServer" setting (or the shipped server) and the fixed path.
    static QUrl manifestUrl();
    // The TLS settings of every request (tests trust their own certificate here).
    static void setSslConfiguration(const QSslConfiguration& configuration);
    // "512.0 B", "1.5 KB", "3.0 MB", with "/s" for a speed.
    static QString formatSize(qint64 bytes, bool perSecond);
    // Whether the version text latest is a newer version than current ("1.10.0" > "1.3.0").
    static bool isNewerVersion(const QString& latest, const QString& current);
    // A fresh folder "zq-update-*" in the temporary folder that only this user
    // may enter, removed with the object unless told otherwise; null on failure.
    static std::unique_ptr<QTemporaryDir> makePrivateFolder();
    // The address as the log shows it: without user name, password, query and fragment.
    static QString loggableUrl(const QUrl& url);

signals:
    void sigFetchUpdateDataFinish(bool success);
    void sigProgress(QString key, QString value);

protected:
    // The file name endings this updater accepts for a download (case-sensitive).
    virtual QStringList downloadSuffixes() const = 0;
    // For an installation of a download that hands the file on to the user:
    // the download's folder stays.
    void keepDownloadFolder();

    QString mVersion;

private:
    static void releaseNetwork();
    void runFetch(const std::function<void(bool)>& done);
    void runDownload(const QString& url, const QString& sha256);
    void finishDownload(QNetworkReply* reply, const QByteArray& digest);
    bool saveDownload(const QUrl& url, const QByteArray& digest, QString& localPath);
    QNetworkReply* startGet(const QUrl& url, int timeoutMs, qint64 limit);

    QNetworkAccessManager* mNetworkManager = nullptr;
    QByteArray mDownloadBuffer;
    QElapsedTimer mSpeedTimer;
    qint64 mSpeedSampleSize = 0;
    std::unique_ptr<QTemporaryDir> mDownloadFolder;
    // Empty until the first request: even an empty configuration brings up TLS.
    std::optional<QSslConfiguration> mSslInUse;
};
