#pragma once

#include <QString>

// Where the program looks for the TL-USBDFU library, and whether a file there
// may be loaded: the library runs inside the program, so it is taken only
// from its fixed folder beside the program and only when neither group nor
// others may change it.
class DfuLibraryLocation
{
public:
    // macOS: the bundle's Frameworks folder; elsewhere: lib/zq-control-center beside bin/.
    static QString libraryPath();
    // True when the path is a regular file owned by root or by this user that
    // neither group nor others may write, in a folder they may not write
    // either. Otherwise false, with the reason.
    static bool isTrusted(const QString& path, QString* reason);
};
