#pragma once

#include "connect/UpdaterBase.h"

// Installs a new version of the application from a downloaded package. On
// macOS it moves the disk image into a private folder, writes an installer
// script beside it and starts it detached; the script mounts the disk image,
// replaces the application in /Applications, starts it and removes the
// folder, and the program ends. Elsewhere there is no installer: the verified
// download is kept and its folder opened for the user.
class UpdaterSoftware : public UpdaterBase
{
    Q_OBJECT

public:
    static UpdaterSoftware* instance();

    // The version of the running application.
    static QString applicationVersion() { return QStringLiteral("1.3.0"); }
    // The manifest's "Software" entry of this platform: "Mac" or "Linux".
    static QString platformKey();
    // The text of the installer script. It takes the disk image, the log
    // file and the folder to remove at its end as arguments and embeds
    // nothing that was downloaded.
    static QString installerScriptText();

    void startUpdate(const QString& filePath) override;

protected:
    QStringList downloadSuffixes() const override;

private:
    UpdaterSoftware();
    void install(const QString& filePath);
#ifdef Q_OS_MACOS
    bool runInstallerScript(const QString& filePath);
#else
    bool keepDownload(const QString& filePath);
#endif
};
