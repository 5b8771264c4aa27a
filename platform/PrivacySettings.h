#pragma once

#include <QOperatingSystemVersion>
#include <QString>
#include <QUrl>

// The system's privacy rules as they meet the program: whether it may read a
// file, and the page of the system settings where the user grants access to
// removable volumes. macOS keeps that page under Privacy & Security; systems
// without such a page have no address for it.
namespace PrivacySettings {

// True when opening the file for reading fails because the system withholds
// it from the program (permission denied or operation not permitted). A file
// that is missing or fails for any other reason is not refused.
bool readRefused(const QString& path);

// The Privacy section of Privacy & Security for the system: the settings
// extension from macOS 13 on, the security preference pane before; an empty
// address on systems without the page.
QUrl removableVolumesPage(const QOperatingSystemVersion& system = QOperatingSystemVersion::current());

// Opens the page of the running system; false where there is none or it did not open.
bool openRemovableVolumesPage();

} // namespace PrivacySettings
