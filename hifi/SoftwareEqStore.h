#pragma once

#include <QString>

// The HiFi page's folders and its state file "software_eq.ini": the library
// folders Preset, Source and Target, the Default preset, the saved choice of
// the software EQ (group Selection) and of the source and target curves
// (group Curves). The state file is read and written as a SettingsFile
// (a regular text file of at most 1 MiB; anything else reads as empty, with
// a log line, and is never written over); every write replaces it whole. The
// graph keeps its own groups (View, Preamp) in the same file.
class SoftwareEqStore
{
public:
    enum Category
    {
        Preset = 0,
        Source = 1,
        Target = 2
    };

    struct Selection
    {
        bool software = false;
        QString path;
        QString text;
    };

    struct CurveRecord
    {
        bool imported = false;
        QString path;
    };

    explicit SoftwareEqStore(const QString& hifiFolder);

    QString folder() const { return mFolder; }
    // Preset, Source or Target below the HiFi folder; the HiFi folder itself
    // for any other category.
    QString libraryFolder(int category) const;
    QString iniPath() const;
    QString defaultPresetPath() const;

    Selection selection() const;
    // softwareEq, and with it the path and text when it is true; View/channelMode
    // goes when it is false.
    bool saveSelection(bool software, const QString& path, const QString& text) const;
    CurveRecord curve(int category) const;
    // Category 1 or 2; the path is kept only while imported and not empty.
    bool saveCurve(int category, bool imported, const QString& path) const;

    // The page writes the software set back only to a file of its own Preset
    // folder (Default.txt included): a file chosen elsewhere is never rewritten.
    bool isWriteBackTarget(const QString& path) const;

    // The first free name for fileName in the folder: the name itself, then
    // "base(1).suffix", "base(2).suffix" ... (base up to the last dot).
    static QString freeFileName(const QString& folder, const QString& fileName);
    // A copy of source in the category's folder under a free name; empty when
    // the folder cannot be made or the copy fails.
    QString copyIntoLibrary(const QString& source, int category) const;

private:
    QString mFolder;
};
