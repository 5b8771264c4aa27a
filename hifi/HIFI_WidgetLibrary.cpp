// The HiFi page's library folders: the scan that fills the preset and curve
// lists, copies into the folders under free names, the rows that a new file
// gets at its place in name order, and the natural order of those names.

#include "hifi/HIFI_Widget.h"

#include "hifi/SoftwareEqStore.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

#include <algorithm>

using LibraryRows::kPathRole;
using LibraryRows::kRowKindRole;

namespace {

constexpr int kLocalPresetId = LibraryRows::presetId(LibraryRows::LocalFile, 0);

bool isDigit(QChar c)
{
    return c.isDigit();
}

// The parts of a file name as QFileInfo gives them, without building one: a
// library holds thousands of names and the sort compares them often.
QStringView fileNameOf(const QString& path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QStringView completeBaseName(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QStringView completeSuffix(QStringView name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QStringView() : name.mid(dot + 1);
}

bool naturalLessView(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a.at(i)) || !isDigit(b.at(j))) {
            const QChar x = a.at(i).toCaseFolded();
            const QChar y = b.at(j).toCaseFolded();
            if (x != y) {
                return x.unicode() < y.unicode();
            }
            ++i;
            ++j;
            continue;
        }
        const qsizetype runA = i;
        const qsizetype runB = j;
        while (i < a.size() && isDigit(a.at(i))) {
            ++i;
        }
        while (j < b.size() && isDigit(b.at(j))) {
            ++j;
        }
        // Leading zeros skipped; a run of zeros keeps its last one.
        qsizetype startA = runA;
        while (startA + 1 < i && a.at(startA).digitValue() == 0) {
            ++startA;
        }
        qsizetype startB = runB;
        while (startB + 1 < j && b.at(startB).digitValue() == 0) {
            ++startB;
        }
        const qsizetype digitsA = i - startA;
        const qsizetype digitsB = j - startB;
        if (digitsA != digitsB) {
            return digitsA < digitsB;
        }
        for (qsizetype k = 0; k < digitsA; ++k) {
            const int x = a.at(startA + k).digitValue();
            const int y = b.at(startB + k).digitValue();
            if (x != y) {
                return x < y;
            }
        }
        if (i - runA != j - runB) {
            return i - runA < j - runB;
        }
    }
    return a.size() < b.size();
}

// Three steps: the natural order, then the other way round, then the plain
// case-sensitive order.
bool orderedNames(QStringView a, QStringView b)
{
    if (naturalLessView(a, b)) {
        return true;
    }
    if (naturalLessView(b, a)) {
        return false;
    }
    return a < b;
}

} // namespace

bool HIFI_Widget::naturalLess(const QString& a, const QString& b)
{
    return naturalLessView(a, b);
}

bool HIFI_Widget::libraryNameLess(const QString& a, const QString& b)
{
    const QStringView nameA = fileNameOf(a);
    const QStringView nameB = fileNameOf(b);
    const QStringView baseA = completeBaseName(nameA);
    const QStringView baseB = completeBaseName(nameB);
    if (baseA.compare(baseB, Qt::CaseInsensitive) != 0) {
        return orderedNames(baseA, baseB);
    }
    const QStringView suffixA = completeSuffix(nameA);
    const QStringView suffixB = completeSuffix(nameB);
    if (naturalLessView(suffixA, suffixB)) {
        return true;
    }
    if (naturalLessView(suffixB, suffixA)) {
        return false;
    }
    return a < b;
}

void HIFI_Widget::scanLibraryFolders()
{
    const SoftwareEqStore store(hifiFolder());
    for (int category : {0, 1, 2}) {
        const QString folder = store.libraryFolder(category);
        QDir dir(folder);
        if (!dir.exists()) {
            if (!QDir().mkpath(folder)) {
                qWarning("HIFI_Widget::scanLibraryFolders // cannot make %s", qPrintable(folder));
            }
            continue;
        }
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        QStringList paths;
        paths.reserve(files.size());
        for (const QFileInfo& file : files) {
            if (category == 0 && file.fileName().compare(QStringLiteral("Default.txt"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            paths << file.absoluteFilePath();
        }
        addLibraryItems(category, paths);
    }
}

QString HIFI_Widget::copyIntoLibrary(const QString& source, int category)
{
    return SoftwareEqStore(hifiFolder()).copyIntoLibrary(source, category);
}

void HIFI_Widget::addLibraryItem(int category, const QString& path)
{
    addLibraryItems(category, {path});
}

void HIFI_Widget::addLibraryItems(int category, QStringList paths)
{
    QListWidget* list = category == 0 ? mListWidgetPreset : curveList(category);
    if (list == nullptr || paths.isEmpty()) {
        return;
    }
    // Each file goes before the first listed row that it sorts before. With
    // the files in order, that place never lies before the last one's, so
    // one walk down the list places them all: a library of thousands of
    // files is listed in one pass, not one pass per file.
    for (QString& path : paths) {
        path = QDir::cleanPath(path);
    }
    std::stable_sort(paths.begin(), paths.end(), &HIFI_Widget::libraryNameLess);
    if (category == 0) {
        int place = mItemLocalHeader != nullptr ? list->row(mItemLocalHeader) + 1 : 0;
        for (const QString& path : paths) {
            for (; place < list->count(); ++place) {
                const QListWidgetItem* row = list->item(place);
                const int kind = row->data(kRowKindRole).toInt();
                if (kind == LibraryRows::Separator || kind == LibraryRows::DeviceHeader) {
                    break;
                }
                const QString rowPath = row->data(kPathRole).toString();
                if (kind == LibraryRows::PresetRow && !rowPath.isEmpty() && libraryNameLess(path, rowPath)) {
                    break;
                }
            }
            auto* item = new QListWidgetItem(QFileInfo(path).completeBaseName());
            item->setData(LibraryRows::kIdRole, kLocalPresetId);
            item->setData(kRowKindRole, LibraryRows::PresetRow);
            item->setData(kPathRole, path);
            list->insertItem(place++, item);
        }
        return;
    }
    // Rows hold cleaned paths; a file listed already is not listed again.
    QSet<QString> listed;
    for (int row = 0; row < list->count(); ++row) {
        listed.insert(list->item(row)->data(kPathRole).toString());
    }
    int place = 0;
    for (const QString& path : paths) {
        if (listed.contains(path)) {
            continue;
        }
        listed.insert(path);
        const QString fileName = QFileInfo(path).fileName();
        while (place < list->count() && !libraryNameLess(fileName, list->item(place)->text())) {
            ++place;
        }
        auto* item = new QListWidgetItem(fileName);
        item->setData(kPathRole, path);
        list->insertItem(place++, item);
    }
    curveButton(category)->setProperty("menuAvailable", list->count() > 0);
}

void HIFI_Widget::showSelectedFileName(int category, const QString& path)
{
    if (category == 0) {
        mToolButtonPreset->setText(QFileInfo(path).completeBaseName());
        mToolButtonPreset->updateGeometry();
        mToolButtonPreset->repaint();
    } else if (category == 1 || category == 2) {
        setCurveButtonText(category == 1 ? mToolButtonSource : mToolButtonTarget, QFileInfo(path).fileName());
    }
}
