/*
 * Answers two privacy questions. readRefused probes a file with a raw open, and the page for
 * removable volumes is chosen by macOS version and handed to the desktop services to open.
 */
#include "platform/PrivacySettings.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool PrivacySettings::readRefused(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    // errno is read right after the failed open. close runs only when the open succeeds, so
    // nothing can overwrite errno first.
    return errno == EACCES || errno == EPERM;
}

QUrl PrivacySettings::removableVolumesPage(const QOperatingSystemVersion& system)
{
    if (system.type() != QOperatingSystemVersion::MacOS) {
        return QUrl();
    }
    if (system >= QOperatingSystemVersion(QOperatingSystemVersion::MacOS, 13)) {
        return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?Privacy"));
    }
    return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy"));
}

bool PrivacySettings::openRemovableVolumesPage()
{
    const QUrl page = removableVolumesPage();
    if (page.isEmpty()) {
        qWarning() << "PrivacySettings::openRemovableVolumesPage // this system has no privacy settings page";
        return false;
    }
    return QDesktopServices::openUrl(page);
}
