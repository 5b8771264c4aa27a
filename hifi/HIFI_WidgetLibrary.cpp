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

// Three steps: the natural order, then the other way round, then the plain
// case-sensitive order.
bool orderedNames(const QString& a, const QString& b)
{
    if (HIFI_Widget::naturalLess(a, b)) {
        return true;
    }
    if (HIFI_Widget::naturalLess(b, a)) {
        return false;
    }
    return a < b;
}

} // namespace

bool HIFI_Widget::naturalLess(const QString& a, const QString& b)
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

bool HIFI_Widget::libraryNameLess(const QString& a, const QString& b)
{
    const QStringView nameA = fileNameOf(a);
    const QStringView nameB = fileNameOf(b);
    const QStringView baseA = completeBaseName(nameA);
    const QStringView baseB = completeBaseName(nameB);
    if (baseA.compare(baseB, Qt::CaseInsensitive) != 0) {
        return orderedNames(baseA.toString(), baseB.toString());
    }
    const QString suffixA = completeSuffix(nameA).toString();
    const QString suffixB = completeSuffix(nameB).toString();
    if (HIFI_Widget::naturalLess(suffixA, suffixB)) {
        return true;
    }
    if (HIFI_Widget::naturalLess(suffixB, suffixA)) {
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
        for (const QFileInfo& file : files) {
            if (category == 0 && file.fileName().compare(QStringLiteral("Default.txt"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            addLibraryItem(category, file.absoluteFilePath());
        }
    }
}

QString HIFI_Widget::copyIntoLibrary(const QString& source, int category)
{
    return SoftwareEqStore(hifiFolder()).copyIntoLibrary(source, category);
}

void HIFI_Widget::addLibraryItem(int category, const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    const QString fileName = QFileInfo(cleaned).fileName();
    if (category == 0) {
        const int first = mItemLocalHeader != nullptr ? mListWidgetPreset->row(mItemLocalHeader) + 1 : 0;
        int place = first;
        for (; place < mListWidgetPreset->count(); ++place) {
            const QListWidgetItem* row = mListWidgetPreset->item(place);
            const int kind = row->data(kRowKindRole).toInt();
            if (kind == 2 || kind == 3) {
                break;
            }
            const QString rowPath = row->data(kPathRole).toString();
            if (kind == 1 && !rowPath.isEmpty() && libraryNameLess(fileName, rowPath)) {
                break;
            }
        }
        auto* item = new QListWidgetItem(QFileInfo(cleaned).completeBaseName());
        item->setData(Qt::UserRole, kLocalPresetId);
        item->setData(kRowKindRole, 1);
        item->setData(kPathRole, cleaned);
        mListWidgetPreset->insertItem(place, item);
        return;
    }
    QListWidget* list = curveList(category);
    if (list == nullptr) {
        return;
    }
    // Rows hold cleaned paths.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(kPathRole).toString() == cleaned) {
            return;
        }
    }
    int place = 0;
    for (; place < list->count(); ++place) {
        if (libraryNameLess(fileName, list->item(place)->text())) {
            break;
        }
    }
    auto* item = new QListWidgetItem(fileName);
    item->setData(kPathRole, cleaned);
    list->insertItem(place, item);
    curveButton(category)->setProperty("menuAvailable", true);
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
